// corvane-cli's IPv6 and DNS helpers run as scripts run them: their statuses, reasons and answers,
// their JSON fields against the manual page, and --iface.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString program = QStringLiteral(CORVANE_CLI);
const QString sourceFolder = QStringLiteral(CORVANE_CLI_SOURCE);

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run cli(const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

QJsonObject json(const char *args)
{
    return QJsonDocument::fromJson(cli(words(args) + words("--format json")).out.toUtf8()).object();
}

} // namespace

class Ipv6CliTest : public QObject
{
    Q_OBJECT
private slots:
    void statusesAndAnswers_data();
    void statusesAndAnswers();
    void jsonAnswers();
    void ulaIsDrawnAfresh();
    void manualPageNamesEveryField();
};

void Ipv6CliTest::statusesAndAnswers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected"); // in standard output (status 0) or standard error

    const auto row = [](const char *name, const char *args, int status, const char *expected) {
        QTest::newRow(name) << words(args) << status << QString::fromUtf8(expected);
    };
    row("SLAAC address", "eui64 00-00-0C-12-34-56 2001:db8:1:2::/64", 0,
            "2001:db8:1:2:200:cff:fe12:3456");
    row("link-local", "eui64 00:00:0c:12:34:56", 0, "fe80::200:cff:fe12:3456");
    row("SLAAC needs a /64", "eui64 00:00:0c:12:34:56 2001:db8::/48", 1, "only in a /64");
    row("no MAC", "eui64 00:00:0c", 1, "MAC prefix");
    row("NAT64 /40", "embed 192.0.2.33 2001:db8:100::/40", 0, "2001:db8:1c0:2:21::");
    row("NAT64 well-known, private", "embed 10.1.2.3", 0, "must not be used");
    row("NAT64 /80 refused", "embed 192.0.2.33 2001:db8::/80", 1, "not 80");
    row("Teredo", "extract 2001:0:4136:e378:8000:63bf:3fff:fdd2", 0,
            "server 65.54.227.120, port 40000");
    row("EUI-64 MAC", "extract fe80::2aa:ff:fe28:9c5a", 0, "00:aa:00:28:9c:5a");
    row("NAT64 with a prefix", "extract 2001:db8:122:344:c0:2:2100:0 2001:db8:122:344::/64", 0,
            "NAT64 in 2001:db8:122:344::/64");
    row("extract refuses IPv4", "extract 192.0.2.1", 1, "");
    row("zones of a /10", "rdns 100.64.0.0/10", 0, "127.100.in-addr.arpa");
    row("RFC 2317", "rdns 192.0.2.128/26", 0, "128/26.2.0.192.in-addr.arpa");
    row("ULA not random", "ula fd00::/48", 0, "all zero");
    row("ULA of a typed prefix lists /64s", "ula fd3c:9a41:7be2::/48 --subnets 2", 0,
            "fd3c:9a41:7be2:1::/64");
    row("not ULA", "ula 2001:db8::/48", 1, "fc00::/7");
    row("private IPv4 too short", "ula --ipv4 7", 1, "not 7");
    row("no such interface", "cidr --iface corvane-none", 1, "no interface \"corvane-none\"");
    row("no --iface for mac", "mac 123456abcdef --iface lo", 2, "iface");
    row("no arguments", "eui64", 2, "missing arguments");
}

void Ipv6CliTest::statusesAndAnswers()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, expected);
    const Run r = cli(args);
    QVERIFY2(r.status == status, qPrintable(QString::number(r.status) + u' ' + r.err + r.out));
    const QString where = status == 0 ? r.out : r.err;
    QVERIFY2(where.contains(expected), qPrintable(where));
}

void Ipv6CliTest::jsonAnswers()
{
    const QJsonObject rdns = json("rdns fc00::/7");
    QCOMPARE(rdns[u"zones"].toArray().size(), 2);
    QCOMPARE(rdns[u"zones"].toArray()[1].toObject()[u"zone"].toString(), u"d.f.ip6.arpa"_qs);
    QCOMPARE(rdns[u"exact"].toBool(), true);
    QVERIFY(rdns[u"rfc2317_name"].isNull());
    const QJsonObject embed = json("embed 192.0.2.33 2001:db8:122:344::/96");
    QCOMPARE(embed[u"nat64_address"].toString(), u"2001:db8:122:344::c000:221"_qs);
    QCOMPARE(embed[u"sixtofour_prefix"].toString(), u"2002:c000:221::/48"_qs);
    const QJsonObject ula = json("ula fd12:3456:789a::/48");
    QCOMPARE(ula[u"random"].toBool(), false);
    QCOMPARE(ula[u"global_id"].toString(), u"123456789a"_qs);
    // The loopback interface stands in for a prefix.
    const QJsonObject lo = json("cidr --iface lo");
    if (lo.isEmpty())
        QSKIP("this system has no interface lo");
    QVERIFY2(lo[u"network"].toString() == u"127.0.0.0/8" || lo[u"network"].toString() == u"::1/128",
            qPrintable(lo[u"network"].toString()));
}

void Ipv6CliTest::ulaIsDrawnAfresh()
{
    const QJsonObject a = json("ula"), b = json("ula");
    QVERIFY(a[u"prefix"].toString().startsWith(u"fd"));
    QVERIFY(a[u"prefix"].toString().endsWith(u"::/48"));
    QVERIFY(a[u"prefix"] != b[u"prefix"]);
    QCOMPARE(a[u"subnets"].toArray().size(), 4);
    const QString network = json("ula --ipv4 20")[u"network"].toString();
    QVERIFY2(network.endsWith(u"/20")
                    && (network.startsWith(u"10.") || network.startsWith(u"172.")
                            || network.startsWith(u"192.168.")),
            qPrintable(network));
}

void Ipv6CliTest::manualPageNamesEveryField()
{
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man is not installed");
    QProcess man;
    man.start(QStringLiteral("man"),
            {QStringLiteral("--nh"), QStringLiteral("--nj"), QStringLiteral("-P"),
                    QStringLiteral("cat"), QStringLiteral("-l"),
                    sourceFolder + QStringLiteral("/corvane-cli.1")});
    QVERIFY(man.waitForFinished(30000));
    const QString text = QString::fromUtf8(man.readAllStandardOutput());
    QStringList keys;
    for (const char *args :
            {"eui64 00:00:0c:12:34:56 2001:db8::/64", "embed 192.0.2.1", "extract 2002:c000:201::1",
                    "rdns 192.0.2.0/25", "ula", "ula --ipv4 24", "interfaces"}) {
        const QJsonObject object = json(args);
        QVERIFY2(!object.isEmpty(), args);
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys << it.key();
            const QJsonArray rows = it->toArray();
            if (!rows.isEmpty() && rows.first().isObject())
                keys << rows.first().toObject().keys();
        }
    }
    for (const QString &key : keys)
        QVERIFY2(text.contains(QRegularExpression(u"(^|[^a-z_])%1([^a-z_]|$)"_qs.arg(key))),
                qPrintable(key));
}

QTEST_GUILESS_MAIN(Ipv6CliTest)
#include "tst_ipv6cli.moc"
