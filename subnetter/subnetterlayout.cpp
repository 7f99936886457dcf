#include "subnetter/subnetterlayout.h"

#include "output/resultslayout.h"

namespace corvane::subnetter {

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
    return QStringLiteral("TCP/IP Network Address: ") + address;
}

// The number of subnets when one was asked for, otherwise the number of hosts.
QString wantedCountLine(const SubnetterResults &r)
{
    if (!r.subnetsWanted.isEmpty())
        return QStringLiteral("Number of Subnets Selected: ") + r.subnetsWanted;
    return QStringLiteral("Number of Hosts Selected: ") + r.hostsWanted;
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
            QStringLiteral("Based on the above input, the program has calculated the best fit"),
            QStringLiteral("Subnet Mask as detailed below."),
            QString(),
            QStringLiteral("Results of Subnet Calculation"),
            QString(),
            QStringLiteral("Subnet Mask Required: ") + r.mask,
            QStringLiteral("Class of Address: ") + r.addressClass,
            QStringLiteral("Total Number of Hosts available: ") + r.totalHosts,
            QStringLiteral("Total Number of Subnets available: ") + r.subnets,
            QStringLiteral("Number of Hosts per Subnet: ") + r.hostsPerSubnet,
            QStringLiteral("Number of Hosts Wasted: ") + r.hostsWasted,
            QString(),
            QStringLiteral("Subnet Range for calculated subnet mask is as follows:"),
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
            heading(QStringLiteral("Results of Subnet Calculation")),
            plain(QString()),
            plain(QStringLiteral("Subnet Mask Required: ") + r.mask),
            plain(QStringLiteral("Class of Address: ") + r.addressClass),
            plain(QStringLiteral("Total # Hosts available: ") + r.totalHosts),
            plain(QStringLiteral("Total Number of Subnets available: ") + r.subnets),
            plain(QStringLiteral("# Hosts per Subnet: ") + r.hostsPerSubnet),
            plain(QStringLiteral("# Hosts Wasted: ") + r.hostsWasted),
            plain(QString()),
            heading(QStringLiteral("Subnet Range for calculated subnet mask is as follows:")),
            plain(QString()),
    };
    for (const QString &range : r.ranges)
        lines.append(PrintLine{range, 8, false, false});
    return lines;
}

} // namespace SubnetterLayout

} // namespace corvane::subnetter
