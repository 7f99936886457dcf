#include "common/formcontrols.h"

#include "common/helptext.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

namespace corvane::common {

QString controlName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

void Panel::paintEvent(QPaintEvent *event)
{
    // A selection is drawn by the label itself.
    if (textFormat() != Qt::PlainText || text().isEmpty() || hasSelectedText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    painter.setFont(fittedFont());
    painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(area, flags, text());
}

QFont Panel::fittedFont() const
{
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    QFont fitted = font();
    for (qreal size = fitted.pointSizeF(); size >= 6.0; size -= 0.5) {
        fitted.setPointSizeF(size);
        const QRect needed = QFontMetrics(fitted).boundingRect(area, flags, text());
        if (needed.width() <= area.width() && needed.height() <= area.height())
            break;
    }
    return fitted;
}

Panel *addPanel(QWidget *parent, const QString &name, double left, double top, double width,
        double height, const QString &caption)
{
    auto *panel = addControl<Panel>(parent, name, left, top, width, height);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setWordWrap(true);
    panel->setTextFormat(Qt::PlainText);
    panel->setText(caption);
    return panel;
}

QPushButton *addButton(QWidget *parent, const QString &name, double left, double top, double width,
        double height, const QString &caption, const QString &help)
{
    auto *button = addControl<QPushButton>(parent, name, left, top, width, height);
    button->setText(caption);
    if (!help.isNull())
        HelpText::set(button, help);
    return button;
}

void setTextColor(QWidget *control, const QColor &color)
{
    QPalette p = control->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, color);
    control->setPalette(p);
}

void setBackColor(QWidget *control, const QColor &color)
{
    QPalette p = control->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, color);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

void applyApplicationLook(QApplication &app)
{
    // Liberation Sans has the metrics the windows were laid out with; the system's sans-serif
    // font stands in where it is missing.
    QFont font(QStringLiteral("Liberation Sans"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QFont(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    app.setFont(font);
    app.setStyle(QStringLiteral("Fusion"));
}

} // namespace corvane::common
