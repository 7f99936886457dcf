#pragma once

#include <functional>

class QWidget;

namespace corvane::common {

// Runs `entered` whenever the user enters the control: the focus coming in by the keyboard, the
// mouse or the program. The focus coming back with its window (after a message box, or from
// another window) or from a closing popup is no entering.
void whenEntered(QWidget *control, std::function<void()> entered);

} // namespace corvane::common
