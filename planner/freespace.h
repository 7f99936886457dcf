#pragma once

#include "ip/prefix.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <set>

namespace corvane::planner {

using ip::Address;
using ip::ExactCount;
using ip::Prefix;
using ip::Uint128;

// The addresses of a parent block not yet taken, kept as the fewest aligned blocks, filed by
// prefix length. Every aligned block that lies wholly in the free space lies inside one of them,
// so the lowest free block of a length is found from the lowest block of each shorter length.
class FreeSpace
{
public:
    explicit FreeSpace(const Prefix &parent);

    const Prefix &parent() const { return m_parent; }

    // Takes the addresses of a block, whether they are free, partly free or taken already; the
    // part outside the parent is left alone.
    void take(const Prefix &block);
    // The lowest free block of this length, or nothing when none is free.
    std::optional<Prefix> lowestFree(int length) const;
    // The free space as the fewest prefixes, lowest first.
    QList<Prefix> blocks() const;
    // The largest free block (the lowest of equal ones), or nothing when all is taken.
    std::optional<Prefix> largest() const;
    ExactCount freeAddresses() const;
    // The length of the largest free block, or nothing when all is taken.
    std::optional<int> largestLength() const;

private:
    void add(const Prefix &block);

    Prefix m_parent;
    std::array<std::set<Uint128>, 129> m_byLength; // network addresses of the free blocks
};

// The free blocks counted per prefix length, largest first: "1 × /23, 3 × /26".
struct LengthCount
{
    int length = 0;
    qint64 count = 0;

    bool operator==(const LengthCount &) const = default;
};
QList<LengthCount> countPerLength(const QList<Prefix> &freeBlocks);
QString countPerLengthText(const QList<LengthCount> &counts, const QLocale &locale = QLocale::c());

// How many blocks of this length the free blocks still hold.
ExactCount blocksOfLength(const QList<Prefix> &freeBlocks, int length);

// A request for free blocks of one length.
enum class Fit {
    First, // the lowest free address
    Best, // in the smallest run of free addresses that holds the block, at its lowest address
};

// The blocks found, and when fewer than asked were free, a reason that names the largest free
// block.
struct FreeSearch
{
    QList<Prefix> blocks;
    QString shortfall;

    bool ok() const { return shortfall.isEmpty(); }
};
// Finds count blocks of the given length in the free blocks, one after another.
FreeSearch findFree(
        const Prefix &parent, const QList<Prefix> &freeBlocks, int length, qint64 count, Fit fit);

} // namespace corvane::planner
