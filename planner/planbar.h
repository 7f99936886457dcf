#pragma once

#include "planner/plantable.h"

#include <QWidget>

namespace corvane::planner {

// Draws the parent block as one bar, left (its network address) to right (its last address),
// with each placed segment's share in a colour of its own, the prefixes in use cross-hatched and
// the free blocks hatched, and a legend under it. Every colour comes from the palette. Pointing
// at a share names it in a tool tip; the accessible description lists every share by address.
class PlanBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanBar)
public:
    explicit PlanBar(QWidget *parent = nullptr);

    // The shares to draw, the segments' names by index, and what each share is (in the order of
    // the shares; see barShareTexts()).
    void setShares(
            const QList<BarShare> &shares, const QStringList &names, const QStringList &texts = {});
    const QList<BarShare> &shares() const { return m_shares; }
    // What the share under a point of the bar is; empty outside the bar.
    QString textAt(const QPoint &point) const;

    // The colour of the segment with this index: a light one under dark text, or a dark one under
    // light text, as the palette's text colour asks.
    static QColor segmentColor(int index, const QPalette &palette);
    static QColor segmentColor(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF barRect() const;
    void paintLegend(QPainter &painter, const QRect &area) const;

    QList<BarShare> m_shares;
    QStringList m_names;
    QStringList m_texts;
};

} // namespace corvane::planner
