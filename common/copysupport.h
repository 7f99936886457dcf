#pragma once

#include <QString>
#include <functional>
#include <optional>

class QAbstractItemView;
class QWidget;

namespace corvane::common {

// Copying what a tool window shows. Applied to a whole window when it opens, it makes
//  - every list of results take an extended selection, copy the selected lines with Ctrl+C and
//    offer "Copy" and "Copy All" in its context menu;
//  - every read-only result field selectable with the mouse, with "Copy" in its context menu:
//    the result panels (the panels a window opens with empty, to fill with its results), and the
//    read-only line and text boxes.
// What is copied is read from the control at that moment: always what the window shows now.
// A control that brings a context menu of its own is left as it is.
namespace CopySupport {

// The object names of the context-menu actions.
inline constexpr char copyName[] = "Copy";
inline constexpr char copyAllName[] = "CopyAll";

void install(QWidget *window);

// A window applies the same copying to a control of its own where the control knows better than
// its text what is copied; install() then leaves that control as it is.
// A list whose lines are more than its model holds (a table shown a page at a time) gives the
// copied text itself: of the selected lines or of all of them, or nothing where it refuses the
// copy (having said why), which leaves the clipboard as it was.
using ListText = std::function<std::optional<QString>(bool selectedOnly)>;
void makeListCopyable(QAbstractItemView *view, ListText text);
// A read-only field, made selectable; `wholeValue`, when given, is what "Copy" takes when nothing
// is selected (for a text laid out for the eye), otherwise the field's whole text.
void makeFieldCopyable(QWidget *field, std::function<QString()> wholeValue = {});

// A list's lines as copied: one per line, the cells of a line separated by tabs, in the list's
// order; the selected lines only, or all of them.
QString selectedLines(const QAbstractItemView *view);
QString allLines(const QAbstractItemView *view);

// What "Copy" of a result field copies: its selected text, or its whole text when none is
// selected.
QString fieldText(const QWidget *field);

} // namespace CopySupport

} // namespace corvane::common
