#pragma once

#include <QString>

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

// A list's lines as copied: one per line, the cells of a line separated by tabs, in the list's
// order; the selected lines only, or all of them.
QString selectedLines(const QAbstractItemView *view);
QString allLines(const QAbstractItemView *view);

// What "Copy" of a result field copies: its selected text, or its whole text when none is
// selected.
QString fieldText(const QWidget *field);

} // namespace CopySupport

} // namespace corvane::common
