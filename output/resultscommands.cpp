#include "output/resultscommands.h"

#include "app/commondialog.h"
#include "app/mainwindow.h"
#include "common/busypointer.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "output/resultsfile.h"
#include "output/resultsprinter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace corvane::output {

using namespace common;

namespace ResultsOutput {

namespace {

TestPrinter testPrinter;

QString controlText(const QWidget *form, const QString &name)
{
    const auto *control = form->findChild<QWidget *>(name);
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return QString();
}

QStringList listEntries(const QWidget *form, const QString &name)
{
    QStringList entries;
    const auto *list = form->findChild<QAbstractItemView *>(name);
    if (!list || !list->model())
        return entries;
    const QAbstractItemModel *model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        entries.append(model->index(row, 0, list->rootIndex()).data(Qt::DisplayRole).toString());
    return entries;
}

// The hosted window of the active child frame (whatever its class), or null.
QWidget *activeWindow(const app::MainWindow &main)
{
    QMdiSubWindow *frame = main.mdiArea()->activeSubWindow();
    return frame ? frame->widget() : nullptr;
}

// The source a command works on, or nothing when the command ends here (no child window, or one
// that has nothing to offer and said so).
QWidget *sourceWindow(app::MainWindow &main, ResultsLayout::Command command, ResultsLayout::Source &source)
{
    source = ResultsLayout::sourceOf(main.activeFormName());
    switch (source) {
    case ResultsLayout::Source::None:
        return nullptr;
    case ResultsLayout::Source::Unsupported:
        showMessage(ResultsLayout::unsupported(main.activeFormName(), command));
        return nullptr;
    case ResultsLayout::Source::Subnetter:
    case ResultsLayout::Source::Vlsm:
        break;
    }
    return activeWindow(main);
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
QString printCopy(QPrinter &printer, const QPointer<QWidget> &window, ResultsLayout::Source source, int copy)
{
    QList<ResultsLayout::PrintLine> lines;
    if (source == ResultsLayout::Source::Subnetter) {
        const ResultsLayout::SubnetterResults results = window ? readSubnetter(window) : ResultsLayout::SubnetterResults{};
        if (!ResultsLayout::hasResults(results)) {
            showMessage(ResultsLayout::nothingToPrint());
            return QString();
        }
        lines = ResultsLayout::subnetterPrintLines(results);
    } else {
        const QStringList results = window ? readVlsm(window) : QStringList();
        if (!ResultsLayout::hasResults(results)) {
            showMessage(ResultsLayout::nothingToWrite());
            return QString();
        }
        lines = ResultsLayout::vlsmPrintLines(results);
    }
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

ResultsLayout::SubnetterResults readSubnetter(const QWidget *form)
{
    ResultsLayout::SubnetterResults r;
    for (int i = 0; i < 4; ++i)
        r.octets.append(controlText(form, controlName(QStringLiteral("Text1"), i)));
    r.subnetsWanted = controlText(form, QStringLiteral("Text2"));
    r.hostsWanted = controlText(form, QStringLiteral("Text3"));
    r.mask = controlText(form, QStringLiteral("SSPanel10"));
    r.addressClass = controlText(form, QStringLiteral("SSPanel11"));
    r.subnets = controlText(form, QStringLiteral("SSPanel12"));
    r.totalHosts = controlText(form, QStringLiteral("SSPanel13"));
    r.hostsPerSubnet = controlText(form, QStringLiteral("SSPanel14"));
    r.hostsWasted = controlText(form, QStringLiteral("SSPanel15"));
    r.ranges = listEntries(form, QStringLiteral("List1"));
    return r;
}

QStringList readVlsm(const QWidget *form)
{
    return listEntries(form, QStringLiteral("List1"));
}

void setTestPrinter(TestPrinter printer)
{
    testPrinter = std::move(printer);
}

void save(app::MainWindow &main)
{
    ResultsLayout::Source source;
    const QPointer<QWidget> window = sourceWindow(main, ResultsLayout::Command::Save, source);
    if (!window)
        return;
    if (!main.commonDialog().showSave(QStringLiteral("Text Files (*.txt)")))
        return;
    const QString path = main.commonDialog().fileName();
    const ResultsFile::Composer compose = [window, source]() -> std::optional<QStringList> {
        if (!window)
            return std::nullopt;
        if (source == ResultsLayout::Source::Subnetter) {
            const ResultsLayout::SubnetterResults results = readSubnetter(window);
            if (!ResultsLayout::hasResults(results))
                return std::nullopt;
            return ResultsLayout::subnetterFileLines(results);
        }
        const QStringList results = readVlsm(window);
        if (!ResultsLayout::hasResults(results))
            return std::nullopt;
        return ResultsLayout::vlsmFileLines(results);
    };
    showMessage(ResultsFile::save(path, compose));
}

void print(app::MainWindow &main)
{
    ResultsLayout::Source source;
    const QPointer<QWidget> window = sourceWindow(main, ResultsLayout::Command::Print, source);
    if (!window)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(printer, &main))
        return;
    // Each copy is a job of its own, so the printer is asked for one copy at a time.
    const int copies = printer.copyCount();
    printer.setCopyCount(1);
    QString error;
    for (int attempt = 0; attempt < 2; ++attempt) {
        error.clear();
        for (int copy = 0; copy < copies && error.isEmpty(); ++copy)
            error = printCopy(printer, window, source, copy);
        if (error.isEmpty())
            return;
    }
    showMessage(printFailed(error));
}

} // namespace ResultsOutput

} // namespace corvane::output
