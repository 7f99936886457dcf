#include "subnetter/subnetterlayout.h"

#include "output/resultslayout.h"
#include <QCoreApplication>

namespace corvane::subnetter {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::subnetter::SubnetterResults)
};
} // namespace

using common::PrintLine;

namespace SubnetterLayout {

namespace {

QString octetAt(const QStringList &octets, int i)
{
    return i < octets.size() ? octets.at(i) : QString();
}

QString networkAddressLine(const SubnetterResults &r)
{
    QString address;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            address += QLatin1Char('.');
        address += octetAt(r.octets, i);
    }
    return Tr::tr("TCP/IP Network Address: ") + address;
}

// The number of subnets when one was asked for, otherwise the number of hosts.
QString wantedCountLine(const SubnetterResults &r)
{
    if (!r.subnetsWanted.isEmpty())
        return Tr::tr("Number of Subnets Selected: ") + r.subnetsWanted;
    return Tr::tr("Number of Hosts Selected: ") + r.hostsWanted;
}

} // namespace

QStringList fileLines(const SubnetterResults &r)
{
    QStringList lines{
            output::ResultsLayout::titleLine(),
            QString(),
            QString(),
            networkAddressLine(r),
            wantedCountLine(r),
            QString(),
            Tr::tr("Based on the above input, the program has calculated the best fit"),
            Tr::tr("Subnet Mask as detailed below."),
            QString(),
            Tr::tr("Results of Subnet Calculation"),
            QString(),
            Tr::tr("Subnet Mask Required: ") + r.mask,
            Tr::tr("Class of Address: ") + r.addressClass,
            Tr::tr("Total Number of Hosts available: ") + r.totalHosts,
            Tr::tr("Total Number of Subnets available: ") + r.subnets,
            Tr::tr("Number of Hosts per Subnet: ") + r.hostsPerSubnet,
            Tr::tr("Number of Hosts Wasted: ") + r.hostsWasted,
            QString(),
            Tr::tr("Subnet Range for calculated subnet mask is as follows:"),
            QString(),
    };
    lines += r.ranges;
    return lines;
}

QList<PrintLine> printLines(const SubnetterResults &r)
{
    const auto title = [](const QString &text) { return PrintLine{text, 12, true, false}; };
    const auto plain = [](const QString &text) { return PrintLine{text, 10, false, false}; };
    const auto heading = [](const QString &text) { return PrintLine{text, 10, false, true}; };

    QList<PrintLine> lines{
            title(output::ResultsLayout::titleLine()),
            title(QString()),
            title(QString()),
            plain(networkAddressLine(r)),
            plain(wantedCountLine(r)),
            plain(QString()),
            heading(Tr::tr("Results of Subnet Calculation")),
            plain(QString()),
            plain(Tr::tr("Subnet Mask Required: ") + r.mask),
            plain(Tr::tr("Class of Address: ") + r.addressClass),
            plain(Tr::tr("Total # Hosts available: ") + r.totalHosts),
            plain(Tr::tr("Total Number of Subnets available: ") + r.subnets),
            plain(Tr::tr("# Hosts per Subnet: ") + r.hostsPerSubnet),
            plain(Tr::tr("# Hosts Wasted: ") + r.hostsWasted),
            plain(QString()),
            heading(Tr::tr("Subnet Range for calculated subnet mask is as follows:")),
            plain(QString()),
    };
    for (const QString &range : r.ranges)
        lines.append(PrintLine{range, 8, false, false});
    return lines;
}

} // namespace SubnetterLayout

} // namespace corvane::subnetter
