#include "lists/commonlists.h"

#include "lists/listdata.h"
#include <QCoreApplication>

namespace corvane::lists {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::lists::Commonlists)
};
} // namespace

namespace CommonLists {

QStringList multicastLines()
{
    // The blanks after each key are part of the text as published, including the trailing blank
    // of two descriptions.
    return {
            QStringLiteral("224.0.0.0    Reserved"),
            QStringLiteral("224.0.0.1  All Systems on this Subnet"),
            QStringLiteral("224.0.0.2  All Routers on this Subnet"),
            QStringLiteral("224.0.0.3  Unassigned"),
            QStringLiteral("224.0.0.4  DVMRP Routers"),
            QStringLiteral("224.0.0.5  OSPFIGP  OSPFIGP All Routers"),
            QStringLiteral("224.0.0.6  OSPFIGP  OSPFIGP Designated Routers"),
            QStringLiteral("224.0.0.7  ST Routers"),
            QStringLiteral("224.0.0.8  ST Hosts"),
            QStringLiteral("224.0.0.9  RIP2 Routers"),
            QStringLiteral("224.0.0.10-224.0.0.255 Unassigned "),
            QStringLiteral("224.0.1.0  VMTP Managers Group"),
            QStringLiteral("224.0.1.1  NTP      Network Time Protocol"),
            QStringLiteral("224.0.1.2  SGI-Dogfight"),
            QStringLiteral("224.0.1.3  Rwhod"),
            QStringLiteral("224.0.1.4  VNP"),
            QStringLiteral("224.0.1.5  Artificial Horizons - Aviator"),
            QStringLiteral("224.0.1.6  NSS - Name Service Server "),
            QStringLiteral("224.0.1.7  AUDIONEWS - Audio News Multicast"),
            QStringLiteral("224.0.1.8  SUN NIS+ Information Service"),
            QStringLiteral("224.0.1.9  MTP Multicast Transport Protocol"),
            QStringLiteral("224.0.1.10-224.0.1.255  Unassigned"),
            QStringLiteral("224.0.2.1  rwho Group (BSD) (unofficial)"),
            QStringLiteral("224.0.2.2  SUN RPC PMAPPROC_CALLIT"),
            QStringLiteral("224.0.3.0-224.0.3.255 RFE Generic Service"),
            QStringLiteral("224.0.4.0-224.0.4.255 RFE Individual Conferences"),
            QStringLiteral("224.1.0.0-224.1.255.255  ST Multicast Groups"),
            QStringLiteral("224.2.0.0-224.2.255.255  Multimedia Conference Calls"),
            QStringLiteral("232.x.x.x  VMTP transient groups"),
    };
}

QString portRow(const QString &key, const QString &description)
{
    qsizetype blanks;
    if (key == QLatin1String("512/tcp"))
        blanks = 6;
    else if (key == QLatin1String("512/udp") || key == QLatin1String("520/tcp")
            || key == QLatin1String("520/udp"))
        blanks = 4;
    else {
        const bool narrow = key == QLatin1String("152") || key == QLatin1String("560")
                || key == QLatin1String("996");
        blanks = qMax<qsizetype>(1, (narrow ? 8 : 9) - key.size());
    }
    return key + QString(blanks, QLatin1Char(' ')) + description;
}

QString vendorRow(const QString &code, const QString &description)
{
    return code + QString(7, QLatin1Char(' ')) + description;
}

QStringList portLines()
{
    QStringList lines{Tr::tr("Port Numbers not shown are unassigned"), QString(),
            Tr::tr("This list is by no means complete!!"), QString()};
    lines.reserve(lines.size() + qsizetype(ListData::portsCount));
    for (std::size_t i = 0; i < ListData::portsCount; ++i)
        lines << portRow(
                QLatin1String(ListData::ports[i].key), QLatin1String(ListData::ports[i].text));
    return lines;
}

QStringList vendorLines()
{
    QStringList lines;
    lines.reserve(qsizetype(ListData::vendorsCount));
    for (std::size_t i = 0; i < ListData::vendorsCount; ++i)
        lines << vendorRow(
                QLatin1String(ListData::vendors[i].key), QLatin1String(ListData::vendors[i].text));
    return lines;
}

} // namespace CommonLists

} // namespace corvane::lists
