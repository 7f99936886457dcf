#pragma once

#include "planner/plantable.h"

#include <QGroupBox>

class QComboBox;
class QListWidget;
class QTableWidget;
class QTableWidgetItem;

namespace corvane::planner {

// The plan beside the segment list: the order box, each segment's block in a table, and the free
// blocks. It shows what it is given and keeps nothing of the plan itself.
class PlanResultsView : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanResultsView)

public:
    explicit PlanResultsView(QWidget *parent = nullptr);

    ResultOrder order() const; // as the order box says
    // Shows the rows of a plan and its free blocks; `rowOf` gives each planned segment's row in
    // the segment list, to name a segment that has no name by its row.
    void showRows(
            const QList<ResultRow> &rows, const QStringList &freeBlocks, const QList<int> &rowOf);

signals:
    void orderChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    static void colourCell(QTableWidgetItem *item, int column);

    QComboBox *m_order = nullptr;
    QTableWidget *m_results = nullptr;
    QListWidget *m_free = nullptr;
    bool m_dark = false; // the theme the rows were coloured in
};

} // namespace corvane::planner
