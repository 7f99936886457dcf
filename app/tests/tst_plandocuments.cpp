// The ways a plan reaches the Address Planner through the whole program: File, Open Recent, a plan
// file dropped on the main window (the command line's are in tst_commandline); and the planner's
// saves and exports confirmed in the status bar.
#include "app/plandocuments.h"
#include "common/commondialog.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "planner/planwindow.h"
#include "planner/recentplans.h"
#include "program.h"
#include "testsupport/drive.h"

#include <QDialog>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;
using namespace corvane::app;
using namespace corvane::common;
using namespace corvane::testsupport;

namespace {

QByteArray planText(const QString &parent, const QString &segment)
{
    return QStringLiteral(R"({"format": "corvane-segment-plan", "version": 1, "parent": "%1",
                             "segments": [{"name": "%2", "hosts": 20}]})")
            .arg(parent, segment)
            .toUtf8();
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The planner window of the program, or null while it is not open.
planner::PlanWindow *plannerOf(Program &program)
{
    return program.main.activeFormName() == planner::PlanWindow::formName
            ? static_cast<planner::PlanWindow *>(program.main.activeChild())
            : nullptr;
}

QStringList recentEntries(Program &program)
{
    auto *menu = program.main.findChild<QMenu *>(QStringLiteral("OpenRecent"));
    emit menu->aboutToShow();
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class PlanDocumentsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        applyApplicationLook(*qApp);
    }
    void init()
    {
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
                + QStringLiteral("/corvane.conf"));
    }
    void cleanup() { CommonDialog::setTestAnswer({}); }
    void openRecentKeepsEightPlans();
    void droppedFileOpens_data();
    void droppedFileOpens();
    void savesAndExportsConfirmInTheStatusBar();
};

// Opened and saved plans go first on File, Open Recent, which opens them again; the list keeps
// the last eight, and a file that no longer opens goes off it.
void PlanDocumentsTest::openRecentKeepsEightPlans()
{
    QTemporaryDir dir;
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    MessageRecorder rec;
    QCOMPARE(recentEntries(program), QStringList{"No plans yet"});
    QStringList paths;
    for (int i = 1; i <= 10; ++i)
        paths << writeFile(dir, QStringLiteral("plan%1.json").arg(i),
                planText(QStringLiteral("10.%1.0.0/16").arg(i), QStringLiteral("Site %1").arg(i)));
    for (const QString &path : paths)
        QVERIFY(openPlanFile(program.main, path));
    QStringList expected;
    for (int i = 0; i < planner::RecentPlans::kept; ++i)
        expected << QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(paths[9 - i]));
    QCOMPARE(recentEntries(program), expected);

    // The fourth entry, chosen from the menu, with the planner closed.
    plannerOf(program)->frame()->close();
    QTRY_VERIFY(!program.main.opener().loaded(planner::PlanWindow::formName));
    auto *menu = program.main.findChild<QMenu *>(QStringLiteral("OpenRecent"));
    menu->actions().at(3)->trigger();
    QVERIFY(plannerOf(program));
    QCOMPARE(plannerOf(program)->filePath(), paths[6]);
    QCOMPARE(recentEntries(program).first(),
            QStringLiteral("&1 ") + QDir::toNativeSeparators(paths[6]));

    // A plan saved under a new name joins the list; one that went away leaves it when chosen.
    CommonDialog::setTestAnswer([&dir](CommonDialog::Kind, const QString &, const QString &) {
        return std::optional(dir.filePath(QStringLiteral("renamed")));
    });
    program.main.findChild<QAction *>(QStringLiteral("SavePlanAs"))->trigger();
    QCOMPARE(recentEntries(program).first(),
            QStringLiteral("&1 ") + QDir::toNativeSeparators(dir.filePath("renamed.json")));
    QVERIFY(QFile::remove(paths[9]));
    QVERIFY(!openPlanFile(program.main, paths[9]));
    QVERIFY(!planner::RecentPlans::list().contains(paths[9]));
    QCOMPARE(rec.messages.size(), 1);
}

// A file dropped on the main window, its client area or a window in it, opens in the planner; a
// file that is not a plan says why and changes nothing.
void PlanDocumentsTest::droppedFileOpens_data()
{
    QTest::addColumn<bool>("onClientArea");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("plan on the client area") << true << planText("198.51.100.0/24", "Web") << "";
    QTest::newRow("plan on the frame") << false << planText("198.51.100.0/24", "Web") << "";
    QTest::newRow("not a plan") << true << QByteArray("Users 500\n")
                                << "cannot be opened as a plan:\r\nthe file is not a plan: it is "
                                   "not JSON (illegal value at byte 1)";
}

void PlanDocumentsTest::droppedFileOpens()
{
    QFETCH(bool, onClientArea);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("dropped.json"), content);
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    MessageRecorder rec;
    QWidget *target = onClientArea ? program.main.mdiArea()->viewport()
                                   : static_cast<QWidget *>(&program.main);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    if (message.isEmpty()) {
        QVERIFY(plannerOf(program));
        QCOMPARE(plannerOf(program)->filePath(), path);
        QCOMPARE(control<QTableWidget>(plannerOf(program), QStringLiteral("Results"))
                         ->item(0, 1)
                         ->text(),
                QStringLiteral("198.51.100.0/27"));
        QVERIFY(rec.messages.isEmpty());
    } else {
        QVERIFY(!program.main.opener().loaded(planner::PlanWindow::formName));
        QCOMPARE(rec.texts(), QStringList{QDir::toNativeSeparators(path) + u' ' + message});
    }
}

// The planner's Save and its exports say in the status bar that the file was written, and show no
// box; the older tools keep their box.
void PlanDocumentsTest::savesAndExportsConfirmInTheStatusBar()
{
    QTemporaryDir dir;
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    MessageRecorder rec;
    QTest::keyClick(&program.main, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    planner::PlanWindow *window = plannerOf(program);
    QVERIFY(window);
    type(window, QStringLiteral("ParentPrefix"), QStringLiteral("10.1.4.0/22"));
    window->pasteLines(QStringLiteral("Users 500\nServers /27"));
    QString answer;
    CommonDialog::setTestAnswer([&answer](CommonDialog::Kind, const QString &, const QString &) {
        return std::optional(answer);
    });
    const auto written = [&](const char *entry, const QString &name) {
        answer = dir.filePath(name);
        program.main.findChild<QAction *>(QLatin1String(entry))->trigger();
        return program.main.statusBar()->currentMessage();
    };
    QCOMPARE(written("Save", "site.json"),
            QStringLiteral("Plan saved to ") + QDir::toNativeSeparators(dir.filePath("site.json")));
    QCOMPARE(written("ExportCsv", "site.csv"),
            QStringLiteral("Written to ") + QDir::toNativeSeparators(dir.filePath("site.csv")));
    QCOMPARE(written("ExportPdf", "site.pdf"),
            QStringLiteral("Written to ") + QDir::toNativeSeparators(dir.filePath("site.pdf")));
    QCOMPARE(written("ExportNetBox", "netbox.csv"),
            QStringLiteral("Prefixes for NetBox written to ")
                    + QDir::toNativeSeparators(dir.filePath("netbox.csv")));
    QVERIFY(QFile::exists(dir.filePath("site.csv")) && QFile::exists(dir.filePath("site.pdf")));
    QVERIFY(rec.messages.isEmpty());

    // The File menu's import opens the planner's import dialog over the file chosen.
    writeFile(dir, QStringLiteral("prefixes.csv"), "prefix\n10.1.8.0/24\n");
    answer = dir.filePath("prefixes.csv");
    program.main.findChild<QAction *>(QStringLiteral("ImportPlanCsv"))->trigger();
    QDialog *import = window->findChild<QDialog *>(QStringLiteral("ImportCsvDialog"));
    QVERIFY(import && import->isVisible());
    import->reject();

    // The Subnetter's export keeps its box.
    program.main.statusBar()->clearMessage();
    QWidget *subnetter = program.open(Command::Subnetter, QStringLiteral("Form5"));
    QVERIFY(subnetter);
    run(subnetter,
            {"type Text1(0) 192", "type Text1(1) 168", "type Text1(2) 1", "type Text2 6",
                    "click SSCommand1", "click SSCommand4"});
    QVERIFY(written("ExportCsv", "subnets.csv").isEmpty());
    QCOMPARE(rec.texts(), QStringList{"File Successfully Written"});
}

QTEST_MAIN(PlanDocumentsTest)
#include "tst_plandocuments.moc"
