#pragma once

#include "prefixlists/addressset.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

namespace corvane::prefixlists {

// A line of a list that was refused, or read in a way the user should know about.
struct LineNote
{
    qsizetype line = 0; // from 1
    QString entry; // the entry as written
    QString text; // the reason, or what it was read as

    friend bool operator==(const LineNote &, const LineNote &) = default;
};

// What a list read: its addresses, and an account of its lines.
struct ListReading
{
    AddressSet set;
    qsizetype entries = 0; // entries read
    qsizetype linesRead = 0; // lines with entries, every one of them read
    qsizetype linesRefused = 0; // lines with an entry that was refused (its other entries count)
    qsizetype hostBitLines = 0; // entries with host bits set, read as their network
    QList<LineNote> refusals; // the first kMaxNotes refused entries
    QList<LineNote> notes; // the first kMaxNotes entries read with host bits set
    bool cancelled = false;

    static constexpr qsizetype kMaxNotes = 1000;
};

// Called now and then while a list is read, with the share of the text read so far (0 to 1).
using ReadProgress = std::function<void(double)>;

// Reads a list (UTF-8 text): entries one a line or separated by commas, semicolons or blanks;
// each a prefix ("10.0.0.0/8", "2001:db8::/32", "10.0.0.0/255.0.0.0", "10.0.0.0/0.255.255.255"),
// a bare address (one host), or a range of one family ("10.0.0.5-10.0.0.9", blanks around the
// dash allowed). A line of an IPv4 address and a dotted mask parted by a blank
// ("10.0.0.0 255.0.0.0", "10.0.0.0 0.255.255.255") is one prefix, as router configurations
// write it. "#" starts a comment to the end of its line; blank lines are skipped. IPv4 and IPv6
// may be mixed. A prefix with host bits set ("10.1.2.3/8") is read as its network and noted.
// A refused entry is named with its line and reason and the rest of the list is still read.
// Reading stops early, with `cancelled` set, when *cancel turns true.
ListReading readList(QByteArrayView text, const std::atomic_bool *cancel = nullptr,
        const ReadProgress &progress = {});

} // namespace corvane::prefixlists
