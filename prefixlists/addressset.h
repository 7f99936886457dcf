#pragma once

#include "ip/prefix.h"

#include <QList>

#include <functional>
#include <vector>

namespace corvane::prefixlists {

using ip::Uint128;

// A closed range of address values of one family, first <= last.
template <typename T>
struct ValueRange
{
    T first;
    T last;

    friend bool operator==(const ValueRange &, const ValueRange &) = default;
};
using Range4 = ValueRange<quint32>;
using Range6 = ValueRange<Uint128>;

// A set of IPv4 and IPv6 addresses, held as sorted, disjoint, non-adjacent ranges per family, so
// that a list of millions of entries (or ::/0) costs two integers per run of addresses, never one
// entry per address. The two families never overlap: 10.0.0.1 and ::ffff:10.0.0.1 are different
// addresses here, as they are on the wire.
class AddressSet
{
public:
    AddressSet() = default;
    // The set of the given ranges, in any order, overlapping or not; the vectors are taken over.
    static AddressSet fromRanges(std::vector<Range4> ipv4, std::vector<Range6> ipv6);
    static AddressSet fromPrefixes(const QList<ip::Prefix> &prefixes);

    const std::vector<Range4> &ipv4() const { return m_v4; }
    const std::vector<Range6> &ipv6() const { return m_v6; }
    bool isEmpty() const { return m_v4.empty() && m_v6.empty(); }

    AddressSet united(const AddressSet &other) const;
    AddressSet subtracted(const AddressSet &other) const; // this - other
    AddressSet intersected(const AddressSet &other) const;
    AddressSet symmetricDifference(const AddressSet &other) const;
    // Whether every address of other is in this set.
    bool contains(const AddressSet &other) const;

    // The number of addresses of one family (up to 2^128 for IPv6).
    ip::ExactCount addressCount(ip::Family family) const;
    // The number of ranges, and of prefixes in the fewest-prefix form, of both families.
    qsizetype rangeCount() const { return qsizetype(m_v4.size() + m_v6.size()); }
    qsizetype prefixCount() const;

    // The fewest prefixes that hold exactly these addresses: IPv4 first, each family lowest first.
    QList<ip::Prefix> prefixes() const;
    // The same, one at a time, without building the list.
    void forEachPrefix(const std::function<void(const ip::Prefix &)> &visit) const;
    // The ranges as first and last addresses, IPv4 first.
    QList<std::pair<ip::Address, ip::Address>> ranges() const;

    friend bool operator==(const AddressSet &, const AddressSet &) = default;

private:
    std::vector<Range4> m_v4;
    std::vector<Range6> m_v6;
};

// The prefixes that cover exactly the values first..last of a family `bits` wide, as (value,
// length) pairs handed to visit, lowest first; how many there are.
qsizetype forEachRangePrefix(
        Uint128 first, Uint128 last, int bits, const std::function<void(Uint128, int)> &visit);

} // namespace corvane::prefixlists
