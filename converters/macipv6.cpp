#include "converters/macipv6.h"

#include "ip/interfaceid.h"
#include "ip/prefixinput.h"

#include <QCoreApplication>

namespace corvane::converters {

QString ipv6Line(QStringView canonical)
{
    const ip::MacReading48 mac = ip::readMac48(canonical);
    if (!mac.ok())
        return {};
    return QCoreApplication::translate("corvane::converters", "IPv6: %1")
            .arg(ip::linkLocalAddress(mac.mac).toText());
}

QString ipv6Details(QStringView canonical)
{
    const ip::MacReading48 mac = ip::readMac48(canonical);
    if (!mac.ok())
        return {};
    return QCoreApplication::translate("corvane::converters", "Modified EUI-64 interface ID %1")
            .arg(ip::interfaceIdText(ip::modifiedEui64(mac.mac)));
}

QString slaacLine(QStringView canonical, QStringView prefix)
{
    const ip::MacReading48 mac = ip::readMac48(canonical);
    if (!mac.ok() || prefix.trimmed().isEmpty())
        return {};
    const QString line = QCoreApplication::translate("corvane::converters", "SLAAC: %1");
    const ip::PrefixReading reading = ip::readPrefix(prefix.trimmed());
    if (!reading.ok())
        return line.arg(reading.error);
    const ip::SlaacAddress slaac = ip::slaacAddress(reading.prefix, mac.mac);
    return line.arg(slaac.ok() ? slaac.address.toText() : slaac.error);
}

} // namespace corvane::converters
