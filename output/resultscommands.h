#pragma once

#include "output/resultslayout.h"

#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace corvane::app {
class MainWindow;
} // namespace corvane::app

namespace corvane::output {

// The main window's Save and Print commands: they write out the results of the active child
// window, when that is the Subnetter or the VLSM Assistant, reading its controls by name.
namespace ResultsOutput {

// Save: the save dialog, then the window's writer. Another child window says it cannot save;
// with no child window nothing happens.
void save(app::MainWindow &main);

// Print: the print dialog, then one print job per copy. Another child window says it cannot
// print; with no child window nothing happens.
void print(app::MainWindow &main);

// The results a window shows, read from its controls by their names (a missing control reads as
// empty).
ResultsLayout::SubnetterResults readSubnetter(const QWidget *form);
QStringList readVlsm(const QWidget *form);

// Tests stand in for the print dialog: `dialog` sets up the printer as a user would (false is
// Cancel); `beforeJob`, when set, runs before each copy's job with the copy's number from 0.
struct TestPrinter {
    std::function<bool(QPrinter &printer)> dialog;
    std::function<void(QPrinter &printer, int copy)> beforeJob;
};
void setTestPrinter(TestPrinter testPrinter);

} // namespace ResultsOutput

} // namespace corvane::output
