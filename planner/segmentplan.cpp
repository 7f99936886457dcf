#include "planner/segmentplan.h"

#include "ip/aggregation.h"

#include <algorithm>

namespace corvane::planner {

namespace {

using Size = SegmentRequest::Size;

// The prefix length of the smallest block a request needs, or an error.
int lengthFor(const SegmentRequest &r, const Prefix &parent, HostRule rule, QString &error)
{
    const Family family = parent.family();
    const int bits = bitCount(family);
    switch (r.size) {
    case Size::Hosts:
        if (family == Family::IPv6) {
            error = QStringLiteral("an IPv6 segment is sized by a prefix length or a number of "
                                   "/64s, not by hosts");
            return -1;
        }
        if (r.amount == 0) {
            error = QStringLiteral("0 hosts; a segment holds at least 1");
            return -1;
        }
        for (int length = bits; length >= 0; --length)
            if (usableHostCount(family, length, rule) >= ExactCount(r.amount))
                return length;
        error = QStringLiteral("%1 hosts; no IPv4 block holds more than %2")
                        .arg(r.amount)
                        .arg(usableHostCount(family, 0, rule).toText());
        return -1;
    case Size::PrefixLength:
        if (r.amount > quint64(bits)) {
            error = QStringLiteral("prefix length %1 is over %2, the most for %3")
                            .arg(r.amount)
                            .arg(bits)
                            .arg(familyName(family));
            return -1;
        }
        if (int(r.amount) < parent.length()) {
            error = QStringLiteral("a /%1 is larger than the parent /%2")
                            .arg(r.amount)
                            .arg(parent.length());
            return -1;
        }
        return int(r.amount);
    case Size::Subnets64:
        if (family == Family::IPv4) {
            error = QStringLiteral("a number of /64s sizes IPv6 segments only; an IPv4 segment is "
                                   "sized by hosts or a "
                                   "prefix length");
            return -1;
        }
        if (r.amount == 0) {
            error = QStringLiteral("0 /64s; a segment holds at least 1");
            return -1;
        }
        int extra = 0;
        while (extra < 64 && (quint64(1) << extra) < r.amount)
            ++extra;
        return 64 - extra;
    }
    return -1;
}

} // namespace

bool SegmentPlan::allPlaced() const
{
    return std::all_of(
            segments.begin(), segments.end(), [](const PlannedSegment &s) { return s.placed(); });
}

QList<PlannedSegment> SegmentPlan::byAddress() const
{
    QList<PlannedSegment> placed, missed;
    for (const PlannedSegment &s : segments)
        (s.placed() ? placed : missed) << s;
    std::sort(placed.begin(), placed.end(),
            [](const PlannedSegment &a, const PlannedSegment &b) { return *a.block < *b.block; });
    return placed + missed;
}

SegmentPlan planSegments(
        const Prefix &parent, const QList<SegmentRequest> &requests, PlanOptions options)
{
    SegmentPlan plan;
    plan.parent = parent;
    const HostRule rule =
            options.pointToPointLinks ? HostRule::PointToPointLinks : HostRule::NetworkAndBroadcast;
    plan.segments.reserve(requests.size());
    for (int i = 0; i < requests.size(); ++i) {
        PlannedSegment s;
        s.index = i;
        s.request = requests[i];
        QString error;
        s.length = lengthFor(s.request, parent, rule, error);
        if (s.length < 0) {
            const QString name = s.request.name.isEmpty()
                    ? QString()
                    : QStringLiteral(" \"%1\"").arg(s.request.name);
            plan.errors << QStringLiteral("segment %1%2: ").arg(i + 1).arg(name) + error;
            continue;
        }
        s.size = ExactCount::powerOfTwo(bitCount(parent.family()) - s.length);
        plan.segments << s;
    }
    if (!plan.ok()) {
        plan.segments.clear();
        return plan;
    }

    // Largest first; equal sizes keep the order of the requests.
    QList<PlannedSegment *> order;
    order.reserve(plan.segments.size());
    for (PlannedSegment &s : plan.segments)
        order << &s;
    std::stable_sort(order.begin(), order.end(),
            [](const PlannedSegment *a, const PlannedSegment *b) { return a->length < b->length; });

    const ExactCount total = parent.size();
    for (PlannedSegment *s : std::as_const(order)) {
        const ExactCount free = total - plan.usedAddresses;
        if (s->size > free) {
            s->lacks = s->size - free;
            continue;
        }
        // The used addresses are a multiple of this block's size: every block before it is at
        // least as large and a power of two.
        const Address start(parent.family(), parent.network().value() + plan.usedAddresses.value());
        s->block = Prefix::containing(start, s->length);
        plan.usedAddresses += s->size;
        s->usableHosts = usableHostCount(parent.family(), s->length, rule);
        if (s->request.size == Size::Hosts)
            s->spareHosts = s->usableHosts - ExactCount(s->request.amount);
    }
    plan.freeAddresses = total - plan.usedAddresses;
    if (!plan.freeAddresses.isZero()) {
        const Address firstFree(
                parent.family(), parent.network().value() + plan.usedAddresses.value());
        plan.freeBlocks = rangeToPrefixes(firstFree, parent.last());
    }
    return plan;
}

} // namespace corvane::planner
