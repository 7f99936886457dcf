#pragma once

#include "ip/prefix.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace corvane::ip {

// The fewest prefixes that cover exactly the addresses from first to last, lowest first. Both
// addresses are of one family and first is not after last.
QList<Prefix> rangeToPrefixes(Address first, Address last);

// The fewest prefixes that cover exactly the addresses of the given prefixes: overlapping and
// adjacent blocks merge. Each family is summarised on its own; IPv4 comes first, each family
// lowest first.
QList<Prefix> summarise(const QList<Prefix> &prefixes);

// The smallest prefix that holds every one of the prefixes, which are all of one family;
// nothing for an empty list.
std::optional<Prefix> supernetOf(const QList<Prefix> &prefixes);

// A list of prefixes, addresses and ranges as text, and its summary.
struct Summary
{
    QStringList errors; // one per item that is not read; the summary is empty when any is
    qsizetype itemCount = 0; // the items as typed: a range is one item, whatever it covers
    QList<Prefix> items; // what the items cover, as prefixes, in the order given
    QList<Prefix> prefixes; // summarise(items)
    QList<Prefix> supernets; // one per family present: the IPv4 one first
    // For each supernet, the addresses it holds that no item covers.
    QList<ExactCount> supernetExtras;
};

// Reads items separated by blanks, commas, semicolons or line breaks: a prefix
// ("10.0.0.0/24", "10.0.0.0/255.255.255.0"), an address (a host) or a range of one family
// ("10.0.0.5-10.0.0.9", or "10.0.0.5 - 10.0.0.9" with blanks around the dash). A prefix with host
// bits set ("10.0.0.1/24") is an error that names its network: a summary covers what was
// written, never a guess. So is a netmask parted from the IPv4 address before it by blanks alone
// ("10.0.0.0 255.255.255.0"): it is the "address mask" form, not a second host, and the reason
// says how to write either. IPv4 and IPv6 items may be mixed; each family gets its own summary
// and supernet.
Summary summariseText(QStringView text);

// A range "first - last" as text (blanks around the dash optional) and its prefixes, or the
// reason it is not a range.
struct RangeReading
{
    Address first;
    Address last;
    QList<Prefix> prefixes;
    QString error;

    bool ok() const { return error.isEmpty(); }
};
RangeReading readRange(QStringView text);

} // namespace corvane::ip
