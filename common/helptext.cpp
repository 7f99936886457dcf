#include "common/helptext.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>

namespace corvane::common {

namespace {

const char *const textProperty = "corvaneHelpText";
QPointer<QLabel> helpPanel;

// A control of a window, as opposed to an inner part of a Qt widget or a layout container:
// one that carries a name of the program's own.
bool isNamedControl(const QWidget *w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

// Decides what a mouse move over a widget writes. The inner parts of a control (a list's
// viewport, a combo box's edit field) count as the control itself.
void writeFor(QWidget *target)
{
    for (QWidget *w = target; w; w = w->parentWidget()) {
        const QVariant text = w->property(textProperty);
        if (text.isValid()) {
            HelpText::write(text.toString());
            return;
        }
        if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w) || isNamedControl(w))
            return;
    }
}

class Tracker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Polish) {
            // Mouse moves must count without a button held.
            widget->setMouseTracking(true);
        } else if (event->type() == QEvent::MouseMove) {
            // A move that a child ignored reaches its parent too; starting from the widget under
            // the pointer makes both deliveries write the same text.
            const auto *move = static_cast<QMouseEvent *>(event);
            QWidget *target = widget->childAt(move->position().toPoint());
            writeFor(target ? target : widget);
        }
        return false;
    }
};

Tracker *tracker = nullptr;

} // namespace

namespace HelpText {

void setPanel(QLabel *panel)
{
    helpPanel = panel;
}

QLabel *panel()
{
    return helpPanel;
}

void write(const QString &text)
{
    if (helpPanel)
        helpPanel->setText(text);
}

void set(QWidget *control, const QString &text)
{
    set(static_cast<QObject *>(control), text);
    control->setMouseTracking(true);
}

void set(QObject *action, const QString &text)
{
    action->setProperty(textProperty, text);
}

QString of(const QObject *object)
{
    return object->property(textProperty).toString();
}

void installTracker()
{
    if (tracker || !qApp)
        return;
    tracker = new Tracker(qApp);
    qApp->installEventFilter(tracker);
    // Widgets that exist already were polished before the tracker came.
    for (QWidget *w : QApplication::allWidgets())
        w->setMouseTracking(true);
}

} // namespace HelpText

} // namespace corvane::common
