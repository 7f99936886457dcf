#pragma once

#include "prefixlists/addressset.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace corvane::prefixlists {

// The rows of a result's table, made one at a time as they are written: each part (a caption and
// its set) is held as its ranges, or as its prefixes worked out once, never as text, so that a
// result of a million prefixes costs a few dozen bytes a row until a row is asked for.
// Prefix rows: caption, prefix, first address, last address, addresses; range rows: caption,
// first address, last address, addresses.
class ResultRowSource
{
public:
    struct Part
    {
        QString caption;
        AddressSet set;
    };

    ResultRowSource(const QList<Part> &parts, bool asRanges);

    bool asRanges() const { return m_asRanges; }
    qint64 count() const { return m_ends.empty() ? 0 : m_ends.back(); }
    // Row 0 to count() - 1.
    QStringList row(qint64 index) const;

private:
    struct Held
    {
        QString caption;
        std::vector<Range4> v4; // ranges, when asRanges
        std::vector<Range6> v6;
        std::vector<ip::Prefix> prefixes; // otherwise
    };

    bool m_asRanges = false;
    std::vector<Held> m_parts;
    std::vector<qint64> m_ends; // the row after each part's last
};

} // namespace corvane::prefixlists
