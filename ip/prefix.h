#pragma once

#include "ip/address.h"

#include <optional>

namespace corvane::ip {

// The netmask value of a prefix length: its leading bits set (within the family's width).
constexpr Uint128 netmaskBits(Family family, int length)
{
    return lowBits(bitCount(family)) & ~lowBits(bitCount(family) - length);
}

// An address block: a network address whose host bits are all zero, and a prefix length
// from 0 to the family's width. Prefixes order by network address, then by length.
class Prefix
{
public:
    constexpr Prefix() = default; // 0.0.0.0/0

    // The prefix of the given length that holds the address; the length must be 0 to the
    // family's width.
    static constexpr Prefix containing(Address address, int length)
    {
        Prefix p;
        p.m_network =
                Address(address.family(), address.value() & netmaskBits(address.family(), length));
        p.m_length = length;
        return p;
    }

    constexpr Address network() const { return m_network; }
    constexpr int length() const { return m_length; }
    constexpr Family family() const { return m_network.family(); }
    constexpr int hostBits() const { return m_network.bitCount() - m_length; }

    // The last address of the block: the broadcast address of an IPv4 subnet.
    constexpr Address last() const
    {
        return Address(family(), m_network.value() | lowBits(hostBits()));
    }
    constexpr Address netmask() const { return Address(family(), netmaskBits(family(), m_length)); }
    constexpr Address wildcard() const { return Address(family(), lowBits(hostBits())); }
    // The number of addresses, 2^(width - length).
    constexpr ExactCount size() const { return ExactCount::powerOfTwo(hostBits()); }

    constexpr bool contains(Address a) const
    {
        return a.family() == family()
                && (a.value() & netmaskBits(family(), m_length)) == m_network.value();
    }
    constexpr bool contains(const Prefix &p) const
    {
        return p.m_length >= m_length && contains(p.m_network);
    }

    // "10.20.0.0/14", "2001:db8::/48".
    QString toText() const;

    friend constexpr bool operator==(const Prefix &, const Prefix &) = default;
    friend constexpr auto operator<=>(const Prefix &, const Prefix &) = default;

private:
    Address m_network;
    int m_length = 0;
};

// Which addresses of a subnet count as usable hosts.
enum class HostRule {
    // RFC 3021: a /31 is a point-to-point link with two usable addresses and a /32 is a single
    // host; any other IPv4 subnet loses its network and broadcast addresses.
    PointToPointLinks,
    // Every IPv4 subnet loses its network and broadcast addresses, so a /31 and a /32 hold none.
    NetworkAndBroadcast,
};

// The usable hosts of a subnet. IPv4 follows the rule; IPv6 has no broadcast, and every address
// of an IPv6 prefix counts as usable, the subnet-router anycast address (the all-zero host)
// included.
struct HostRange
{
    ExactCount count;
    Address first; // only when count is not zero
    Address last;
};
HostRange usableHosts(const Prefix &prefix, HostRule rule = HostRule::PointToPointLinks);
ExactCount usableHostCount(Family family, int length, HostRule rule = HostRule::PointToPointLinks);

// The broadcast address of an IPv4 subnet: its last address. IPv6 has none, and neither has an
// IPv4 /31 or /32 (RFC 3021).
std::optional<Address> broadcastOf(const Prefix &prefix);

} // namespace corvane::ip
