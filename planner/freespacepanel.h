#pragma once

#include "planner/freespace.h"
#include "planner/segmentplan.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace corvane::planner {

// The free space of the plan beside it: the free blocks counted per prefix length, how many
// blocks of a chosen length could still be taken, and a search for a number of free blocks of
// that length (first fit or best fit). The blocks found can be copied, or handed to the window to
// become segments. It keeps only the free blocks of the plan it was last shown.
class FreeSpacePanel : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FreeSpacePanel)

public:
    explicit FreeSpacePanel(QWidget *parent = nullptr);

    // Shows the free space of this plan; nothing (a null plan) while there is no plan.
    void showPlan(const SegmentPlan *plan);
    // The blocks the last search found, while the plan's free space is as it was then.
    const QList<Prefix> &found() const { return m_found; }

signals:
    // The user asks for the blocks found to become segments of the plan.
    void takeAsked(const QList<Prefix> &blocks);

private:
    void lengthChanged();
    void find();
    void copyFound();
    void showFound(const QList<Prefix> &blocks, const QString &shortfall);

    QLabel *m_counts = nullptr;
    QSpinBox *m_length = nullptr;
    QLabel *m_left = nullptr;
    QSpinBox *m_count = nullptr;
    QComboBox *m_fit = nullptr;
    QPushButton *m_find = nullptr;
    QListWidget *m_foundList = nullptr;
    QLabel *m_shortfall = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_take = nullptr;

    std::optional<Prefix> m_parent;
    QList<Prefix> m_free;
    QList<Prefix> m_found;
};

} // namespace corvane::planner
