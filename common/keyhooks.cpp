#include "common/keyhooks.h"

#include "common/keycodes.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace corvane::common {

KeyInfo keyInfo(const QKeyEvent *e)
{
    KeyInfo info{KeyCodes::virtualKey(e->key(), e->modifiers()),
            KeyCodes::shiftState(e->modifiers()), e->text()};
    // The state of a modifier key's own event is the state after it: held once pressed, free once
    // released, whatever the platform reports.
    int own = 0;
    if (info.code == KeyCodes::Shift)
        own = KeyCodes::ShiftBit;
    else if (info.code == KeyCodes::Control)
        own = KeyCodes::CtrlBit;
    else if (info.code == KeyCodes::Alt)
        own = KeyCodes::AltBit;
    if (e->type() == QEvent::KeyPress)
        info.shift |= own;
    else
        info.shift &= ~own;
    return info;
}

namespace {

// The window a control belongs to: the hosted form of a child window, or the top-level window.
QWidget *formOf(QWidget *w)
{
    QWidget *form = w;
    while (form->parentWidget() && !form->isWindow()
            && !qobject_cast<QMdiSubWindow *>(form->parentWidget()))
        form = form->parentWidget();
    return form;
}

} // namespace

KeyHooks::KeyHooks(QWidget *control)
    : QObject(control)
{
    setObjectName(QStringLiteral("qt_corvane_keyhooks"));
    control->installEventFilter(this);
}

KeyHooks *KeyHooks::of(QWidget *control)
{
    if (auto *existing = control->findChild<KeyHooks *>(
                QStringLiteral("qt_corvane_keyhooks"), Qt::FindDirectChildrenOnly))
        return existing;
    return new KeyHooks(control);
}

void KeyHooks::addPressed(Pressed handler)
{
    if (handler)
        m_pressed.append(std::move(handler));
}

void KeyHooks::addReleased(Released handler)
{
    if (handler)
        m_released.append(std::move(handler));
}

bool KeyHooks::eventFilter(QObject *, QEvent *event)
{
    // A handler may show a message box, during which the control and these hooks can go: the run
    // stops there, and the event goes no further.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat() && !m_down.contains(key->key()))
            m_down.append(key->key());
        const QPointer<KeyHooks> alive(this);
        const KeyInfo info = keyInfo(key);
        const QList<Pressed> handlers = m_pressed;
        for (const Pressed &handler : handlers) {
            if (!handler(info) || !alive)
                return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat() || !m_down.removeOne(key->key()))
            return false;
        const QPointer<KeyHooks> alive(this);
        const KeyInfo info = keyInfo(key);
        const QList<Released> handlers = m_released;
        for (const Released &handler : handlers) {
            handler(info);
            if (!alive)
                return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Keys still held when the focus leaves are released elsewhere.
        m_down.clear();
    }
    return false;
}

void sendTab(QWidget *from)
{
    QWidget *form = formOf(from);
    for (QWidget *w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (!form->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(form)
                || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // An inner part of a composite control (a combo box's edit field) takes no tab stop of its own.
        if (w->focusProxy())
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

} // namespace corvane::common
