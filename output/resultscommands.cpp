#include "output/resultscommands.h"

#include "common/busypointer.h"
#include "common/childform.h"
#include "common/commondialog.h"
#include "common/localenumbers.h"
#include "common/messagebox.h"
#include "common/resultssource.h"
#include "common/statusnote.h"
#include "output/csv.h"
#include "output/resultsfile.h"
#include "output/resultslayout.h"
#include "output/resultsprinter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

namespace corvane::output {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::output::TestPrinter)
};
} // namespace

using namespace common;

namespace ResultsOutput {

namespace {

TestPrinter testPrinter;

// The results of a window that is still there and offers them, or null.
const ResultsSource *resultsOf(const QPointer<QWidget> &window)
{
    return window ? dynamic_cast<const ResultsSource *>(window.data()) : nullptr;
}

// The name a window gives itself in messages, if it has one.
QString nameInMessages(const QWidget *window)
{
    const auto *form = qobject_cast<const ChildForm *>(window);
    return form ? form->nameInMessages() : QString();
}

// The window a command works on, or null when the command ends here: no child window, or one that
// has no results to offer, which says so.
QPointer<QWidget> sourceWindow(QWidget *activeWindow, ResultsLayout::Command command)
{
    if (!activeWindow)
        return nullptr;
    if (!dynamic_cast<const ResultsSource *>(activeWindow)) {
        showMessage(ResultsLayout::unsupported(nameInMessages(activeWindow), command));
        return nullptr;
    }
    return activeWindow;
}

// A window's printout, laid out onto the printer: its results as it shows them now, each page
// headed with its title and today's date. Returns what went wrong, or an empty text.
QString printResults(QPrinter &printer, const ResultsSource &source)
{
    const QString heading = ResultsLayout::pageHeading(
            source.resultsTitle(), common::formatDate(QDate::currentDate()));
    if (const std::optional<PrintedTable> table = source.resultsPrintedTable())
        return printTable(printer, *table, heading);
    return printDocument(printer, source.resultsPrintLines(), heading);
}

// Paper for the pages that the program makes itself (preview, PDF): A4, or Letter where the
// locale uses it.
void setLocalePaper(QPrinter &printer)
{
    printer.setPageSize(QPageSize(
            ResultsLayout::usesLetterPaper(QLocale::system()) ? QPageSize::Letter : QPageSize::A4));
}

// Says how a write into a file ended: from a window that confirms quietly, a written file is a
// note in the status bar; every other ending is a message.
void tellWritten(const QPointer<QWidget> &window, const Message &message, const QString &path)
{
    const ResultsSource *source = resultsOf(window);
    if (source && source->confirmsInStatusBar() && message == ResultsLayout::fileWritten()) {
        showStatusNote(window,
                QCoreApplication::translate("ResultsOutput", "Written to %1")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    showMessage(message);
}

// A printout that holds a table of many columns starts on landscape pages; the print dialog and
// the preview still let the user turn them.
void orientFor(QPrinter &printer, const ResultsSource &source)
{
    if (source.resultsPrintedTable())
        printer.setPageOrientation(QPageLayout::Landscape);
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
QString printCopy(
        QPrinter &printer, const QPointer<QWidget> &window, const Message &nothingToPrint, int copy)
{
    const ResultsSource *source = resultsOf(window);
    if (!source || !source->hasResults()) {
        showMessage(nothingToPrint);
        return QString();
    }
    {
        BusyPointer busy;
        if (testPrinter.beforeJob)
            testPrinter.beforeJob(printer, copy);
        const QString error = printResults(printer, *source);
        if (!error.isEmpty())
            return error;
    }
    showMessage(ResultsLayout::resultsPrinted());
    return QString();
}

Message printFailed(const QString &reason)
{
    return Message{Tr::tr("The results could not be printed.") + QString::fromUtf16(crlf) + reason,
            Message::Plain, QString()};
}

// The printout of a window's results as the bytes of a PDF file, or what went wrong. The printer
// writes into a file of its own, which is read back, so that the chosen file is written whole
// or not at all, as every result file is.
std::optional<QByteArray> pdfOf(const ResultsSource &source, QString *error)
{
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = folder.errorString();
        return std::nullopt;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("printout.pdf")));
    setLocalePaper(printer);
    orientFor(printer, source);
    printer.setDocName(source.resultsTitle().trimmed());
    *error = printResults(printer, source);
    if (!error->isEmpty())
        return std::nullopt;
    QFile file(printer.outputFileName());
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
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
    if (!dialog.showSave(Tr::tr("Text Files (*.txt)")))
        return;
    const ResultsFile::Composer compose = [window]() -> std::optional<QStringList> {
        const ResultsSource *source = resultsOf(window);
        if (!source || !source->hasResults())
            return std::nullopt;
        return source->resultsFileLines();
    };
    tellWritten(window, ResultsFile::save(dialog.fileName(), compose), dialog.fileName());
}

void print(QWidget *activeWindow, QWidget *dialogParent)
{
    const QPointer<QWidget> window = sourceWindow(activeWindow, ResultsLayout::Command::Print);
    if (!window)
        return;
    // What a window says about missing results is asked once, while it is surely there.
    const Message nothingToPrint = resultsOf(window)->nothingToPrint();
    QPrinter printer(QPrinter::HighResolution);
    orientFor(printer, *resultsOf(window));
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

void exportCsv(QWidget *activeWindow, CommonDialog &dialog)
{
    if (!activeWindow)
        return;
    const auto *offered = dynamic_cast<const ResultsSource *>(activeWindow);
    const std::optional<ResultsRows> rows = offered ? offered->resultsRows() : std::nullopt;
    if (!rows) {
        showMessage(ResultsLayout::unsupported(
                nameInMessages(activeWindow), ResultsLayout::Command::Save));
        return;
    }
    if (rows->refusal) {
        showMessage(*rows->refusal);
        return;
    }
    const QPointer<QWidget> window = activeWindow;
    if (!dialog.showSave(Tr::tr("CSV Files (*.csv)"), QStringLiteral("csv")))
        return;
    const ResultsFile::PiecesComposer compose = [window]() -> std::optional<ResultsFile::Pieces> {
        const ResultsSource *source = resultsOf(window);
        if (!source || !source->hasResults())
            return std::nullopt;
        std::optional<ResultsRows> table = source->resultsRows();
        if (!table || table->refusal)
            return std::nullopt;
        return Csv::pieces(std::move(*table));
    };
    Message written;
    {
        BusyPointer busy;
        written = ResultsFile::savePieces(dialog.fileName(), compose);
    }
    tellWritten(window, written, dialog.fileName());
}

void exportPdf(QWidget *activeWindow, CommonDialog &dialog)
{
    const QPointer<QWidget> window = sourceWindow(activeWindow, ResultsLayout::Command::Print);
    if (!window)
        return;
    const Message nothingToPrint = resultsOf(window)->nothingToPrint();
    if (!dialog.showSave(Tr::tr("PDF Files (*.pdf)"), QStringLiteral("pdf")))
        return;
    const ResultsSource *source = resultsOf(window);
    if (!source || !source->hasResults()) {
        showMessage(nothingToPrint);
        return;
    }
    QString error;
    std::optional<QByteArray> pdf;
    {
        BusyPointer busy;
        pdf = pdfOf(*source, &error);
    }
    if (!pdf) {
        showMessage(printFailed(error));
        return;
    }
    tellWritten(window, ResultsFile::saveBytes(dialog.fileName(), [&pdf] { return pdf; }),
            dialog.fileName());
}

void printPreview(QWidget *activeWindow, QWidget *dialogParent)
{
    const QPointer<QWidget> window = sourceWindow(activeWindow, ResultsLayout::Command::Print);
    if (!window)
        return;
    const ResultsSource *shown = resultsOf(window);
    if (!shown->hasResults()) {
        showMessage(shown->nothingToPrint());
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    setLocalePaper(printer);
    orientFor(printer, *shown);
    printer.setDocName(shown->resultsTitle().trimmed());
    QPrintPreviewDialog preview(&printer, dialogParent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(Tr::tr("Print Preview - ") + shown->resultsTitle().trimmed());
    // The pages are laid out afresh whenever the preview or a print from it needs them, from
    // the results as the window shows them then.
    QObject::connect(
            &preview, &QPrintPreviewDialog::paintRequested, &preview, [window](QPrinter *target) {
                const ResultsSource *source = resultsOf(window);
                if (!source || !source->hasResults())
                    return;
                const QString error = printResults(*target, *source);
                if (!error.isEmpty())
                    showMessage(printFailed(error));
            });
    preview.exec();
}

} // namespace ResultsOutput

} // namespace corvane::output
