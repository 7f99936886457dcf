#pragma once

#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace corvane::common {

// The help-text panel under the toolbar names whatever the mouse points at. A window gives each
// of its controls (and its own background) a text; moving the mouse over the control writes the
// text into the panel, replacing its caption whole, also while the panel is hidden. A named
// control without a text writes nothing, so the last text stays.
namespace HelpText {

// The main window registers its panel; writing without a panel does nothing.
void setPanel(QLabel *panel);
QLabel *panel();

// Replaces the panel's caption with the text.
void write(const QString &text);

// Gives a control, or a window's background, the text that a mouse move over it writes.
void set(QWidget *control, const QString &text);
// Gives a command's action the text that the controls made for it carry.
void set(QObject *action, const QString &text);
// The text given to a control or an action; an empty text when it has none.
QString of(const QObject *object);

// Watches mouse moves everywhere in the application, without a button held too. Called once,
// by the main window; calling it again does nothing.
void installTracker();

} // namespace HelpText

} // namespace corvane::common
