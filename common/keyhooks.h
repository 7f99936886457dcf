#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

namespace corvane::common {

// One key event as a window's key check sees it.
struct KeyInfo
{
    int code = 0; // virtual-key code (common/keycodes.h)
    int shift = 0; // Shift 1, Ctrl 2, Alt 4
    QString text; // the character the key types, if any

    // Whether the key types into a field: a character, or Enter, Backspace or Esc. Shift, the
    // arrows, Tab and the Ctrl shortcuts (select, copy, cut, paste, undo) type nothing.
    bool typesCharacter() const { return !text.isEmpty() && code != 9 && !(shift & 2); }
};

// The key event as the key checks see it.
KeyInfo keyInfo(const QKeyEvent *event);

// Key handlers of a control, in the order the events come: pressed (before the character
// lands; returning false swallows the key) and released (after the control took it). Auto-repeat
// releases are not reported, so a held key is released once. A key pressed in another control
// and released here (the Tab that brought the focus, the Shift of a Shift+Tab) was not typed
// into this control, and its release is not reported either.
//
// A control can have several handlers of each kind (a control's own check and its window's, say):
// handlers are added, never replaced, and run in the order they were added. A pressed handler
// that swallows the key ends the run; the handlers after it do not see the key.
class KeyHooks : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyHooks)
public:
    using Pressed = std::function<bool(const KeyInfo &)>;
    using Released = std::function<void(const KeyInfo &)>;

    // The hooks of a control, made on first use.
    static KeyHooks *of(QWidget *control);

    void addPressed(Pressed handler);
    void addReleased(Released handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyHooks(QWidget *control);

    QList<Pressed> m_pressed;
    QList<Released> m_released;
    QList<int> m_down; // Qt keys pressed here and not released yet
};

// Moves the focus from a control to the next enabled, visible control of its window in the tab
// order, as a Tab keystroke would. The focus stays inside the window.
void sendTab(QWidget *from);

} // namespace corvane::common
