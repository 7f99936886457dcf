#include "common/formcontrols.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>

QString controlName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

QLabel *addPanel(QWidget *parent, const QString &name, double left, double top, double width, double height,
                 const QString &caption)
{
    auto *panel = addControl<QLabel>(parent, name, left, top, width, height);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    panel->setWordWrap(true);
    panel->setTextFormat(Qt::PlainText);
    panel->setText(caption);
    return panel;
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
