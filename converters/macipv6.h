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
// The SLAAC address that a canonical address takes in a /64 typed beside it ("SLAAC:
// 2001:db8::200:cff:fe12:3456"), or why there is none ("SLAAC: ..." with the reason); empty while
// the text is no 48-bit MAC address or no prefix is typed.
QString slaacLine(QStringView canonical, QStringView prefix);

} // namespace corvane::converters
