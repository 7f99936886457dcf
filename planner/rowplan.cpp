#include "planner/rowplan.h"

namespace corvane::planner {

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
    QList<SegmentRequest> good;
    for (int row = 0; row < rows.size(); ++row) {
        if (rows[row].isEmpty())
            continue;
        const SegmentRowReading reading = readRow(rows[row], parent.family());
        if (!reading.request) {
            result.badRows.insert(row, reading.error);
            continue;
        }
        // Planned alone, without its name (and with its details), a request that cannot stand in the parent says why
        // after the plan's "segment 1: ".
        SegmentRequest alone = *reading.request;
        alone.name.clear();
        alone.block.reset();
        alone.pinned = false;
        const SegmentPlan single = planSegments(parent, {alone}, options);
        if (!single.ok()) {
            const QString error = single.errors.constFirst();
            const qsizetype colon = error.indexOf(QStringLiteral(": "));
            result.badRows.insert(row, colon < 0 ? error : error.mid(colon + 2));
            continue;
        }
        good << *reading.request;
        result.rowOf << row;
    }
    result.plan = planSegments(PlanDocument{parent, good, options, used});
    return result;
}

} // namespace corvane::planner
