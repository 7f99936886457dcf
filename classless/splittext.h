#pragma once

#include "common/resultssource.h"
#include "ip/aggregation.h"
#include "ip/prefixinput.h"
#include "ip/subnetsplit.h"

#include <QLocale>
#include <QStringList>

namespace corvane::classless {

using ip::decimalText;
using ip::ExactCount;
using ip::Family;
using ip::Prefix;
using ip::PrefixReading;
using ip::SubnetRow;
using ip::subnetRow;
using ip::SubnetSplit;
using ip::Uint128;
using ip::usableHostCount;

// The addresses and usable hosts of all the subnets of a split together.
struct SplitTotals
{
    ExactCount addresses;
    ExactCount usableHosts;
};
SplitTotals totalsOf(const SubnetSplit &split);
// "In all: 16777216 addresses, 8388608 usable hosts", counts grouped as `locale` writes them
QString totalsText(const SubnetSplit &split, const QLocale &locale = QLocale::c());

// The columns of a split's table as a file has them: subnet,network,first_host,last_host,broadcast.
QStringList splitColumns();
// One subnet's fields: its number counted from 1, its prefix, its first and last usable host and
// its broadcast address (empty where it has none).
QStringList splitFields(const SubnetSplit &split, Uint128 index);
// One subnet as a line of text, as it is copied: the fields after the number, separated by tabs.
QString splitLine(const SubnetSplit &split, Uint128 index);

// The most subnets a text copy or a listing of results holds; a larger split is written to a
// file as CSV.
inline constexpr Uint128 largestTextListing = Uint128(1) << 16;
// The most subnets a CSV file holds (about a gigabyte of text).
inline constexpr Uint128 largestExport = Uint128(1) << 24;

// The whole split as the rows of a table for a file (splitColumns, a row per subnet by
// splitFields), made as they are written; a split of more than largestExport subnets is refused.
common::ResultsRows splitRows(const SubnetSplit &split);

// The lines that name a prefix read from one input: the input, how it was read and its results
// ("Netmask: 255.252.0.0", a note in brackets after the value).
QStringList prefixLines(const QString &input, const ip::PrefixReading &reading);

// A split's lines for a text file or a printout: its summary, its totals, and a line per subnet
// with the columns lined up; a split of more than largestTextListing subnets has its first
// largestTextListing lines and a line that says how many are left out.
QStringList splitLines(const SubnetSplit &split);

// Prefixes as text, one a line.
QStringList prefixTexts(const QList<ip::Prefix> &prefixes);

} // namespace corvane::classless
