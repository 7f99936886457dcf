#include "output/csv.h"
#include "output/resultsfile.h"
#include "output/resultslayout.h"
#include "output/resulttables.h"
#include "subnetter/calculation.h"
#include "vlsm/wizardrules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane::common;
using namespace corvane::output;

using namespace ResultsLayout;

Q_DECLARE_METATYPE(corvane::output::ResultsLayout::SubnetterResults)
Q_DECLARE_METATYPE(corvane::output::ResultsLayout::PrintLine)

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

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class OutputLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void subnetterFile_data();
    void subnetterFile();
    void vlsmFile_data();
    void vlsmFile();
    void latin1AndCrLf();
    void subnetterPrintout();
    void vlsmPrintout_data();
    void vlsmPrintout();
    void paginate_data();
    void paginate();
    void unsupportedWindows_data();
    void unsupportedWindows();
    void saveWritesAndReplaces();
    void saveNothingLeavesFileAlone();
    void saveRetriesOnceFromTheStart();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
    void csvFields_data();
    void csvFields();
    void subnetterRows_data();
    void subnetterRows();
    void vlsmRows();
    void subnetterResultsFromInputs();
    void tablesAsTheWindowsListThem_data();
    void tablesAsTheWindowsListThem();
    void csvDocument();
    void csvPieces_data();
    void csvPieces();
    void pageFrame();
    void paperByLocale_data();
    void paperByLocale();
};

void OutputLogicTest::subnetterFile_data()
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

void OutputLogicTest::subnetterFile()
{
    QFETCH(SubnetterResults, results);
    QFETCH(QByteArray, expected);
    const QStringList lines = subnetterFileLines(results);
    QCOMPARE(fileBytes(lines), expected);
    QCOMPARE(lines.size(), 20 + results.ranges.size());
}

void OutputLogicTest::vlsmFile_data()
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

void OutputLogicTest::vlsmFile()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, expected);
    const QStringList lines = vlsmFileLines(entries);
    QCOMPARE(fileBytes(lines), expected);
    QCOMPARE(lines.size(), entries.size() + 11);
}

void OutputLogicTest::latin1AndCrLf()
{
    QCOMPARE(fileBytes({QStringLiteral("Caf\u00e9"), QString()}), QByteArray("Caf\xe9\r\n\r\n"));
    QCOMPARE(fileBytes({}), QByteArray());
}

void OutputLogicTest::subnetterPrintout()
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
    QCOMPARE(subnetterPrintLines(r), expected);

    r.subnetsWanted.clear();
    QCOMPARE(subnetterPrintLines(r).at(4).text, QStringLiteral("Number of Hosts Selected: 30"));
    r.ranges.clear();
    QCOMPARE(subnetterPrintLines(r).size(), 17);
}

void OutputLogicTest::vlsmPrintout_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("one segment") << vlsmOneSegment;
    QTest::newRow("one line") << QStringList{QStringLiteral("x")};
}

void OutputLogicTest::vlsmPrintout()
{
    QFETCH(QStringList, entries);
    const QList<PrintLine> lines = vlsmPrintLines(entries);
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

void OutputLogicTest::paginate_data()
{
    QTest::addColumn<QList<double>>("heights");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<QList<Placement>>("expected");

    QTest::newRow("one page") << QList<double>{10, 10} << 100.0
                              << QList<Placement>{{0, 20}, {0, 30}};
    // A line ending exactly at the bottom still fits; the next one starts page 2 at the top.
    QTest::newRow("exact fit") << QList<double>{40, 40, 40} << 100.0
                               << QList<Placement>{{0, 20}, {0, 60}, {1, 20}};
    QTest::newRow("three pages") << QList<double>{30, 30, 30, 30, 30} << 80.0
                                 << QList<Placement>{{0, 20}, {0, 50}, {1, 20}, {1, 50}, {2, 20}};
    // A line taller than a page gets a page of its own rather than being lost.
    QTest::newRow("too tall") << QList<double>{10, 500, 10} << 100.0
                              << QList<Placement>{{0, 20}, {1, 20}, {2, 20}};
    QTest::newRow("none") << QList<double>{} << 100.0 << QList<Placement>{};
}

void OutputLogicTest::paginate()
{
    QFETCH(QList<double>, heights);
    QFETCH(double, bottom);
    QFETCH(QList<Placement>, expected);
    QCOMPARE(ResultsLayout::paginate(heights, 20, bottom), expected);
}

// A child window without results to offer is named in the message by its form name.
void OutputLogicTest::unsupportedWindows_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");

    QTest::newRow("Form1") << QStringLiteral("Form1") << QStringLiteral("Bin/Dec/Hex calculator");
    QTest::newRow("Form3") << QStringLiteral("Form3") << QStringLiteral("Mac Converter");
    QTest::newRow("Form6") << QStringLiteral("Form6") << QStringLiteral("TCP/IP Calculator");
    QTest::newRow("Form9") << QStringLiteral("Form9") << QStringLiteral("Common Lists");
    QTest::newRow("Form2") << QStringLiteral("Form2") << QStringLiteral("current active window");
    QTest::newRow("Form11") << QStringLiteral("Form11") << QStringLiteral("current active window");
}

void OutputLogicTest::unsupportedWindows()
{
    QFETCH(QString, form);
    QFETCH(QString, name);
    QCOMPARE(unsupported(form, Command::Save),
            (Message{QStringLiteral("The ") + name
                            + QStringLiteral(" does not support the Save option"),
                    0, QString()}));
    QCOMPARE(unsupported(form, Command::Print),
            (Message{QStringLiteral("The ") + name
                            + QStringLiteral(" does not support the Print option"),
                    0, QString()}));
}

void OutputLogicTest::saveWritesAndReplaces()
{
    QTemporaryDir dir;
    // A name without an extension is used as typed.
    const QString path = dir.filePath(QStringLiteral("plan"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();

    const Message done =
            ResultsFile::save(path, [] { return std::optional(vlsmFileLines(vlsmOneSegment)); });
    QCOMPARE(done,
            (Message{QStringLiteral("File Successfully Written"), 64, QStringLiteral("Print OK")}));
    QCOMPARE(readAll(path), vlsmOneSegmentFile);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan")});
}

void OutputLogicTest::saveNothingLeavesFileAlone()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("old.txt"));
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    const auto nothing = [] { return std::optional<QStringList>(); };

    const Message oops{QStringLiteral("Nothing to Write"), 64, QStringLiteral("Oops")};
    QCOMPARE(ResultsFile::save(existing, nothing), oops);
    QCOMPARE(readAll(existing), QByteArray("keep me"));
    QCOMPARE(ResultsFile::save(dir.filePath(QStringLiteral("new.txt")), nothing), oops);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
}

void OutputLogicTest::saveRetriesOnceFromTheStart()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("later"));
    const QString path = folder + QStringLiteral("/plan.txt");
    int reads = 0;
    // The folder appears between the two tries: the second one reads the results again and writes.
    const Message done = ResultsFile::save(path, [&] {
        if (++reads == 2)
            QDir().mkpath(folder);
        return std::optional(QStringList{QStringLiteral("line")});
    });
    QCOMPARE(reads, 2);
    QCOMPARE(done.text, QStringLiteral("File Successfully Written"));
    QCOMPARE(readAll(path), QByteArray("line\r\n"));

    // Results gone by the second try: "Nothing to Write", nothing written.
    reads = 0;
    const QString other = dir.filePath(QStringLiteral("missing/other.txt"));
    const Message gone = ResultsFile::save(other, [&]() -> std::optional<QStringList> {
        if (++reads == 2)
            return std::nullopt;
        return QStringList{QStringLiteral("line")};
    });
    QCOMPARE(reads, 2);
    QCOMPARE(gone.text, QStringLiteral("Nothing to Write"));
}

void OutputLogicTest::saveFailureIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder")
            << QStringLiteral("%1/no/such/folder/plan.txt")
            << QStringLiteral("The folder %1/no/such/folder does not exist.");
    QTest::newRow("a folder of that name")
            << QStringLiteral("%1") << QStringLiteral("A folder of that name exists.");
    // Not even an administrator can create a file here.
    QTest::newRow("folder not writable") << QStringLiteral("/proc/corvane-plan.txt") << QString();
}

void OutputLogicTest::saveFailureIsReported()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    path.replace(QStringLiteral("%1"), dir.path());
    int reads = 0;
    const Message failed = ResultsFile::save(path, [&] {
        ++reads;
        return std::optional(QStringList{QStringLiteral("line")});
    });
    QCOMPARE(reads, 2);
    const QStringList lines = failed.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), QStringLiteral("The results could not be written to the file"));
    QCOMPARE(lines.value(1), path);
    if (!reason.isEmpty())
        QCOMPARE(lines.value(2), reason.replace(QStringLiteral("%1"), dir.path()));
    else
        QVERIFY2(!lines.value(2).isEmpty(), qPrintable(failed.text));
    QCOMPARE(failed.style, 0);
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
}

// RFC 4180: a field is quoted only when it holds a comma, a double quote or a line break, and its
// double quotes are doubled; text goes out in UTF-8.
void OutputLogicTest::csvFields_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("plain") << QStringList{"1", "192.168.1.32", "255.255.255.224"}
                           << QByteArray("1,192.168.1.32,255.255.255.224\n");
    QTest::newRow("empty fields") << QStringList{"3", "", "", "no room"}
                                  << QByteArray("3,,,no room\n");
    QTest::newRow("comma") << QStringList{"Cisco Systems, Inc", "x"}
                           << QByteArray("\"Cisco Systems, Inc\",x\n");
    QTest::newRow("quotes") << QStringList{"JSC \"MASSA-K\""}
                            << QByteArray("\"JSC \"\"MASSA-K\"\"\"\n");
    QTest::newRow("line break") << QStringList{"160 E Tasman Dr\nSan Jose", "a\rb"}
                                << QByteArray("\"160 E Tasman Dr\nSan Jose\",\"a\rb\"\n");
    QTest::newRow("blanks kept") << QStringList{" padded "} << QByteArray(" padded \n");
    QTest::newRow("UTF-8") << QStringList{QStringLiteral("M\u00fcnchen")}
                           << QByteArray("M\xc3\xbcnchen\n");
}

void OutputLogicTest::csvFields()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, record);
    QCOMPARE(Csv::record(fields), record);
}

// One row per subnet line of a listing, with the network below the first host; none for the lines
// around a listing cut short, and no subnet number for a network without subnets.
void OutputLogicTest::subnetterRows_data()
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

void OutputLogicTest::subnetterRows()
{
    QFETCH(QString, address);
    QFETCH(QString, subnets);
    QFETCH(int, rows);
    QFETCH(QStringList, first);
    QFETCH(QStringList, last);
    const QStringList octets = address.split(u'.');
    const corvane::subnetter::Calculation calculation =
            corvane::subnetter::calculateMask(octets, subnets, QString());
    QVERIFY(calculation.ok());
    const corvane::subnetter::RangeListing listing(*calculation.selection.plan, octets);
    QList<QStringList> table;
    listing.forEachLine([&](const corvane::subnetter::ListingLine &line) {
        if (const std::optional<QStringList> row = ResultTables::subnetterRow(
                    listing, line, calculation.selection.plan->maskText))
            table << *row;
    });
    QCOMPARE(ResultTables::subnetterColumns(),
            QStringLiteral("subnet,network,first_host,last_host,broadcast,mask").split(u','));
    QCOMPARE(table.size(), rows);
    QCOMPARE(table.first(), first);
    QCOMPARE(table.last(), last);
}

// The VLSM Assistant's rows in the order the segments were entered, whatever order they were placed in.
void OutputLogicTest::vlsmRows()
{
    const QStringList octets{QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("001")};
    const corvane::vlsm::VlsmWizard::Pass pass = corvane::vlsm::VlsmWizard::runPass(
            octets, QStringLiteral("4"), {"20", "62", "62", "62"});
    QVERIFY(pass.ok());
    QCOMPARE(ResultTables::vlsmColumns(),
            QStringLiteral("segment,hosts_wanted,hosts_usable,network,prefix,mask,first_host,last_"
                           "host,broadcast,status")
                    .split(u','));
    const QList<QStringList> rows = ResultTables::vlsmRows(octets, pass.allocation);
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

// The Subnetter's results worked out from its inputs, as Save As lays them out.
void OutputLogicTest::subnetterResultsFromInputs()
{
    const QStringList octets{
            QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("0")};
    const corvane::subnetter::Calculation calculation =
            corvane::subnetter::calculateMask(octets, QStringLiteral("6"), {});
    QVERIFY(calculation.ok());
    SubnetterResults results = ResultTables::subnetterResults(
            octets, QStringLiteral("6"), {}, *calculation.selection.plan);
    results.ranges = corvane::subnetter::addressRangeListing(*calculation.selection.plan, octets);
    QCOMPARE(subnetterFileLines(results), subnetterFileLines(sixSubnets()));
}

// The Subnetter's table holds the subnets its window lists: all of a short listing, the start of
// one cut short. The table of a plan is made afresh each time, the same each time.
void OutputLogicTest::tablesAsTheWindowsListThem_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<int>("rows");
    QTest::newRow("whole") << "192.168.1.0"
                           << "6" << 6;
    QTest::newRow("cut short") << "10.0.0.0"
                               << "131070" << 1528;
}

void OutputLogicTest::tablesAsTheWindowsListThem()
{
    QFETCH(QString, address);
    QFETCH(QString, subnets);
    QFETCH(int, rows);
    const QStringList octets = address.split(u'.');
    const corvane::subnetter::Calculation calculation =
            corvane::subnetter::calculateMask(octets, subnets, QString());
    QVERIFY(calculation.ok());
    const corvane::subnetter::SubnetPlan &plan = *calculation.selection.plan;
    const ResultsTable table = ResultTables::subnetterTable(plan, octets);
    QCOMPARE(table.columns, ResultTables::subnetterColumns());
    QCOMPARE(table.rows.size(), rows);
    // Row k is the k-th subnet line of the window's listing.
    QStringList listed = corvane::subnetter::addressRangeListing(plan, octets)
                                 .filter(QStringLiteral("Address Range"));
    QCOMPARE(listed.size(), rows);
    for (int k : {0, rows / 2, rows - 1}) {
        const QStringList &row = table.rows[k];
        QVERIFY2(listed[k].contains(QStringLiteral("=> %1 ").arg(row[2]))
                        && listed[k].endsWith(u' ' + row[4]),
                qPrintable(listed[k] + QStringLiteral(" | ") + row.join(u',')));
    }
    QCOMPARE(ResultTables::subnetterTable(plan, octets), table);
}

// A table made a row at a time is the same document, in pieces of at most about a megabyte.
void OutputLogicTest::csvPieces_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pieces");
    QTest::newRow("header only") << 0 << 1;
    QTest::newRow("a few rows") << 3 << 1;
    QTest::newRow("past a megabyte") << 60000 << 2;
}

void OutputLogicTest::csvPieces()
{
    QFETCH(int, rows);
    QFETCH(int, pieces);
    ResultsTable table{{QStringLiteral("n"), QStringLiteral("text")}, {}};
    for (int i = 0; i < rows; ++i)
        table.rows.append({QString::number(i), QStringLiteral("a \"quoted\", %1").arg(i)});
    const ResultsFile::Pieces next = Csv::pieces({table.columns, rows,
            [&table](qint64 row) { return table.rows.at(row); }, std::nullopt});
    QByteArray whole;
    QByteArray piece;
    int made = 0;
    while (next(piece)) {
        QVERIFY(piece.size() < (1 << 20) + 100);
        whole += piece;
        piece.clear();
        ++made;
    }
    QCOMPARE(whole, Csv::document(table));
    QCOMPARE(made, pieces);
}

void OutputLogicTest::csvDocument()
{
    const ResultsTable table{{QStringLiteral("a"), QStringLiteral("b,c")},
            {{QStringLiteral("1"), QString()}, {QStringLiteral("\"q\""), QStringLiteral("x")}}};
    QCOMPARE(Csv::document(table), QByteArray("a,\"b,c\"\n1,\n\"\"\"q\"\"\",x\n"));
    QCOMPARE(Csv::document({{QStringLiteral("only")}, {}}), QByteArray("only\n"));
}

void OutputLogicTest::pageFrame()
{
    QCOMPARE(pageHeading(QStringLiteral("TCP/IP Subnetter "), QStringLiteral("13/12/2026")),
            QStringLiteral("TCP/IP Corvane V4.01 - TCP/IP Subnetter - 13/12/2026"));
    QCOMPARE(pageFooter(2, 7), QStringLiteral("Page 2 of 7"));
}

void OutputLogicTest::paperByLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("letter");
    QTest::newRow("en_US") << "en_US" << true;
    QTest::newRow("en_GB") << "en_GB" << false;
    QTest::newRow("de_DE") << "de_DE" << false;
    QTest::newRow("C") << "C" << false;
}

void OutputLogicTest::paperByLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, letter);
    QCOMPARE(usesLetterPaper(QLocale(locale)), letter);
}

QTEST_GUILESS_MAIN(OutputLogicTest)
#include "tst_outputlogic.moc"
