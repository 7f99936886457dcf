#include "help/htmlhelp.h"
#include "help/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane::help;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class HelpLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void createWritesSixLinesInANewFolder();
    void nameTest_data();
    void nameTest();
    void browserLine_data();
    void browserLine();
    void storeKeepsFiveLinesAndDropsTheRest();
    void shortFile_data();
    void shortFile();
    void failedStoreLeavesFileAlone();
    void pagePath_data();
    void pagePath();
    void programFile();
};

void HelpLogicTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-test"));
}

void HelpLogicTest::createWritesSixLinesInANewFolder()
{
    QVERIFY(SettingsFile::userFolder().contains(QStringLiteral("qttest")));
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("config/corvane"));
    SettingsFile settings(folder);
    QVERIFY(!settings.exists());

    QVERIFY(settings.create());
    QCOMPARE(settings.storedName(), QStringLiteral("crv.ini"));
    QCOMPARE(readFile(folder + QStringLiteral("/crv.ini")),
            QByteArray("[TCP/IP Corvane]\r\nVersion=4.01\r\n; The web browser for the HTML help is "
                       "kept in the last "
                       "line\r\n\r\n[Web Browser]\r\nBrowser=\r\n"));
    QStringList lines;
    QVERIFY(settings.read(&lines));
    QCOMPARE(lines, SettingsFile::defaultLines());
    QVERIFY(!SettingsFile::browserChosen(lines.at(5)));

    // A file already there is replaced whole.
    writeFile(settings.path(), "old\r\nold\r\nold\r\nold\r\nold\r\nBrowser=/bin/old\r\nmore\r\n");
    QVERIFY(settings.create());
    QCOMPARE(readFile(settings.path()), SettingsFile::fileContent(SettingsFile::defaultLines()));
}

void HelpLogicTest::nameTest_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("found");
    QTest::newRow("small letters")
            << QStringList{QStringLiteral("crv.ini")} << QStringLiteral("crv.ini");
    QTest::newRow("capitals") << QStringList{QStringLiteral("CRV.INI")}
                              << QStringLiteral("CRV.INI");
    QTest::newRow("mixed case") << QStringList{QStringLiteral("Crv.ini")} << QString();
    QTest::newRow("capital extension only") << QStringList{QStringLiteral("crv.INI")} << QString();
    QTest::newRow("longer name") << QStringList{QStringLiteral("crv.ini.bak")} << QString();
    QTest::newRow("no file") << QStringList{} << QString();
    QTest::newRow("a folder of that name") << QStringList{QStringLiteral("crv.ini/")} << QString();
    QTest::newRow("mixed case beside small") << QStringList{QStringLiteral("Crv.ini"),
            QStringLiteral("crv.ini")} << QStringLiteral("crv.ini");
}

void HelpLogicTest::nameTest()
{
    QFETCH(QStringList, files);
    QFETCH(QString, found);
    QTemporaryDir dir;
    for (const QString &name : files) {
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(dir.path()).mkdir(name));
        else
            writeFile(dir.filePath(name), "a\r\n");
    }
    SettingsFile settings(dir.path());
    QCOMPARE(settings.storedName(), found);
    QCOMPARE(settings.exists(), !found.isEmpty());
    QCOMPARE(settings.path(), dir.filePath(found.isEmpty() ? QStringLiteral("crv.ini") : found));
}

void HelpLogicTest::browserLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("path");
    const QString long100 = QStringLiteral("/opt/") + QString(95, QLatin1Char('b'));
    QTest::newRow("key alone") << QStringLiteral("Browser=") << false << QString();
    QTest::newRow("empty") << QString() << false << QString();
    QTest::newRow("seven characters") << QStringLiteral("Browser") << false << QString();
    QTest::newRow("one character of path")
            << QStringLiteral("Browser=a") << true << QStringLiteral("a");
    QTest::newRow("a path") << QStringLiteral("Browser=/usr/bin/my browser") << true
                            << QStringLiteral("/usr/bin/my browser");
    QTest::newRow("other key") << QStringLiteral("Program=/usr/bin/x") << true
                               << QStringLiteral("/usr/bin/x");
    QTest::newRow("any eight characters")
            << QStringLiteral("12345678/bin/y") << true << QStringLiteral("/bin/y");
    QTest::newRow("90 characters kept")
            << QStringLiteral("Browser=") + long100.left(90) << true << long100.left(90);
    QTest::newRow("cut to 90") << QStringLiteral("Browser=") + long100 << true << long100.left(90);
}

void HelpLogicTest::browserLine()
{
    QFETCH(QString, line);
    QFETCH(bool, chosen);
    QFETCH(QString, path);
    QCOMPARE(SettingsFile::browserChosen(line), chosen);
    if (chosen)
        QCOMPARE(SettingsFile::browserPathOf(line), path);
}

void HelpLogicTest::storeKeepsFiveLinesAndDropsTheRest()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("CRV.INI")),
            "one\r\n two \r\n\r\nfour\r\n[Web "
            "Browser]\r\nBrowser=/old/browser\r\nseven\r\neight\r\n");
    SettingsFile settings(dir.path());
    QVERIFY(settings.storeBrowser(QStringLiteral("/usr/bin/new browser; $(x)")));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("CRV.INI"))),
            QByteArray("one\r\n two \r\n\r\nfour\r\n[Web Browser]\r\nBrowser=/usr/bin/new browser; "
                       "$(x)\r\n"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("crv.ini"))));

    // A path of more than 90 characters is stored whole; only reading it back cuts it.
    const QString longPath = QStringLiteral("/") + QString(120, QLatin1Char('p'));
    QVERIFY(settings.storeBrowser(longPath));
    QStringList lines;
    QVERIFY(settings.read(&lines));
    QCOMPARE(lines.at(5), QStringLiteral("Browser=") + longPath);
    QCOMPARE(SettingsFile::browserPathOf(lines.at(5)), longPath.left(90));
}

void HelpLogicTest::shortFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("empty file") << QByteArray() << QStringList(6)
                                << QByteArray("\r\n\r\n\r\n\r\n\r\nBrowser=/b/w\r\n");
    QTest::newRow("three lines") << QByteArray("a\r\nb\r\nc\r\n")
                                 << QStringList{"a", "b", "c", "", "", ""}
                                 << QByteArray("a\r\nb\r\nc\r\n\r\n\r\nBrowser=/b/w\r\n");
    QTest::newRow("last line without end")
            << QByteArray("a\r\nb\r\nc\r\n\r\n[Web Browser]\r\nBrowser=/x")
            << QStringList{"a", "b", "c", "", "[Web Browser]", "Browser=/x"}
            << QByteArray("a\r\nb\r\nc\r\n\r\n[Web Browser]\r\nBrowser=/b/w\r\n");
    QTest::newRow("line feeds only")
            << QByteArray("a\nb\n\nd\n") << QStringList{"a", "b", "", "d", "", ""}
            << QByteArray("a\r\nb\r\n\r\nd\r\n\r\nBrowser=/b/w\r\n");
}

void HelpLogicTest::shortFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, read);
    QFETCH(QByteArray, stored);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("crv.ini")), content);
    SettingsFile settings(dir.path());
    QStringList lines;
    QVERIFY(settings.read(&lines));
    QCOMPARE(lines, read);
    QVERIFY(settings.storeBrowser(QStringLiteral("/b/w")));
    QCOMPARE(readFile(settings.path()), stored);
}

void HelpLogicTest::failedStoreLeavesFileAlone()
{
    if (QFileInfo(QDir::rootPath()).isWritable())
        QSKIP("running with the rights to write anywhere");
    QTemporaryDir dir;
    const QByteArray before = SettingsFile::fileContent(SettingsFile::defaultLines());
    writeFile(dir.filePath(QStringLiteral("crv.ini")), before);
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    SettingsFile settings(dir.path());
    QString error;
    const bool stored = settings.storeBrowser(QStringLiteral("/b/w"), &error);
    QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!stored);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(dir.filePath(QStringLiteral("crv.ini"))), before);
}

void HelpLogicTest::pagePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("page");
    QTest::newRow("folder") << QStringLiteral("/opt/corvane")
                            << QStringLiteral("/opt/corvane/frame.htm");
    QTest::newRow("root folder") << QStringLiteral("/") << QStringLiteral("/frame.htm");
    QTest::newRow("folder ending in a separator")
            << QStringLiteral("/opt/x/") << QStringLiteral("/opt/x/frame.htm");
    QTest::newRow("drive root") << QStringLiteral("C:\\") << QStringLiteral("C:\\frame.htm");
    QTest::newRow("blanks stay") << QStringLiteral("/home/a b/c;d")
                                 << QStringLiteral("/home/a b/c;d/frame.htm");
}

void HelpLogicTest::pagePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, page);
    QCOMPARE(HtmlHelp::pagePath(folder), page);
}

void HelpLogicTest::programFile()
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("browser"));
    const QString text = dir.filePath(QStringLiteral("browser.exe"));
    writeFile(program, "#!/bin/sh\n");
    writeFile(text, "text");
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
    QVERIFY(QFile::setPermissions(text, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY(QFile::link(program, dir.filePath(QStringLiteral("link"))));

    QVERIFY(HtmlHelp::isProgramFile(program));
    QVERIFY(HtmlHelp::isProgramFile(dir.filePath(QStringLiteral("link"))));
    QVERIFY(!HtmlHelp::isProgramFile(text));
    QVERIFY(!HtmlHelp::isProgramFile(dir.path()));
    QVERIFY(!HtmlHelp::isProgramFile(dir.filePath(QStringLiteral("missing"))));
    QVERIFY(!HtmlHelp::isProgramFile(QString()));
}

QTEST_GUILESS_MAIN(HelpLogicTest)
#include "tst_helplogic.moc"
