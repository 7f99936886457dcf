#include "output/resultslayout.h"
#include "subnetter/calculation.h"
#include "subnetter/subnetterlayout.h"
#include "subnetter/subnettertable.h"

#include <QtTest>

using namespace corvane::common;
using namespace corvane::subnetter;
using corvane::output::ResultsLayout::fileBytes;

Q_DECLARE_METATYPE(corvane::subnetter::SubnetterResults)

namespace {

// 192.168.1.0 asked for 6 subnets, with its range listed.
SubnetterResults sixSubnets()
{
    SubnetterResults r;
    r.octets = {
            QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("0")};
    r.subnetsWanted = QStringLiteral("6");
    r.mask = QStringLiteral("255.255.255.224");
    r.addressClass = QStringLiteral("C");
    r.subnets = QStringLiteral("6");
    r.totalHosts = QStringLiteral("180");
    r.hostsPerSubnet = QStringLiteral("30");
    r.hostsWasted = QStringLiteral("74");
    for (int k = 1; k <= 6; ++k)
        r.ranges.append(QStringLiteral(
                "Subnet %1 - Address Range => 192.168.1.%2 to 192.168.1.%3 - Broadcast Address "
                "is => 192.168.1.%4")
                                .arg(k)
                                .arg(32 * k + 1)
                                .arg(32 * k + 30)
                                .arg(32 * k + 31));
    return r;
}

const QByteArray sixSubnetsFile =
        "TCP/IP Corvane for Win95 V4.01\r\n"
        "\r\n"
        "\r\n"
        "TCP/IP Network Address: 192.168.1.0\r\n"
        "Number of Subnets Selected: 6\r\n"
        "\r\n"
        "Based on the above input, the program has calculated the best fit\r\n"
        "Subnet Mask as detailed below.\r\n"
        "\r\n"
        "Results of Subnet Calculation\r\n"
        "\r\n"
        "Subnet Mask Required: 255.255.255.224\r\n"
        "Class of Address: C\r\n"
        "Total Number of Hosts available: 180\r\n"
        "Total Number of Subnets available: 6\r\n"
        "Number of Hosts per Subnet: 30\r\n"
        "Number of Hosts Wasted: 74\r\n"
        "\r\n"
        "Subnet Range for calculated subnet mask is as follows:\r\n"
        "\r\n"
        "Subnet 1 - Address Range => 192.168.1.33 to 192.168.1.62 - Broadcast Address is => "
        "192.168.1.63\r\n"
        "Subnet 2 - Address Range => 192.168.1.65 to 192.168.1.94 - Broadcast Address is => "
        "192.168.1.95\r\n"
        "Subnet 3 - Address Range => 192.168.1.97 to 192.168.1.126 - Broadcast Address is => "
        "192.168.1.127\r\n"
        "Subnet 4 - Address Range => 192.168.1.129 to 192.168.1.158 - Broadcast Address is => "
        "192.168.1.159\r\n"
        "Subnet 5 - Address Range => 192.168.1.161 to 192.168.1.190 - Broadcast Address is => "
        "192.168.1.191\r\n"
        "Subnet 6 - Address Range => 192.168.1.193 to 192.168.1.222 - Broadcast Address is => "
        "192.168.1.223\r\n";

} // namespace

// The Subnetter's results as its file, its printout and its table lay them out.
class SubnetterResultsTest : public QObject
{
    Q_OBJECT
private slots:
    void subnetterFile_data();
    void subnetterFile();
    void subnetterPrintout();
    void subnetterRows_data();
    void subnetterRows();
    void subnetterResultsFromInputs();
    void tablesAsTheWindowsListThem_data();
    void tablesAsTheWindowsListThem();
};

void SubnetterResultsTest::subnetterFile_data()
{
    QTest::addColumn<SubnetterResults>("results");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("listed") << sixSubnets() << sixSubnetsFile;

    // The twenty lines without a listing, and the subnet count winning over the host count.
    SubnetterResults both = sixSubnets();
    both.ranges.clear();
    both.hostsWanted = QStringLiteral("30");
    const QByteArray unlisted = sixSubnetsFile.left(sixSubnetsFile.indexOf("Subnet 1 "));
    QTest::newRow("not listed, both counts") << both << unlisted;

    SubnetterResults hosts = both;
    hosts.subnetsWanted.clear();
    QByteArray hostsFile = unlisted;
    hostsFile.replace("Number of Subnets Selected: 6", "Number of Hosts Selected: 30");
    QTest::newRow("hosts asked") << hosts << hostsFile;

    // Texts go out as the controls show them: a leading zero, "None".
    SubnetterResults typed = hosts;
    typed.octets = {
            QStringLiteral("010"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    typed.hostsWasted = QStringLiteral("None");
    QByteArray typedFile = hostsFile;
    typedFile.replace("192.168.1.0", "010.0.0.0").replace("Wasted: 74", "Wasted: None");
    QTest::newRow("as typed") << typed << typedFile;
}

void SubnetterResultsTest::subnetterFile()
{
    QFETCH(SubnetterResults, results);
    QFETCH(QByteArray, expected);
    const QStringList lines = SubnetterLayout::fileLines(results);
    QCOMPARE(fileBytes(lines), expected);
    QCOMPARE(lines.size(), 20 + results.ranges.size());
}

void SubnetterResultsTest::subnetterPrintout()
{
    SubnetterResults r = sixSubnets();
    r.hostsWanted = QStringLiteral("30"); // both filled: the subnets are reported
    r.ranges = r.ranges.mid(0, 2);
    const QList<PrintLine> expected{
            {QStringLiteral("TCP/IP Corvane for Win95 V4.01"), 12, true, false},
            {QString(), 12, true, false},
            {QString(), 12, true, false},
            {QStringLiteral("TCP/IP Network Address: 192.168.1.0"), 10, false, false},
            {QStringLiteral("Number of Subnets Selected: 6"), 10, false, false},
            {QString(), 10, false, false},
            {QStringLiteral("Results of Subnet Calculation"), 10, false, true},
            {QString(), 10, false, false},
            {QStringLiteral("Subnet Mask Required: 255.255.255.224"), 10, false, false},
            {QStringLiteral("Class of Address: C"), 10, false, false},
            {QStringLiteral("Total # Hosts available: 180"), 10, false, false},
            {QStringLiteral("Total Number of Subnets available: 6"), 10, false, false},
            {QStringLiteral("# Hosts per Subnet: 30"), 10, false, false},
            {QStringLiteral("# Hosts Wasted: 74"), 10, false, false},
            {QString(), 10, false, false},
            {QStringLiteral("Subnet Range for calculated subnet mask is as follows:"), 10, false,
                    true},
            {QString(), 10, false, false},
            {r.ranges.at(0), 8, false, false},
            {r.ranges.at(1), 8, false, false},
    };
    QCOMPARE(SubnetterLayout::printLines(r), expected);

    r.subnetsWanted.clear();
    QCOMPARE(SubnetterLayout::printLines(r).at(4).text,
            QStringLiteral("Number of Hosts Selected: 30"));
    r.ranges.clear();
    QCOMPARE(SubnetterLayout::printLines(r).size(), 17);
}

// One row per subnet line of a listing, with the network below the first host; none for the lines
// around a listing cut short, and no subnet number for a network without subnets.
void SubnetterResultsTest::subnetterRows_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("last");

    QTest::newRow("C") << "192.168.1.0"
                       << "6" << 6
                       << QStringList{"1", "192.168.1.32", "192.168.1.33", "192.168.1.62",
                                  "192.168.1.63", "255.255.255.224"}
                       << QStringList{"6", "192.168.1.192", "192.168.1.193", "192.168.1.222",
                                  "192.168.1.223", "255.255.255.224"};
    QTest::newRow("not subnetted") << "172.16.0.0"
                                   << "0" << 1
                                   << QStringList{"", "172.16.0.0", "172.16.0.1", "172.16.255.254",
                                              "172.16.255.255", "255.255.0.0"}
                                   << QStringList{"", "172.16.0.0", "172.16.0.1", "172.16.255.254",
                                              "172.16.255.255", "255.255.0.0"};
    QTest::newRow("cut short") << "010.0.0.0"
                               << "131070" << 1528
                               << QStringList{"1", "010.0.0.128", "010.0.0.129", "010.0.0.254",
                                          "010.0.0.255", "255.255.255.128"}
                               << QStringList{"1528", "010.2.255.0", "010.2.255.1", "010.2.255.126",
                                          "010.2.255.127", "255.255.255.128"};
}

void SubnetterResultsTest::subnetterRows()
{
    QFETCH(QString, address);
    QFETCH(QString, subnets);
    QFETCH(int, rows);
    QFETCH(QStringList, first);
    QFETCH(QStringList, last);
    const QStringList octets = address.split(u'.');
    const Calculation calculation = calculateMask(octets, subnets, QString());
    QVERIFY(calculation.ok());
    const RangeListing listing(*calculation.selection.plan, octets);
    QList<QStringList> table;
    listing.forEachLine([&](const ListingLine &line) {
        if (const std::optional<QStringList> row =
                        SubnetterTable::row(listing, line, calculation.selection.plan->maskText))
            table << *row;
    });
    QCOMPARE(SubnetterTable::columns(),
            QStringLiteral("subnet,network,first_host,last_host,broadcast,mask").split(u','));
    QCOMPARE(table.size(), rows);
    QCOMPARE(table.first(), first);
    QCOMPARE(table.last(), last);
}

// The Subnetter's results worked out from its inputs, as Save As lays them out.
void SubnetterResultsTest::subnetterResultsFromInputs()
{
    const QStringList octets{
            QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("0")};
    const Calculation calculation = calculateMask(octets, QStringLiteral("6"), {});
    QVERIFY(calculation.ok());
    SubnetterResults results =
            SubnetterTable::results(octets, QStringLiteral("6"), {}, *calculation.selection.plan);
    results.ranges = addressRangeListing(*calculation.selection.plan, octets);
    QCOMPARE(SubnetterLayout::fileLines(results), SubnetterLayout::fileLines(sixSubnets()));
}

// The Subnetter's table holds the subnets its window lists: all of a short listing, the start of
// one cut short. The table of a plan is made afresh each time, the same each time.
void SubnetterResultsTest::tablesAsTheWindowsListThem_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<int>("rows");
    QTest::newRow("whole") << "192.168.1.0"
                           << "6" << 6;
    QTest::newRow("cut short") << "10.0.0.0"
                               << "131070" << 1528;
}

void SubnetterResultsTest::tablesAsTheWindowsListThem()
{
    QFETCH(QString, address);
    QFETCH(QString, subnets);
    QFETCH(int, rows);
    const QStringList octets = address.split(u'.');
    const Calculation calculation = calculateMask(octets, subnets, QString());
    QVERIFY(calculation.ok());
    const SubnetPlan &plan = *calculation.selection.plan;
    const ResultsTable table = SubnetterTable::table(plan, octets);
    QCOMPARE(table.columns, SubnetterTable::columns());
    QCOMPARE(table.rows.size(), rows);
    // Row k is the k-th subnet line of the window's listing.
    QStringList listed = addressRangeListing(plan, octets).filter(QStringLiteral("Address Range"));
    QCOMPARE(listed.size(), rows);
    for (int k : {0, rows / 2, rows - 1}) {
        const QStringList &row = table.rows[k];
        QVERIFY2(listed[k].contains(QStringLiteral("=> %1 ").arg(row[2]))
                        && listed[k].endsWith(u' ' + row[4]),
                qPrintable(listed[k] + QStringLiteral(" | ") + row.join(u',')));
    }
    QCOMPARE(SubnetterTable::table(plan, octets), table);
}

QTEST_GUILESS_MAIN(SubnetterResultsTest)
#include "tst_subnetterresults.moc"
