#pragma once

// Helpers for the window tests.

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointingDevice>
#include <QWidget>

namespace corvane::testsupport {

// Moves the mouse over a widget with no button held, as a user would: the event goes through the
// application, so it reaches only widgets that track the mouse and is passed on to the parents
// that a child leaves it to. pos defaults to the widget's centre.
inline void hover(QWidget *widget, QPoint pos = QPoint(-1, -1))
{
    if (pos == QPoint(-1, -1))
        pos = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &move);
}

// Saves a picture of a widget as a PNG in the folder named by CORVANE_SHOTS, when it is set.
inline void saveShot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace corvane::testsupport
