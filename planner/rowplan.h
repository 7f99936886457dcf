#pragma once

#include "planner/plantable.h"

#include <QMap>

namespace corvane::planner {

// One row of the segment table as the user typed it.
struct SegmentRowText
{
    QString name;
    QString size;

    bool isEmpty() const { return name.trimmed().isEmpty() && size.trimmed().isEmpty(); }
    bool operator==(const SegmentRowText &) const = default;
};

// The plan of a segment table whose rows may not all be right: the rows that can be planned are,
// and each other row has the reason it cannot (its size is not read, or it cannot stand in this
// parent at all). Empty rows are neither.
struct RowPlan
{
    SegmentPlan plan; // of the good rows, in table order
    QList<int> rowOf; // the table row of each planned segment
    QMap<int, QString> badRows; // by table row from 0
};
RowPlan planRows(const Prefix &parent, const QList<SegmentRowText> &rows, PlanOptions options);

} // namespace corvane::planner
