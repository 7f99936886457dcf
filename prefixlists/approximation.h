#pragma once

#include "prefixlists/addressset.h"

#include <QString>

namespace corvane::prefixlists {

// What an approximate merge asks for: at most this many prefixes (0: any number), and prefixes
// no longer than these lengths (a length at or over the family's width: any length).
struct ApproximationLimits
{
    qsizetype maxEntries = 0;
    int maxLengthV4 = 32;
    int maxLengthV6 = 128;
};

// A cover of a set within the limits, and what it adds.
struct Approximation
{
    AddressSet cover; // holds every address of the set
    ip::ExactCount addedV4; // addresses of the cover that are not in the set
    ip::ExactCount addedV6;
    qsizetype entries = 0; // prefixes of the cover
    QString error; // why no cover was made

    bool ok() const { return error.isEmpty(); }
};

// The cover of `set` by prefixes within the limits that adds the fewest addresses.
//
// The length limit is met first, exactly: each prefix longer than the limit becomes the one of
// the limit's length that holds it; any cover by prefixes that short is a union of such blocks,
// so nothing smaller exists. The entry limit is then met by dynamic programming over the binary
// tree of the remaining prefixes: for every branching node and every budget k it keeps the
// fewest addresses a cover of the node's addresses by at most k prefixes adds, taking either the
// node's whole prefix or the best split of k between its two branches. The result is optimal: no
// cover with at most maxEntries prefixes no longer than the limits adds fewer addresses (across
// both families, IPv4 and IPv6 counted alike). The work grows with the number of prefixes times
// maxEntries; beyond about 3 * 10^8 steps the merge is refused and says so, rather than run
// for minutes. At least one prefix per family present is needed.
Approximation approximate(const AddressSet &set, const ApproximationLimits &limits);

} // namespace corvane::prefixlists
