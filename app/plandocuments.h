#pragma once

#include <QStringList>

namespace corvane::app {

class MainWindow;

// The ways a plan file reaches the Address Planner besides Open Plan: File, Open Recent (the
// last eight plans), a plan file dropped on the main window, and plan files named on the command
// line. Also File, Save Plan As.
void plugInPlanDocuments(MainWindow &main);

// Opens the plan file in the planner window: false when it is not a plan (said in a message) or
// the user kept the plan that was there.
bool openPlanFile(MainWindow &main, const QString &path);

// The program's arguments (without the program's own name) that name plan files: those ending in
// ".json".
QStringList planArguments(const QStringList &arguments);

} // namespace corvane::app
