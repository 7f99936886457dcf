#include "prefixlists/addressset.h"

#include <algorithm>
#include <bit>

namespace corvane::prefixlists {

using ip::Address;
using ip::ExactCount;
using ip::Family;
using ip::Prefix;

namespace {

// Sorts and joins overlapping and adjacent ranges in place.
template <typename T>
void normalise(std::vector<ValueRange<T>> &ranges)
{
    if (ranges.empty())
        return;
    std::sort(ranges.begin(), ranges.end(),
            [](const ValueRange<T> &a, const ValueRange<T> &b) { return a.first < b.first; });
    std::size_t out = 0;
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        ValueRange<T> &open = ranges[out];
        const ValueRange<T> &next = ranges[i];
        // Adjacent when next.first == open.last + 1; open.last may be the largest value.
        if (next.first <= open.last || next.first - 1 == open.last) {
            open.last = std::max(open.last, next.last);
        } else {
            ranges[++out] = next;
        }
    }
    ranges.resize(out + 1);
}

// Appends a range to a sorted, disjoint list, joining it to the last one when they touch.
template <typename T>
void append(std::vector<ValueRange<T>> &out, T first, T last)
{
    if (!out.empty() && (first <= out.back().last || first - 1 == out.back().last)) {
        out.back().last = std::max(out.back().last, last);
        return;
    }
    out.push_back({first, last});
}

template <typename T>
std::vector<ValueRange<T>> unite(
        const std::vector<ValueRange<T>> &a, const std::vector<ValueRange<T>> &b)
{
    std::vector<ValueRange<T>> out;
    out.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        const ValueRange<T> &r =
                (j == b.size() || (i < a.size() && a[i].first < b[j].first)) ? a[i++] : b[j++];
        append(out, r.first, r.last);
    }
    return out;
}

template <typename T>
std::vector<ValueRange<T>> intersect(
        const std::vector<ValueRange<T>> &a, const std::vector<ValueRange<T>> &b)
{
    std::vector<ValueRange<T>> out;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const T lo = std::max(a[i].first, b[j].first);
        const T hi = std::min(a[i].last, b[j].last);
        if (lo <= hi)
            out.push_back({lo, hi});
        if (a[i].last < b[j].last)
            ++i;
        else
            ++j;
    }
    return out;
}

template <typename T>
std::vector<ValueRange<T>> subtract(
        const std::vector<ValueRange<T>> &a, const std::vector<ValueRange<T>> &b)
{
    std::vector<ValueRange<T>> out;
    std::size_t j = 0;
    for (const ValueRange<T> &r : a) {
        T first = r.first;
        bool left = true; // whether first..r.last still holds addresses
        while (j < b.size() && b[j].last < first)
            ++j;
        std::size_t k = j;
        while (left && k < b.size() && b[k].first <= r.last) {
            if (b[k].first > first)
                out.push_back({first, T(b[k].first - 1)});
            if (b[k].last >= r.last)
                left = false;
            else
                first = b[k].last + 1;
            ++k;
        }
        if (left)
            out.push_back({first, r.last});
    }
    return out;
}

template <typename T>
bool containsAll(const std::vector<ValueRange<T>> &a, const std::vector<ValueRange<T>> &b)
{
    // Each range of b must lie inside one range of a, as both are joined as far as they go.
    std::size_t i = 0;
    for (const ValueRange<T> &r : b) {
        while (i < a.size() && a[i].last < r.first)
            ++i;
        if (i == a.size() || a[i].first > r.first || a[i].last < r.last)
            return false;
    }
    return true;
}

int trailingZeros(Uint128 v)
{
    const auto low = quint64(v);
    if (low)
        return std::countr_zero(low);
    return 64 + std::countr_zero(quint64(v >> 64));
}

int bitWidth(Uint128 v)
{
    const auto high = quint64(v >> 64);
    if (high)
        return 64 + int(std::bit_width(high));
    return int(std::bit_width(quint64(v)));
}

} // namespace

qsizetype forEachRangePrefix(
        Uint128 first, Uint128 last, int bits, const std::function<void(Uint128, int)> &visit)
{
    qsizetype count = 0;
    for (;;) {
        // The largest block that starts at first (its alignment) and does not pass last.
        int size = first == 0 ? bits : std::min(bits, trailingZeros(first));
        const Uint128 span = last - first; // the block may hold span + 1 addresses
        if (size >= 128 ? span != ~Uint128(0) : (Uint128(1) << size) - 1 > span) {
            size = bitWidth(span + 1) - 1;
        }
        if (visit)
            visit(first, bits - size);
        ++count;
        const Uint128 blockLast = first + ip::lowBits(size);
        if (blockLast == last)
            return count;
        first = blockLast + 1;
    }
}

AddressSet AddressSet::fromRanges(std::vector<Range4> ipv4, std::vector<Range6> ipv6)
{
    AddressSet set;
    set.m_v4 = std::move(ipv4);
    set.m_v6 = std::move(ipv6);
    normalise(set.m_v4);
    normalise(set.m_v6);
    return set;
}

AddressSet AddressSet::fromPrefixes(const QList<Prefix> &prefixes)
{
    std::vector<Range4> v4;
    std::vector<Range6> v6;
    for (const Prefix &p : prefixes) {
        if (p.family() == Family::IPv4)
            v4.push_back({quint32(p.network().value()), quint32(p.last().value())});
        else
            v6.push_back({p.network().value(), p.last().value()});
    }
    return fromRanges(std::move(v4), std::move(v6));
}

AddressSet AddressSet::united(const AddressSet &other) const
{
    AddressSet set;
    set.m_v4 = unite(m_v4, other.m_v4);
    set.m_v6 = unite(m_v6, other.m_v6);
    return set;
}

AddressSet AddressSet::subtracted(const AddressSet &other) const
{
    AddressSet set;
    set.m_v4 = subtract(m_v4, other.m_v4);
    set.m_v6 = subtract(m_v6, other.m_v6);
    return set;
}

AddressSet AddressSet::intersected(const AddressSet &other) const
{
    AddressSet set;
    set.m_v4 = intersect(m_v4, other.m_v4);
    set.m_v6 = intersect(m_v6, other.m_v6);
    return set;
}

AddressSet AddressSet::symmetricDifference(const AddressSet &other) const
{
    return subtracted(other).united(other.subtracted(*this));
}

bool AddressSet::contains(const AddressSet &other) const
{
    return containsAll(m_v4, other.m_v4) && containsAll(m_v6, other.m_v6);
}

ExactCount AddressSet::addressCount(Family family) const
{
    ExactCount count;
    if (family == Family::IPv4) {
        quint64 sum = 0;
        for (const Range4 &r : m_v4)
            sum += quint64(r.last) - r.first + 1;
        return ExactCount(sum);
    }
    for (const Range6 &r : m_v6) {
        const Uint128 span = r.last - r.first;
        count += span == ~Uint128(0) ? ExactCount::powerOfTwo(128) : ExactCount(span + 1);
    }
    return count;
}

qsizetype AddressSet::prefixCount() const
{
    qsizetype count = 0;
    for (const Range4 &r : m_v4)
        count += forEachRangePrefix(r.first, r.last, 32, {});
    for (const Range6 &r : m_v6)
        count += forEachRangePrefix(r.first, r.last, 128, {});
    return count;
}

void AddressSet::forEachPrefix(const std::function<void(const Prefix &)> &visit) const
{
    for (const Range4 &r : m_v4)
        forEachRangePrefix(r.first, r.last, 32, [&](Uint128 value, int length) {
            visit(Prefix::containing(Address::ipv4(quint32(value)), length));
        });
    for (const Range6 &r : m_v6)
        forEachRangePrefix(r.first, r.last, 128, [&](Uint128 value, int length) {
            visit(Prefix::containing(Address::ipv6(value), length));
        });
}

QList<Prefix> AddressSet::prefixes() const
{
    QList<Prefix> list;
    forEachPrefix([&](const Prefix &p) { list.append(p); });
    return list;
}

QList<std::pair<Address, Address>> AddressSet::ranges() const
{
    QList<std::pair<Address, Address>> list;
    list.reserve(rangeCount());
    for (const Range4 &r : m_v4)
        list.append({Address::ipv4(r.first), Address::ipv4(r.last)});
    for (const Range6 &r : m_v6)
        list.append({Address::ipv6(r.first), Address::ipv6(r.last)});
    return list;
}

} // namespace corvane::prefixlists
