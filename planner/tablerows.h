#pragma once

#include <QList>

class QTableWidget;

namespace corvane::planner {

// The rows a Remove command takes from a table: the selected rows, or the current row when none
// is selected; last first, so that removing them one by one leaves the others' numbers alone.
QList<int> rowsToRemove(const QTableWidget &table);

} // namespace corvane::planner
