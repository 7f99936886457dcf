#pragma once

#include "planner/plantable.h"

#include <QMap>

namespace corvane::planner {

// One row of the segment table as the user typed it, with the block the plan last gave it (which
// stays where it is while it still fits the row), whether the user pinned that block, and what the
// plan says of the segment beyond its size.
struct SegmentRowText
{
    SegmentRowText() = default;
    SegmentRowText(QString name_, QString size_, std::optional<Prefix> block_ = {},
            bool pinned_ = false, SegmentDetails details_ = {}, QString pinText_ = {})
        : name(std::move(name_))
        , size(std::move(size_))
        , block(block_)
        , pinned(pinned_)
        , details(std::move(details_))
        , pinText(std::move(pinText_))
    {
    }

    QString name;
    QString size;
    std::optional<Prefix> block;
    bool pinned = false;
    SegmentDetails details;
    // A block typed to pin that is not one ("10.40.2.1/25"), kept to show with its reason; the
    // row is then pinned without a block. Empty otherwise.
    QString pinText;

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
// The rows are planned as planSegments() plans a whole document: around the used prefixes, and
// with each row's details. A pinned block is checked first: a row whose pin is not a block, lies
// outside the parent, is too small for the row's size, or overlaps a used prefix, the block a row
// holds, or the pin of a row before it is a bad row, and takes no space.
RowPlan planRows(const Prefix &parent, const QList<SegmentRowText> &rows, PlanOptions options,
        const QList<UsedPrefix> &used = {});

// The request a row makes, holding its block; the reason when its size is not read.
SegmentRowReading readRow(const SegmentRowText &row, Family family);

} // namespace corvane::planner
