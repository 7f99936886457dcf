#include "converters/macipv6.h"

#include "ip/interfaceid.h"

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

} // namespace corvane::converters
