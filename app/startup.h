#pragma once

class QApplication;

namespace corvane::app {

class SplashWindow;

// The program's start: names the application, gives it its look and shows the splash window,
// whose timer then makes the main window, plugs in every tool, loads and shows it. Returns the
// splash window (it deletes itself when it closes).
SplashWindow *start(QApplication &app);

} // namespace corvane::app
