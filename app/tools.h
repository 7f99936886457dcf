#pragma once

namespace corvane::app {

class MainWindow;

// Plugs every tool window and every command into the main window's toolbar and menus.
void plugInTools(MainWindow &main);

} // namespace corvane::app
