// The list commands run as scripts run them: lists from files and standard input, what goes to
// standard output and standard error, and the exit status.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run cli(const QStringList &args, const QByteArray &input)
{
    QProcess process;
    process.start(QStringLiteral(CORVANE_CLI), args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class tst_ListCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commands_data();
    void commands();

private:
    QTemporaryDir m_dir;
};

void tst_ListCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const auto write = [&](const char *name, const QByteArray &text) {
        QFile file(m_dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("all", "0.0.0.0/0\n");
    write("ten", "# private\n10.0.0.0/8\n");
    write("ten-split", "10.0.0.0/9, 10.128.0.0/9\n");
    write("bad", "10.0.0.0/8\n10.0.0.300\n");
}

void tst_ListCommands::commands_data()
{
    QTest::addColumn<QString>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("exclude") << QStringLiteral("exclude all ten") << QByteArray() << 0
                             << QByteArray("0.0.0.0/5\n8.0.0.0/7\n11.0.0.0/8\n12.0.0.0/6\n"
                                           "16.0.0.0/4\n32.0.0.0/3\n64.0.0.0/2\n128.0.0.0/1\n")
                             << QByteArray();
    QTest::newRow("merge from standard input, as ranges")
            << QStringLiteral("merge - ten --ranges") << QByteArray("11.0.0.0/8\n2001:db8::1") << 0
            << QByteArray("10.0.0.0-11.255.255.255\n2001:db8::1-2001:db8::1\n") << QByteArray();
    QTest::newRow("compare, same addresses") << QStringLiteral("compare ten ten-split")
                                             << QByteArray() << 0 << QByteArray() << QByteArray();
    QTest::newRow("compare, different")
            << QStringLiteral("compare ten -") << QByteArray("10.0.0.0/9\n11.0.0.0/32") << 1
            << QByteArray("< 10.128.0.0/9\n> 11.0.0.0/32\n") << QByteArray();
    QTest::newRow("contains") << QStringLiteral("contains all ten") << QByteArray() << 0
                              << QByteArray() << QByteArray();
    QTest::newRow("does not contain")
            << QStringLiteral("contains ten all --format csv") << QByteArray() << 1
            << QByteArray("prefix,first_address,last_address,addresses\n"
                          "0.0.0.0/5,0.0.0.0,7.255.255.255,134217728\n"
                          "8.0.0.0/7,8.0.0.0,9.255.255.255,33554432\n"
                          "11.0.0.0/8,11.0.0.0,11.255.255.255,16777216\n"
                          "12.0.0.0/6,12.0.0.0,15.255.255.255,67108864\n"
                          "16.0.0.0/4,16.0.0.0,31.255.255.255,268435456\n"
                          "32.0.0.0/3,32.0.0.0,63.255.255.255,536870912\n"
                          "64.0.0.0/2,64.0.0.0,127.255.255.255,1073741824\n"
                          "128.0.0.0/1,128.0.0.0,255.255.255.255,2147483648\n")
            << QByteArray();
    QTest::newRow("at most one prefix")
            << QStringLiteral("merge - --max-entries 1")
            << QByteArray("201.103.181.0/24\n201.103.188.0/24") << 0
            << QByteArray("201.103.176.0/20\n")
            << QByteArray("corvane-cli: 3584 IPv4 and 0 IPv6 addresses added\n");
    QTest::newRow("host bits set are noted")
            << QStringLiteral("intersect - ten") << QByteArray("10.1.2.3/16") << 0
            << QByteArray("10.1.0.0/16\n")
            << QByteArray("corvane-cli: (standard input):1: note: \"10.1.2.3/16\": host bits set: "
                          "read as its network 10.1.0.0/16\n");
    QTest::newRow("a refused line refuses the command")
            << QStringLiteral("merge bad") << QByteArray() << 1 << QByteArray()
            << QByteArray("bad:2: \"10.0.0.300\"");
    QTest::newRow("two lists for exclude") << QStringLiteral("exclude ten") << QByteArray() << 2
                                           << QByteArray() << QByteArray("missing arguments");
}

void tst_ListCommands::commands()
{
    QFETCH(QString, args);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QStringList arguments = args.split(u' ');
    for (QString &a : arguments)
        if (QFile::exists(m_dir.filePath(a)))
            a = m_dir.filePath(a);
    const Run run = cli(arguments, input);
    QCOMPARE(run.out, out);
    if (status == 0)
        QCOMPARE(run.err, err);
    else
        QVERIFY2(run.err.contains(err), run.err.constData());
    QCOMPARE(run.status, status);
}

QTEST_GUILESS_MAIN(tst_ListCommands)
#include "tst_listcommands.moc"
