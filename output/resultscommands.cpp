#include "output/resultscommands.h"

#include "common/busypointer.h"
#include "common/commondialog.h"
#include "common/messagebox.h"
#include "common/resultssource.h"
#include "output/resultsfile.h"
#include "output/resultslayout.h"
#include "output/resultsprinter.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace corvane::output {

using namespace common;

namespace ResultsOutput {

namespace {

TestPrinter testPrinter;

// The results of a window that is still there and offers them, or null.
const ResultsSource *resultsOf(const QPointer<QWidget> &window)
{
    return window ? dynamic_cast<const ResultsSource *>(window.data()) : nullptr;
}

// The window a command works on, or null when the command ends here: no child window, or one that
// has no results to offer, which says so.
QPointer<QWidget> sourceWindow(QWidget *activeWindow, ResultsLayout::Command command)
{
    if (!activeWindow)
        return nullptr;
    if (!dynamic_cast<const ResultsSource *>(activeWindow)) {
        showMessage(ResultsLayout::unsupported(activeWindow->objectName(), command));
        return nullptr;
    }
    return activeWindow;
}

bool choosePrinter(QPrinter &printer, QWidget *parent)
{
    if (testPrinter.dialog)
        return testPrinter.dialog(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// One copy: its own check for results, its own job, its own closing message. Returns what went
// wrong, or an empty text.
QString printCopy(QPrinter &printer, const QPointer<QWidget> &window, const Message &nothingToPrint, int copy)
{
    const ResultsSource *source = resultsOf(window);
    if (!source || !source->hasResults()) {
        showMessage(nothingToPrint);
        return QString();
    }
    const QList<PrintLine> lines = source->resultsPrintLines();
    {
        BusyPointer busy;
        if (testPrinter.beforeJob)
            testPrinter.beforeJob(printer, copy);
        const QString error = printDocument(printer, lines);
        if (!error.isEmpty())
            return error;
    }
    showMessage(ResultsLayout::resultsPrinted());
    return QString();
}

Message printFailed(const QString &reason)
{
    return Message{QStringLiteral("The results could not be printed.") + QString::fromUtf16(crlf) + reason,
                   Message::Plain, QString()};
}

} // namespace

void setTestPrinter(TestPrinter printer)
{
    testPrinter = std::move(printer);
}

void save(QWidget *activeWindow, CommonDialog &dialog)
{
    const QPointer<QWidget> window = sourceWindow(activeWindow, ResultsLayout::Command::Save);
    if (!window)
        return;
    if (!dialog.showSave(QStringLiteral("Text Files (*.txt)")))
        return;
    const ResultsFile::Composer compose = [window]() -> std::optional<QStringList> {
        const ResultsSource *source = resultsOf(window);
        if (!source || !source->hasResults())
            return std::nullopt;
        return source->resultsFileLines();
    };
    showMessage(ResultsFile::save(dialog.fileName(), compose));
}

void print(QWidget *activeWindow, QWidget *dialogParent)
{
    const QPointer<QWidget> window = sourceWindow(activeWindow, ResultsLayout::Command::Print);
    if (!window)
        return;
    // What a window says about missing results is asked once, while it is surely there.
    const Message nothingToPrint = resultsOf(window)->nothingToPrint();
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(printer, dialogParent))
        return;
    // Each copy is a job of its own, so the printer is asked for one copy at a time.
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    QString error;
    for (int attempt = 0; attempt < 2; ++attempt) {
        error.clear();
        for (int copy = 0; copy < copies && error.isEmpty(); ++copy)
            error = printCopy(printer, window, nothingToPrint, copy);
        if (error.isEmpty())
            return;
    }
    showMessage(printFailed(error));
}

} // namespace ResultsOutput

} // namespace corvane::output
