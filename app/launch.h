#pragma once

#include <QStringList>
#include <optional>

class QApplication;

namespace corvane::app {

class MainWindow;
struct StartRequest;

// What the program does with its command line, before anything shows: answers --help and
// --version and refuses wrong usage (startarguments.h); hands the request to a program of the
// same user that runs already, unless the settings allow several instances; otherwise starts the
// program with the request and from then on opens what later starts hand to it. Returns the exit
// status when the start ends here, or nothing when the program started: the caller runs the
// event loop. `arguments` as QCoreApplication::arguments() gives them.
std::optional<int> launch(QApplication &app, const QStringList &arguments);

// Opens what a start asked for in the main window, as the toolbar would: the tools in their
// order, the plan in the Address Planner, then the address or prefix in the Classless
// Calculator, which computes it.
void openRequest(MainWindow &main, const StartRequest &request);

// A later start's request: opens it in the main window, which the splash window makes way for
// at once, and brings the main window to the front.
void openLaterRequest(const StartRequest &request);

} // namespace corvane::app
