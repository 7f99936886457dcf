#pragma once

#include <QString>
#include <QStringView>

namespace corvane::converters {

// The MAC Converter's IPv6 line for a canonical address: the link-local address its modified
// EUI-64 interface identifier gives ("IPv6: fe80::200:cff:fe12:3456"); empty for text that is no
// 48-bit MAC address.
QString ipv6Line(QStringView canonical);
// The line's tool tip: the interface identifier ("Modified EUI-64 interface ID
// 0200:0cff:fe12:3456"); empty for text that is no 48-bit MAC address.
QString ipv6Details(QStringView canonical);

} // namespace corvane::converters
