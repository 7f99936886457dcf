#include "planner/planbar.h"

#include "planner/bardescription.h"

#include <QPaintEvent>
#include <QPainter>

namespace corvane::planner {

PlanBar::PlanBar(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PlanBar::setShares(const QList<BarShare> &shares, const QStringList &names)
{
    m_shares = shares;
    m_names = names;
    update();
    updateAccessibleText();
}

void PlanBar::updateAccessibleText()
{
    setAccessibleDescription(describeBar(m_shares, m_names));
}

QColor PlanBar::segmentColor(int index)
{
    // Hues spread round the colour wheel, light enough for black names on them.
    return QColor::fromHsv((index * 137) % 360, 110, 235);
}

QSize PlanBar::sizeHint() const
{
    return QSize(400, fontMetrics().height() * 2 + 8);
}

QSize PlanBar::minimumSizeHint() const
{
    return QSize(100, fontMetrics().height() * 2 + 8);
}

void PlanBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF bar = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(bar, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    for (const BarShare &share : m_shares) {
        const double left = bar.left() + share.start * bar.width();
        const double right = bar.left() + share.end * bar.width();
        const QRectF part(left, bar.top(), qMax(right - left, 1.0), bar.height());
        if (share.index < 0) {
            painter.fillRect(part, QBrush(palette().color(QPalette::Mid), Qt::BDiagPattern));
            continue;
        }
        painter.fillRect(part, segmentColor(share.index));
        painter.drawRect(part);
        const QString name = share.index < m_names.size() ? m_names[share.index] : QString();
        const QString shown = fontMetrics().elidedText(name, Qt::ElideRight, int(part.width()) - 4);
        if (shown.size() > 1 || shown == name) {
            painter.setPen(Qt::black);
            painter.drawText(part.adjusted(2, 0, -2, 0), Qt::AlignCenter, shown);
            painter.setPen(palette().color(QPalette::Mid));
        }
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(bar);
}

} // namespace corvane::planner
