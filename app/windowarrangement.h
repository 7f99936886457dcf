#pragma once

class QMdiArea;

namespace corvane::app {

// The Window menu's arrangements of the child windows in the main window's client area. Hidden
// windows are left where they are; tiling passes over minimised ones, which Arrange Icons lines
// up along the bottom of the area.
namespace WindowArrangement {

// The open windows one under the other, each the full width of the area.
void tileHorizontally(QMdiArea *area);
// The open windows side by side, each the full height of the area.
void tileVertically(QMdiArea *area);
// The minimised windows in a row along the bottom of the area, from the left.
void arrangeIcons(QMdiArea *area);

} // namespace WindowArrangement

} // namespace corvane::app
