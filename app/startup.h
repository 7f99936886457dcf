#pragma once

class QApplication;

namespace corvane::app {

class SplashWindow;
struct StartRequest;

// Names the application (its name, version and desktop entry), which its settings and its
// single-instance socket are found by.
void nameApplication();

// The program's start: names the application, gives it its look and theme and shows the splash
// window, whose timer then makes the main window, plugs in every tool, loads and shows it, and
// opens what the command line asked for. Returns the splash window (it deletes itself when it
// closes); when the settings say not to show it, the main window opens at once and the result is
// null.
SplashWindow *start(QApplication &app);
SplashWindow *start(QApplication &app, const StartRequest &request);

} // namespace corvane::app
