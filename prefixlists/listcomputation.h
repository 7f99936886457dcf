#pragma once

#include "prefixlists/approximation.h"
#include "prefixlists/listreader.h"

#include <QByteArray>
#include <QStringList>

namespace corvane::prefixlists {

enum class Operation { Merge, Exclude, Intersect, SymmetricDifference, Compare, Contains };

// What the Prefix Lists window asks: two lists as UTF-8 text, the operation and its limits.
struct ListRequest
{
    QByteArray listA;
    QByteArray listB;
    Operation operation = Operation::Merge;
    ApproximationLimits limits; // for merge, exclude, intersect and the symmetric difference
};

// The answer: both lists as read, and the result; for compare and contains, the parts.
struct ListResult
{
    ListReading a;
    ListReading b;
    AddressSet result; // merge, exclude, intersect, symmetric difference; contains: B - A
    AddressSet onlyA; // compare
    AddressSet onlyB;
    AddressSet both;
    Approximation approximation; // when limits were asked for
    bool approximated = false;
    qint64 milliseconds = 0;
    bool cancelled = false;
};

// Reads both lists and computes; stops early when *cancel turns true. progress gets 0 to 1.
ListResult computeLists(
        const ListRequest &request, const std::atomic_bool *cancel, const ReadProgress &progress);

// The set's entries as text lines: prefixes, or "first-last" ranges.
QStringList entryLines(const AddressSet &set, bool asRanges, qsizetype limit = -1);

// Why a run of addresses takes more than one prefix, for the first such run of the set: a
// prefix starts at a multiple of its size, so an unaligned run splits. Empty when every run is
// one prefix.
QString alignmentNote(const AddressSet &set);

// The first field of each row of a CSV file (quotes dropped): a list exported as a table, or a
// spreadsheet's column of prefixes, reads back as a list; a header row is refused as one line.
QByteArray firstCsvColumn(const QByteArray &csv);

// "3 prefixes, 768 IPv4 addresses and 0 IPv6 addresses", counts in the locale's digit grouping
QString countText(const AddressSet &set);

} // namespace corvane::prefixlists
