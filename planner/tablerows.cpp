#include "planner/tablerows.h"

#include <QItemSelectionModel>
#include <QTableWidget>
#include <algorithm>
#include <functional>

namespace corvane::planner {

QList<int> rowsToRemove(const QTableWidget &table)
{
    QList<int> rows;
    for (const QModelIndex &index : table.selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty() && table.currentRow() >= 0)
        rows << table.currentRow();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    return rows;
}

} // namespace corvane::planner
