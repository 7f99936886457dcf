#include "planner/conflicts.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::Conflicts)
};
} // namespace

namespace {

} // namespace

QList<PlanEntry> planEntries(const PlanDocument &document, const SegmentPlan &plan)
{
    QList<PlanEntry> entries;
    for (qsizetype i = 0; i < document.used.size(); ++i)
        entries << PlanEntry{
                PlanEntry::Kind::Used, int(i), document.used[i].name, document.used[i].prefix};
    for (const PlannedSegment &s : plan.segments)
        if (s.block)
            entries << PlanEntry{PlanEntry::Kind::Segment, s.index, s.request.name, *s.block};
    return entries;
}

QList<Conflict> conflicts(const QList<PlanEntry> &entries, const std::optional<Prefix> &parent)
{
    QList<Conflict> found;
    QList<const PlanEntry *> order;
    order.reserve(entries.size());
    for (const PlanEntry &e : entries)
        order << &e;
    // By address, the larger of two blocks at one address first: every block then comes after
    // the blocks that hold it, and those are the ones still open when its turn comes.
    std::stable_sort(order.begin(), order.end(),
            [](const PlanEntry *a, const PlanEntry *b) { return a->prefix < b->prefix; });
    QList<const PlanEntry *> open;
    for (const PlanEntry *e : std::as_const(order)) {
        if (parent && !(e->prefix.family() == parent->family() && parent->contains(e->prefix)))
            found << Conflict{Conflict::Kind::OutsideParent, *e,
                    PlanEntry{PlanEntry::Kind::Parent, 0, QString(), *parent}};
        while (!open.isEmpty() && !open.last()->prefix.contains(e->prefix))
            open.removeLast();
        for (const PlanEntry *holder : std::as_const(open))
            found << Conflict{holder->prefix == e->prefix ? Conflict::Kind::Duplicate
                                                          : Conflict::Kind::Overlap,
                    *holder, *e};
        open << e;
    }
    return found;
}

QString entryText(const PlanEntry &entry)
{
    if (entry.name.isEmpty())
        return entry.prefix.toText();
    return Tr::tr("%1 (%2)").arg(entry.prefix.toText(), entry.name);
}

QString conflictText(const Conflict &conflict)
{
    switch (conflict.kind) {
    case Conflict::Kind::Duplicate:
        return Tr::tr("%1 and %2 are the same prefix")
                .arg(entryText(conflict.first), entryText(conflict.second));
    case Conflict::Kind::Overlap:
        return Tr::tr("%1 holds %2").arg(entryText(conflict.first), entryText(conflict.second));
    case Conflict::Kind::OutsideParent:
        return Tr::tr("%1 is outside the parent %2")
                .arg(entryText(conflict.first), conflict.second.prefix.toText());
    }
    return {};
}

} // namespace corvane::planner
