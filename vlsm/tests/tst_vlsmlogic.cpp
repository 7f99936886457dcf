#include "common/keycodes.h"
#include "vlsm/vlsmallocation.h"
#include "vlsm/wizardrules.h"

#include <QtTest>

using namespace corvane::common;
using namespace corvane::vlsm;

using namespace VlsmWizard;

namespace {

QStringList repeated(const QString &text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << text;
    return list;
}

// The lines of a run on 192.168.1.0: the echo lines, then one entry of the placement for each
// segment in placement order, "s@start/size" for a placed segment or "s" for a failed one.
QStringList expectedLines(const QStringList &hosts, const QStringList &placement)
{
    QStringList lines;
    for (int i = 0; i < hosts.size(); ++i)
        lines << QStringLiteral("Segment %1 has %2 hosts").arg(i + 1).arg(hosts[i]);
    lines << QString();
    static const QRegularExpression entry(QStringLiteral("^(\\d+)(?:@(\\d+)/(\\d+))?$"));
    for (const QString &place : placement) {
        const QRegularExpressionMatch m = entry.match(place);
        Q_ASSERT(m.hasMatch());
        const QString s = m.captured(1);
        if (m.captured(2).isEmpty()) {
            lines << QStringLiteral("Cannot assign a subnet mask to subnet ") + s << QString();
            continue;
        }
        const int start = m.captured(2).toInt();
        const int size = m.captured(3).toInt();
        lines << QStringLiteral("Subnet %1 lower address is 192.168.1.%2").arg(s).arg(start + 1)
              << QStringLiteral("Subnet %1 upper address is 192.168.1.%2")
                         .arg(s)
                         .arg(start + size - 2)
              << QStringLiteral("Subnet mask for segment %1 is 255.255.255.%2")
                         .arg(s)
                         .arg(256 - size)
              << QString();
    }
    return lines;
}

const QStringList network{QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")};

// The blocks a run's lines give out on 192.168.1.0, as first and last address (subnet number
// and broadcast address).
QList<QPair<int, int>> blocksOf(const QStringList &lines)
{
    static const QRegularExpression lower(
            QStringLiteral("^Subnet \\d+ lower address is 192\\.168\\.1\\.(\\d+)$"));
    static const QRegularExpression upper(
            QStringLiteral("^Subnet \\d+ upper address is 192\\.168\\.1\\.(\\d+)$"));
    QList<QPair<int, int>> blocks;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QRegularExpressionMatch low = lower.match(lines[i]);
        const QRegularExpressionMatch high = upper.match(lines[i + 1]);
        if (low.hasMatch() && high.hasMatch())
            blocks.append({low.captured(1).toInt() - 1, high.captured(1).toInt() + 1});
    }
    return blocks;
}

} // namespace

class VlsmLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void placement_data();
    void placement();
    void octetsAsTyped();
    void laterRunAvoidsEarlierBlocks();
    void blocksNeverOverlap();
    void rejection_data();
    void rejection();
    void blockRow_data();
    void blockRow();
    void addressCheck_data();
    void addressCheck();
    void segmentCount_data();
    void segmentCount();
    void wizardPass_data();
    void wizardPass();
};

void VlsmLogicTest::workedExample()
{
    VlsmAllocation allocation;
    const auto result = allocation.run(
            network, {QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("20")});
    QVERIFY(!result.rejected);
    const QStringList expected{
            QStringLiteral("Segment 1 has 50 hosts"),
            QStringLiteral("Segment 2 has 20 hosts"),
            QStringLiteral("Segment 3 has 20 hosts"),
            QString(),
            QStringLiteral("Subnet 1 lower address is 192.168.1.129"),
            QStringLiteral("Subnet 1 upper address is 192.168.1.190"),
            QStringLiteral("Subnet mask for segment 1 is 255.255.255.192"),
            QString(),
            QStringLiteral("Subnet 2 lower address is 192.168.1.97"),
            QStringLiteral("Subnet 2 upper address is 192.168.1.126"),
            QStringLiteral("Subnet mask for segment 2 is 255.255.255.224"),
            QString(),
            QStringLiteral("Subnet 3 lower address is 192.168.1.65"),
            QStringLiteral("Subnet 3 upper address is 192.168.1.94"),
            QStringLiteral("Subnet mask for segment 3 is 255.255.255.224"),
            QString(),
    };
    QCOMPARE(result.lines, expected);

    // The map holds exactly the three blocks, 64 to 191, until it is freed.
    for (int a = 0; a < 256; ++a)
        QCOMPARE(allocation.isTaken(a), a >= 64 && a <= 191);
    allocation.freeAll();
    for (int a = 0; a < 256; ++a)
        QVERIFY(!allocation.isTaken(a));
}

void VlsmLogicTest::placement_data()
{
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<QStringList>("placement");

    const auto hosts = [](std::initializer_list<const char *> list) {
        QStringList texts;
        for (const char *t : list)
            texts << QString::fromLatin1(t);
        return texts;
    };

    QTest::newRow("one of 62") << hosts({"62"}) << QStringList{"1@128/64"};
    QTest::newRow("one of 1") << hosts({"1"}) << QStringList{"1@128/4"};
    QTest::newRow("three of 62: the third fails")
            << hosts({"62", "62", "62"}) << QStringList{"1@128/64", "2@64/64", "3"};
    QTest::newRow("a small segment still placed after a failure")
            << hosts({"62", "62", "62", "2"}) << QStringList{"1@128/64", "2@64/64", "3", "4@192/4"};
    QTest::newRow("seven of 30") << repeated(QStringLiteral("30"), 7)
                                 << QStringList{"1@128/32", "2@96/32", "3@160/32", "4@64/32",
                                            "5@192/32", "6@32/32", "7"};
    {
        QStringList placement;
        const int starts[] = {128, 112, 144, 96, 160, 80, 176, 64, 192, 48, 208, 32, 224, 16};
        for (int i = 0; i < 14; ++i)
            placement << QStringLiteral("%1@%2/16").arg(i + 1).arg(starts[i]);
        placement << QStringLiteral("15");
        QTest::newRow("fifteen of 14") << repeated(QStringLiteral("14"), 15) << placement;
    }
    {
        // 128, then alternately below and above: 124, 132, 120, 136, ..., 72 for the thirtieth.
        QStringList placement;
        for (int i = 0; i < 30; ++i) {
            const int step = (i + 1) / 2;
            const int start = i % 2 ? 128 - 4 * step : 128 + 4 * step;
            placement << QStringLiteral("%1@%2/4").arg(i + 1).arg(start);
        }
        QCOMPARE(placement.last(), QStringLiteral("30@68/4"));
        QTest::newRow("thirty of 2") << repeated(QStringLiteral("2"), 30) << placement;
    }
    QTest::newRow("placement order, not segment order")
            << hosts({"10", "40"}) << QStringList{"2@128/64", "1@112/16"};
    QTest::newRow("equal values keep segment order") << hosts(
            {"5", "20", "5", "20"}) << QStringList{"2@128/32", "4@96/32", "1@160/8", "3@88/8"};
    QTest::newRow("upper side once the lower side is full") << hosts(
            {"62", "30", "30", "30"}) << QStringList{"1@128/64", "2@96/32", "3@64/32", "4@192/32"};
    QTest::newRow("text after the number, fraction, leading zero")
            << hosts({"5x", "05", "2.5"}) << QStringList{"1@128/8", "2@120/8", "3@136/8"};
    QTest::newRow("fractional host values choose the row by value")
            << hosts({"1.5", "6.5"}) << QStringList{"2@128/16", "1@124/4"};
}

void VlsmLogicTest::placement()
{
    QFETCH(QStringList, hosts);
    QFETCH(QStringList, placement);
    VlsmAllocation allocation;
    const auto result = allocation.run(network, hosts);
    QVERIFY(!result.rejected);
    QCOMPARE(result.lines, expectedLines(hosts, placement));
}

void VlsmLogicTest::octetsAsTyped()
{
    VlsmAllocation allocation;
    const auto result =
            allocation.run({QStringLiteral("192"), QStringLiteral("010"), QStringLiteral("001")},
                    {QStringLiteral("62"), QStringLiteral("1")});
    QCOMPARE(result.lines.mid(3),
            (QStringList{QStringLiteral("Subnet 1 lower address is 192.010.001.129"),
                    QStringLiteral("Subnet 1 upper address is 192.010.001.190"),
                    QStringLiteral("Subnet mask for segment 1 is 255.255.255.192"), QString(),
                    QStringLiteral("Subnet 2 lower address is 192.010.001.125"),
                    QStringLiteral("Subnet 2 upper address is 192.010.001.126"),
                    QStringLiteral("Subnet mask for segment 2 is 255.255.255.252"), QString()}));
}

// A second run without freeing: the 30-host block would lie over both blocks of the first run
// (128 to 143 and 124 to 127) at 128 and at 96, so it goes to 160.
void VlsmLogicTest::laterRunAvoidsEarlierBlocks()
{
    VlsmAllocation allocation;
    const QStringList first{QStringLiteral("1.5"), QStringLiteral("6.5")};
    QCOMPARE(allocation.run(network, first).lines,
            expectedLines(first, {QStringLiteral("2@128/16"), QStringLiteral("1@124/4")}));
    const QStringList second{QStringLiteral("30")};
    QCOMPARE(allocation.run(network, second).lines,
            expectedLines(second, {QStringLiteral("1@160/32")}));
    for (int a = 0; a < 256; ++a)
        QCOMPARE(allocation.isTaken(a), (a >= 124 && a <= 143) || (a >= 160 && a <= 191));
}

// Random runs, several on one allocation without freeing: no address is ever given out twice,
// and neither subnet zero nor the all-ones subnet of any size.
void VlsmLogicTest::blocksNeverOverlap()
{
    QRandomGenerator random(13);
    for (int trial = 0; trial < 300; ++trial) {
        VlsmAllocation allocation;
        std::array<int, 256> owner{}; // the run that holds an address, 0 for none
        const int runs = random.bounded(1, 5);
        for (int run = 1; run <= runs; ++run) {
            QStringList hosts;
            const int segments = random.bounded(1, 7);
            for (int s = 0; s < segments; ++s) {
                // Whole counts of 1 to 62, and now and then a half.
                const int whole = random.bounded(1, 63);
                const bool half = whole < 62 && random.bounded(4) == 0;
                hosts << (half ? QStringLiteral("%1.5").arg(whole) : QString::number(whole));
            }
            const VlsmAllocation::Result result = allocation.run(network, hosts);
            QVERIFY(!result.rejected);
            for (const auto &[start, end] : blocksOf(result.lines)) {
                const int size = end - start + 1;
                QVERIFY2(start > 0 && end < 255 && start % size == 0,
                        qPrintable(QStringLiteral("%1 to %2 in %3")
                                           .arg(start)
                                           .arg(end)
                                           .arg(hosts.join(u' '))));
                for (int a = start; a <= end; ++a) {
                    QVERIFY2(owner[a] == 0,
                            qPrintable(QStringLiteral(
                                    "address %1 given out twice (run %2 of trial %3)")
                                               .arg(a)
                                               .arg(run)
                                               .arg(trial)));
                    owner[a] = run;
                    QVERIFY(allocation.isTaken(a));
                }
            }
        }
    }
}

void VlsmLogicTest::rejection_data()
{
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("segmentToEmpty");

    const auto range = [](const char *value) {
        return QStringLiteral("Class C segment cant handle %1\r\nhosts in a subnet\r\nPlease enter "
                              "a number between 1 and 62")
                .arg(QString::fromLatin1(value));
    };
    const QString empty = QStringLiteral("Please enter data in all fields");

    QTest::newRow("63") << QStringList{"63"} << range("63") << 1;
    QTest::newRow("0") << QStringList{"0"} << range("0") << 1;
    QTest::newRow("not a number reads as 0") << QStringList{"10", "ab"} << range("0") << 2;
    QTest::newRow("below one") << QStringList{".5"} << range("0.5") << 1;
    QTest::newRow("negative") << QStringList{"-4"} << range("-4") << 1;
    QTest::newRow("empty box") << QStringList{"10", ""} << empty << 0;
    QTest::newRow("empty before out of range") << QStringList{"", "99"} << empty << 0;
    QTest::newRow("out of range before empty") << QStringList{"10", "99", ""} << range("99") << 2;
}

void VlsmLogicTest::rejection()
{
    QFETCH(QStringList, hosts);
    QFETCH(QString, message);
    QFETCH(int, segmentToEmpty);
    VlsmAllocation allocation;
    // A rejection changes nothing, also not blocks taken before.
    allocation.run(network, {QStringLiteral("1")});
    const auto result = allocation.run(network, hosts);
    QVERIFY(result.rejected);
    QCOMPARE(result.message, message);
    QCOMPARE(result.segmentToEmpty, segmentToEmpty);
    QVERIFY(result.lines.isEmpty());
    for (int a = 0; a < 256; ++a)
        QCOMPARE(allocation.isTaken(a), a >= 128 && a <= 131);
}

void VlsmLogicTest::blockRow_data()
{
    QTest::addColumn<double>("hosts");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("maskOctet");

    const int rows[][4] = {
            {1, 2, 4, 252}, {3, 6, 8, 248}, {7, 14, 16, 240}, {15, 30, 32, 224}, {31, 62, 64, 192}};
    for (const auto &row : rows) {
        QTest::addRow("%d", row[0]) << double(row[0]) << row[2] << row[3];
        QTest::addRow("%d", row[1]) << double(row[1]) << row[2] << row[3];
    }
    QTest::newRow("2.5") << 2.5 << 8 << 248;
}

void VlsmLogicTest::blockRow()
{
    QFETCH(double, hosts);
    QFETCH(int, size);
    QFETCH(int, maskOctet);
    const auto row = VlsmAllocation::blockRowFor(hosts);
    QCOMPARE(row.size, size);
    QCOMPARE(row.maskOctet, maskOctet);
}

void VlsmLogicTest::addressCheck_data()
{
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focusField");

    const QString notC = QStringLiteral("Please enter a class C address");
    const QString range = QStringLiteral("Entered number must be between 0 and 255");
    const int nothing = AddressCheck::NothingHappens, refused = AddressCheck::Refused,
              accepted = AddressCheck::Accepted;

    QTest::newRow("lowest C") << QStringList{"192", "168", "1"} << accepted << QString() << -1;
    QTest::newRow("highest C, edges")
            << QStringList{"223", "255", "0"} << accepted << QString() << -1;
    QTest::newRow("leading zeros")
            << QStringList{"192", "010", "001"} << accepted << QString() << -1;
    QTest::newRow("191") << QStringList{"191", "168", "1"} << refused << notC << 0;
    QTest::newRow("224") << QStringList{"224", "168", "1"} << refused << notC << 0;
    QTest::newRow("second 256") << QStringList{"192", "256", "1"} << refused << range << 1;
    QTest::newRow("third 256") << QStringList{"192", "168", "256"} << refused << range << 2;
    QTest::newRow("both 256: second first")
            << QStringList{"192", "256", "999"} << refused << range << 1;
    QTest::newRow("an empty field wins over a wrong class")
            << QStringList{"10", "", "1"} << nothing << QString() << -1;
    QTest::newRow("third empty") << QStringList{"192", "168", ""} << nothing << QString() << -1;
    QTest::newRow("pasted text in first") << QStringList{"1x2", "168", "1"} << refused << notC << 0;
    QTest::newRow("pasted text in third")
            << QStringList{"192", "168", "-1"} << refused << range << 2;
}

void VlsmLogicTest::addressCheck()
{
    QFETCH(QStringList, octets);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    QFETCH(int, focusField);
    const AddressCheck check = checkAddress(octets);
    QCOMPARE(int(check.outcome), outcome);
    QCOMPARE(check.message, message);
    if (outcome == AddressCheck::Refused)
        QCOMPARE(check.focusField, focusField);
}

void VlsmLogicTest::segmentCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("emptyText");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("countLine");

    const QString choose = QStringLiteral("Please choose a value");
    const QString range = QStringLiteral("Number of subnets mudt be 1 to 30 - Try again");
    QTest::newRow("1") << "1" << true << QString() << false << 1
                       << "Number of segments chosen is 1";
    QTest::newRow("30") << "30" << true << QString() << false << 30
                        << "Number of segments chosen is 30";
    QTest::newRow("2.5") << "2.5" << true << QString() << false << 2
                         << "Number of segments chosen is 2.5";
    QTest::newRow("leading blanks, text after")
            << " 7 segs" << true << QString() << false << 7 << "Number of segments chosen is 7";
    QTest::newRow("empty") << "" << false << choose << false << 0 << QString();
    QTest::newRow("0") << "0" << false << range << true << 0 << QString();
    QTest::newRow("31") << "31" << false << range << true << 0 << QString();
    QTest::newRow("30.5") << "30.5" << false << range << true << 0 << QString();
    QTest::newRow("not a number") << "x" << false << range << true << 0 << QString();
    QTest::newRow("a blank") << " " << false << range << true << 0 << QString();
    // Long pasted fractions: the digits far behind the point count for next to nothing.
    QTest::newRow("0. and 323 zeros, then 7") << QStringLiteral("0.") + QString(323, u'0') + u'7'
                                              << false << range << true << 0 << QString();
    QTest::newRow("1. and 325 zeros")
            << QStringLiteral("1.") + QString(325, u'0') << true << QString() << false << 1
            << "Number of segments chosen is 1";
}

void VlsmLogicTest::segmentCount()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(bool, emptyText);
    QFETCH(int, boxes);
    QFETCH(QString, countLine);
    const SegmentCountCheck check = checkSegmentCount(text);
    QCOMPARE(check.accepted, accepted);
    QCOMPARE(check.message, message);
    QCOMPARE(check.emptyText, emptyText);
    if (accepted) {
        QCOMPARE(check.boxes, boxes);
        QCOMPARE(segmentCountLines(check.count), (QStringList{QString(), countLine, QString()}));
    }
}

// One pass of the wizard's three answers: the first answer refused gives its message, and a pass
// that is taken fills the results list as the window does.
void VlsmLogicTest::wizardPass_data()
{
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("firstLines");

    const QStringList c{"192", "168", "1"};
    QTest::newRow("not class C") << QStringList{"191", "168", "1"} << "2" << QStringList{"70", "5"}
                                 << "Please enter a class C address" << QStringList();
    QTest::newRow("empty octet") << QStringList{"192", "", "1"} << "1" << QStringList{"5"}
                                 << "Please enter a class C address" << QStringList();
    QTest::newRow("octet 256") << QStringList{"192", "168", "256"} << "1" << QStringList{"5"}
                               << "Entered number must be between 0 and 255" << QStringList();
    QTest::newRow("31 segments") << c << "31" << QStringList(31, "2")
                                 << "Number of subnets mudt be 1 to 30 - Try again"
                                 << QStringList();
    QTest::newRow("no count") << c << "" << QStringList{"5"} << "Please choose a value"
                              << QStringList();
    QTest::newRow("63 hosts") << c << "1" << QStringList{"63"}
                              << "Class C segment cant handle 63\r\nhosts in a subnet\r\nPlease "
                                 "enter a number between 1 and 62"
                              << QStringList();
    QTest::newRow("a box left empty")
            << c << "2" << QStringList{"5"} << "Please enter data in all fields" << QStringList();
    QTest::newRow("two and a half")
            << c << "2.5" << QStringList{"5", "6", "7"} << QString()
            << QStringList{"", "Number of segments chosen is 2.5", "", "Segment 1 has 5 hosts",
                       "Segment 2 has 6 hosts", "", "Subnet 2 lower address is 192.168.1.129"};
}

void VlsmLogicTest::wizardPass()
{
    QFETCH(QStringList, octets);
    QFETCH(QString, count);
    QFETCH(QStringList, hosts);
    QFETCH(QString, refusal);
    QFETCH(QStringList, firstLines);
    const VlsmWizard::Pass pass = VlsmWizard::runPass(octets, count, hosts);
    QCOMPARE(pass.refusal, refusal);
    QCOMPARE(pass.ok(), refusal.isEmpty());
    QCOMPARE(pass.lines.mid(0, firstLines.size()), firstLines);
    if (pass.ok()) {
        QCOMPARE(pass.allocation.placements.size(), 2);
        QVERIFY(pass.allocation.allPlaced());
    }
}

QTEST_GUILESS_MAIN(VlsmLogicTest)
#include "tst_vlsmlogic.moc"
