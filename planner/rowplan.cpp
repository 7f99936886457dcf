#include "planner/rowplan.h"

#include "planner/conflicts.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane::planner {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("corvane::planner", text);
}

bool overlap(const Prefix &a, const Prefix &b)
{
    return a.family() == b.family() && (a.contains(b) || b.contains(a));
}

// A row that can stand in the parent on its own, before the pins are checked against each other.
struct Candidate
{
    int row = 0;
    SegmentRequest request;
    bool keepsBlock = false; // an unpinned row whose block stays
};

} // namespace

SegmentRowReading readRow(const SegmentRowText &row, Family family)
{
    SegmentRowReading reading = readSegmentRow(row.name, row.size, family);
    if (reading.request) {
        reading.request->block = row.block;
        reading.request->pinned = row.pinned;
        reading.request->details = row.details;
    }
    return reading;
}

RowPlan planRows(const Prefix &parent, const QList<SegmentRowText> &rows, PlanOptions options,
        const QList<UsedPrefix> &used)
{
    RowPlan result;
    QList<Candidate> candidates;
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].isEmpty())
            continue;
        SegmentRowText text = rows[row];
        if (text.pinned && !text.pinText.trimmed().isEmpty()) {
            const BlockReading pin = readBlock(text.pinText);
            if (!pin.block) {
                result.badRows.insert(row, tr("block: %1").arg(pin.error));
                continue;
            }
            text.block = pin.block;
        }
        const SegmentRowReading reading = readRow(text, parent.family());
        if (!reading.request) {
            result.badRows.insert(row, reading.error);
            continue;
        }
        // Planned alone, without its name (and with its details and pin), a request that cannot
        // stand in the parent says why after the plan's "segment 1: ".
        SegmentRequest alone = *reading.request;
        alone.name.clear();
        if (!alone.pinned)
            alone.block.reset();
        const SegmentPlan single = planSegments(parent, {alone}, options);
        if (!single.ok()) {
            const QString error = single.errors.constFirst();
            const qsizetype colon = error.indexOf(QStringLiteral(": "));
            result.badRows.insert(row, colon < 0 ? error : error.mid(colon + 2));
            continue;
        }
        const std::optional<Prefix> &held = reading.request->block;
        const bool keeps = !alone.pinned && held && held->family() == parent.family()
                && parent.contains(*held) && held->length() == single.segments[0].length;
        candidates << Candidate{row, *reading.request, keeps};
    }

    // What a pin may not overlap: the used prefixes, the blocks that stay, and the pins before it.
    QList<PlanEntry> taken;
    for (qsizetype i = 0; i < used.size(); ++i)
        taken << PlanEntry{PlanEntry::Kind::Used, int(i), used[i].name, used[i].prefix};
    for (const Candidate &c : std::as_const(candidates))
        if (c.keepsBlock)
            taken << PlanEntry{PlanEntry::Kind::Segment, c.row, c.request.name, *c.request.block};
    QList<SegmentRequest> good;
    for (const Candidate &c : std::as_const(candidates)) {
        if (c.request.pinned) {
            const Prefix &pin = *c.request.block;
            const auto other = std::find_if(taken.cbegin(), taken.cend(),
                    [&pin](const PlanEntry &e) { return overlap(e.prefix, pin); });
            if (other != taken.cend()) {
                result.badRows.insert(
                        c.row, tr("the block %1 overlaps %2").arg(pin.toText(), entryText(*other)));
                continue;
            }
            taken << PlanEntry{PlanEntry::Kind::Segment, c.row, c.request.name, pin};
        }
        good << c.request;
        result.rowOf << c.row;
    }
    result.plan = planSegments(PlanDocument{parent, good, options, used});
    return result;
}

} // namespace corvane::planner
