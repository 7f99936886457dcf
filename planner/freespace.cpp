#include "planner/freespace.h"

#include "common/localenumbers.h"
#include "ip/aggregation.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::FreeSpace)
};
} // namespace

using ip::bitCount;
using ip::Family;
using ip::lowBits;
using ip::netmaskBits;

namespace {

// A run of free addresses, first to last.
struct Run
{
    Uint128 first = 0;
    Uint128 last = 0;
};

QList<Run> runsOf(const QList<Prefix> &sortedBlocks)
{
    QList<Run> runs;
    for (const Prefix &p : sortedBlocks) {
        const Uint128 first = p.network().value();
        if (!runs.isEmpty() && runs.last().last + 1 == first && runs.last().last != ~Uint128(0))
            runs.last().last = p.last().value();
        else
            runs << Run{first, p.last().value()};
    }
    return runs;
}

// The lowest address of the run where a block of this many host bits starts, or nothing.
std::optional<Uint128> alignedIn(const Run &run, int hostBits)
{
    const Uint128 mask = lowBits(hostBits);
    Uint128 start = run.first;
    if (start & mask) {
        if ((start | mask) >= run.last)
            return std::nullopt;
        start = (start | mask) + 1;
    }
    if (start > run.last || run.last - start < mask)
        return std::nullopt;
    return start;
}

} // namespace

FreeSpace::FreeSpace(const Prefix &parent)
    : m_parent(parent)
{
    add(parent);
}

void FreeSpace::add(const Prefix &block)
{
    m_byLength[block.length()].insert(block.network().value());
}

void FreeSpace::take(const Prefix &block)
{
    if (block.family() != m_parent.family())
        return;
    if (block.contains(m_parent)) {
        for (std::set<Uint128> &set : m_byLength)
            set.clear();
        return;
    }
    if (!m_parent.contains(block))
        return;
    const Family family = block.family();
    const int bits = bitCount(family);
    const Uint128 network = block.network().value();
    // A free block that holds the whole of it: split off everything else.
    for (int length = m_parent.length(); length < block.length(); ++length) {
        std::set<Uint128> &set = m_byLength[length];
        const auto holder = set.find(network & netmaskBits(family, length));
        if (holder == set.end())
            continue;
        set.erase(holder);
        for (int inner = length + 1; inner <= block.length(); ++inner) {
            const Uint128 half = network & netmaskBits(family, inner);
            m_byLength[inner].insert(half ^ (Uint128(1) << (bits - inner)));
        }
        return;
    }
    // Otherwise the free blocks inside it go.
    const Uint128 last = block.last().value();
    for (int length = block.length(); length <= bits; ++length) {
        std::set<Uint128> &set = m_byLength[length];
        set.erase(set.lower_bound(network), set.upper_bound(last));
    }
}

std::optional<Prefix> FreeSpace::lowestFree(int length) const
{
    std::optional<Uint128> lowest;
    for (int l = m_parent.length(); l <= length && l < int(m_byLength.size()); ++l)
        if (!m_byLength[l].empty() && (!lowest || *m_byLength[l].begin() < *lowest))
            lowest = *m_byLength[l].begin();
    if (!lowest || length < m_parent.length() || length > bitCount(m_parent.family()))
        return std::nullopt;
    return Prefix::containing(Address(m_parent.family(), *lowest), length);
}

QList<Prefix> FreeSpace::blocks() const
{
    QList<Prefix> stored;
    for (int length = 0; length < int(m_byLength.size()); ++length)
        for (Uint128 network : m_byLength[length])
            stored << Prefix::containing(Address(m_parent.family(), network), length);
    std::sort(stored.begin(), stored.end());
    QList<Prefix> fewest;
    for (const Run &run : runsOf(stored))
        fewest << ip::rangeToPrefixes(
                Address(m_parent.family(), run.first), Address(m_parent.family(), run.last));
    return fewest;
}

std::optional<Prefix> FreeSpace::largest() const
{
    const QList<Prefix> all = blocks();
    const auto it = std::min_element(all.begin(), all.end(),
            [](const Prefix &a, const Prefix &b) { return a.length() < b.length(); });
    if (it == all.end())
        return std::nullopt;
    return *it;
}

ExactCount FreeSpace::freeAddresses() const
{
    ExactCount total;
    const int bits = bitCount(m_parent.family());
    for (int length = 0; length < int(m_byLength.size()); ++length)
        for (std::size_t i = 0; i < m_byLength[length].size(); ++i)
            total += ExactCount::powerOfTwo(bits - length);
    return total;
}

std::optional<int> FreeSpace::largestLength() const
{
    for (int length = 0; length < int(m_byLength.size()); ++length)
        if (!m_byLength[length].empty())
            return length;
    return std::nullopt;
}

QList<LengthCount> countPerLength(const QList<Prefix> &freeBlocks)
{
    std::map<int, qint64> counts;
    for (const Prefix &p : freeBlocks)
        ++counts[p.length()];
    QList<LengthCount> result;
    for (const auto &[length, count] : counts)
        result << LengthCount{length, count};
    return result;
}

QString countPerLengthText(const QList<LengthCount> &counts, const QLocale &locale)
{
    QStringList parts;
    for (const LengthCount &c : counts)
        parts << Tr::tr("%1 × /%2").arg(common::formatCount(c.count, locale)).arg(c.length);
    return parts.join(QStringLiteral(", "));
}

ExactCount blocksOfLength(const QList<Prefix> &freeBlocks, int length)
{
    ExactCount total;
    for (const Prefix &p : freeBlocks)
        if (p.length() <= length)
            total += ExactCount::powerOfTwo(length - p.length());
    return total;
}

FreeSearch findFree(
        const Prefix &parent, const QList<Prefix> &freeBlocks, int length, qint64 count, Fit fit)
{
    FreeSearch search;
    const int bits = bitCount(parent.family());
    if (length < parent.length() || length > bits) {
        search.shortfall = Tr::tr("a /%1 does not fit in %2").arg(length).arg(parent.toText());
        return search;
    }
    const ExactCount available = blocksOfLength(freeBlocks, length);
    if (available < ExactCount(Uint128(qMax<qint64>(count, 0)))) {
        QList<Prefix> sorted = freeBlocks;
        std::sort(sorted.begin(), sorted.end());
        const auto largest = std::min_element(sorted.begin(), sorted.end(),
                [](const Prefix &a, const Prefix &b) { return a.length() < b.length(); });
        if (largest == sorted.end())
            search.shortfall =
                    Tr::tr("no free /%1: nothing in %2 is free").arg(length).arg(parent.toText());
        else
            search.shortfall =
                    Tr::tr("%n free /%1 asked for, %2 free; the largest free block is %3", nullptr,
                            int(qMin<qint64>(count, std::numeric_limits<int>::max())))
                            .arg(length)
                            .arg(available.toText(), largest->toText());
        return search;
    }
    QList<Prefix> sorted = freeBlocks;
    std::sort(sorted.begin(), sorted.end());
    QList<Run> runs = runsOf(sorted);
    const int hostBits = bits - length;
    for (qint64 found = 0; found < count; ++found) {
        qsizetype chosen = -1;
        Uint128 start = 0;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const std::optional<Uint128> at = alignedIn(runs[i], hostBits);
            if (!at)
                continue;
            if (chosen < 0
                    || (fit == Fit::Best
                            && runs[i].last - runs[i].first
                                    < runs[chosen].last - runs[chosen].first)) {
                chosen = i;
                start = *at;
            }
            if (fit == Fit::First)
                break;
        }
        if (chosen < 0)
            break; // cannot happen: the count was checked
        const Prefix block = Prefix::containing(Address(parent.family(), start), length);
        search.blocks << block;
        const Run run = runs[chosen];
        runs.removeAt(chosen);
        qsizetype at = chosen;
        if (run.first < start)
            runs.insert(at++, Run{run.first, start - 1});
        if (block.last().value() < run.last)
            runs.insert(at, Run{block.last().value() + 1, run.last});
    }
    return search;
}

} // namespace corvane::planner
