#pragma once

#include "planner/plantable.h"

#include <QWidget>

namespace corvane::planner {

// Draws the parent block as one bar, left (its network address) to right (its last address),
// with each placed segment's share in a colour of its own and the free blocks left pale.
class PlanBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanBar)
public:
    explicit PlanBar(QWidget *parent = nullptr);

    // The shares to draw, and the segments' names by index.
    void setShares(const QList<BarShare> &shares, const QStringList &names);
    const QList<BarShare> &shares() const { return m_shares; }

    // The colour of the segment with this index.
    static QColor segmentColor(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Says in words what the bar draws (bardescription.h).
    void updateAccessibleText();

    QList<BarShare> m_shares;
    QStringList m_names;
};

} // namespace corvane::planner
