#pragma once

#include "ip/exactcount.h"

#include <QString>

namespace corvane::ip {

enum class Family : quint8 { IPv4, IPv6 };

// 32 for IPv4, 128 for IPv6.
constexpr int bitCount(Family family)
{
    return family == Family::IPv4 ? 32 : 128;
}

// "IPv4" or "IPv6".
QString familyName(Family family);

// An IPv4 or IPv6 address: its family and its value (an IPv4 address in the low 32 bits).
// Addresses order by family first (every IPv4 address before every IPv6 one), then by value.
class Address
{
public:
    constexpr Address() = default; // 0.0.0.0
    constexpr Address(Family family, Uint128 value)
        : m_family(family)
        , m_value(value & lowBits(ip::bitCount(family)))
    {
    }
    static constexpr Address ipv4(quint32 value) { return Address(Family::IPv4, value); }
    static constexpr Address ipv6(Uint128 value) { return Address(Family::IPv6, value); }

    constexpr Family family() const { return m_family; }
    constexpr Uint128 value() const { return m_value; }
    constexpr int bitCount() const { return ip::bitCount(m_family); }
    constexpr bool isIPv4() const { return m_family == Family::IPv4; }

    // Whether this is an IPv4-mapped IPv6 address (::ffff:a.b.c.d, ::ffff:0:0/96).
    constexpr bool isIPv4Mapped() const
    {
        return m_family == Family::IPv6 && (m_value >> 32) == 0xffff;
    }

    // Dotted decimal for IPv4; for IPv6 the compressed form of RFC 5952: lowercase, no leading
    // zeros, the longest run of two or more zero groups (the first of equal runs) as "::", and an
    // IPv4-mapped address with its IPv4 part in dotted decimal ("::ffff:192.0.2.1").
    QString toText() const;
    // Dotted decimal for IPv4 (octets are never zero-padded: 010 would read as octal to some
    // tools); for IPv6 all eight groups of four hex digits.
    QString toExpandedText() const;

    friend constexpr bool operator==(const Address &, const Address &) = default;
    friend constexpr auto operator<=>(const Address &, const Address &) = default;

private:
    Family m_family = Family::IPv4;
    Uint128 m_value = 0;
};

} // namespace corvane::ip
