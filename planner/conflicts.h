#pragma once

#include "planner/segmentplan.h"

#include <QList>
#include <optional>

namespace corvane::planner {

// One prefix a plan holds: a used prefix, a segment's block, or the parent itself.
struct PlanEntry
{
    enum class Kind { Used, Segment, Parent };

    Kind kind = Kind::Used;
    int index = 0; // in the plan's used prefixes or segments
    QString name;
    Prefix prefix;

    bool operator==(const PlanEntry &) const = default;
};

// The used prefixes, then the placed segments' blocks.
QList<PlanEntry> planEntries(const PlanDocument &document, const SegmentPlan &plan);

// Two entries that cannot stand together.
struct Conflict
{
    enum class Kind {
        Duplicate, // the same prefix twice
        Overlap, // the first holds the second
        OutsideParent, // the first lies outside the parent, the second
    };

    Kind kind = Kind::Overlap;
    PlanEntry first;
    PlanEntry second;

    bool operator==(const Conflict &) const = default;
};

// Every pair of entries that overlap (the larger first) or are the same prefix, and, with a
// parent, every entry not inside it paired with the parent; by address.
QList<Conflict> conflicts(const QList<PlanEntry> &entries, const std::optional<Prefix> &parent);

// "10.0.0.0/24 (Lab) holds 10.0.0.64/26 (Users)", "10.0.0.0/24 (Lab) and 10.0.0.0/24 (Office) are
// the same prefix", "10.1.0.0/24 (Lab) is outside the parent 10.0.0.0/16".
QString conflictText(const Conflict &conflict);
// The entry as the conflicts name it: "10.0.0.0/24 (Lab)", or the prefix alone.
QString entryText(const PlanEntry &entry);

} // namespace corvane::planner
