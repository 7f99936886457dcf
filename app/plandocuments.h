#pragma once

#include <QStringList>

namespace corvane::app {

class MainWindow;

// The ways a plan file reaches the Address Planner besides Open Plan: File, Open Recent (the
// last eight plans), a plan file dropped on the main window, and plan files named on the command
// line (launch.h). Also File, Save Plan As.
void plugInPlanDocuments(MainWindow &main);

// Opens the plan file in the planner window: false when it is not a plan (said in a message) or
// the user kept the plan that was there.
bool openPlanFile(MainWindow &main, const QString &path);

} // namespace corvane::app
