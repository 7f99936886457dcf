#pragma once

#include "ip/prefix.h"

#include <QStringList>

namespace corvane::ip {

// Names under in-addr.arpa and ip6.arpa: the PTR name of an address, the zones that cover a
// prefix, and the names for delegating a part of an IPv4 /24.

// "33.2.0.192.in-addr.arpa", "1.0.0.0...8.b.d.0.1.0.0.2.ip6.arpa".
QString ptrName(Address address);

// The zone name of a prefix that ends on an octet (IPv4) or nibble (IPv6) boundary.
QString zoneName(const Prefix &prefix);

// The fewest zones that together cover a prefix exactly: its own zone when its length is on a
// boundary, otherwise the zones of the next boundary below it (a /23 is two /24 zones,
// 100.64.0.0/10 is 64 /16 zones, fc00::/7 is two /8 zones). An IPv4 prefix of 25 to 31 bits
// lies inside one /24 zone instead: covering it exactly would take a zone per address, so it is
// delegated from its /24 under the names of RFC 2317 and RFC 4183.
struct ReverseZones
{
    QList<Prefix> zones; // the prefixes the zones stand for
    QStringList names;
    bool exact = true; // false for an IPv4 /25 to /31, inside its /24
    QString rfc2317Name; // "128/26.2.0.192.in-addr.arpa", for /25 to /31
    QString rfc4183Name; // "128-26.2.0.192.in-addr.arpa", for /25 to /31
};
ReverseZones reverseZonesOf(const Prefix &prefix);

} // namespace corvane::ip
