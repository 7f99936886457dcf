#pragma once

#include "common/resultssource.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane::subnetter {

// What the Subnetter window shows, as plain texts.
struct SubnetterResults
{
    QStringList octets; // the network address's four octets, as typed
    QString subnetsWanted; // the wanted number of subnets, as typed
    QString hostsWanted; // the wanted number of hosts, as typed
    QString mask; // the subnet mask
    QString addressClass; // the class letter
    QString subnets; // the counts, as the result panels show them
    QString totalHosts;
    QString hostsPerSubnet;
    QString hostsWasted;
    QStringList ranges; // the address range listing, as far as it is shown
};

// The layouts in which the Subnetter's results are saved and printed.
namespace SubnetterLayout {

// The lines of the saved file.
QStringList fileLines(const SubnetterResults &results);

// The lines of the printout, in order.
QList<common::PrintLine> printLines(const SubnetterResults &results);

} // namespace SubnetterLayout

} // namespace corvane::subnetter
