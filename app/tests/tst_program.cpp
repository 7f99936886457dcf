// The whole program, started by the same start-up code as the executable and driven through its
// toolbar and the controls of its windows, as a user would.
#include "app/mainwindow.h"
#include "app/shellsettings.h"
#include "app/splashwindow.h"
#include "app/startup.h"
#include "common/commondialog.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "help/helpcommands.h"
#include "help/settingsfile.h"
#include "output/resultscommands.h"
#include "testsupport/drive.h"
#include "testsupport/testsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::testsupport;

namespace {

QString text(QWidget *form, const QString &name)
{
    QWidget *w = control(form, name);
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *rich = qobject_cast<QTextEdit *>(w))
        return rich->toPlainText();
    qFatal("%s is no text control", qPrintable(name));
}

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void subnetter_data();
    void subnetter();
    void calculator_data();
    void calculator();
    void vlsmAssistant();
    void converters();
    void commonLists_data();
    void commonLists();
    void helpAndAbout();

private:
    QAbstractButton *toolbarButton(const QString &name) const;
    // Opens a tool from its toolbar button; null when the button brings up no such window.
    QWidget *open(const QString &button, const QString &form);
    // Saves the active window's results with the toolbar's Save button and reads the file back.
    void save(QStringList *lines);
    // Prints them to a PDF file with the toolbar's Print button and reads its text back.
    void print(QStringList *lines);

    QPointer<app::MainWindow> m_main;
    QTemporaryDir m_dir;
};

void ProgramTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // A first start: no main window place and no Getting Started choice from an earlier run.
    QFile::remove(app::ShellSettings::path());

    QPointer<app::SplashWindow> splash = app::start(*qApp);
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(splash->objectName(), QStringLiteral("Form4"));
    // No display name of its own, which the platform would add to every window's title.
    QCOMPARE(QApplication::applicationDisplayName(), QApplication::applicationName());
    QCOMPARE(splash->timer()->interval(), 5000);
    QVERIFY(splash->timer()->isActive());
    const auto mainWindows = [] {
        QList<app::MainWindow *> found;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *main = qobject_cast<app::MainWindow *>(w))
                found.append(main);
        return found;
    };
    QVERIFY(mainWindows().isEmpty());

    // The splash window's timer fires now rather than after five seconds; what follows is the
    // program's own path.
    QVERIFY(QMetaObject::invokeMethod(splash->timer(), "timeout", Qt::DirectConnection));
    QTRY_VERIFY(!splash);
    QCOMPARE(mainWindows().size(), 1);
    m_main = mainWindows().constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QCOMPARE(m_main->windowTitle(), QStringLiteral("TCP/IP Corvane V4.01"));
    QCOMPARE(m_main->activeFormName(), QStringLiteral("Form11"));

    // A settings file left by an earlier run would skip the browser question.
    QFile::remove(help::SettingsFile().path());
}

void ProgramTest::cleanup()
{
    CommonDialog::setTestAnswer({});
    output::ResultsOutput::setTestPrinter({});
    help::HelpCommands::setTestLauncher({});
}

void ProgramTest::cleanupTestCase()
{
    QFile::remove(help::SettingsFile().path());
    if (!m_main)
        return;
    // Exit closes the main window with every window in it, and no window the program opened
    // outlives it.
    QTest::mouseClick(toolbarButton(QStringLiteral("SSCommand1")), Qt::LeftButton);
    QTRY_VERIFY(!m_main);
    const auto leftOver = [] {
        QStringList windows;
        for (const QWidget *w : QApplication::topLevelWidgets())
            windows << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ')
                            + w->objectName();
        return windows;
    };
    QTRY_COMPARE(leftOver(), QStringList());
}

QAbstractButton *ProgramTest::toolbarButton(const QString &name) const
{
    // The tool windows have buttons of the same names: take the one outside them.
    for (QAbstractButton *button : m_main->findChildren<QAbstractButton *>(name))
        if (!m_main->mdiArea()->isAncestorOf(button))
            return button;
    qFatal("the main window has no button %s", qPrintable(name));
}

QWidget *ProgramTest::open(const QString &button, const QString &form)
{
    QTest::mouseClick(toolbarButton(button), Qt::LeftButton);
    QMdiSubWindow *frame = m_main->mdiArea()->activeSubWindow();
    if (!frame || !frame->isVisible() || m_main->activeFormName() != form)
        return nullptr;
    return frame->widget();
}

void ProgramTest::save(QStringList *lines)
{
    const QString path = m_dir.filePath(QStringLiteral("results.txt"));
    QFile::remove(path);
    QString filter;
    CommonDialog::setTestAnswer(
            [&](CommonDialog::Kind kind, const QString &shownFilter, const QString &) {
                filter = shownFilter;
                return kind == CommonDialog::Kind::Save ? std::optional(path) : std::nullopt;
            });
    MessageRecorder rec;
    QTest::mouseClick(toolbarButton(QStringLiteral("SSCommand8")), Qt::LeftButton);
    CommonDialog::setTestAnswer({});
    QCOMPARE(filter, QStringLiteral("Text Files (*.txt)"));
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("File Successfully Written")});
    *lines = savedLines(path);
}

void ProgramTest::print(QStringList *lines)
{
    const QString pdf = m_dir.filePath(QStringLiteral("results.pdf"));
    QFile::remove(pdf);
    output::ResultsOutput::setTestPrinter({[&](QPrinter &printer) {
                                               printer.setOutputFormat(QPrinter::PdfFormat);
                                               printer.setOutputFileName(pdf);
                                               return true;
                                           },
            {}});
    MessageRecorder rec;
    QTest::mouseClick(toolbarButton(QStringLiteral("SSCommand9")), Qt::LeftButton);
    output::ResultsOutput::setTestPrinter({});
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("Results Successfully Printed")});
    QVERIFY(QFileInfo(pdf).size() > 0);
    *lines = pdfBodyLines(pdf);
}

void ProgramTest::subnetter_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<QString>("hosts");
    // Mask, class, subnets, hosts per subnet, total hosts, hosts wasted.
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("rangeLines");
    QTest::addColumn<QString>("firstRange");
    QTest::addColumn<QString>("lastRange");

    QTest::newRow("class A, 4 subnets")
            << "10.0.0.0"
            << "4"
            << "" << QStringList{"255.224.0.0", "A", "6", "2097150", "12582900", "4194314"} << 6
            << "Subnet 1 - Address Range => 10.32.0.1 to 10.63.255.254 - Broadcast Address is => "
               "10.63.255.255"
            << "Subnet 6 - Address Range => 10.192.0.1 to 10.223.255.254 - Broadcast Address is => "
               "10.223.255.255";
    QTest::newRow("class B, 200 subnets")
            << "172.16.0.0"
            << "200"
            << "" << QStringList{"255.255.255.0", "B", "254", "254", "64516", "1018"} << 254
            << "Subnet 1 - Address Range => 172.16.1.1 to 172.16.1.254 - Broadcast Address is => "
               "172.16.1.255"
            << "Subnet 254 - Address Range => 172.16.254.1 to 172.16.254.254 - Broadcast Address "
               "is => 172.16.254.255";
    QTest::newRow("class C, 3 hosts")
            << "223.255.255.0"
            << ""
            << "3" << QStringList{"255.255.255.248", "C", "30", "6", "180", "74"} << 30
            << "Subnet 1 - Address Range => 223.255.255.9 to 223.255.255.14 - Broadcast Address is "
               "=> 223.255.255.15"
            << "Subnet 30 - Address Range => 223.255.255.241 to 223.255.255.246 - Broadcast "
               "Address is => 223.255.255.247";
}

void ProgramTest::subnetter()
{
    QFETCH(QString, address);
    QFETCH(QString, subnets);
    QFETCH(QString, hosts);
    QFETCH(QStringList, results);
    QFETCH(int, rangeLines);
    QFETCH(QString, firstRange);
    QFETCH(QString, lastRange);

    QWidget *form = open(QStringLiteral("SSCommand4"), QStringLiteral("Form5"));
    QVERIFY2(form, "the toolbar opens no Subnetter");
    MessageRecorder rec;
    click(form, QStringLiteral("SSCommand2"));
    // The class of the first octet fills and locks the octets a class A or B network leaves at 0.
    const QStringList octets = address.split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i) {
        const QString name = controlName(QStringLiteral("Text1"), i);
        if (control(form, name)->isEnabled())
            type(form, name, octets[i]);
        QCOMPARE(text(form, name), octets[i]);
    }
    type(form, subnets.isEmpty() ? QStringLiteral("Text3") : QStringLiteral("Text2"),
            subnets.isEmpty() ? hosts : subnets);

    click(form, QStringLiteral("SSCommand1"));
    QStringList shown;
    for (const char *panel :
            {"SSPanel10", "SSPanel11", "SSPanel12", "SSPanel14", "SSPanel13", "SSPanel15"})
        shown << text(form, QString::fromLatin1(panel));
    QCOMPARE(shown, results);

    click(form, QStringLiteral("SSCommand4"));
    const QStringList ranges = entries(form);
    QCOMPARE(ranges.size(), rangeLines);
    QCOMPARE(ranges.first(), firstRange);
    QCOMPARE(ranges.last(), lastRange);
    QVERIFY(rec.messages.isEmpty());

    QStringList file;
    save(&file);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(file.size(), 20 + rangeLines);
    QCOMPARE(file.at(3), QStringLiteral("TCP/IP Network Address: ") + address);
    QCOMPARE(file.at(4),
            subnets.isEmpty() ? QStringLiteral("Number of Hosts Selected: ") + hosts
                              : QStringLiteral("Number of Subnets Selected: ") + subnets);
    QCOMPARE(file.at(11), QStringLiteral("Subnet Mask Required: ") + results[0]);
    QCOMPARE(file.at(12), QStringLiteral("Class of Address: ") + results[1]);
    QCOMPARE(file.mid(20), ranges);

    QStringList printed;
    print(&printed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(printed.size() > rangeLines + 3, qPrintable(printed.join(QLatin1Char('\n'))));
    QCOMPARE(printed.first(), QStringLiteral("TCP/IP Corvane for Win95 V4.01"));
    QCOMPARE(printed.at(1), QStringLiteral("TCP/IP Network Address: ") + address);
    QVERIFY(printed.contains(QStringLiteral("Subnet Mask Required: ") + results[0]));
    QCOMPARE(printed.mid(printed.size() - rangeLines), evenedLines(ranges));
}

void ProgramTest::calculator_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("maskAfter");
    // Class, network, subnet, host, network address, subnet address, host address, range start,
    // range end, broadcast address.
    QTest::addColumn<QStringList>("breakdown");
    QTest::addColumn<QString>("binaryAddress");

    QTest::newRow("valid pair") << "172.16.5.70"
                                << "255.255.255.192" << QStringList() << ""
                                << "255.255.255.192"
                                << QStringList{"B", "172.16", "5.64", " 6", "172.16.0.0",
                                           "172.16.5.64", "172.16.5.70", "172.16.5.65",
                                           "172.16.5.126", "172.16.5.127"}
                                << "10101100   00010000   00000101   01000110";
    QTest::newRow("mask refused")
            << "192.168.1.1"
            << "255.255.0.0" << QStringList()
            << "Incorrect Subnet Mask  - Reason: Class C subnet mask must start with 255.255.255.x"
            << "255.255.255.0" << QStringList{"", "", "", "", "", "", "192.168.1.1", "", "", ""}
            << "";
    QTest::newRow("octet out of range")
            << "10.1.1.1"
            << "255.0.0.256"
            << QStringList{"Invalid IP Address - Reason: Address and/or mask fields must be "
                           "between 0 and 255"}
            << ""
            << "255.0.0.256" << QStringList{"", "", "", "", "", "", "10.1.1.1", "", "", ""} << "";
}

void ProgramTest::calculator()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QStringList, messages);
    QFETCH(QString, reason);
    QFETCH(QString, maskAfter);
    QFETCH(QStringList, breakdown);
    QFETCH(QString, binaryAddress);

    QWidget *form = open(QStringLiteral("SSCommand3"), QStringLiteral("Form6"));
    QVERIFY2(form, "the toolbar opens no Calculator");
    click(form, QStringLiteral("SSCommand4"));
    MessageRecorder rec;
    const QStringList octets = address.split(QLatin1Char('.')) + mask.split(QLatin1Char('.'));
    for (int i = 0; i < 8; ++i)
        type(form, controlName(QStringLiteral("Text1"), i), octets[i]);
    click(form, QStringLiteral("SSCommand1"));

    QCOMPARE(rec.texts(), messages);
    QCOMPARE(text(form, QStringLiteral("SSPanel4")), reason);
    QStringList maskShown;
    for (int i = 4; i < 8; ++i)
        maskShown << text(form, controlName(QStringLiteral("Text1"), i));
    QCOMPARE(maskShown.join(QLatin1Char('.')), maskAfter);
    QStringList shown;
    for (const char *panel : {"SSPanel6", "SSPanel8", "SSPanel10", "SSPanel12", "SSPanel14",
                 "SSPanel16", "SSPanel30", "SSPanel19", "SSPanel21", "SSPanel23"})
        shown << text(form, QString::fromLatin1(panel));
    QCOMPARE(shown, breakdown);
    QCOMPARE(text(form, QStringLiteral("RichTextBox1")), binaryAddress);
}

void ProgramTest::vlsmAssistant()
{
    QWidget *form = open(QStringLiteral("SSCommand5"), QStringLiteral("Form10"));
    QVERIFY2(form, "the toolbar opens no VLSM Assistant");
    MessageRecorder rec;
    const QString prompt = QStringLiteral("SSPanel1");
    type(form, controlName(QStringLiteral("Text1"), 0), QStringLiteral("192"));
    type(form, controlName(QStringLiteral("Text1"), 1), QStringLiteral("168"));
    type(form, controlName(QStringLiteral("Text1"), 2), QStringLiteral("1"));
    click(form, QStringLiteral("SSCommand1"));
    QCOMPARE(text(form, prompt), QStringLiteral("How many segments do you have?"));

    auto *segments = control<QComboBox>(form, QStringLiteral("Combo1"));
    QVERIFY(segments->isVisible());
    QCOMPARE(segments->count(), 30);
    segments->setFocus();
    QTest::keyClicks(segments, QStringLiteral("3"));
    click(form, QStringLiteral("SSCommand1"));
    QCOMPARE(text(form, prompt), QStringLiteral("Enter the number of hosts for each segment"));
    QVERIFY(!segments->isVisible());

    const QStringList hosts{QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("20")};
    for (int i = 0; i < 30; ++i)
        QCOMPARE(control(form, controlName(QStringLiteral("Text2"), i))->isVisible(),
                i < hosts.size());
    for (int i = 0; i < hosts.size(); ++i)
        type(form, controlName(QStringLiteral("Text2"), i), hosts[i]);
    click(form, QStringLiteral("SSCommand1"));
    QCOMPARE(text(form, prompt),
            QStringLiteral("Click the Continue button below to use the wizard again"));
    const QStringList results = entries(form);
    QCOMPARE(results,
            (QStringList{
                    "",
                    "Number of segments chosen is 3",
                    "",
                    "Segment 1 has 50 hosts",
                    "Segment 2 has 20 hosts",
                    "Segment 3 has 20 hosts",
                    "",
                    "Subnet 1 lower address is 192.168.1.129",
                    "Subnet 1 upper address is 192.168.1.190",
                    "Subnet mask for segment 1 is 255.255.255.192",
                    "",
                    "Subnet 2 lower address is 192.168.1.97",
                    "Subnet 2 upper address is 192.168.1.126",
                    "Subnet mask for segment 2 is 255.255.255.224",
                    "",
                    "Subnet 3 lower address is 192.168.1.65",
                    "Subnet 3 upper address is 192.168.1.94",
                    "Subnet mask for segment 3 is 255.255.255.224",
                    "",
            }));
    QVERIFY(rec.messages.isEmpty());

    QStringList file;
    save(&file);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(file.size(), results.size() + 11);
    QCOMPARE(file.first(), QStringLiteral("TCP/IP Corvane for Win95 V4.01"));
    QCOMPARE(file.at(2), QStringLiteral("Results of Class C VLSM Assistant"));
    QCOMPARE(file.mid(7, results.size()), results);
    QCOMPARE(file.at(results.size() + 8),
            QStringLiteral("N.B. The VLSM details calculated are suggested figures only"));

    QStringList printed;
    print(&printed);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(printed,
            QStringList({QStringLiteral("TCP/IP Corvane for Win95 V4.01"),
                    QStringLiteral("Results of Class C VLSM Assistant are:")})
                    + evenedLines(results));

    // Continue once more starts again from the address, which stays, as do the results.
    click(form, QStringLiteral("SSCommand1"));
    QCOMPARE(text(form, prompt),
            QStringLiteral(
                    "Enter your Class C address then click the Continue button to continue"));
    QVERIFY(control(form, controlName(QStringLiteral("Text1"), 0))->isEnabled());
    QCOMPARE(text(form, controlName(QStringLiteral("Text1"), 2)), QStringLiteral("1"));
    QCOMPARE(entries(form), results);
}

void ProgramTest::converters()
{
    MessageRecorder rec;
    QWidget *numbers = open(QStringLiteral("SSCommand2"), QStringLiteral("Form1"));
    QVERIFY2(numbers, "the toolbar opens no Bin/Dec/Hex converter");
    type(numbers, QStringLiteral("Text1"), QStringLiteral("11111111"));
    click(numbers, QStringLiteral("SSCommand4"));
    QCOMPARE(text(numbers, QStringLiteral("Text2")), QStringLiteral("255"));
    QCOMPARE(text(numbers, QStringLiteral("Text3")), QStringLiteral("FF"));
    // Hexadecimal from the keypad.
    click(numbers, QStringLiteral("SSCommand6"));
    click(numbers, QStringLiteral("SSCommand3"));
    click(numbers, controlName(QStringLiteral("SSCommand5"), 0));
    click(numbers, controlName(QStringLiteral("SSCommand5"), 10));
    QCOMPARE(text(numbers, QStringLiteral("Text3")), QStringLiteral("0a"));
    click(numbers, QStringLiteral("SSCommand4"));
    QCOMPARE(text(numbers, QStringLiteral("Text2")), QStringLiteral("10"));
    QCOMPARE(text(numbers, QStringLiteral("Text1")), QStringLiteral("00001010"));
    QCOMPARE(text(numbers, QStringLiteral("Text3")), QStringLiteral("A"));

    QWidget *mac = open(QStringLiteral("SSCommand6"), QStringLiteral("Form3"));
    QVERIFY2(mac, "the toolbar opens no MAC Converter");
    type(mac, QStringLiteral("Text1"), QStringLiteral("123456abcdef"));
    click(mac, QStringLiteral("SSCommand1"));
    QCOMPARE(text(mac, QStringLiteral("Text2")), QStringLiteral("482c6ad5b3f7"));
    // Back again, from the non-canonical side.
    click(mac, QStringLiteral("SSCommand5"));
    QCOMPARE(text(mac, QStringLiteral("Text1")), QString());
    click(mac, QStringLiteral("SSCommand1"));
    QCOMPARE(text(mac, QStringLiteral("Text1")), QStringLiteral("123456abcdef"));
    QVERIFY(rec.messages.isEmpty());
}

void ProgramTest::commonLists_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("lastStart");

    QTest::newRow("vendor codes") << "SSCommand1" << 115 << "000002       Internal Use Only"
                                  << "AA0004       DEC; Local logical address ";
    QTest::newRow("port numbers") << "SSCommand2" << 237 << "Port Numbers not shown are unassigned"
                                  << "996     ";
    QTest::newRow("multicast addresses") << "SSCommand3" << 29 << "224.0.0.0    Reserved"
                                         << "232.x.x.x  VMTP transient groups";
}

void ProgramTest::commonLists()
{
    QFETCH(QString, button);
    QFETCH(int, lines);
    QFETCH(QString, first);
    QFETCH(QString, lastStart);

    QWidget *form = open(QStringLiteral("SSCommand7"), QStringLiteral("Form9"));
    QVERIFY2(form, "the toolbar opens no Common Lists");
    click(form, button);
    const QStringList shown = entries(form);
    QCOMPARE(shown.size(), lines);
    QCOMPARE(shown.first(), first);
    QVERIFY2(shown.last().startsWith(lastStart), qPrintable(shown.last()));
}

void ProgramTest::helpAndAbout()
{
    QWidget *about = open(QStringLiteral("SSCommand10"), QStringLiteral("Form2"));
    QVERIFY2(about, "the toolbar opens no About window");
    QCOMPARE(text(about, QStringLiteral("SSPanel1")),
            QStringLiteral("TCP/IP Corvane V4.01 for Win95"));
    click(about, QStringLiteral("SSCommand1"));
    QVERIFY(!about->isVisible());

    // Help in the program's own window, on its contents page.
    QTest::mouseClick(toolbarButton(QStringLiteral("SSCommand12")), Qt::LeftButton);
    QPointer<QWidget> helpWindow = m_main->findChild<QWidget *>(QStringLiteral("HelpWindow"));
    QVERIFY(helpWindow && helpWindow->isVisible());
    auto *page = control<QTextBrowser>(helpWindow, QStringLiteral("HelpPage"));
    QCOMPARE(page->source().fileName(), QStringLiteral("frame.htm"));
    QVERIFY(!page->toPlainText().trimmed().isEmpty());
    // Esc in the help window (the window the user reads, so the active one) closes it.
    helpWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(helpWindow));
    QTest::keyClick(helpWindow, Qt::Key_Escape);
    QTRY_VERIFY(!helpWindow);

    // Help in a web browser: asked for once, then remembered.
    const QString browser = m_dir.filePath(QStringLiteral("browser"));
    {
        QFile program(browser);
        QVERIFY(program.open(QIODevice::WriteOnly));
        QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
    }
    int asked = 0;
    CommonDialog::setTestAnswer([&](CommonDialog::Kind kind, const QString &, const QString &) {
        ++asked;
        return kind == CommonDialog::Kind::Open ? std::optional(browser) : std::nullopt;
    });
    QStringList started;
    help::HelpCommands::setTestLauncher(
            [&](const QString &program, const QStringList &arguments, const QString &) {
                started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
                return true;
            });
    const QString launch = browser + QLatin1Char(' ') + QCoreApplication::applicationDirPath()
            + QStringLiteral("/frame.htm");
    MessageRecorder rec;
    QTest::mouseClick(toolbarButton(QStringLiteral("SSCommand13")), Qt::LeftButton);
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY(rec.lastText().startsWith(QStringLiteral("I need to know where your Web browser is")));
    QCOMPARE(asked, 1);
    QCOMPARE(started, QStringList{launch});
    QTest::mouseClick(toolbarButton(QStringLiteral("SSCommand13")), Qt::LeftButton);
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(asked, 1);
    QCOMPARE(started, (QStringList{launch, launch}));
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
