#pragma once

#include "ip/prefix.h"

#include <optional>

namespace corvane::ip {

// A prefix cut into equal subnets of a longer prefix length. Nothing is listed up front: subnet i
// is computed when asked for, so a split of any size is ready at once.
class SubnetSplit
{
public:
    // newLength runs from the parent's length to the family's width.
    SubnetSplit(const Prefix &parent, int newLength);

    const Prefix &parent() const { return m_parent; }
    int newLength() const { return m_newLength; }
    // The number of subnets, 2^(newLength - parent length): up to 2^128.
    ExactCount count() const { return ExactCount::powerOfTwo(m_newLength - m_parent.length()); }
    // Subnet i, counted from 0 at the parent's network address; i below count().
    Prefix subnet(Uint128 index) const;
    // The index of the subnet that holds the address; nothing when the parent does not hold it.
    std::optional<Uint128> indexOf(Address address) const;
    // "10.0.0.0/8 split into /30: 4194304 subnets of 4 addresses, 2 usable hosts each"
    QString summary() const;

private:
    Prefix m_parent;
    int m_newLength;
};

// A split, or the reason it cannot be made.
struct SplitReading
{
    std::optional<SubnetSplit> split;
    QString error;

    bool ok() const { return split.has_value(); }
};

// Into subnets of the new prefix length.
SplitReading splitByLength(const Prefix &parent, int newLength);
// Into the fewest subnets, at least the number asked for (a power of two).
SplitReading splitIntoAtLeast(const Prefix &parent, ExactCount subnets);
// Into the smallest subnets that each hold the hosts asked for, counted by the host rule. By
// default that is RFC 3021, as in a prefix's results: 2 hosts give /31s and 1 host /32s.
SplitReading splitForHosts(
        const Prefix &parent, ExactCount hosts, HostRule rule = HostRule::PointToPointLinks);

// The texts of one subnet's row: its prefix, first and last usable host (RFC 3021 for IPv4,
// every address for IPv6) and broadcast (IPv4 subnets larger than /31; empty otherwise).
struct SubnetRow
{
    QString network;
    QString firstHost;
    QString lastHost;
    QString broadcast;
};
SubnetRow subnetRow(const Prefix &subnet);

} // namespace corvane::ip
