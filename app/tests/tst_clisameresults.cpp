// The Subnetter's and the VLSM Assistant's results saved from their windows, line for line the
// text corvane-cli writes for the same input: the file's lines end in CR LF, the program's in LF.
// The Address Planner's CSV export, byte for byte the CSV of corvane-cli's plan, from the same
// segments and from the plan file the window saved.
// And the tables that "Export as CSV..." writes from the Subnetter, the VLSM Assistant and the
// Classless Calculator's split, byte for byte the CSV that corvane-cli writes.
#include "app/tests/program.h"
#include "common/commondialog.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "planner/planwindow.h"
#include "testsupport/drive.h"

#include <QAction>
#include <QComboBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane::app;
using namespace corvane::common;
using namespace corvane::testsupport;

namespace {

// Save As from the toolbar into a new file; its bytes.
QByteArray saveAs(Program &program)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.txt"));
    CommonDialog::setTestAnswer([&](CommonDialog::Kind, const QString &, const QString &) {
        return std::optional(path);
    });
    MessageRecorder rec;
    program.main.button(Command::Save)->click();
    CommonDialog::setTestAnswer({});
    if (rec.texts() != QStringList{QStringLiteral("File Successfully Written")})
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Export as CSV from the File menu into a new file; its bytes.
QByteArray exportCsv(Program &program)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.csv"));
    CommonDialog::setTestAnswer([&](CommonDialog::Kind, const QString &, const QString &) {
        return std::optional(path);
    });
    MessageRecorder rec;
    program.main.findChild<QAction *>(QStringLiteral("ExportCsv"))->trigger();
    CommonDialog::setTestAnswer({});
    if (rec.texts() != QStringList{QStringLiteral("File Successfully Written")})
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Run
{
    int status = -1;
    QByteArray out;
};

Run cli(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(CORVANE_CLI), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput()};
}

QByteArray withLineFeeds(QByteArray bytes)
{
    return bytes.replace("\r\n", "\n");
}

} // namespace

class SameResultsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*qApp); }
    void subnetter_data();
    void subnetter();
    void vlsm_data();
    void vlsm();
    void plan_data();
    void plan();
    void planFile();
    void classlessSplit_data();
    void classlessSplit();
};

void SameResultsTest::subnetter_data()
{
    QTest::addColumn<QStringList>("typed"); // the octet fields the class leaves open
    QTest::addColumn<QString>("count"); // Text2 (subnets) or Text3 (hosts)
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("lines");
    // Whether the window's table holds every subnet. Before Display Address Range it holds none;
    // where the window lists the start of a long list only, its table keeps the window's picks
    // while corvane-cli's is the true start of the full list.
    QTest::addColumn<bool>("whole");

    QTest::newRow("C, 6 subnets") << QStringList{"192", "168", "1"} << "Text2"
                                  << "6" << true << 20 + 6 << true;
    QTest::newRow("C, not listed") << QStringList{"192", "168", "1"} << "Text2"
                                   << "6" << false << 20 << false;
    QTest::newRow("C, not subnetted") << QStringList{"192", "168", "1"} << "Text3"
                                      << "100" << true << 20 + 1 << true;
    QTest::newRow("B, 500 hosts") << QStringList{"172", "16"} << "Text3"
                                  << "500" << true << 20 + 126 << true;
    QTest::newRow("B, half blocks") << QStringList{"172", "16"} << "Text2"
                                    << "300" << true << 20 + 510 << true;
    QTest::newRow("A, the longest listing") << QStringList{"10"} << "Text2"
                                            << "100000" << true << 20 + 1534 << false;
    QTest::newRow("A, typed with a leading zero") << QStringList{"010"} << "Text2"
                                                  << "4" << true << 20 + 6 << true;
}

void SameResultsTest::subnetter()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, count);
    QFETCH(QString, wanted);
    QFETCH(bool, listed);
    QFETCH(int, lines);
    QFETCH(bool, whole);

    Program program;
    QWidget *form = program.open(Command::Subnetter, QStringLiteral("Form5"));
    QVERIFY(form);
    for (int i = 0; i < typed.size(); ++i)
        type(form, controlName(QStringLiteral("Text1"), i), typed[i]);
    type(form, count, wanted);
    {
        MessageRecorder rec;
        click(form, QStringLiteral("SSCommand1"));
        QCOMPARE(rec.texts(), QStringList());
    }
    if (listed)
        click(form, QStringLiteral("SSCommand4"));
    const QByteArray saved = saveAs(program);
    QCOMPARE(saved.count("\r\n"), lines);

    QStringList address = typed;
    while (address.size() < 4)
        address << QStringLiteral("0");
    QStringList args{QStringLiteral("subnet"), address.join(u'.'),
            count == u"Text2" ? QStringLiteral("--subnets") : QStringLiteral("--hosts"), wanted};
    if (listed)
        args << QStringLiteral("--list");
    const Run run = cli(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, withLineFeeds(saved));

    if (!whole)
        return;
    const QByteArray exported = exportCsv(program);
    QVERIFY(exported.startsWith("subnet,network,first_host,last_host,broadcast,mask\n"));
    const Run csv = cli(args + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.out, exported);
}

void SameResultsTest::vlsm_data()
{
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<int>("status");

    QTest::newRow("three segments") << QStringList{"50", "20", "20"} << 0;
    QTest::newRow("one without room") << QStringList{"62", "62", "62", "2"} << 3;
    QTest::newRow("thirty segments") << QStringList(30, QStringLiteral("2")) << 0;
    QTest::newRow("texts as typed") << QStringList{"05", "1"} << 0;
}

void SameResultsTest::vlsm()
{
    QFETCH(QStringList, hosts);
    QFETCH(int, status);

    Program program;
    QWidget *form = program.open(Command::Vlsm, QStringLiteral("Form10"));
    QVERIFY(form);
    const QStringList octets{QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")};
    for (int i = 0; i < 3; ++i)
        type(form, controlName(QStringLiteral("Text1"), i), octets[i]);
    click(form, QStringLiteral("SSCommand1"));
    control<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(QString::number(hosts.size()));
    click(form, QStringLiteral("SSCommand1"));
    for (int i = 0; i < hosts.size(); ++i)
        type(form, controlName(QStringLiteral("Text2"), i), hosts[i]);
    {
        MessageRecorder rec;
        click(form, QStringLiteral("SSCommand1"));
        QCOMPARE(rec.texts(), QStringList());
    }
    const QByteArray saved = saveAs(program);
    QVERIFY(saved.startsWith("TCP/IP Corvane for Win95 V4.01\r\n"));

    const QStringList args =
            QStringList{QStringLiteral("vlsm"), QStringLiteral("192.168.1.0")} + hosts;
    const Run run = cli(args);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, withLineFeeds(saved));

    const QByteArray exported = exportCsv(program);
    QVERIFY(exported.startsWith("segment,hosts_wanted,"));
    const Run csv = cli(args + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(csv.status, status);
    QCOMPARE(csv.out, exported);
}

void SameResultsTest::classlessSplit_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("by"); // the index of splitBy: length, subnets, hosts
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("option");

    QTest::newRow("IPv4 by length") << "10.20.30.40/22" << 0 << "/26"
                                    << "--split";
    QTest::newRow("IPv4 /31 and /32") << "192.0.2.0/30" << 0 << "31"
                                      << "--split";
    QTest::newRow("IPv4 by subnets") << "172.16.0.0/16" << 1 << "5"
                                     << "--subnets";
    QTest::newRow("IPv4 by hosts") << "192.168.0.0/24" << 2 << "30"
                                   << "--hosts";
    QTest::newRow("IPv6") << "2001:db8::/44" << 0 << "48"
                          << "--split";
}

void SameResultsTest::classlessSplit()
{
    QFETCH(QString, prefix);
    QFETCH(int, by);
    QFETCH(QString, value);
    QFETCH(QString, option);

    Program program;
    QWidget *window = program.open(Command::Classless, QStringLiteral("ClasslessForm"));
    QVERIFY(window);
    type(window, QStringLiteral("prefixInput"), prefix);
    control<QComboBox>(window, QStringLiteral("splitBy"))->setCurrentIndex(by);
    type(window, QStringLiteral("splitValue"), value);
    click(window, QStringLiteral("splitButton"));
    const QByteArray exported = exportCsv(program);
    QVERIFY(exported.startsWith("subnet,network,first_host,last_host,broadcast\n1,"));

    const Run csv = cli({QStringLiteral("cidr"), prefix, option, value, QStringLiteral("--format"),
            QStringLiteral("csv")});
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.out, exported);
}

void SameResultsTest::plan_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QStringList>("segments"); // NAME=SIZE
    QTest::addColumn<int>("status");

    QTest::newRow("branch office")
            << "10.40.0.0/22" << QStringList{"Users=500", "Printers=40", "Link 1=2", "Mgmt=/28"}
            << 0;
    QTest::newRow("one does not fit") << "192.0.2.0/24" << QStringList{"A=200", "B=100"} << 3;
    QTest::newRow("IPv6") << "2001:db8::/48" << QStringList{"Campus=/52", "VLANs=40"} << 0;
}

void SameResultsTest::plan()
{
    QFETCH(QString, parent);
    QFETCH(QStringList, segments);
    QFETCH(int, status);

    Program program;
    auto *window = qobject_cast<corvane::planner::PlanWindow *>(
            program.open(Command::Planner, corvane::planner::PlanWindow::formName));
    QVERIFY(window);
    type(window, QStringLiteral("ParentPrefix"), parent);
    QStringList lines;
    for (const QString &segment : segments)
        lines << QString(segment).replace(u'=', u' ');
    {
        MessageRecorder rec;
        window->pasteLines(lines.join(u'\n'));
        QCOMPARE(rec.texts(), QStringList());
    }
    const QByteArray exported = window->resultsCsv();
    QVERIFY(exported.startsWith("name,network,prefix,mask,"));

    const Run run = cli(QStringList{QStringLiteral("plan"), parent} + segments
            + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, exported);

    // The plan file the window saves, opened on the command line.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.json"));
    {
        MessageRecorder rec;
        QVERIFY(window->saveTo(path));
    }
    const Run opened =
            cli({QStringLiteral("plan"), path, QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(opened.status, status);
    QCOMPARE(opened.out, exported);
}

// A plan file with a prefix in use and a segment that keeps three addresses at its start: the
// window that opens it plans what corvane-cli plans from it.
void SameResultsTest::planFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deployed.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "corvane-segment-plan", "version": 2, "parent": "10.0.0.0/24",
            "pointToPointLinks": false,
            "used": [{"prefix": "10.0.0.0/26", "name": "Lab"}],
            "segments": [{"name": "Users", "hosts": 50, "status": "active", "vlan": 10,
                          "reserved": 3}, {"name": "Guests", "hosts": 60}]})");
    }
    Program program;
    auto *window = qobject_cast<corvane::planner::PlanWindow *>(
            program.open(Command::Planner, corvane::planner::PlanWindow::formName));
    QVERIFY(window);
    MessageRecorder rec;
    QVERIFY(window->openFile(path));
    QCOMPARE(rec.texts(), QStringList());
    const QByteArray exported = window->resultsCsv();

    const Run run =
            cli({QStringLiteral("plan"), path, QStringLiteral("--format"), QStringLiteral("csv")});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, exported);
}

QTEST_MAIN(SameResultsTest)
#include "tst_clisameresults.moc"
