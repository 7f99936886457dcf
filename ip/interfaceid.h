#pragma once

#include "ip/prefix.h"

#include <optional>

namespace corvane::ip {

// Interface identifiers built from a 48-bit MAC address (modified EUI-64, RFC 4291 appendix A)
// and the addresses that come from them.

// A 48-bit MAC address read from any of its common forms (00-00-0C-12-34-56, 00:00:0c:12:34:56,
// 0000.0c12.3456, 00000c123456), or the reason the text is not one.
struct MacReading48
{
    quint64 mac = 0; // the 48 bits, the first byte highest
    QString error;

    bool ok() const { return error.isEmpty(); }
};
MacReading48 readMac48(QStringView text);

// "00:00:0c:12:34:56".
QString macText(quint64 mac);

// The modified EUI-64 interface identifier: ff:fe put between the third and fourth byte, and the
// universal/local bit (0x02 of the first byte) inverted.
quint64 modifiedEui64(quint64 mac);
// "0200:0cff:fe12:3456", as it is written in an IPv6 address.
QString interfaceIdText(quint64 interfaceId);

// fe80::/64 with the interface identifier of the MAC.
Address linkLocalAddress(quint64 mac);

// The SLAAC address of a MAC in a /64, or the reason there is none (SLAAC needs a /64).
struct SlaacAddress
{
    Address address;
    QString error;

    bool ok() const { return error.isEmpty(); }
};
SlaacAddress slaacAddress(const Prefix &prefix, quint64 mac);

// The MAC behind an IPv6 address whose interface identifier is a modified EUI-64 (ff:fe in its
// middle); nothing for other identifiers or for IPv4.
std::optional<quint64> macFromInterfaceId(Address address);

// The solicited-node multicast address of an IPv6 address (RFC 4291 section 2.7.1):
// ff02::1:ff00:0/104 with the address's low 24 bits.
Address solicitedNodeAddress(Address address);

} // namespace corvane::ip
