#include "output/resultslayout.h"
#include "vlsm/vlsmlayout.h"
#include "vlsm/vlsmtable.h"
#include "vlsm/wizardrules.h"

#include <QtTest>

using namespace corvane::common;
using namespace corvane::vlsm;
using corvane::output::ResultsLayout::fileBytes;

namespace {

// One class C segment of 62 hosts, as the VLSM Assistant lists it.
const QStringList vlsmOneSegment{
        QString(),
        QStringLiteral("Number of segments chosen is 1"),
        QString(),
        QStringLiteral("Segment 1 has 62 hosts"),
        QString(),
        QStringLiteral("Subnet 1 lower address is 192.168.1.129"),
        QStringLiteral("Subnet 1 upper address is 192.168.1.190"),
        QStringLiteral("Subnet mask for segment 1 is 255.255.255.192"),
        QString(),
};

const QByteArray vlsmOneSegmentFile =
        "TCP/IP Corvane for Win95 V4.01\r\n"
        "\r\n"
        "Results of Class C VLSM Assistant\r\n"
        "\r\n"
        "Suggested VLSM for the following subnets entered are:\r\n"
        "\r\n"
        "\r\n"
        "\r\n"
        "Number of segments chosen is 1\r\n"
        "\r\n"
        "Segment 1 has 62 hosts\r\n"
        "\r\n"
        "Subnet 1 lower address is 192.168.1.129\r\n"
        "Subnet 1 upper address is 192.168.1.190\r\n"
        "Subnet mask for segment 1 is 255.255.255.192\r\n"
        "\r\n"
        "\r\n"
        "N.B. The VLSM details calculated are suggested figures only\r\n"
        "\r\n"
        "\r\n";

} // namespace

// The VLSM Assistant's results as its file, its printout and its table lay them out.
class VlsmResultsTest : public QObject
{
    Q_OBJECT
private slots:
    void vlsmFile_data();
    void vlsmFile();
    void vlsmPrintout_data();
    void vlsmPrintout();
    void vlsmRows();
};

void VlsmResultsTest::vlsmFile_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("one segment") << vlsmOneSegment << vlsmOneSegmentFile;
    QTest::newRow("one line")
            << QStringList{QStringLiteral("x")}
            << QByteArray(
                       "TCP/IP Corvane for Win95 V4.01\r\n\r\nResults of Class C VLSM "
                       "Assistant\r\n\r\n"
                       "Suggested VLSM for the following subnets entered are:\r\n\r\n\r\nx\r\n\r\n"
                       "N.B. The VLSM details calculated are suggested figures only\r\n\r\n\r\n");
}

void VlsmResultsTest::vlsmFile()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, expected);
    const QStringList lines = VlsmLayout::fileLines(entries);
    QCOMPARE(fileBytes(lines), expected);
    QCOMPARE(lines.size(), entries.size() + 11);
}

void VlsmResultsTest::vlsmPrintout_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("one segment") << vlsmOneSegment;
    QTest::newRow("one line") << QStringList{QStringLiteral("x")};
}

void VlsmResultsTest::vlsmPrintout()
{
    QFETCH(QStringList, entries);
    const QList<PrintLine> lines = VlsmLayout::printLines(entries);
    QCOMPARE(lines.size(), entries.size() + 5);
    const QList<PrintLine> head{
            {QStringLiteral("TCP/IP Corvane for Win95 V4.01"), 12, true, false},
            {QString(), 12, false, false},
            {QString(), 12, false, false},
            {QStringLiteral("Results of Class C VLSM Assistant are:"), 10, false, true},
            {QString(), 10, false, false},
    };
    QCOMPARE(lines.mid(0, 5), head);
    for (qsizetype i = 0; i < entries.size(); ++i)
        QCOMPARE(lines.at(5 + i), (PrintLine{entries.at(i), 10, false, false}));
}

// The VLSM Assistant's rows in the order the segments were entered, whatever order they were placed in.
void VlsmResultsTest::vlsmRows()
{
    const QStringList octets{QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("001")};
    const VlsmWizard::Pass pass =
            VlsmWizard::runPass(octets, QStringLiteral("4"), {"20", "62", "62", "62"});
    QVERIFY(pass.ok());
    QCOMPARE(VlsmTable::columns(),
            QStringLiteral("segment,hosts_wanted,hosts_usable,network,prefix,mask,first_host,last_"
                           "host,broadcast,status")
                    .split(u','));
    const QList<QStringList> rows = VlsmTable::rows(octets, pass.allocation);
    QCOMPARE(rows.size(), 4);
    // Placed last, in the first block of 32 left free outward from the middle.
    QCOMPARE(rows[0],
            (QStringList{"1", "20", "30", "192.168.001.192", "27", "255.255.255.224",
                    "192.168.001.193", "192.168.001.222", "192.168.001.223", "allocated"}));
    QCOMPARE(rows[1],
            (QStringList{"2", "62", "62", "192.168.001.128", "26", "255.255.255.192",
                    "192.168.001.129", "192.168.001.190", "192.168.001.191", "allocated"}));
    QCOMPARE(rows[2][3], QStringLiteral("192.168.001.64"));
    QCOMPARE(rows[3], (QStringList{"4", "62", "", "", "", "", "", "", "", "no room"}));
}

QTEST_GUILESS_MAIN(VlsmResultsTest)
#include "tst_vlsmresults.moc"
