// The program's command line read: each form of argument, what is refused and why, the help and
// the version; and a request as it travels to the program that runs already.
#include "app/startarguments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane::app;

Q_DECLARE_METATYPE(corvane::app::StartRequest)

namespace {

const QList<ToolName> tools = {{QStringLiteral("subnetter"), QStringLiteral("TCP/IP Subnetter")},
        {QStringLiteral("prefix-lists"), QStringLiteral("Prefix Lists")}};

const QByteArray plan = R"({"format": "corvane-segment-plan", "version": 1,
        "parent": "198.51.100.0/24", "segments": [{"name": "Web", "hosts": 20}]})";

StartRequest request(const QStringList &tools, const QString &prefix, const QString &plan)
{
    return StartRequest{tools, prefix, plan};
}

} // namespace

class StartArgumentsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { QDir::setCurrent(m_before); }
    void readsEachForm_data();
    void readsEachForm();
    void refuses_data();
    void refuses();
    void helpAndVersion();
    void requestTravelsAsOneLine();
    void brokenMessagesAreNoRequests_data();
    void brokenMessagesAreNoRequests();

private:
    QString m_before = QDir::currentPath();
    QTemporaryDir m_dir;
};

// The arguments name files in a folder of the test's own, which is the current folder.
void StartArgumentsTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("corvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.1.0"));
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    const QList<std::pair<QString, QByteArray>> files = {{"site.json", plan}, {"A PLAN.JSON", plan},
            {"branch", plan}, {"notes.txt", "Users 500\n"},
            {"newer.json", R"({"format": "corvane-segment-plan", "version": 99})"}};
    for (const auto &[name, content] : files) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    QVERIFY(QDir().mkdir(QStringLiteral("plans.json")));
}

void StartArgumentsTest::readsEachForm_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartRequest>("expected");
    const auto path = [this](const char *name) { return m_dir.filePath(QLatin1String(name)); };
    QTest::newRow("nothing") << QStringList() << StartRequest();
    QTest::newRow("IPv4 prefix") << QStringList{"10.0.0.0/8"} << request({}, "10.0.0.0/8", {});
    QTest::newRow("IPv6 prefix") << QStringList{"2001:db8::/32"}
                                 << request({}, "2001:db8::/32", {});
    QTest::newRow("address alone") << QStringList{"192.0.2.7"} << request({}, "192.0.2.7", {});
    QTest::newRow("address and mask, one argument")
            << QStringList{"10.1.2.3 255.255.0.0"} << request({}, "10.1.2.3 255.255.0.0", {});
    QTest::newRow("address and mask, two arguments")
            << QStringList{"192.168.1.7", "0.0.0.255"} << request({}, "192.168.1.7 0.0.0.255", {});
    QTest::newRow("two addresses: the first opens")
            << QStringList{"10.0.0.1", "10.0.0.2"} << request({}, "10.0.0.1", {});
    QTest::newRow("plan, by a relative name")
            << QStringList{"site.json"} << request({}, {}, path("site.json"));
    QTest::newRow("plan, upper-case suffix and a blank")
            << QStringList{"A PLAN.JSON"} << request({}, {}, path("A PLAN.JSON"));
    QTest::newRow("plan without a suffix")
            << QStringList{path("branch")} << request({}, {}, path("branch"));
    QTest::newRow("two plans: the first opens")
            << QStringList{"branch", "site.json"} << request({}, {}, path("branch"));
    QTest::newRow("a tool") << QStringList{"--tool", "prefix-lists"}
                            << request({"prefix-lists"}, {}, {});
    QTest::newRow("tools in their order")
            << QStringList{"--tool=subnetter", "--tool", "prefix-lists", "--tool", "subnetter"}
            << request({"subnetter", "prefix-lists", "subnetter"}, {}, {});
    QTest::newRow("everything") << QStringList{"site.json", "--tool", "subnetter", "10.0.0.0/8"}
                                << request({"subnetter"}, "10.0.0.0/8", path("site.json"));
}

void StartArgumentsTest::readsEachForm()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartRequest, expected);
    const StartArguments read = readStartArguments(QStringList{"corvane"} + arguments, tools);
    QCOMPARE(read.text, QString());
    QCOMPARE(read.action, StartArguments::Action::Start);
    QCOMPARE(read.request.tools, expected.tools);
    QCOMPARE(read.request.prefix, expected.prefix);
    QCOMPARE(read.request.plan, expected.plan);
}

// Every refusal is the reason, then the usage, with status 2; nothing is half taken.
void StartArgumentsTest::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << "Unknown option 'frobnicate'.";
    QTest::newRow("unknown tool") << QStringList{"--tool", "spreadsheet"}
                                  << "unknown tool \"spreadsheet\"; the tools are subnetter, "
                                     "prefix-lists";
    QTest::newRow("tool without its name")
            << QStringList{"--tool"} << "Missing value after '--tool'.";
    QTest::newRow("neither address nor file") << QStringList{"10.0.0.256/8"}
                                              << "\"10.0.0.256/8\" is not an address, a prefix or "
                                                 "a plan file: octet 4 is 256, over 255";
    QTest::newRow("a word") << QStringList{"hello"}
                            << "\"hello\" is not an address, a prefix or a plan file: ";
    QTest::newRow("bad word after a good prefix") << QStringList{"10.0.0.0/8", "10.0.0.0/33"}
                                                  << "\"10.0.0.0/33\" is not an address, a prefix "
                                                     "or a plan file: prefix length 33 is over "
                                                     "32, the most for IPv4";
    QTest::newRow("missing plan") << QStringList{"gone.json"}
                                  << "gone.json could not be read: No such file or directory";
    QTest::newRow("folder") << QStringList{"plans.json"}
                            << "plans.json could not be read: it is a folder";
    QTest::newRow("device") << QStringList{"/dev/zero"}
                            << "/dev/zero could not be read: it is not a plain file";
    QTest::newRow("not a plan") << QStringList{"site.json", "notes.txt"}
                                << "notes.txt cannot be opened as a plan: the file is not a "
                                   "plan: it is not JSON (illegal value at byte 1)";
    QTest::newRow("newer plan") << QStringList{"newer.json"}
                                << "newer.json cannot be opened as a plan: ";
}

void StartArgumentsTest::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const StartArguments read = readStartArguments(QStringList{"corvane"} + arguments, tools);
    QCOMPARE(read.action, StartArguments::Action::Refuse);
    QCOMPARE(read.status, 2);
    const QStringList lines = read.text.split(u'\n');
    QCOMPARE(lines.size(), 4);
    // A reason that ends in ": " names what comes after it only in part.
    if (reason.endsWith(QStringLiteral(": ")))
        QVERIFY2(lines[0].startsWith(QStringLiteral("corvane: ") + reason)
                        && lines[0].size() > reason.size() + 9,
                qPrintable(lines[0]));
    else
        QCOMPARE(lines[0], QStringLiteral("corvane: ") + reason);
    QCOMPARE(lines[1], QStringLiteral("Usage: corvane [--tool NAME]... [ADDRESS | PREFIX | PLAN]"));
    QCOMPARE(lines[2],
            QStringLiteral("Run 'corvane --help' for the options and the names of the tools."));
    QCOMPARE(lines[3], QString());
    QVERIFY(read.request.isEmpty());
}

// --help and --version win over anything else on the line; the help names every tool.
void StartArgumentsTest::helpAndVersion()
{
    for (const char *option : {"--help", "-h"}) {
        const StartArguments help =
                readStartArguments({"/usr/bin/corvane", "10.0.0.0/8", option, "nonsense"}, tools);
        QCOMPARE(help.action, StartArguments::Action::Print);
        QCOMPARE(help.status, 0);
        const QStringList lines = help.text.split(u'\n');
        QCOMPARE(lines.first(),
                QStringLiteral("Usage: corvane [--tool NAME]... [ADDRESS | PREFIX | PLAN]"));
        for (const char *expected : {"  --tool <name>", "  -v, --version",
                     "  ADDRESS        An IPv4 or IPv6 address or prefix",
                     "  PLAN           A plan file", "Tools (--tool NAME):"})
            QVERIFY2(help.text.contains(QLatin1String(expected)), qPrintable(help.text));
        const qsizetype toolsAt = lines.indexOf(QStringLiteral("Tools (--tool NAME):"));
        QCOMPARE(lines.mid(toolsAt + 1, 3),
                (QStringList{
                        "  subnetter     TCP/IP Subnetter", "  prefix-lists  Prefix Lists", ""}));
        QVERIFY(help.text.endsWith(u'\n'));
    }
    for (const char *option : {"--version", "-v"}) {
        const StartArguments version = readStartArguments({"corvane", option, "--tool=x"}, tools);
        QCOMPARE(version.action, StartArguments::Action::Print);
        QCOMPARE(version.text, QStringLiteral("corvane 4.1.0\n"));
    }
}

// A request reaches the running program as it left: one line, whatever its texts hold.
void StartArgumentsTest::requestTravelsAsOneLine()
{
    const StartRequest sent{{"subnetter", "a\nb"}, QStringLiteral("2001:db8::/32"),
            QStringLiteral("/home/\u00e9mile/\"odd\"\nplan.json")};
    const QByteArray message = sent.toMessage();
    QCOMPARE(message.count('\n'), 1);
    QVERIFY(message.endsWith('\n'));
    const std::optional<StartRequest> received = StartRequest::fromMessage(message.chopped(1));
    QVERIFY(received);
    QVERIFY(*received == sent);
    QVERIFY(StartRequest::fromMessage(StartRequest().toMessage())->isEmpty());
}

void StartArgumentsTest::brokenMessagesAreNoRequests_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("isRequest");
    QTest::newRow("not JSON") << QByteArray("open 10.0.0.0/8") << false;
    QTest::newRow("an array") << QByteArray(R"(["10.0.0.0/8"])") << false;
    QTest::newRow("tools not a list") << QByteArray(R"({"tools": "vlsm"})") << false;
    QTest::newRow("a tool not a text") << QByteArray(R"({"tools": ["vlsm", 3]})") << false;
    QTest::newRow("prefix not a text") << QByteArray(R"({"prefix": 10})") << false;
    QTest::newRow("plan not a text") << QByteArray(R"({"plan": null})") << false;
    QTest::newRow("members it does not know") << QByteArray(R"({"window": 1})") << true;
}

void StartArgumentsTest::brokenMessagesAreNoRequests()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, isRequest);
    const std::optional<StartRequest> request = StartRequest::fromMessage(line);
    QCOMPARE(request.has_value(), isRequest);
    if (request)
        QVERIFY(request->isEmpty());
}

QTEST_GUILESS_MAIN(StartArgumentsTest)
#include "tst_startarguments.moc"
