// The program started from its command line, by the same code as the executable: each form of
// argument opens its window, --tool opens every tool by its name, wrong usage ends with status 2
// before any window shows, and a later start (the program itself, as a child process) hands its
// request to the running program, unless the settings allow several instances.
#include "app/launch.h"
#include "app/mainwindow.h"
#include "app/shellsettings.h"
#include "app/singleinstance.h"
#include "app/splashwindow.h"
#include "app/startup.h"
#include "app/toolnames.h"
#include "common/childform.h"
#include "planner/planwindow.h"
#include "testsupport/drive.h"
#include "testsupport/stalesocket.h"

#include <QLineEdit>
#include <QLocalServer>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <unistd.h>

using namespace corvane;
using namespace corvane::app;
using namespace corvane::testsupport;

namespace {

const QByteArray plan = R"({"format": "corvane-segment-plan", "version": 1,
        "parent": "198.51.100.0/24", "segments": [{"name": "Web", "hosts": 20}]})";

// The tools by the names that scripts and desktop files use; these never change.
const QList<std::pair<QString, QString>> formOfTool = {{"calculator", "Form6"},
        {"subnetter", "Form5"}, {"vlsm", "Form10"}, {"mac", "Form3"}, {"bindechex", "Form1"},
        {"lists", "Form9"}, {"lookup", "LookUp"}, {"classless", "ClasslessForm"},
        {"planner", "PlannerForm"}, {"prefix-lists", "PrefixListsForm"},
        {"interfaces", "InterfacesForm"}};

template <typename T>
T *topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(widget))
            return found;
    return nullptr;
}

// What the program wrote and how it ended, when started as a process of its own.
struct Ended
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

QString fieldText(QWidget *window, const char *name)
{
    return control<QLineEdit>(window, QLatin1String(name))->text();
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void argumentsOpenTheirWindows_data();
    void argumentsOpenTheirWindows();
    void toolOpensEveryTool_data();
    void toolOpensEveryTool();
    void wrongUsageEndsBeforeAnyWindow();
    void programAnswersOnItsOwn_data();
    void programAnswersOnItsOwn();
    void laterStartHandsOver();
    void severalInstancesWhenTheSettingIsOff();
    void manualPageAndCompletionNameEveryTool();

private:
    // Starts the program in this process on the arguments; returns its main window once the
    // splash window has made way for it, or null when the start ended.
    MainWindow *launched(const QStringList &arguments);
    // Runs the program as a child process in the test's folder, answering hand-overs meanwhile.
    Ended run(const QStringList &arguments, QProcess *process = nullptr);
    QString serverName() const { return SingleInstance::defaultServerName(); }

    QTemporaryDir m_dir;
    QTemporaryDir m_runtime;
};

// The program keeps its settings, recent plans and socket in folders of the test's own, and so do
// the child processes, which inherit them.
void CommandLineTest::initTestCase()
{
    QVERIFY(m_dir.isValid() && m_runtime.isValid());
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = m_dir.filePath(QLatin1String(variable));
        QVERIFY(QDir().mkpath(folder));
        qputenv(variable, QFile::encodeName(folder));
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    QFile file(m_dir.filePath(QStringLiteral("site.json")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(plan) == plan.size());
    nameApplication();
    QVERIFY(serverName().startsWith(m_runtime.path() + u'/'));
}

void CommandLineTest::cleanup()
{
    qDeleteAll(qApp->findChildren<SingleInstance *>(Qt::FindDirectChildrenOnly));
    if (QPointer<MainWindow> main = topLevel<MainWindow>()) {
        main->close();
        QTRY_VERIFY(!main);
    }
    if (QPointer<SplashWindow> splash = topLevel<SplashWindow>()) {
        splash->close();
        QTRY_VERIFY(!splash);
    }
    QFile::remove(ShellSettings::path());
    QFile::remove(serverName());
}

MainWindow *CommandLineTest::launched(const QStringList &arguments)
{
    if (launch(*qApp, QStringList{"corvane"} + arguments))
        return nullptr;
    SplashWindow *splash = topLevel<SplashWindow>();
    if (!splash)
        return nullptr;
    splash->dismiss();
    MainWindow *main = topLevel<MainWindow>();
    if (main && !QTest::qWaitForWindowExposed(main))
        return nullptr;
    return main;
}

Ended CommandLineTest::run(const QStringList &arguments, QProcess *process)
{
    QProcess own;
    if (!process)
        process = &own;
    process->setWorkingDirectory(m_dir.path());
    process->start(QStringLiteral(CORVANE_PROGRAM), arguments);
    // The running program answers on this thread's event loop: keep it turning.
    QDeadlineTimer deadline(60000);
    while (process->state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    Ended ended;
    if (process->state() == QProcess::NotRunning && process->exitStatus() == QProcess::NormalExit)
        ended.status = process->exitCode();
    ended.out = process->readAllStandardOutput();
    ended.err = process->readAllStandardError();
    return ended;
}

// The program opens what it is given once its main window shows; with nothing, Getting Started.
void CommandLineTest::argumentsOpenTheirWindows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("activeForm");
    QTest::addColumn<QString>("shown"); // the Classless Calculator's input and its network
    QTest::newRow("nothing") << QStringList() << "Form11"
                             << "";
    QTest::newRow("IPv4 prefix") << QStringList{"10.0.0.0/8"} << "ClasslessForm"
                                 << "10.0.0.0/8 = 10.0.0.0/8";
    QTest::newRow("IPv6 address with a length") << QStringList{"2001:db8::1/64"} << "ClasslessForm"
                                                << "2001:db8::1/64 = 2001:db8::/64";
    QTest::newRow("address and mask")
            << QStringList{"192.168.1.7", "255.255.255.0"} << "ClasslessForm"
            << "192.168.1.7 255.255.255.0 = 192.168.1.0/24";
    QTest::newRow("plan") << QStringList{"site.json"} << "PlannerForm"
                          << "";
    QTest::newRow("tool and prefix")
            << QStringList{"--tool", "vlsm", "172.16.5.77/20"} << "ClasslessForm"
            << "172.16.5.77/20 = 172.16.0.0/20";
}

void CommandLineTest::argumentsOpenTheirWindows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, activeForm);
    QFETCH(QString, shown);
    ShellSettings().setSingleInstance(false);
    // Plan files are named relative to the folder the program starts in.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    MainWindow *main = launched(arguments);
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(main);
    QCOMPARE(main->activeFormName(), activeForm);
    if (activeForm == u"ClasslessForm")
        QCOMPARE(fieldText(main->activeChild(), "prefixInput") + QStringLiteral(" = ")
                        + fieldText(main->activeChild(), "valueNetwork"),
                shown);
    if (activeForm == u"PlannerForm") {
        auto *planner = static_cast<planner::PlanWindow *>(main->activeChild());
        QCOMPARE(planner->filePath(), m_dir.filePath(QStringLiteral("site.json")));
        QCOMPARE(control<QTableWidget>(planner, QStringLiteral("Results"))->item(0, 1)->text(),
                QStringLiteral("198.51.100.0/27"));
    }
    if (arguments.contains(QStringLiteral("vlsm")))
        QVERIFY(main->opener().loaded(QStringLiteral("Form10")));
}

void CommandLineTest::toolOpensEveryTool_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("form");
    QStringList names;
    for (const auto &[name, form] : formOfTool) {
        QTest::newRow(qPrintable(name)) << name << form;
        names << name;
    }
    // Every tool of the program has a name, and no name is given twice.
    QStringList given;
    for (const ToolName &tool : toolNames())
        given << tool.name;
    QCOMPARE(given.size(), Commands::tools().size());
    given.sort();
    names.sort();
    QCOMPARE(given, names);
}

void CommandLineTest::toolOpensEveryTool()
{
    QFETCH(QString, name);
    QFETCH(QString, form);
    ShellSettings().setSingleInstance(false);
    MainWindow *main = launched({QStringLiteral("--tool"), name});
    QVERIFY(main);
    QCOMPARE(main->activeFormName(), form);
    QVERIFY(main->activeChild()->isVisible());
}

// A refusal ends the start at once with status 2: no splash, no main window, no socket.
void CommandLineTest::wrongUsageEndsBeforeAnyWindow()
{
    for (const QStringList &arguments :
            {QStringList{"--tool", "spreadsheet"}, QStringList{"10.0.0.0/8", "nonsense"}}) {
        const QWidgetList before = QApplication::topLevelWidgets();
        QCOMPARE(launch(*qApp, QStringList{"corvane"} + arguments), std::optional(2));
        QCOMPARE(QApplication::topLevelWidgets(), before);
        QVERIFY(!topLevel<SplashWindow>() && !topLevel<MainWindow>());
        QVERIFY(!qApp->findChild<SingleInstance *>());
        QVERIFY(!QFile::exists(serverName()));
    }
}

// The program as the terminal runs it: what it writes where, and its exit status.
void CommandLineTest::programAnswersOnItsOwn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outputFile");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the start of standard output
    QTest::addColumn<QString>("err");
    const QString usage = QStringLiteral(
            "Usage: corvane [--tool NAME]... [ADDRESS | PREFIX | PLAN]\nRun 'corvane --help' for "
            "the options and the names of the tools.\n");
    QTest::newRow("help") << QStringList{"--help"} << "" << 0
                          << "Usage: corvane [--tool NAME]... [ADDRESS | PREFIX | PLAN]\n"
                          << "";
    QTest::newRow("version") << QStringList{"-v"} << "" << 0 << "corvane " CORVANE_VERSION "\n"
                             << "";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "" << 2 << ""
                                    << "corvane: Unknown option 'frobnicate'.\n" + usage;
    QTest::newRow("unknown tool")
            << QStringList{"--tool", "excel"} << "" << 2 << ""
            << "corvane: unknown tool \"excel\"; the tools are calculator, subnetter, vlsm, mac, "
               "bindechex, lists, lookup, classless, planner, prefix-lists, interfaces\n"
                    + usage;
    QTest::newRow("neither address nor plan")
            << QStringList{"10.0.0.0/33"} << "" << 2 << ""
            << "corvane: \"10.0.0.0/33\" is not an address, a prefix or a plan file: prefix "
               "length 33 is over 32, the most for IPv4\n"
                    + usage;
    QTest::newRow("help to a full disk")
            << QStringList{"--help"} << "/dev/full" << 4 << ""
            << "corvane: the output could not be written: No space left on device\n";
}

void CommandLineTest::programAnswersOnItsOwn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outputFile);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    const Ended ended = run(arguments, &process);
    QCOMPARE(QString::fromUtf8(ended.err), err);
    QCOMPARE(ended.status, status);
    QVERIFY2(ended.out.startsWith(out.toUtf8()), ended.out.constData());
    if (arguments.contains(QStringLiteral("--help")) && outputFile.isEmpty())
        for (const auto &[name, form] : formOfTool)
            QVERIFY2(ended.out.contains("\n  " + name.toUtf8() + ' '), qPrintable(name));
}

// The running program (this process) takes over the socket that a crash left, then opens what
// later starts name, relative paths as the later start meant them, and comes to the front; the
// later starts end at once. --version and wrong usage are answered by the later start itself.
void CommandLineTest::laterStartHandsOver()
{
    QVERIFY(leaveStaleSocket(serverName()));
    QVERIFY(launch(*qApp, {QStringLiteral("corvane")}) == std::nullopt);
    auto *instance = qApp->findChild<SingleInstance *>();
    QVERIFY(instance);
    QSignalSpy received(instance, &SingleInstance::requestReceived);
    // The splash window waits for the first request (the timer stays on, an hour away).
    QPointer<SplashWindow> splash = topLevel<SplashWindow>();
    QVERIFY(splash);
    splash->timer()->start(3600 * 1000);

    Ended ended = run(
            {QStringLiteral("--tool"), QStringLiteral("subnetter"), QStringLiteral("10.0.0.0/8")});
    QCOMPARE(ended.err, QByteArray());
    QCOMPARE(ended.status, 0);
    QTRY_VERIFY(!splash);
    MainWindow *main = topLevel<MainWindow>();
    QVERIFY(main);
    QVERIFY(main->opener().loaded(QStringLiteral("Form5")));
    QCOMPARE(main->activeFormName(), QStringLiteral("ClasslessForm"));
    QCOMPARE(fieldText(main->activeChild(), "valueNetwork"), QStringLiteral("10.0.0.0/8"));

    main->showMinimized();
    QTRY_VERIFY(main->isMinimized());
    ended = run({QStringLiteral("site.json")});
    QCOMPARE(ended.status, 0);
    QCOMPARE(main->activeFormName(), QStringLiteral("PlannerForm"));
    QCOMPARE(static_cast<planner::PlanWindow *>(main->activeChild())->filePath(),
            m_dir.filePath(QStringLiteral("site.json")));
    QVERIFY(!main->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), main);

    QCOMPARE(run({QStringLiteral("--version")}).status, 0);
    QCOMPARE(run({QStringLiteral("--tool"), QStringLiteral("excel")}).status, 2);
    QCOMPARE(received.size(), 2);
}

// With several instances allowed, a start neither hands over nor serves: a later start finds
// nothing to hand to and serves itself, and a program that serves already gets nothing.
void CommandLineTest::severalInstancesWhenTheSettingIsOff()
{
    ShellSettings().setSingleInstance(false);
    MainWindow *main = launched({QStringLiteral("10.0.0.0/8")});
    QVERIFY(main);
    QVERIFY(!qApp->findChild<SingleInstance *>());
    QVERIFY(!QFile::exists(serverName()));

    // A later start, of a user who keeps one instance: it runs on its own and listens.
    QProcess later;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("other")));
    later.setProcessEnvironment(environment);
    later.setWorkingDirectory(m_dir.path());
    later.start(QStringLiteral(CORVANE_PROGRAM), {QStringLiteral("192.0.2.1")});
    QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(serverName()) || later.state() == QProcess::NotRunning, 60000);
    QCOMPARE(later.state(), QProcess::Running);
    later.kill();
    QVERIFY(later.waitForFinished(30000));
    QCOMPARE(fieldText(main->activeChild(), "prefixInput"), QStringLiteral("10.0.0.0/8"));
    QPointer<MainWindow> first = main;
    first->close();
    QTRY_VERIFY(!first);

    // A program that serves (here a stand-in) gets nothing from a start with the setting off.
    QVERIFY(QFile::remove(serverName()));
    SingleInstance running(serverName());
    QCOMPARE(running.claim(StartRequest()), SingleInstance::Outcome::Serving);
    QSignalSpy connected(running.findChild<QLocalServer *>(), &QLocalServer::newConnection);
    QSignalSpy received(&running, &SingleInstance::requestReceived);
    main = launched({QStringLiteral("192.0.2.1")});
    QVERIFY(main);
    QCOMPARE(fieldText(main->activeChild(), "prefixInput"), QStringLiteral("192.0.2.1"));
    QTest::qWait(200);
    QCOMPARE(connected.size(), 0);
    QCOMPARE(received.size(), 0);
}

// The manual page renders without a warning and names every option and tool; bash completes the
// options and, after --tool, every tool's name.
void CommandLineTest::manualPageAndCompletionNameEveryTool()
{
    const QString folder = QStringLiteral(CORVANE_SOURCE_DIR "/app");
    QStringList names;
    for (const auto &[name, form] : formOfTool)
        names << name;

    const auto completed = [&folder](const QString &line) {
        const QString script = QStringLiteral(
                "source \"$1\"; read -ra COMP_WORDS <<< \"$2\"; [[ $2 == *' ' ]] && "
                "COMP_WORDS+=(''); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _corvane; printf "
                "'%s\\n' \"${COMPREPLY[@]}\"");
        QProcess bash;
        bash.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), script, QStringLiteral("bash"),
                        folder + QStringLiteral("/corvane.bash"), line});
        bash.waitForFinished(30000);
        QStringList words =
                QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        words.sort();
        return words;
    };
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(completed(QStringLiteral("corvane --tool ")), sorted);
    QCOMPARE(completed(QStringLiteral("corvane --tool pl")), QStringList{"planner"});
    QCOMPARE(
            completed(QStringLiteral("corvane -")), (QStringList{"--help", "--tool", "--version"}));

    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man is not installed");
    QProcess man;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("100"));
    man.setProcessEnvironment(env);
    man.start(QStringLiteral("man"),
            {QStringLiteral("--warnings"), QStringLiteral("--nh"), QStringLiteral("--nj"),
                    QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral("-l"),
                    folder + QStringLiteral("/corvane.1")});
    QVERIFY(man.waitForFinished(30000));
    QCOMPARE(man.readAllStandardError(), QByteArray());
    QCOMPARE(man.exitCode(), 0);
    const QString text = QString::fromUtf8(man.readAllStandardOutput());
    for (const QString &word : names + QStringList{"--help", "--version", "--tool", "EXIT STATUS"})
        QVERIFY2(text.contains(QRegularExpression(
                         QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(word)),
                         QRegularExpression::MultilineOption)),
                qPrintable(word));
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
