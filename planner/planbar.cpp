#include "planner/planbar.h"

#include "common/theme.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <numeric>

namespace corvane::planner {

namespace {

constexpr int usedIndex = -2;

int barHeight(const QFontMetrics &metrics)
{
    return metrics.height() * 2 + 8;
}

int legendHeight(const QFontMetrics &metrics)
{
    return metrics.height() + 6;
}

void fillUsed(QPainter &painter, const QRectF &part, const QPalette &palette)
{
    painter.fillRect(part, palette.color(QPalette::Mid));
    painter.fillRect(part, QBrush(palette.color(QPalette::Text), Qt::DiagCrossPattern));
}

void fillFree(QPainter &painter, const QRectF &part, const QPalette &palette)
{
    painter.fillRect(part, palette.color(QPalette::Base));
    painter.fillRect(part, QBrush(palette.color(QPalette::Mid), Qt::BDiagPattern));
}

} // namespace

PlanBar::PlanBar(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Plan bar"));
}

void PlanBar::setShares(
        const QList<BarShare> &shares, const QStringList &names, const QStringList &texts)
{
    m_shares = shares;
    m_names = names;
    m_texts = texts;
    // By address, for a screen reader.
    QList<int> order(m_shares.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
            [this](int a, int b) { return m_shares[a].start < m_shares[b].start; });
    QStringList described;
    for (int i : std::as_const(order))
        if (i < m_texts.size())
            described << m_texts[i];
    setAccessibleDescription(described.join(QStringLiteral("; ")));
    update();
}

QColor PlanBar::segmentColor(int index, const QPalette &palette)
{
    // Hues spread round the colour wheel, light under dark text and dark under light text.
    const bool darkText = palette.color(QPalette::Text).lightness() < 128;
    return common::toColor(common::planSegmentFill(index, !darkText));
}

QColor PlanBar::segmentColor(int index)
{
    // Hues spread round the colour wheel, in the theme's lightness for its names on them.
    return common::toColor(common::planSegmentFill(index, common::darkThemeInForce()));
}

QSize PlanBar::sizeHint() const
{
    return QSize(400, barHeight(fontMetrics()) + legendHeight(fontMetrics()));
}

QSize PlanBar::minimumSizeHint() const
{
    return QSize(100, barHeight(fontMetrics()) + legendHeight(fontMetrics()));
}

QRectF PlanBar::barRect() const
{
    return QRectF(0, 0, width(), barHeight(fontMetrics())).adjusted(0.5, 0.5, -0.5, -0.5);
}

QString PlanBar::textAt(const QPoint &point) const
{
    const QRectF bar = barRect();
    if (!bar.contains(point) || bar.width() <= 0)
        return {};
    const double at = (point.x() - bar.left()) / bar.width();
    // Segments come first among the shares; a used prefix under a segment's block is named too.
    QStringList found;
    for (qsizetype i = 0; i < m_shares.size() && i < m_texts.size(); ++i)
        if (m_shares[i].start <= at && at < m_shares[i].end)
            found << m_texts[i];
    return found.join(u'\n');
}

bool PlanBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = textAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void PlanBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    const QRectF bar = barRect();
    painter.fillRect(bar, colours.color(QPalette::Base));
    painter.setPen(colours.color(QPalette::Mid));
    for (const BarShare &share : m_shares) {
        const double left = bar.left() + share.start * bar.width();
        const double right = bar.left() + share.end * bar.width();
        const QRectF part(left, bar.top(), qMax(right - left, 1.0), bar.height());
        if (share.index == usedIndex) {
            fillUsed(painter, part, colours);
            continue;
        }
        if (share.index < 0) {
            fillFree(painter, part, colours);
            continue;
        }
        painter.fillRect(part, segmentColor(share.index, colours));
        painter.drawRect(part);
        const QString name = share.index < m_names.size() ? m_names[share.index] : QString();
        const QString shown = fontMetrics().elidedText(name, Qt::ElideRight, int(part.width()) - 4);
        if (shown.size() > 1 || shown == name) {
            painter.setPen(common::themeColour(common::ThemeRole::PlanSegmentText));
            painter.drawText(part.adjusted(2, 0, -2, 0), Qt::AlignCenter, shown);
            painter.setPen(colours.color(QPalette::Mid));
        }
    }
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(bar);
    paintLegend(painter, QRect(0, int(bar.bottom()) + 4, width(), legendHeight(fontMetrics()) - 4));
}

// A swatch and a word for each kind of share, left to right.
void PlanBar::paintLegend(QPainter &painter, const QRect &area) const
{
    const QPalette &colours = palette();
    const QFontMetrics metrics = fontMetrics();
    const int swatch = metrics.height() - 4;
    int x = area.left();
    const auto entry = [&](const QString &text, const std::function<void(const QRectF &)> &fill) {
        const QRectF box(x + 0.5, area.top() + 2.5, swatch, swatch);
        fill(box);
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawRect(box);
        painter.setPen(colours.color(QPalette::WindowText));
        const int textLeft = x + swatch + 4;
        painter.drawText(
                QRect(textLeft, area.top(), metrics.horizontalAdvance(text) + 2, area.height()),
                Qt::AlignLeft | Qt::AlignVCenter, text);
        x = textLeft + metrics.horizontalAdvance(text) + 16;
    };
    entry(tr("segment"),
            [&](const QRectF &box) { painter.fillRect(box, segmentColor(0, colours)); });
    entry(tr("in use"), [&](const QRectF &box) { fillUsed(painter, box, colours); });
    entry(tr("free"), [&](const QRectF &box) { fillFree(painter, box, colours); });
}

} // namespace corvane::planner
