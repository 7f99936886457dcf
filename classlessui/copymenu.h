#pragma once

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace corvane::classlessui {

// Read-only results that a user can take away: the text can be selected with the mouse and the
// keyboard, and the context menu's "Copy" copies the selection, or the whole value when nothing
// is selected.
void makeCopyable(QLineEdit *field);
void makeCopyable(QLabel *label);
void makeCopyable(QPlainTextEdit *field);
// A rich text field whose shown text is laid out for the eye (line breaks, colours); `value` gives
// the text that "Copy" takes when nothing is selected.
void makeCopyable(QTextEdit *field, std::function<QString()> value);

// Puts a text on the clipboard.
void copyText(const QString &text);

} // namespace corvane::classlessui
