// The texts and files of the Classless Calculator: a split's totals, its rows as copied and as CSV,
// and its listing for Save and Print.
#include "classless/splittext.h"
#include "ip/subnetsplit.h"
#include "output/csv.h"
#include "output/resultsfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;
using namespace corvane::classless;
using namespace corvane::ip;

namespace {

SubnetSplit splitOf(const QString &prefix, int newLength)
{
    const PrefixReading reading = readPrefix(prefix);
    Q_ASSERT(reading.ok());
    return SubnetSplit(reading.prefix, newLength);
}

} // namespace

class ClasslessUiLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void totals_data();
    void totals();
    void rowsAsCopied_data();
    void rowsAsCopied();
    void csvHoldsEverySubnet();
    void csvRefusesWhatCannotBeWritten();
    void listingIsCutWithANote();
};

// The usable hosts of all subnets: each IPv4 subnet larger than /31 loses two addresses.
void ClasslessUiLogicTest::totals_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("newLength");
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<QString>("usable");
    QTest::newRow("/8 into /30") << "10.0.0.0/8" << 30 << "16777216"
                                 << "8388608";
    QTest::newRow("/24 into /26") << "192.168.0.0/24" << 26 << "256"
                                  << "248";
    QTest::newRow("/24 unsplit") << "192.168.0.0/24" << 24 << "256"
                                 << "254";
    QTest::newRow("/31 links lose nothing") << "192.168.0.0/24" << 31 << "256"
                                            << "256";
    QTest::newRow("/32 hosts") << "192.168.0.0/30" << 32 << "4"
                               << "4";
    QTest::newRow("IPv6 counts every address")
            << "2001:db8::/32" << 64 << "79228162514264337593543950336"
            << "79228162514264337593543950336";
    QTest::newRow("all of IPv6") << "::/0" << 1 << "340282366920938463463374607431768211456"
                                 << "340282366920938463463374607431768211456";
    QTest::newRow("all of IPv4 into /30") << "0.0.0.0/0" << 30 << "4294967296"
                                          << "2147483648";
}

void ClasslessUiLogicTest::totals()
{
    QFETCH(QString, prefix);
    QFETCH(int, newLength);
    QFETCH(QString, addresses);
    QFETCH(QString, usable);
    const SplitTotals totals = totalsOf(splitOf(prefix, newLength));
    QCOMPARE(totals.addresses.toText(), addresses);
    QCOMPARE(totals.usableHosts.toText(), usable);
}

void ClasslessUiLogicTest::rowsAsCopied_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("newLength");
    QTest::addColumn<QString>("index"); // decimal
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("first") << "10.0.0.0/8" << 30 << "0"
                           << QStringList{"1", "10.0.0.0/30", "10.0.0.1", "10.0.0.2", "10.0.0.3"}
                           << "10.0.0.0/30\t10.0.0.1\t10.0.0.2\t10.0.0.3";
    QTest::newRow("last") << "10.0.0.0/8" << 30 << "4194303"
                          << QStringList{"4194304", "10.255.255.252/30", "10.255.255.253",
                                     "10.255.255.254", "10.255.255.255"}
                          << "10.255.255.252/30\t10.255.255.253\t10.255.255.254\t10.255.255.255";
    QTest::newRow("/31 has no broadcast")
            << "192.0.2.0/24" << 31 << "1"
            << QStringList{"2", "192.0.2.2/31", "192.0.2.2", "192.0.2.3", ""}
            << "192.0.2.2/31\t192.0.2.2\t192.0.2.3\t";
    QTest::newRow("IPv6 has no broadcast column")
            << "2001:db8::/32" << 48 << "65535"
            << QStringList{"65536", "2001:db8:ffff::/48",
                       "2001:db8:ffff::", "2001:db8:ffff:ffff:ffff:ffff:ffff:ffff", ""}
            << "2001:db8:ffff::/48\t2001:db8:ffff::\t"
               "2001:db8:ffff:ffff:ffff:ffff:ffff:ffff";
    // The last of 2^128 subnets: its number does not fit in 128 bits.
    QTest::newRow("subnet 2^128")
            << "::/0" << 128 << "340282366920938463463374607431768211455"
            << QStringList{"340282366920938463463374607431768211456",
                       "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128",
                       "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff",
                       "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", ""}
            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128\t"
               "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff\tffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff";
}

void ClasslessUiLogicTest::rowsAsCopied()
{
    QFETCH(QString, prefix);
    QFETCH(int, newLength);
    QFETCH(QString, index);
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    const SubnetSplit split = splitOf(prefix, newLength);
    const std::optional<ExactCount> i = ExactCount::fromText(index);
    QVERIFY(i);
    QCOMPARE(splitFields(split, i->value()), fields);
    QCOMPARE(splitLine(split, i->value()), line);
}

void ClasslessUiLogicTest::csvHoldsEverySubnet()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("split.csv"));
    const SubnetSplit split = splitOf(QStringLiteral("192.0.2.0/24"), 31);
    const corvane::common::ResultsRows rows = splitRows(split);
    QVERIFY(!rows.refusal);
    QVERIFY(corvane::output::ResultsFile::writePieces(path, corvane::output::Csv::pieces(rows))
                    .written);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains('\r'));
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 1 + 128 + 1);
    QCOMPARE(lines.at(0), QByteArray("subnet,network,first_host,last_host,broadcast"));
    QCOMPARE(lines.at(1), QByteArray("1,192.0.2.0/31,192.0.2.0,192.0.2.1,"));
    QCOMPARE(lines.at(128), QByteArray("128,192.0.2.254/31,192.0.2.254,192.0.2.255,"));
}

// Too many subnets for a file: a reason and no rows; a folder that is not there: a reason, and no file.
void ClasslessUiLogicTest::csvRefusesWhatCannotBeWritten()
{
    QTemporaryDir dir;
    const corvane::common::ResultsRows tooMany =
            splitRows(splitOf(QStringLiteral("2001:db8::/32"), 64));
    QVERIFY(tooMany.refusal);
    QVERIFY2(tooMany.refusal->text.contains(QStringLiteral("4294967296 subnets")),
            qPrintable(tooMany.refusal->text));
    QCOMPARE(tooMany.count, 0);

    const QString nowhere = dir.filePath(QStringLiteral("missing/split.csv"));
    const corvane::output::ResultsFile::WriteResult written =
            corvane::output::ResultsFile::writePieces(nowhere,
                    corvane::output::Csv::pieces(
                            splitRows(splitOf(QStringLiteral("10.0.0.0/24"), 26))));
    QVERIFY(!written.written && !written.error.isEmpty());
    QVERIFY(!QFile::exists(nowhere));
}

// Save and Print list a split of any size: lined-up columns, cut after 65,536 subnets with a note.
void ClasslessUiLogicTest::listingIsCutWithANote()
{
    const QStringList small = splitLines(splitOf(QStringLiteral("10.0.0.0/29"), 30));
    QCOMPARE(small,
            (QStringList{
                    "10.0.0.0/29 split into /30: 2 subnets of 4 addresses, 2 usable hosts each",
                    "In all: 8 addresses, 4 usable hosts", "",
                    "Subnet  Network      First host  Last host  Broadcast",
                    "1       10.0.0.0/30  10.0.0.1    10.0.0.2   10.0.0.3",
                    "2       10.0.0.4/30  10.0.0.5    10.0.0.6   10.0.0.7"}));

    const QStringList cut = splitLines(splitOf(QStringLiteral("10.0.0.0/8"), 30));
    QCOMPARE(cut.size(), 3 + 1 + 65536 + 1);
    QVERIFY(cut.at(cut.size() - 2).startsWith(QStringLiteral("65536 ")));
    QCOMPARE(cut.last(),
            QStringLiteral("... and 4128768 more subnets (Export as CSV writes them all)"));
}

QTEST_GUILESS_MAIN(ClasslessUiLogicTest)
#include "tst_classlesslogic.moc"
