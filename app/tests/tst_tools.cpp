// Every tool plugged in as the program does it, driven through the commands of the toolbar, the
// menus and the keys, and through the tools' own controls: results that leave the program, what
// Done and the close box keep, and every window's layout.
#include "app/shellsettings.h"
#include "app/tests/program.h"
#include "common/childform.h"
#include "common/commondialog.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "help/helpwindow.h"
#include "output/resultscommands.h"
#include "planner/planwindow.h"
#include "testsupport/drive.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::app;
using namespace corvane::testsupport;

namespace {

// The common dialog answers with a path in a folder of the test's own.
struct SaveInto
{
    explicit SaveInto(const QString &name)
        : path(dir.filePath(name))
    {
        CommonDialog::setTestAnswer([this](CommonDialog::Kind, const QString &, const QString &) {
            ++asked;
            return std::optional(path);
        });
    }
    ~SaveInto() { CommonDialog::setTestAnswer({}); }
    QTemporaryDir dir;
    QString path;
    int asked = 0;
};

} // namespace

class ToolsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        applyApplicationLook(*qApp);
    }
    void cleanup() { output::ResultsOutput::setTestPrinter({}); }
    void saveSubnetterAsShown();
    void saveVlsmResults();
    void printLongestSubnetterListing();
    void menusAndKeysRunTheCommands();
    void escAndCtrlF4AreDone_data();
    void escAndCtrlF4AreDone();
    void windowsWithoutResultsSayWhichTheyAre_data();
    void windowsWithoutResultsSayWhichTheyAre();

    void classlessOpensFromItsButtonAndKeyAndSaves();
    void doneKeepsCloseBoxStartsAfresh_data();
    void doneKeepsCloseBoxStartsAfresh();
    void planSavedAndOpenedFromTheFileMenu();
    void everyWindowLaidOut_data();
    void everyWindowLaidOut();
    void interfacesFillTheTools_data();
    void interfacesFillTheTools();
};

// Save writes what the Subnetter shows: its input, its result panels and its listing.
void ToolsTest::saveSubnetterAsShown()
{
    Program program;
    QWidget *subnetter = program.open(Command::Subnetter, QStringLiteral("Form5"));
    QVERIFY(subnetter);
    type(subnetter, controlName(QStringLiteral("Text1"), 0), QStringLiteral("172"));
    type(subnetter, controlName(QStringLiteral("Text1"), 1), QStringLiteral("16"));
    type(subnetter, QStringLiteral("Text3"), QStringLiteral("500"));
    click(subnetter, QStringLiteral("SSCommand1"));
    click(subnetter, QStringLiteral("SSCommand4"));
    const auto panel = [&](const char *name) {
        return control<QLabel>(subnetter, QLatin1String(name))->text();
    };
    const QStringList listing = entries(subnetter);
    QVERIFY(listing.size() > 100);
    QVERIFY(!panel("SSPanel10").isEmpty());

    SaveInto save(QStringLiteral("subnets.txt"));
    MessageRecorder rec;
    program.main.button(Command::Save)->click();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("File Successfully Written")});
    const QStringList lines = savedLines(save.path);
    QCOMPARE(lines.at(3), QStringLiteral("TCP/IP Network Address: 172.16.0.0"));
    QCOMPARE(lines.at(4), QStringLiteral("Number of Hosts Selected: 500"));
    QCOMPARE(lines.mid(11, 6),
            (QStringList{QStringLiteral("Subnet Mask Required: ") + panel("SSPanel10"),
                    QStringLiteral("Class of Address: ") + panel("SSPanel11"),
                    QStringLiteral("Total Number of Hosts available: ") + panel("SSPanel13"),
                    QStringLiteral("Total Number of Subnets available: ") + panel("SSPanel12"),
                    QStringLiteral("Number of Hosts per Subnet: ") + panel("SSPanel14"),
                    QStringLiteral("Number of Hosts Wasted: ") + panel("SSPanel15")}));
    // The listing as it is shown.
    QCOMPARE(lines.mid(20), listing);

    // Typing makes the results stale: there is nothing to write, and the file stays as it was.
    type(subnetter, QStringLiteral("Text3"), QStringLiteral("5"));
    program.main.button(Command::Save)->click();
    QCOMPARE(rec.lastText(), QStringLiteral("Nothing to Write"));
    QCOMPARE(savedLines(save.path), lines);
}

void ToolsTest::saveVlsmResults()
{
    Program program;
    QWidget *vlsm = program.open(Command::Vlsm, QStringLiteral("Form10"));
    QVERIFY(vlsm);
    type(vlsm, controlName(QStringLiteral("Text1"), 0), QStringLiteral("192"));
    type(vlsm, controlName(QStringLiteral("Text1"), 1), QStringLiteral("168"));
    type(vlsm, controlName(QStringLiteral("Text1"), 2), QStringLiteral("1"));
    click(vlsm, QStringLiteral("SSCommand1"));
    control<QComboBox>(vlsm, QStringLiteral("Combo1"))->setEditText(QStringLiteral("3"));
    click(vlsm, QStringLiteral("SSCommand1"));
    for (int i = 0; i < 3; ++i)
        type(vlsm, controlName(QStringLiteral("Text2"), i),
                i == 0 ? QStringLiteral("50") : QStringLiteral("20"));
    click(vlsm, QStringLiteral("SSCommand1"));
    const QStringList results = entries(vlsm);
    QVERIFY(results.contains(QStringLiteral("Subnet 3 lower address is 192.168.1.65")));

    SaveInto save(QStringLiteral("vlsm.txt"));
    MessageRecorder rec;
    program.main.button(Command::Save)->click();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("File Successfully Written")});
    const QStringList lines = savedLines(save.path);
    // The n lines of the list and 11 more.
    QCOMPARE(lines.size(), results.size() + 11);
    QCOMPARE(lines.mid(7, results.size()), results);
    QCOMPARE(lines.at(results.size() + 8),
            QStringLiteral("N.B. The VLSM details calculated are suggested figures only"));
}

void ToolsTest::printLongestSubnetterListing()
{
    Program program;
    QWidget *subnetter = program.open(Command::Subnetter, QStringLiteral("Form5"));
    QVERIFY(subnetter);
    // Class A with 17 subnet bits: the longest listing the Subnetter makes.
    type(subnetter, controlName(QStringLiteral("Text1"), 0), QStringLiteral("10"));
    type(subnetter, QStringLiteral("Text2"), QStringLiteral("100000"));
    click(subnetter, QStringLiteral("SSCommand1"));
    click(subnetter, QStringLiteral("SSCommand4"));
    const QStringList listing = entries(subnetter);
    QCOMPARE(listing.size(), 1534);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
    output::ResultsOutput::setTestPrinter({[&](QPrinter &printer) {
                                               printer.setOutputFormat(QPrinter::PdfFormat);
                                               printer.setOutputFileName(pdf);
                                               return true;
                                           },
            {}});
    MessageRecorder rec;
    program.main.button(Command::Print)->click();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("Results Successfully Printed")});
    const QStringList expected = testsupport::evenedLines(listing);
    const QStringList printed = testsupport::pdfBodyLines(pdf);
    QCOMPARE(printed.mid(printed.size() - expected.size()), expected);
    QCOMPARE(printed.first(), QStringLiteral("TCP/IP Corvane for Win95 V4.01"));
    QCOMPARE(printed.at(1), QStringLiteral("TCP/IP Network Address: 10.0.0.0"));
}

// A menu entry and a key run the same command as the toolbar button.
void ToolsTest::menusAndKeysRunTheCommands()
{
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    QVERIFY(program.open(Command::Vlsm, QStringLiteral("Form10")));
    SaveInto save(QStringLiteral("x.txt"));
    int printDialogs = 0;
    output::ResultsOutput::setTestPrinter({[&](QPrinter &) {
                                               ++printDialogs;
                                               return true;
                                           },
            {}});
    MessageRecorder rec;
    // The VLSM Assistant without results: a save and a print both find nothing to write.
    program.main.findChild<QAction *>(QStringLiteral("Save"))->trigger();
    QTest::keyClick(&program.main, Qt::Key_S, Qt::ControlModifier);
    program.main.findChild<QAction *>(QStringLiteral("Print"))->trigger();
    QCOMPARE(save.asked, 2);
    QCOMPARE(printDialogs, 1);
    QCOMPARE(rec.texts(), QStringList(3, QStringLiteral("Nothing to Write")));

    // The help menu's first entry and F1 open the one help window.
    program.main.findChild<QAction *>(QStringLiteral("whelp"))->trigger();
    QCOMPARE(program.main.findChildren<help::HelpWindow *>().size(), 1);
    program.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    QTest::keyClick(&program.main, Qt::Key_F1);
    QCOMPARE(program.main.findChildren<help::HelpWindow *>().size(), 1);
    QVERIFY(program.main.findChild<help::HelpWindow *>()->isVisible());
}

// Esc and Ctrl+F4, typed wherever the focus is in the active window, do what its Done button does
// (OK in About, Close This Window in Getting Started): they click it.
// Save on a window without results names the window as it names itself, or as the current
// active window.
void ToolsTest::windowsWithoutResultsSayWhichTheyAre_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::newRow("Bin/Dec/Hex") << int(Command::BinDecHex) << "Form1"
                                 << "Bin/Dec/Hex calculator";
    QTest::newRow("MAC Converter") << int(Command::MacConverter) << "Form3"
                                   << "Mac Converter";
    QTest::newRow("Calculator") << int(Command::Calculator) << "Form6"
                                << "TCP/IP Calculator";
    QTest::newRow("Common Lists") << int(Command::CommonLists) << "Form9"
                                  << "Common Lists";
    QTest::newRow("About") << int(Command::About) << "Form2"
                           << "current active window";
}

void ToolsTest::windowsWithoutResultsSayWhichTheyAre()
{
    QFETCH(int, command);
    QFETCH(QString, form);
    QFETCH(QString, name);
    Program program;
    QVERIFY(program.open(Command(command), form));
    MessageRecorder rec;
    program.main.button(Command::Save)->click();
    QCOMPARE(rec.texts(),
            QStringList{QStringLiteral("The %1 does not support the Save option").arg(name)});
}

void ToolsTest::escAndCtrlF4AreDone_data()
{
    QTest::addColumn<int>("command"); // -1: the window that the main window's load step opens
    QTest::addColumn<QString>("form");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("done");
    const QKeySequence esc(Qt::Key_Escape);
    const QKeySequence ctrlF4(Qt::CTRL | Qt::Key_F4);
    QTest::newRow("Subnetter, Esc") << int(Command::Subnetter) << "Form5" << esc << "SSCommand3";
    QTest::newRow("Calculator, Ctrl+F4")
            << int(Command::Calculator) << "Form6" << ctrlF4 << "SSCommand2";
    QTest::newRow("VLSM Assistant, Esc") << int(Command::Vlsm) << "Form10" << esc << "SSCommand2";
    QTest::newRow("MAC Converter, Ctrl+F4")
            << int(Command::MacConverter) << "Form3" << ctrlF4 << "SSCommand2";
    QTest::newRow("Bin/Dec/Hex, Esc") << int(Command::BinDecHex) << "Form1" << esc << "SSCommand8";
    QTest::newRow("Common Lists, Ctrl+F4")
            << int(Command::CommonLists) << "Form9" << ctrlF4 << "SSCommand4";
    QTest::newRow("About, Esc") << int(Command::About) << "Form2" << esc << "SSCommand1";
    QTest::newRow("Getting Started, Ctrl+F4") << -1 << "Form11" << ctrlF4 << "SSCommand1";
}

void ToolsTest::escAndCtrlF4AreDone()
{
    QFETCH(int, command);
    QFETCH(QString, form);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, done);
    QFile::remove(ShellSettings::path());
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    MessageRecorder rec;
    QWidget *window = command < 0 ? (program.main.load(), program.main.activeChild())
                                  : program.open(Command(command), form);
    QVERIFY(window);
    QCOMPARE(window->objectName(), form);
    QPointer<QMdiSubWindow> frame = static_cast<ChildForm *>(window)->frame();
    auto *button = window->findChild<QAbstractButton *>(done);
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QWidget *target = QApplication::focusWidget();
    if (!target || !window->isAncestorOf(target))
        target = window;
    QTest::keySequence(target, keys);
    QCOMPARE(clicked.size(), 1);
    QTRY_VERIFY(!frame || !frame->isVisible());
    QVERIFY(program.main.activeFormName() != form);
    QVERIFY(rec.messages.isEmpty());
}

// The Classless Calculator opens from its toolbar button and its key, keeps its input while it is
// hidden, and Save writes what it shows.
void ToolsTest::classlessOpensFromItsButtonAndKeyAndSaves()
{
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    QVERIFY(Commands::tools().contains(Command::Classless));
    QCOMPARE(program.main.button(Command::Classless)->objectName(), QStringLiteral("SSCommand15"));
    QWidget *window = program.open(Command::Classless, QStringLiteral("ClasslessForm"));
    QVERIFY(window);
    type(window, QStringLiteral("prefixInput"), QStringLiteral("172.16.5.70/26"));
    static_cast<ChildForm *>(window)->hideWindow();
    QVERIFY(program.main.activeFormName() != u"ClasslessForm");
    QTest::keyClick(&program.main, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(program.main.activeChild(), window);
    QCOMPARE(control<QLineEdit>(window, QStringLiteral("prefixInput"))->text(),
            QStringLiteral("172.16.5.70/26"));

    SaveInto save(QStringLiteral("classless.txt"));
    MessageRecorder rec;
    program.main.button(Command::Save)->click();
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("File Successfully Written")});
    const QStringList lines = savedLines(save.path);
    QCOMPARE(lines.first(), QStringLiteral("Classless Calculator"));
    QVERIFY(lines.contains(QStringLiteral("Network: 172.16.5.64/26")));
    QVERIFY(lines.contains(QStringLiteral("Broadcast: 172.16.5.127")));
}

// Done (OK for About) hides a tool's window and keeps what it shows; the close box discards it
// and the next opening starts afresh. Each row takes the window away from its first state.
void ToolsTest::doneKeepsCloseBoxStartsAfresh_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("done");

    QTest::newRow("Subnetter") << int(Command::Subnetter) << "Form5"
                               << QStringList{"type Text1(0) 192", "type Text1(1) 168",
                                          "type Text1(2) 1", "type Text2 6", "click SSCommand1",
                                          "click SSCommand4"}
                               << "SSCommand3";
    QTest::newRow("Calculator") << int(Command::Calculator) << "Form6"
                                << QStringList{"click SSCheck1", "type Text1(0) 172",
                                           "type Text1(1) 16", "type Text1(2) 5",
                                           "type Text1(3) 70", "type Text1(4) 255",
                                           "type Text1(5) 255", "type Text1(6) 255",
                                           "type Text1(7) 192", "click SSCommand1"}
                                << "SSCommand2";
    QTest::newRow("VLSM Assistant") << int(Command::Vlsm) << "Form10"
                                    << QStringList{"type Text1(0) 192", "type Text1(1) 168",
                                               "type Text1(2) 1", "click SSCommand1"}
                                    << "SSCommand2";
    QTest::newRow("MAC Converter")
            << int(Command::MacConverter) << "Form3"
            << QStringList{"click SSCommand5", "click SSCommand3(10)"} << "SSCommand2";
    QTest::newRow("Bin/Dec/Hex") << int(Command::BinDecHex) << "Form1"
                                 << QStringList{"click SSCommand3", "click SSCommand5(15)"}
                                 << "SSCommand8";
    QTest::newRow("Common Lists") << int(Command::CommonLists) << "Form9"
                                  << QStringList{"click SSCommand3"} << "SSCommand4";
    QTest::newRow("Look Up") << int(Command::LookUp) << "LookUp"
                             << QStringList{"type PortQuery 22", "click LookUpPort"} << "Done";
}

void ToolsTest::doneKeepsCloseBoxStartsAfresh()
{
    QFETCH(int, command);
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    QFETCH(QString, done);
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    MessageRecorder rec;
    QWidget *window = program.open(Command(command), form);
    QVERIFY(window);
    const QStringList fresh = testsupport::stateOf(window);
    run(window, steps);
    const QStringList used = testsupport::stateOf(window);
    QVERIFY(used != fresh);
    testsupport::saveShot(&program.main, QStringLiteral("program-") + form);

    click(window, done);
    QMdiSubWindow *frame = static_cast<ChildForm *>(window)->frame();
    QVERIFY(!frame->isVisible());
    QVERIFY(program.main.activeFormName() != form);
    QCOMPARE(program.open(Command(command), form), window);
    QVERIFY(frame->isVisible());
    QCOMPARE(testsupport::stateOf(window), used);

    QPointer<QMdiSubWindow> closed(frame);
    frame->close();
    QTRY_VERIFY(!closed);
    window = program.open(Command(command), form);
    QVERIFY(window);
    QCOMPARE(testsupport::stateOf(window), fresh);
    QVERIFY(rec.messages.isEmpty());
}

// The planner through the program: its key, Save (which writes the plan, not a text file), the
// Window menu's modified mark, and Open Plan bringing the plan back after its window was closed.
void ToolsTest::planSavedAndOpenedFromTheFileMenu()
{
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    MessageRecorder rec;
    QTest::keyClick(&program.main, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(program.main.activeFormName(), planner::PlanWindow::formName);
    auto *window = static_cast<planner::PlanWindow *>(program.main.activeChild());
    type(window, QStringLiteral("ParentPrefix"), QStringLiteral("2001:db8:100::/48"));
    window->pasteLines(QStringLiteral("Building A /56\nVLANs 40"));
    // The plan as the controls show it; the undo history starts afresh with the opened file.
    const auto planOf = [](QWidget *planner) {
        QStringList state = testsupport::stateOf(planner);
        state.removeIf([](const QString &line) {
            return line.startsWith(QStringLiteral("UndoEdit"))
                    || line.startsWith(QStringLiteral("RedoEdit"));
        });
        return state;
    };
    const QStringList plan = planOf(window);

    auto *windows = program.main.findChild<QMenu *>(QStringLiteral("Window"));
    emit windows->aboutToShow();
    QVERIFY(windows->actions().last()->text().endsWith(
            QStringLiteral(" Address Planner - Untitled*")));

    SaveInto save(QStringLiteral("campus.json"));
    QTest::keyClick(&program.main, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(save.asked, 1);
    QVERIFY(rec.messages.isEmpty());
    QFile file(save.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"parent\": \"2001:db8:100::/48\""));
    emit windows->aboutToShow();
    QVERIFY(windows->actions().last()->text().endsWith(
            QStringLiteral(" Address Planner - campus.json")));

    window->frame()->close();
    QTRY_VERIFY(!program.main.opener().loaded(planner::PlanWindow::formName));
    program.main.findChild<QAction *>(QStringLiteral("OpenPlan"))->trigger();
    QCOMPARE(save.asked, 2);
    QCOMPARE(program.main.activeFormName(), planner::PlanWindow::formName);
    QCOMPARE(planOf(program.main.activeChild()), plan);
    QCOMPARE(control<QTableWidget>(program.main.activeChild(), QStringLiteral("Results"))
                     ->rowCount(),
            2);
    QCOMPARE(program.main.activeChild()->windowTitle(),
            QStringLiteral("Address Planner - campus.json[*]"));
    QVERIFY(rec.messages.isEmpty());
}

// Every window as it first opens, and with its results: each control inside the control it sits
// in, none covering another, every caption fitting.
void ToolsTest::everyWindowLaidOut_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("steps");
    const auto row = [](const char *name, Command command, const char *form,
                             const QStringList &steps) {
        QTest::newRow(name) << int(command) << QString::fromLatin1(form) << steps;
    };
    row("Subnetter", Command::Subnetter, "Form5", {});
    row("Subnetter with results", Command::Subnetter, "Form5",
            {"type Text1(0) 10", "type Text2 131070", "click SSCommand1", "click SSCommand4"});
    row("Calculator", Command::Calculator, "Form6", {});
    row("Calculator with results", Command::Calculator, "Form6",
            {"type Text1(0) 172", "type Text1(1) 16", "type Text1(2) 5", "type Text1(3) 70",
                    "type Text1(4) 255", "type Text1(5) 255", "type Text1(6) 255",
                    "type Text1(7) 192", "click SSCommand1"});
    row("VLSM Assistant", Command::Vlsm, "Form10", {});
    row("VLSM Assistant with host boxes", Command::Vlsm, "Form10",
            {"type Text1(0) 192", "type Text1(1) 168", "type Text1(2) 1", "click SSCommand1"});
    row("MAC Converter", Command::MacConverter, "Form3", {});
    row("Bin/Dec/Hex", Command::BinDecHex, "Form1", {});
    row("Common Lists", Command::CommonLists, "Form9", {"click SSCommand2"});
    row("About", Command::About, "Form2", {});
    row("Classless Calculator", Command::Classless, "ClasslessForm",
            {"type prefixInput 2001:db8::1/48"});
    row("Look Up", Command::LookUp, "LookUp", {"type MacQuery 00:00:0c", "click LookUpMac"});
    row("Address Planner", Command::Planner, "PlannerForm", {"type ParentPrefix 10.1.4.0/22"});
    row("Prefix Lists", Command::PrefixLists, "PrefixListsForm", {"click compute"});
    row("This Computer's Networks", Command::Interfaces, "InterfacesForm", {});
}

void ToolsTest::everyWindowLaidOut()
{
    QFETCH(int, command);
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    Program program;
    MessageRecorder rec;
    QWidget *window = program.open(Command(command), form);
    QVERIFY(window);
    run(window, steps);
    if (form == u"Form10" && !steps.isEmpty()) {
        control<QComboBox>(window, QStringLiteral("Combo1"))->setEditText(QStringLiteral("30"));
        click(window, QStringLiteral("SSCommand1"));
    }
    const QStringList faults = testsupport::layoutFaults(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // The window's frame shows the whole window.
    QCOMPARE(window->size(), static_cast<ChildForm *>(window)->frame()->contentsRect().size());
    QVERIFY(rec.messages.isEmpty());
}

// This Computer's Networks opens from its key and fills each tool with the chosen address, here the
// loopback's, which every system has.
void ToolsTest::interfacesFillTheTools_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("fields"); // "name value"
    QTest::newRow("Classless Calculator")
            << "FillClassless"
            << "ClasslessForm" << QStringList{"prefixInput 127.0.0.1/8"};
    QTest::newRow("Address Planner") << "FillPlanner"
                                     << "PlannerForm" << QStringList{"ParentPrefix 127.0.0.0/8"};
    QTest::newRow("Calculator") << "FillCalculator"
                                << "Form6"
                                << QStringList{"Text1(0) 127", "Text1(3) 1", "Text1(4) 255",
                                           "Text1(5) 0"};
}

void ToolsTest::interfacesFillTheTools()
{
    QFETCH(QString, button);
    QFETCH(QString, form);
    QFETCH(QStringList, fields);
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    MessageRecorder rec;
    QTest::keyClick(&program.main, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget *window = program.main.activeChild();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("InterfacesForm"));
    auto *table = control<QTableWidget>(window, QStringLiteral("InterfaceTable"));
    const auto found = table->findItems(QStringLiteral("127.0.0.1/8"), Qt::MatchExactly);
    if (found.isEmpty())
        QSKIP("this system lists no 127.0.0.1/8");
    table->selectRow(found.first()->row());
    click(window, button);
    QCOMPARE(program.main.activeFormName(), form);
    for (const QString &f : fields)
        QCOMPARE(control<QLineEdit>(program.main.activeChild(), f.section(u' ', 0, 0))->text(),
                f.section(u' ', 1));
}

QTEST_MAIN(ToolsTest)
#include "tst_tools.moc"
