#include "prefixlists/resultrows.h"

#include <algorithm>

namespace corvane::prefixlists {

using ip::Address;
using ip::ExactCount;

ResultRowSource::ResultRowSource(const QList<Part> &parts, bool asRanges)
    : m_asRanges(asRanges)
{
    qint64 end = 0;
    for (const Part &part : parts) {
        Held held{part.caption, {}, {}, {}};
        if (asRanges) {
            held.v4 = part.set.ipv4();
            held.v6 = part.set.ipv6();
            end += qint64(held.v4.size() + held.v6.size());
        } else {
            held.prefixes.reserve(size_t(part.set.prefixCount()));
            part.set.forEachPrefix([&](const ip::Prefix &p) { held.prefixes.push_back(p); });
            end += qint64(held.prefixes.size());
        }
        m_parts.push_back(std::move(held));
        m_ends.push_back(end);
    }
}

QStringList ResultRowSource::row(qint64 index) const
{
    const auto at = std::upper_bound(m_ends.begin(), m_ends.end(), index);
    Q_ASSERT(index >= 0 && at != m_ends.end());
    const size_t part = size_t(at - m_ends.begin());
    const Held &held = m_parts[part];
    const size_t inPart = size_t(index - (part == 0 ? 0 : m_ends[part - 1]));
    if (!m_asRanges) {
        const ip::Prefix &p = held.prefixes[inPart];
        return {held.caption, p.toText(), p.network().toText(), p.last().toText(),
                p.size().toText()};
    }
    Address first;
    Address last;
    if (inPart < held.v4.size()) {
        first = Address::ipv4(held.v4[inPart].first);
        last = Address::ipv4(held.v4[inPart].last);
    } else {
        const Range6 &r = held.v6[inPart - held.v4.size()];
        first = Address::ipv6(r.first);
        last = Address::ipv6(r.last);
    }
    return {held.caption, first.toText(), last.toText(),
            (ExactCount(last.value() - first.value()) + ExactCount(1)).toText()};
}

} // namespace corvane::prefixlists
