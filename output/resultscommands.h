#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace corvane::common {
class CommonDialog;
} // namespace corvane::common

namespace corvane::output {

// The Save and Print commands: they write out the results of the active child window, when that
// window offers results (common/resultssource.h).
namespace ResultsOutput {

// Save: the save dialog, then the window's file lines. Another child window says it cannot save;
// with no child window (a null activeWindow) nothing happens.
void save(QWidget *activeWindow, common::CommonDialog &dialog);

// Print: the print dialog (over dialogParent), then one print job per copy. Another child window
// says it cannot print; with no child window nothing happens.
void print(QWidget *activeWindow, QWidget *dialogParent);

// Export as CSV: the window's results as a table (common/resultssource.h) into a file chosen in
// the save dialog, with the messages of Save. A child window without a table cannot export.
void exportCsv(QWidget *activeWindow, common::CommonDialog &dialog);

// Export as PDF: the pages that Print prints, on A4 or Letter paper as the locale has it, into a
// file chosen in the save dialog; no print dialog.
void exportPdf(QWidget *activeWindow, common::CommonDialog &dialog);

// Print Preview: the pages that Print prints, in the preview dialog (over dialogParent), from
// which the user can print them.
void printPreview(QWidget *activeWindow, QWidget *dialogParent);

// Tests stand in for the print dialog: `dialog` sets up the printer as a user would (false is
// Cancel); `beforeJob`, when set, runs before each copy's job with the copy's number from 0.
struct TestPrinter
{
    std::function<bool(QPrinter &printer)> dialog;
    std::function<void(QPrinter &printer, int copy)> beforeJob;
};
void setTestPrinter(TestPrinter testPrinter);

} // namespace ResultsOutput

} // namespace corvane::output
