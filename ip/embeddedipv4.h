#pragma once

#include "ip/prefix.h"

#include <QList>
#include <optional>

namespace corvane::ip {

// IPv4 addresses carried inside IPv6 addresses: NAT64 (RFC 6052), 6to4 (RFC 3056), the
// IPv4-mapped and IPv4-compatible forms (RFC 4291) and Teredo (RFC 4380, RFC 5991).

// The NAT64 well-known prefix, 64:ff9b::/96.
Prefix nat64WellKnownPrefix();

// Why a prefix cannot carry an IPv4 address under RFC 6052, or nothing when it can: it must be
// IPv6 and 32, 40, 48, 56, 64 or 96 bits long.
std::optional<QString> nat64PrefixRefusal(const Prefix &prefix);

// The IPv6 address that carries the IPv4 address under the NAT64 prefix (bits 64 to 71 stay
// zero), or the reason there is none.
struct Nat64Embedding
{
    Address address;
    QString error;
    QString warning; // the well-known prefix with an IPv4 address that is not global

    bool ok() const { return error.isEmpty(); }
};
Nat64Embedding embedNat64(const Prefix &nat64Prefix, quint32 ipv4);

// The IPv4 address that the IPv6 address carries under the NAT64 prefix, or the reason there
// is none (another prefix, or bits 64 to 71 not zero).
struct Nat64Extraction
{
    quint32 ipv4 = 0;
    QString error;

    bool ok() const { return error.isEmpty(); }
};
Nat64Extraction extractNat64(const Prefix &nat64Prefix, Address address);

// The 6to4 prefix of an IPv4 address: 2002:V4ADDR::/48.
Prefix sixToFourPrefix(quint32 ipv4);
// ::ffff:a.b.c.d and ::a.b.c.d.
Address ipv4Mapped(quint32 ipv4);
Address ipv4Compatible(quint32 ipv4);

// A Teredo address taken apart: 2001:0::/32, the server's IPv4 address, the flags, and the
// client's public port and IPv4 address, both stored inverted.
struct TeredoParts
{
    quint32 server = 0;
    quint16 flags = 0;
    quint16 port = 0;
    quint32 client = 0;

    bool cone() const { return flags & 0x8000; }
    // The flags in words: cone or restricted NAT, the U/G bits and the random bits of RFC 5991.
    QString flagsText() const;
};
std::optional<TeredoParts> teredoParts(Address address);

// One IPv4 address found inside an IPv6 address.
struct EmbeddedIPv4
{
    enum class Form { Nat64, SixToFour, Mapped, Compatible, Teredo };

    Form form = Form::Nat64;
    quint32 ipv4 = 0;
    QString how; // "NAT64 in 64:ff9b::/96", "6to4", "Teredo client" ...
    QString detail; // a warning, or the Teredo server, port and flags
};

// Every IPv4 address the IPv6 address carries: NAT64 under the given prefix (the well-known
// prefix when none is given), 6to4, mapped, compatible and Teredo.
QList<EmbeddedIPv4> embeddedIPv4(Address address, const std::optional<Prefix> &nat64Prefix = {});

// "192.0.2.33".
QString ipv4Text(quint32 ipv4);

} // namespace corvane::ip
