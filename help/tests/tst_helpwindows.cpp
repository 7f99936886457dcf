#include "common/commondialog.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "common/theme.h"
#include "help/helpcommands.h"
#include "help/helpwindow.h"
#include "help/settingsfile.h"
#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::help;

namespace {

const QString ask = QStringLiteral(
        "I need to know where your Web browser is\n\rand what web browser you are using\n\r\n\r"
        "Please select your preferred browser");
const QString notSelected = QStringLiteral("Web browser not selected\n\rPlease select a program");

struct Launch
{
    QString program;
    QStringList arguments;
    QString folder;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}

// The main window as the help commands see it: the owner of the help window, with its common dialog.
struct Owner
{
    QWidget window;
    CommonDialog dialog{&window};

    HelpWindow *helpWindow() { return HelpCommands::showHelpWindow(&window); }
    void webHelp() { HelpCommands::showWebHelp(dialog); }
};

} // namespace

class HelpWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpWindowOpensOnContents();
    void linksFollowByKeyboardAndBack();
    void picturesDrawnForTheScreen_data();
    void picturesDrawnForTheScreen();
    void openPageFollowsAThemeSwitch();
    void everyPageReachedAndEveryLinkResolves();
    void firstUseAsksStoresAndLaunches();
    void cancelEndsSilently();
    void nonProgramRefusedAndNothingStored();
    void existingSettings_data();
    void existingSettings();
    void launchRetriedOnceThenChooseAgain();
    void storedBrowserThatFailsLetsUserChooseAgain();
    void settingsFolderNotWritable();

private:
    QString settingsPath() const { return m_settingsFolder + QStringLiteral("/crv.ini"); }
    QString makeProgram(const QString &relative);

    QString m_settingsFolder;
    QString m_programFolder;
    QString m_page;
    QTemporaryDir m_files;
    QList<Launch> m_launches;
    QList<bool> m_launchResults; // answered in turn; true once they run out
    QList<std::optional<QString>> m_answers; // dialog answers in turn; Cancel once they run out
    QStringList m_dialogFilters;
    QStringList m_dialogStartNames;
};

void HelpWindowsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-helptest"));
    applyApplicationLook(*qApp);
    m_settingsFolder = SettingsFile::userFolder();
    QVERIFY(m_settingsFolder.contains(QStringLiteral("qttest")));
    m_programFolder = QCoreApplication::applicationDirPath();
    m_page = m_programFolder + QStringLiteral("/frame.htm");
    QVERIFY(m_files.isValid());
}

void HelpWindowsTest::init()
{
    QDir(m_settingsFolder).removeRecursively();
    QFile::remove(m_settingsFolder);
    m_launches.clear();
    m_launchResults.clear();
    m_answers.clear();
    m_dialogFilters.clear();
    m_dialogStartNames.clear();
    HelpCommands::setTestLauncher(
            [this](const QString &program, const QStringList &arguments, const QString &folder) {
                m_launches.append({program, arguments, folder});
                return m_launchResults.isEmpty() ? true : m_launchResults.takeFirst();
            });
    CommonDialog::setTestAnswer(
            [this](CommonDialog::Kind kind, const QString &filter, const QString &startName) {
                if (kind != CommonDialog::Kind::Open)
                    return std::optional<QString>();
                m_dialogFilters.append(filter);
                m_dialogStartNames.append(startName);
                return m_answers.isEmpty() ? std::optional<QString>() : m_answers.takeFirst();
            });
}

void HelpWindowsTest::cleanup()
{
    HelpCommands::setTestLauncher({});
    CommonDialog::setTestAnswer({});
    QDir(m_settingsFolder).removeRecursively();
    QFile::remove(m_settingsFolder);
}

QString HelpWindowsTest::makeProgram(const QString &relative)
{
    const QString path = m_files.filePath(relative);
    writeFile(path, "#!/bin/sh\nexit 0\n", true);
    return path;
}

void HelpWindowsTest::helpWindowOpensOnContents()
{
    Owner main;
    main.window.show();
    auto *window = main.helpWindow();
    QCOMPARE(main.window.findChild<HelpWindow *>(), window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->browser()->source(), HelpWindow::contentsPage());
    QCOMPARE(window->windowTitle(), QStringLiteral("TCP/IP Corvane Help - Contents"));
    const QString text = window->browser()->toPlainText();
    for (const char *topic : {"Subnetter", "Calculator", "VLSM Assistant", "Bin/Dec/Hex",
                 "MAC Converter", "Common Lists", "Save", "Print", "help text", "subnet zero"})
        QVERIFY2(text.contains(QLatin1String(topic), Qt::CaseInsensitive), topic);
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("BackButton"))->isEnabled());
    testsupport::saveShot(window, QStringLiteral("help-contents"));

    // Asking again, from another page, brings the same window back to the contents page.
    window->browser()->setSource(QUrl(QStringLiteral("qrc:/help/subnetting.htm")));
    QVERIFY(window->windowTitle().endsWith(QStringLiteral("Subnetting")));
    testsupport::saveShot(window, QStringLiteral("help-subnetting"));
    QCOMPARE(main.helpWindow(), window);
    QCOMPARE(main.window.findChildren<HelpWindow *>().size(), 1);
    QCOMPARE(window->browser()->source(), HelpWindow::contentsPage());

    // Closed, it opens afresh.
    QPointer<HelpWindow> closed = window;
    QTest::keyClick(window->browser(), Qt::Key_Escape);
    QTRY_VERIFY(!closed);
    QVERIFY(main.helpWindow());
    QCOMPARE(main.window.findChildren<HelpWindow *>().size(), 1);
}

// Every SVG picture of the pages, drawn with as many pixels as the screen has for its place: at a
// scale of 2, twice as many each way, not the page-sized picture stretched.
void HelpWindowsTest::picturesDrawnForTheScreen_data()
{
    QTest::addColumn<QString>("picture");
    for (const QString &name : QDir(HelpWindow::pagesFolder()).entryList({QStringLiteral("*.svg")}))
        QTest::newRow(qPrintable(name)) << name;
}

void HelpWindowsTest::picturesDrawnForTheScreen()
{
    QFETCH(QString, picture);
    const QString path = QDir(HelpWindow::pagesFolder()).filePath(picture);
    const QSize size = QImageReader(path).size();
    QVERIFY(size.isValid());
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage drawn = HelpWindow::sharpPicture(path, ratio);
        QCOMPARE(drawn.size(), (QSizeF(size) * ratio).toSize());
        QCOMPARE(drawn.devicePixelRatio(), ratio);
    }
    // In the dark theme the picture takes the pages' dark colours: its white ground turns dark.
    QCOMPARE(HelpWindow::sharpPicture(path, 1).pixelColor(1, 1), QColor(Qt::white));
    QCOMPARE(HelpWindow::sharpPicture(path, 1, true).pixelColor(1, 1), QColor(0x1e, 0x1e, 0x1e));
    // The help pane asks for it so.
    HelpWindow window;
    const QVariant loaded =
            window.browser()->loadResource(QTextDocument::ImageResource, QUrl(picture));
    QCOMPARE(loaded.typeId(), QMetaType::QImage);
    QCOMPARE(loaded.value<QImage>().devicePixelRatio(), window.browser()->devicePixelRatioF());
    QVERIFY(HelpWindow::sharpPicture(QStringLiteral(":/help/frame.htm"), 2).isNull());
}

// A page that is open when the theme changes is drawn again in the new colours, its picture too,
// and back.
void HelpWindowsTest::openPageFollowsAThemeSwitch()
{
    HelpWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.browser()->setSource(QUrl(QStringLiteral("qrc:/help/calculator.htm")));
    const auto ground = [&window] {
        const QVariant picture = window.browser()->document()->resource(
                QTextDocument::ImageResource, QUrl(QStringLiteral("address.svg")));
        return picture.value<QImage>().pixelColor(1, 1);
    };
    const auto page = [&window] {
        return window.browser()->viewport()->grab().toImage().pixelColor(2, 2);
    };
    const auto restore = qScopeGuard([] { common::applyTheme(*qApp, QStringLiteral("system")); });
    common::applyTheme(*qApp, QStringLiteral("light"));
    QCOMPARE(ground(), QColor(Qt::white));
    QCOMPARE(page(), QColor(Qt::white));
    common::applyTheme(*qApp, QStringLiteral("dark"));
    QCOMPARE(ground(), QColor(0x1e, 0x1e, 0x1e));
    QCOMPARE(page(), QColor(0x1e, 0x1e, 0x1e));
    common::applyTheme(*qApp, QStringLiteral("light"));
    QCOMPARE(ground(), QColor(Qt::white));
    QCOMPARE(page(), QColor(Qt::white));
}

void HelpWindowsTest::linksFollowByKeyboardAndBack()
{
    HelpWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextBrowser *browser = window.browser();
    browser->setFocus();
    // Tab picks the first link of the page, Enter follows it.
    QTest::keyClick(browser, Qt::Key_Tab);
    const QString link = browser->textCursor().charFormat().anchorHref();
    QVERIFY(!link.isEmpty());
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(browser->source(), HelpWindow::contentsPage().resolved(QUrl(link)));
    QVERIFY(browser->source() != HelpWindow::contentsPage());

    auto *back = window.findChild<QPushButton *>(QStringLiteral("BackButton"));
    auto *forward = window.findChild<QPushButton *>(QStringLiteral("ForwardButton"));
    QVERIFY(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(browser->source(), HelpWindow::contentsPage());
    QVERIFY(forward->isEnabled());
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    QVERIFY(browser->source() != HelpWindow::contentsPage());
    QTest::mouseClick(
            window.findChild<QPushButton *>(QStringLiteral("ContentsButton")), Qt::LeftButton);
    QCOMPARE(browser->source(), HelpWindow::contentsPage());
}

// The same files serve the help window and the browser: from frame.htm every page of the folder is
// reachable, every link and picture names a file of the folder, and every anchor exists.
void HelpWindowsTest::everyPageReachedAndEveryLinkResolves()
{
    const QDir pages(HelpWindow::pagesFolder());
    const QStringList files = pages.entryList(QDir::Files);
    QVERIFY(files.contains(QStringLiteral("frame.htm")));
    const QRegularExpression reference(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
            QRegularExpression::CaseInsensitiveOption);
    auto anchorsOf = [&](const QString &page) {
        QSet<QString> names;
        const QString html = QString::fromUtf8(readFile(pages.filePath(page)));
        const QRegularExpression anchor(QStringLiteral("(?:name|id)\\s*=\\s*\"([^\"]*)\""));
        for (const auto &m : anchor.globalMatch(html))
            names.insert(m.captured(1));
        return names;
    };

    QSet<QString> reached{QStringLiteral("frame.htm")};
    QStringList queue{QStringLiteral("frame.htm")};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        const QString html = QString::fromUtf8(readFile(pages.filePath(page)));
        QVERIFY2(!html.isEmpty(), qPrintable(page));
        QVERIFY2(html.contains(QLatin1String("<title>")), qPrintable(page));
        if (page != QLatin1String("frame.htm"))
            QVERIFY2(html.contains(QLatin1String("href=\"frame.htm\"")),
                    qPrintable(page + " has no way back"));
        for (const auto &m : reference.globalMatch(html)) {
            const QString target = m.captured(1);
            const QString where = page + QStringLiteral(" -> ") + target;
            QVERIFY2(!target.contains(QLatin1Char(':')) && !target.contains(QLatin1Char('/')),
                    qPrintable(where));
            const QString file = target.section(QLatin1Char('#'), 0, 0);
            const QString fragment = target.section(QLatin1Char('#'), 1);
            const QString resolved = file.isEmpty() ? page : file;
            QVERIFY2(files.contains(resolved), qPrintable(where));
            if (!fragment.isEmpty())
                QVERIFY2(anchorsOf(resolved).contains(fragment), qPrintable(where));
            if (resolved.endsWith(QLatin1String(".htm")) && !reached.contains(resolved)) {
                reached.insert(resolved);
                queue.append(resolved);
            }
            if (!resolved.endsWith(QLatin1String(".htm")))
                reached.insert(resolved);
        }
    }
    for (const QString &file : files)
        QVERIFY2(reached.contains(file), qPrintable(file + " is not linked from the help"));

    // The build put the same pages beside the program, for the browser.
    const QString program = QStringLiteral(CORVANE_PROGRAM_DIR);
    for (const QString &file : files)
        QCOMPARE(readFile(program + QLatin1Char('/') + file), readFile(pages.filePath(file)));
}

void HelpWindowsTest::firstUseAsksStoresAndLaunches()
{
    Owner main;
    const QString browser = makeProgram(QStringLiteral("my browsers; $(touch x) & co/web browser"));
    m_answers = {browser};
    MessageRecorder rec;
    main.webHelp();

    QCOMPARE(rec.texts(), QStringList{ask});
    QCOMPARE(rec.messages.constFirst().style, 0);
    QVERIFY(rec.messages.constFirst().title.isEmpty());
    QCOMPARE(m_dialogFilters, QStringList{HelpCommands::browserFilter()});
    QCOMPARE(m_dialogStartNames, QStringList{QString()});
    QCOMPARE(readFile(settingsPath()),
            SettingsFile::fileContent(SettingsFile::defaultLines().mid(0, 5)
                    << QStringLiteral("Browser=") + browser));
    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches[0].program, browser);
    QCOMPARE(m_launches[0].arguments, QStringList{m_page});
    QCOMPARE(m_launches[0].folder, m_programFolder);

    // From now on the stored browser opens the page at once.
    main.webHelp();
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(m_dialogFilters.size(), 1);
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, browser);
    QCOMPARE(m_launches[1].arguments, QStringList{m_page});
}

void HelpWindowsTest::cancelEndsSilently()
{
    Owner main;
    MessageRecorder rec;
    main.webHelp();
    QCOMPARE(rec.texts(), QStringList{ask});
    QCOMPARE(m_dialogFilters.size(), 1);
    QVERIFY(m_launches.isEmpty());
    QCOMPARE(readFile(settingsPath()), SettingsFile::fileContent(SettingsFile::defaultLines()));
}

void HelpWindowsTest::nonProgramRefusedAndNothingStored()
{
    Owner main;
    const QString text = m_files.filePath(QStringLiteral("notes.exe"));
    writeFile(text, "not a program");
    m_answers = {text};
    MessageRecorder rec;
    main.webHelp();
    QCOMPARE(rec.texts(), (QStringList{ask, notSelected}));
    QVERIFY(m_launches.isEmpty());
    QCOMPARE(readFile(settingsPath()), SettingsFile::fileContent(SettingsFile::defaultLines()));

    // The next command asks again; the dialog starts with the name it returned last.
    m_answers = {m_files.path()};
    main.webHelp();
    QCOMPARE(rec.texts(), (QStringList{ask, notSelected, ask, notSelected}));
    QCOMPARE(m_dialogStartNames, (QStringList{QString(), text}));
    QVERIFY(m_launches.isEmpty());
    QCOMPARE(readFile(settingsPath()), SettingsFile::fileContent(SettingsFile::defaultLines()));
}

void HelpWindowsTest::existingSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("launched"); // empty: the user is asked
    QTest::addColumn<QByteArray>("after"); // the settings file afterwards, when the user cancels

    const QByteArray stored =
            "one\r\ntwo\r\nthree\r\n\r\n[Web Browser]\r\nBrowser=/opt/web/browse\r\nseven\r\n";
    const QByteArray fresh = SettingsFile::fileContent(SettingsFile::defaultLines());
    QTest::newRow("stored browser") << "crv.ini" << stored << "/opt/web/browse" << stored;
    QTest::newRow("capital name") << "CRV.INI" << stored << "/opt/web/browse" << stored;
    QTest::newRow("other key") << "crv.ini"
                               << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\nProgram=/usr/bin/www\r\n")
                               << "/usr/bin/www"
                               << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\nProgram=/usr/bin/www\r\n");
    const QByteArray longLine = "1\r\n2\r\n3\r\n4\r\n5\r\nBrowser=/" + QByteArray(99, 'x') + "\r\n";
    QTest::newRow("path read to 90 characters")
            << "crv.ini" << longLine << QStringLiteral("/") + QString(89, QLatin1Char('x'))
            << longLine;
    QTest::newRow("mixed case name is missing") << "Crv.ini" << stored << "" << fresh;
    QTest::newRow("no browser yet")
            << "crv.ini" << QByteArray("a\r\nb\r\nc\r\n\r\n[Web Browser]\r\nBrowser=\r\n") << ""
            << QByteArray("a\r\nb\r\nc\r\n\r\n[Web Browser]\r\nBrowser=\r\n");
    QTest::newRow("short file") << "crv.ini" << QByteArray("a\r\nb\r\n") << ""
                                << QByteArray("a\r\nb\r\n");
    QTest::newRow("empty file") << "crv.ini" << QByteArray() << "" << QByteArray();
}

void HelpWindowsTest::existingSettings()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, launched);
    QFETCH(QByteArray, after);
    writeFile(m_settingsFolder + QLatin1Char('/') + name, content);
    Owner main;
    MessageRecorder rec;
    main.webHelp();
    if (launched.isEmpty()) {
        QCOMPARE(rec.texts(), QStringList{ask});
        QCOMPARE(m_dialogFilters.size(), 1);
        QVERIFY(m_launches.isEmpty());
    } else {
        QVERIFY(rec.messages.isEmpty());
        QVERIFY(m_dialogFilters.isEmpty());
        QCOMPARE(m_launches.size(), 1);
        QCOMPARE(m_launches[0].program, launched);
        QCOMPARE(m_launches[0].arguments, QStringList{m_page});
        QCOMPARE(m_launches[0].folder, m_programFolder);
    }
    const QString file = name == QLatin1String("CRV.INI") ? name : QStringLiteral("crv.ini");
    QCOMPARE(readFile(m_settingsFolder + QLatin1Char('/') + file), after);

    // A browser chosen now goes into line 6 of a whole six-line file; lines 1 to 5 stay.
    if (launched.isEmpty()) {
        const QString browser = makeProgram(QStringLiteral("bin/browser"));
        m_answers = {browser};
        main.webHelp();
        QCOMPARE(m_launches.size(), 1);
        QCOMPARE(m_launches[0].program, browser);
        QStringList kept = QString::fromUtf8(after).split(QStringLiteral("\r\n"));
        kept.resize(5);
        QCOMPARE(readFile(m_settingsFolder + QLatin1Char('/') + file),
                SettingsFile::fileContent(kept << QStringLiteral("Browser=") + browser));
    }
}

void HelpWindowsTest::launchRetriedOnceThenChooseAgain()
{
    Owner main;
    const QString browser = makeProgram(QStringLiteral("broken/browser"));
    const QString other = makeProgram(QStringLiteral("working/browser"));
    MessageRecorder rec;

    // Failing once, the start is tried again and succeeds: nothing more is said.
    m_answers = {browser};
    m_launchResults = {false, true};
    main.webHelp();
    QCOMPARE(rec.texts(), QStringList{ask});
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, browser);

    // Failing twice: a clear box, then the dialog again for another choice.
    QVERIFY(SettingsFile(m_settingsFolder).create());
    rec.messages.clear();
    m_launches.clear();
    m_answers = {browser, other};
    m_launchResults = {false, false, true};
    main.webHelp();
    QCOMPARE(rec.texts(),
            (QStringList{ask,
                    QStringLiteral("The web browser could not be started:\n\r") + browser
                            + QStringLiteral("\n\r\n\rPlease select your preferred browser")}));
    QCOMPARE(m_launches.size(), 3);
    QCOMPARE(m_launches[2].program, other);
    QCOMPARE(m_dialogStartNames.last(), browser);
    QVERIFY(readFile(settingsPath()).endsWith("Browser=" + other.toUtf8() + "\r\n"));
}

void HelpWindowsTest::storedBrowserThatFailsLetsUserChooseAgain()
{
    writeFile(settingsPath(), "a\r\nb\r\nc\r\nd\r\ne\r\nBrowser=/gone/browser\r\n");
    Owner main;
    MessageRecorder rec;
    m_launchResults = {false};
    main.webHelp();
    QCOMPARE(rec.texts(),
            QStringList{
                    QStringLiteral("The web browser could not be started:\n\r/gone/browser\n\r\n\r"
                                   "Please select your preferred browser")});
    QCOMPARE(m_dialogFilters.size(), 1);
    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(readFile(settingsPath()),
            QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\nBrowser=/gone/browser\r\n"));

    const QString browser = makeProgram(QStringLiteral("new/browser"));
    m_answers = {browser};
    m_launchResults = {false};
    main.webHelp();
    QCOMPARE(m_launches.size(), 3);
    QCOMPARE(m_launches[2].program, browser);
    QCOMPARE(readFile(settingsPath()),
            "a\r\nb\r\nc\r\nd\r\ne\r\nBrowser=" + browser.toUtf8() + "\r\n");
}

void HelpWindowsTest::settingsFolderNotWritable()
{
    // A file where the settings folder belongs: nothing can be created there.
    QDir().mkpath(QFileInfo(m_settingsFolder).path());
    writeFile(m_settingsFolder, "in the way");
    Owner main;
    MessageRecorder rec;
    main.webHelp();
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY(rec.lastText().startsWith(
            QStringLiteral("The settings file could not be written:\n\r") + settingsPath()));
    QVERIFY(m_dialogFilters.isEmpty());
    QVERIFY(m_launches.isEmpty());
}

QTEST_MAIN(HelpWindowsTest)
#include "tst_helpwindows.moc"
