#pragma once

#include "subnetter/maskselection.h"

#include <QStringList>

namespace corvane::subnetter {

// The address range listing of a subnet plan: one line per subnet with its host range and
// broadcast address, or one line for a network without subnets. Masks whose full list would be
// long give the start of the list between a fixed header and footer. The octets are written as
// they were typed (010 stays 010); octetTexts holds the four octet texts of the network address.
QStringList addressRangeListing(const SubnetPlan &plan, const QStringList &octetTexts);

// The four lines before and the two lines after a list that was cut short.
QStringList bigListHeader();
QStringList bigListFooter();

} // namespace corvane::subnetter
