#include "planner/segmentplan.h"

#include "ip/aggregation.h"
#include "ip/prefixinput.h"
#include "planner/freespace.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::SegmentPlan)
};
} // namespace

namespace {

using Size = SegmentRequest::Size;

// The prefix length of the smallest block a request needs, or an error.
int lengthFor(const SegmentRequest &r, const Prefix &parent, HostRule rule, QString &error)
{
    const Family family = parent.family();
    const int bits = bitCount(family);
    error = detailsError(family, r.details);
    if (!error.isEmpty())
        return -1;
    const int longest = longestLengthFor(family, r.details);
    switch (r.size) {
    case Size::Hosts:
        if (family == Family::IPv6) {
            error = Tr::tr("an IPv6 segment is sized by a prefix length or a number of "
                           "/64s, not by hosts");
            return -1;
        }
        if (r.amount.isZero()) {
            error = Tr::tr("0 hosts; a segment holds at least 1");
            return -1;
        }
        for (int length = longest; length >= 0; --length)
            if (usableHostsWith(family, length, rule, r.details) >= r.amount)
                return length;
        error = Tr::tr("%1 hosts; no IPv4 block holds more than %2")
                        .arg(r.amount.toText(),
                                usableHostsWith(family, 0, rule, r.details).toText());
        return -1;
    case Size::PrefixLength: {
        if (r.amount > ExactCount(Uint128(bits))) {
            error = Tr::tr("prefix length %1 is over %2, the most for %3")
                            .arg(r.amount.toText())
                            .arg(bits)
                            .arg(familyName(family));
            return -1;
        }
        const int length = int(r.amount.value());
        if (length < parent.length()) {
            error = Tr::tr("a /%1 is larger than the parent /%2").arg(length).arg(parent.length());
            return -1;
        }
        if (length > longest) {
            error = Tr::tr("a /%1 is smaller than the cloud provider allows (/%2)")
                            .arg(length)
                            .arg(longest);
            return -1;
        }
        return length;
    }
    case Size::Subnets64: {
        if (family == Family::IPv4) {
            error = Tr::tr("a number of /64s sizes IPv6 segments only; an IPv4 segment is "
                           "sized by hosts or a "
                           "prefix length");
            return -1;
        }
        if (r.amount.isZero()) {
            error = Tr::tr("0 /64s; a segment holds at least 1");
            return -1;
        }
        if (r.amount > ExactCount::powerOfTwo(64)) {
            error = Tr::tr("%1 /64s; IPv6 holds no more than 2^64 (18446744073709551616)")
                            .arg(r.amount.toText());
            return -1;
        }
        int extra = 0;
        while (extra < 64 && ExactCount::powerOfTwo(extra) < r.amount)
            ++extra;
        return 64 - extra;
    }
    }
    return -1;
}

bool holds(const std::optional<Prefix> &block, const Prefix &parent)
{
    return block && block->family() == parent.family() && parent.contains(*block);
}

} // namespace

HostRule hostRuleOf(PlanOptions options)
{
    return options.pointToPointLinks ? HostRule::PointToPointLinks : HostRule::NetworkAndBroadcast;
}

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
    std::stable_sort(placed.begin(), placed.end(),
            [](const PlannedSegment &a, const PlannedSegment &b) { return *a.block < *b.block; });
    return placed + missed;
}

SegmentPlan planSegments(
        const Prefix &parent, const QList<SegmentRequest> &requests, PlanOptions options)
{
    return planSegments(PlanDocument{parent, requests, options, {}});
}

SegmentPlan planSegments(const PlanDocument &document)
{
    const Prefix &parent = document.parent;
    const QList<SegmentRequest> &requests = document.requests;
    SegmentPlan plan;
    plan.parent = parent;
    const HostRule rule = hostRuleOf(document.options);
    const int bits = bitCount(parent.family());
    plan.segments.reserve(requests.size());
    for (int i = 0; i < requests.size(); ++i) {
        PlannedSegment s;
        s.index = i;
        s.request = requests[i];
        QString error;
        s.length = lengthFor(s.request, parent, rule, error);
        if (s.length >= 0 && s.request.pinned) {
            const std::optional<Prefix> &pin = s.request.block;
            if (!holds(pin, parent)) {
                error = pin ? Tr::tr("the pinned block %1 is not in the parent %2")
                                      .arg(pin->toText(), parent.toText())
                            : Tr::tr("pinned without a block");
            } else if (pin->length() > s.length) {
                error = Tr::tr("the pinned block %1 is smaller than the /%2 the segment needs")
                                .arg(pin->toText())
                                .arg(s.length);
            }
            s.length = pin ? pin->length() : s.length;
        }
        if (!error.isEmpty()) {
            const QString name = s.request.name.isEmpty()
                    ? QString()
                    : QStringLiteral(" \"%1\"").arg(s.request.name);
            plan.errors << Tr::tr("segment %1%2: ").arg(i + 1).arg(name) + error;
            continue;
        }
        s.size = ExactCount::powerOfTwo(bits - s.length);
        plan.segments << s;
    }
    if (!plan.ok()) {
        plan.segments.clear();
        return plan;
    }

    FreeSpace space(parent);
    QList<Prefix> inParent;
    for (const UsedPrefix &used : document.used) {
        space.take(used.prefix);
        if (holds(used.prefix, parent))
            inParent << used.prefix;
    }
    plan.usedInParent = ip::summarise(inParent);
    QList<PlannedSegment *> order;
    order.reserve(plan.segments.size());
    for (PlannedSegment &s : plan.segments) {
        const std::optional<Prefix> &held = s.request.block;
        if (holds(held, parent) && (s.request.pinned || held->length() == s.length)) {
            s.block = held;
            s.kept = true;
            space.take(*held);
        } else {
            order << &s;
        }
    }
    // Largest first; equal sizes keep the order of the requests.
    std::stable_sort(order.begin(), order.end(),
            [](const PlannedSegment *a, const PlannedSegment *b) { return a->length < b->length; });
    for (PlannedSegment *s : std::as_const(order)) {
        s->block = space.lowestFree(s->length);
        if (s->block) {
            space.take(*s->block);
        } else {
            const std::optional<int> largest = space.largestLength();
            s->lacks = s->size - (largest ? ExactCount::powerOfTwo(bits - *largest) : ExactCount());
        }
    }
    for (PlannedSegment &s : plan.segments) {
        if (!s.block)
            continue;
        s.usableHosts =
                usableHostsWith(parent.family(), s.block->length(), rule, s.request.details);
        if (s.request.size == Size::Hosts && s.usableHosts >= s.request.amount)
            s.spareHosts = s.usableHosts - s.request.amount;
    }
    plan.freeBlocks = space.blocks();
    plan.freeAddresses = space.freeAddresses();
    plan.usedAddresses = parent.size() - plan.freeAddresses;
    return plan;
}

void keepBlocks(PlanDocument &document, const SegmentPlan &plan)
{
    for (const PlannedSegment &s : plan.segments)
        if (s.index < document.requests.size() && !document.requests[s.index].pinned)
            document.requests[s.index].block = s.block;
}

void repack(PlanDocument &document)
{
    for (SegmentRequest &r : document.requests)
        if (!r.pinned)
            r.block.reset();
}

void placeAgain(PlanDocument &document, int index)
{
    if (index < 0 || index >= document.requests.size())
        return;
    document.requests[index].block.reset();
    document.requests[index].pinned = false;
}

QString pinBlock(PlanDocument &document, int index, QStringView text)
{
    if (index < 0 || index >= document.requests.size())
        return Tr::tr("no such segment");
    const BlockReading reading = readBlock(text);
    if (!reading.block)
        return reading.error;
    if (!holds(reading.block, document.parent))
        return Tr::tr("%1 is not in the parent %2")
                .arg(reading.block->toText(), document.parent.toText());
    document.requests[index].block = reading.block;
    document.requests[index].pinned = true;
    return {};
}

BlockReading readBlock(QStringView text)
{
    const ip::PrefixReading reading = ip::readPrefix(text);
    if (!reading.ok())
        return {std::nullopt, reading.error};
    if (reading.address != reading.prefix.network())
        return {std::nullopt,
                Tr::tr("host bits are set; the block is %1").arg(reading.prefix.toText())};
    return {reading.prefix, QString()};
}

} // namespace corvane::planner
