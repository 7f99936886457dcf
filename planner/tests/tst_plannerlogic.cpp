/*
 * Checks the planner's logic without a window. Each test plans a parent prefix from pasted "name
 * size" lines through planOf, then compares what the plan yields with text written out in full:
 * CSV rows, printed lines, bar shares and their wording, and single rows read from the segment
 * table. The last test reads the help page and checks that its worked tables, free-block lists and
 * summaries match what the planner gives, so a change that alters those examples fails here. The
 * options from links go to both planning and output, so both follow the same rule for links.
 */
#include "ip/prefixinput.h"
#include "planner/bardescription.h"
#include "planner/plantable.h"
#include "planner/segmentlines.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace corvane::ip;
using namespace corvane::planner;

// Registers the list of bar shares as a metatype so the data columns and QFETCH below can carry
// it.
Q_DECLARE_METATYPE(QList<BarShare>)

namespace {

// The plan of a parent and pasted "name size" lines.
SegmentPlan planOf(const QString &parent, const QString &lines, PlanOptions options = {})
{
    // The segment lines are read for the parent's family, so in an IPv6 parent a bare number
    // counts /64 subnets rather than hosts, as segmentRows shows.
    const PrefixReading p = readPrefix(parent);
    const SegmentLines segments = readSegmentLines(lines, p.prefix.family());
    // A fixture that does not read stops the whole run with qFatal instead of failing one row,
    // since nothing after it could be checked.
    if (!p.ok() || !segments.ok())
        qFatal("bad fixture %s", qPrintable(parent));
    return planSegments(p.prefix, segments.requests, options);
}

PlanOptions links(bool on)
{
    // Only the link rule is set. With it on, a request of 2 hosts gets a /31 and one of 1 host a
    // /32, as the first CSV row shows; with it off they get a /30.
    PlanOptions o;
    o.pointToPointLinks = on;
    return o;
}

// The cells of each row of the help page's table with this id, and the items of its list.
QList<QStringList> pageTable(const QString &page, const QString &id)
{
    // The table is found by its id anywhere in its start tag, and its body runs to the first
    // closing tag, so the table must hold no table of its own. With no such id the body is empty
    // and so is the result.
    const QRegularExpression table(
            QStringLiteral("<table[^>]*id=\"%1\"[^>]*>(.*?)</table>").arg(id),
            QRegularExpression::DotMatchesEverythingOption);
    const QString body = table.match(page).captured(1);
    QList<QStringList> rows;
    const QRegularExpression row(
            QStringLiteral("<tr>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    // Cells are matched without DotMatchesEverything, so each cell must open and close on one
    // line. Cells are taken as written, tags and entities included.
    const QRegularExpression data(QStringLiteral("<td>(.*?)</td>"));
    for (const QRegularExpressionMatch &r : row.globalMatch(body)) {
        QStringList cells;
        for (const QRegularExpressionMatch &d : data.globalMatch(r.captured(1)))
            cells << d.captured(1);
        // Rows with no <td>, such as a header of <th> cells, are left out, so only data rows are
        // set beside the planner's result rows.
        if (!cells.isEmpty())
            rows << cells;
    }
    return rows;
}

QStringList pageList(const QString &page, const QString &id)
{
    // Like table cells, each item must sit on one line and is taken as written; a missing list
    // gives an empty list.
    const QRegularExpression list(QStringLiteral("<ul[^>]*id=\"%1\"[^>]*>(.*?)</ul>").arg(id),
            QRegularExpression::DotMatchesEverythingOption);
    QStringList items;
    const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"));
    for (const QRegularExpressionMatch &m : item.globalMatch(list.match(page).captured(1)))
        items << m.captured(1);
    return items;
}

} // namespace

class PlannerLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void csvTable_data();
    void csvTable();
    void printedPlan();
    void barShares_data();
    void barShares();
    void barInWords_data();
    void barInWords();
    void segmentRows_data();
    void segmentRows();
    void helpPageExamples_data();
    void helpPageExamples();
};

// The whole CSV of small plans: host rules, a block without a broadcast, single hosts, IPv6,
// segments that do not fit, and a name that needs quoting.
void PlannerLogicTest::csvTable_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("pointToPoint");
    QTest::addColumn<bool>("byAddress");
    QTest::addColumn<QByteArray>("csv");

    // Every expected CSV opens with this header. Fields are left empty for a segment that does not
    // fit, and broadcast is empty in IPv6 and for /31 and /32.
    const QByteArray header = "name,network,prefix,mask,first_host,last_host,broadcast,usable_"
                              "hosts,spare_hosts,status,segment_status,vlan,description\n";
    // Loop 1 takes a /32 and Link 2 a /31, and the rows keep the order asked. Hosts 20 needs a
    // /27: its 32 addresses, less network and broadcast, give 30 usable, and 30 - 20 = 10 spare.
    // The /27 sits at .0 and the small blocks at .32 and .34.
    QTest::newRow("links as /31 and /32") << "192.0.2.0/26"
                                          << "Loop 1\nLink 2\nHosts 20" << true << false
                                          << header
                    + "Loop,192.0.2.34,/"
                      "32,255.255.255.255,192.0.2.34,192.0.2.34,,1,0,placed,planned,,\n"
                      "Link,192.0.2.32,/"
                      "31,255.255.255.254,192.0.2.32,192.0.2.33,,2,0,placed,planned,,\n"
                      "Hosts,192.0.2.0,/27,255.255.255.224,192.0.2.1,192.0.2.30,"
                      "192.0.2.31,30,10,placed,planned,,\n";
    // With links off, both small requests get a /30 of 2 usable hosts. Loop needs 1, so 1 is
    // spare; Link needs 2, so none is. Address order puts Hosts first.
    QTest::newRow("links as /30, by address") << "192.0.2.0/26"
                                              << "Loop 1\nLink 2\nHosts 20" << false << true
                                              << header
                    + "Hosts,192.0.2.0,/27,255.255.255.224,192.0.2.1,192.0.2.30,"
                      "192.0.2.31,30,10,placed,planned,,\n"
                      "Loop,192.0.2.32,/30,255.255.255.252,192.0.2.33,192.0.2.34,"
                      "192.0.2.35,2,1,placed,planned,,\n"
                      "Link,192.0.2.36,/30,255.255.255.252,192.0.2.37,192.0.2.38,"
                      "192.0.2.39,2,0,placed,planned,,\n";
    // The name holds quotes and a comma, so the CSV wraps it in quotes and doubles each inner
    // quote. A /24 takes the whole parent, so Office (100 hosts, a /25 of 128 addresses) and Link
    // (a /30 of 4) get no network and report what they lack. A size given as a length has no spare
    // count.
    QTest::newRow("misses and quoting") << "192.0.2.0/24"
                                        << "Office 100\n\"Lab, east\" /24\nLink 2" << false << true
                                        << header
                    + "\"\"\"Lab, east\"\"\",192.0.2.0,/24,255.255.255.0,192.0.2.1,"
                      "192.0.2.254,192.0.2.255,254,,placed,planned,,\n"
                      "Office,,/25,255.255.255.128,,,,,,lacks 128 addresses,planned,,\n"
                      "Link,,/30,255.255.255.252,,,,,,lacks 4 addresses,planned,,\n";
    // In IPv6 a number counts /64 subnets, so 5 rounds up to 8, a /61. The /62 parent holds only
    // half of that, so it lacks 4 × 18446744073709551616 = 73786976294838206464 addresses. A /64
    // has no broadcast, and all 2^64 of its addresses count as usable.
    QTest::newRow("IPv6") << "2001:db8::/62"
                          << "Many 5\nOne 1\nFixed /64" << false << false
                          << header
                    + "Many,,/61,ffff:ffff:ffff:fff8::,,,,,,lacks 73786976294838206464 "
                      "addresses,planned,,\n"
                      "One,2001:db8::,/"
                      "64,ffff:ffff:ffff:ffff::,2001:db8::,2001:db8::ffff:ffff:ffff:ffff,,"
                      "18446744073709551616,,placed,planned,,\n"
                      "Fixed,2001:db8:0:1::,/64,ffff:ffff:ffff:ffff::,2001:db8:0:1::,"
                      "2001:db8:0:1:ffff:ffff:ffff:ffff,,18446744073709551616,,placed,planned,,\n";
}

void PlannerLogicTest::csvTable()
{
    QFETCH(QString, parent);
    QFETCH(QString, lines);
    QFETCH(bool, pointToPoint);
    QFETCH(bool, byAddress);
    QFETCH(QByteArray, csv);
    // The same options go to planning and to the rows, so the rows describe links the way the plan
    // placed them.
    const SegmentPlan plan = planOf(parent, lines, links(pointToPoint));
    QVERIFY(plan.ok());
    QCOMPARE(resultsCsv(resultRows(plan, links(pointToPoint),
                     byAddress ? ResultOrder::Address : ResultOrder::Requests)),
            csv);
}

void PlannerLogicTest::printedPlan()
{
    // The /25 parent has 128 addresses. Small 10 gets a /28 (14 usable, 4 spare). Big 200 needs a
    // /24 of 256, so it lacks 256 - 128 = 128. "/31 Link" is a name, and its 2 hosts take a /31.
    // Used is 16 + 2 = 18 and free is 110, shown as the aligned blocks 2 + 4 + 8 + 32 + 64 after
    // .17.
    const SegmentPlan plan = planOf(QStringLiteral("192.0.2.0/25"),
            QStringLiteral("Small 10\nBig 200\n/31 Link 2"), links(true));
    QStringList texts;
    for (const corvane::common::PrintLine &line :
            planPrintLines(plan, links(true), ResultOrder::Requests))
        texts << line.text;
    QCOMPARE(texts,
            (QStringList{
                    QStringLiteral("Address Plan"),
                    QStringLiteral("Parent: 192.0.2.0/25"),
                    QStringLiteral("Links of 2 hosts get a /31"),
                    QString(),
                    QStringLiteral("Segments"),
                    QStringLiteral("Small: 192.0.2.0/28 mask 255.255.255.240, hosts 192.0.2.1 to "
                                   "192.0.2.14, "
                                   "broadcast 192.0.2.15, 14 usable, 4 spare"),
                    QStringLiteral("Big: a /24 does not fit, it lacks 128 addresses"),
                    QStringLiteral("/31 Link: 192.0.2.16/31 mask 255.255.255.254, hosts 192.0.2.16 "
                                   "to 192.0.2.17, "
                                   "2 usable, 0 spare"),
                    QString(),
                    QStringLiteral("Free blocks"),
                    QStringLiteral("192.0.2.18/31 (2 addresses)"),
                    QStringLiteral("192.0.2.20/30 (4 addresses)"),
                    QStringLiteral("192.0.2.24/29 (8 addresses)"),
                    QStringLiteral("192.0.2.32/27 (32 addresses)"),
                    QStringLiteral("192.0.2.64/26 (64 addresses)"),
                    QString(),
                    QStringLiteral(
                            "18 of 128 addresses used, 110 free; 1 of 3 segments does not fit"),
            }));
}

void PlannerLogicTest::barShares_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QList<BarShare>>("shares");
    // Going by the data, each triple is a request's index (or -1 for free space) with the start
    // and end of its stretch as fractions of the parent, in address order. B 50 takes a /26 (a
    // quarter) and A 100 a /25 (a half). A lies first, so index 1 spans 0 to 0.5 and B spans 0.5
    // to 0.75. Missing 300 does not fit a /24 and gets no share.
    QTest::newRow("v4, by address") << "192.0.2.0/24"
                                    << "B 50\nA 100\nMissing 300"
                                    << QList<BarShare>{{1, 0, 0.5}, {0, 0.5, 0.75}, {-1, 0.75, 1}};
    QTest::newRow("full") << "192.0.2.0/24"
                          << "A /25\nB /25" << QList<BarShare>{{0, 0, 0.5}, {1, 0.5, 1}};
    // The free space after the /3 ends at 0.625 comes as aligned blocks, a /3 up to 0.75 and a /2
    // to the end. Fractions still hold for the whole 128-bit space.
    QTest::newRow("the whole IPv6 space")
            << "::/0"
            << "Half /1\nEighth /3"
            << QList<BarShare>{{0, 0, 0.5}, {1, 0.5, 0.625}, {-1, 0.625, 0.75}, {-1, 0.75, 1}};
    // With no lines, the parent is one free share.
    QTest::newRow("nothing planned") << "10.0.0.0/8"
                                     << "" << QList<BarShare>{{-1, 0, 1}};
}

void PlannerLogicTest::barShares()
{
    QFETCH(QString, parent);
    QFETCH(QString, lines);
    QFETCH(QList<BarShare>, shares);
    QCOMPARE(corvane::planner::barShares(planOf(parent, lines)), shares);
}

// The bar in words goes from the parent's first address to its last, whatever order the shares
// come in, and names what has no name of its own.
void PlannerLogicTest::barInWords_data()
{
    QTest::addColumn<QList<BarShare>>("shares");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("words");
    // The shares are worded in address order whatever order they come in. -2 reads as in use, -1
    // as free, and other indexes look up names in the list.
    QTest::newRow("segments, used and free out of order")
            << QList<BarShare>{{1, 0.5, 0.75}, {-1, 0.875, 1}, {0, 0, 0.5}, {-2, 0.75, 0.875}}
            << QStringList{"Users", "Servers"}
            << "Users 50%; Servers 25%; in use 12.5%; free 12.5%";
    // Percentages take one decimal, so 1/3 shows as 33.3%. A blank name is replaced by "segment"
    // and the index plus one.
    QTest::newRow("a thirds' share and an unnamed segment") << QList<BarShare>{{0, 0, 1.0 / 3},
            {1, 1.0 / 3, 1}} << QStringList{"Links", " "} << "Links 33.3%; segment 2 66.7%";
    // 1/65536 is about 0.0015%, below what one decimal shows, so it reads as under 0.01%. The
    // rest, 99.998%, rounds to 100%.
    QTest::newRow("a sliver of IPv6") << QList<BarShare>{{0, 0, 1.0 / 65536}, {-1, 1.0 / 65536, 1}}
                                      << QStringList{"Lab"} << "Lab under 0.01%; free 100%";
    QTest::newRow("nothing to show") << QList<BarShare>{} << QStringList{} << QString();
}

void PlannerLogicTest::barInWords()
{
    QFETCH(QList<BarShare>, shares);
    QFETCH(QStringList, names);
    QFETCH(QString, words);
    QCOMPARE(corvane::planner::describeBar(shares, names), words);
}

void PlannerLogicTest::segmentRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("v6");
    QTest::addColumn<int>("kind"); // SegmentRequest::Size, or -1 for an error
    QTest::addColumn<quint64>("amount");
    QTest::addColumn<QString>("backAsText");

    using Size = SegmentRequest::Size;
    // Names and sizes are trimmed. In IPv4 a plain number counts hosts and a slash gives a prefix
    // length, and sizeText writes the request back in the same form.
    QTest::newRow("hosts") << " Users "
                           << "500" << false << int(Size::Hosts) << quint64(500) << "500";
    QTest::newRow("prefix length")
            << "Servers 2"
            << " /27 " << false << int(Size::PrefixLength) << quint64(27) << "/27";
    // The number belongs to the name, not to the size, and in IPv6 the 40 counts /64 subnets.
    QTest::newRow("name that ends in a number")
            << "Floor 3"
            << "40" << true << int(Size::Subnets64) << quint64(40) << "40";
    QTest::newRow("no name") << ""
                             << "/56" << true << int(Size::PrefixLength) << quint64(56) << "/56";
    // Each bad size leaves no request, and its error quotes the trimmed size.
    QTest::newRow("two words") << "Users"
                               << "5 0" << false << -1 << quint64(0) << "";
    QTest::newRow("empty") << "Users"
                           << "" << false << -1 << quint64(0) << "";
    QTest::newRow("not a number") << "Users"
                                  << "many" << false << -1 << quint64(0) << "";
    QTest::newRow("bad length") << "Users"
                                << "/x" << false << -1 << quint64(0) << "";
}

void PlannerLogicTest::segmentRows()
{
    QFETCH(QString, name);
    QFETCH(QString, size);
    QFETCH(bool, v6);
    QFETCH(int, kind);
    QFETCH(quint64, amount);
    QFETCH(QString, backAsText);
    // The family decides what a bare number means.
    const SegmentRowReading r = readSegmentRow(name, size, v6 ? Family::IPv6 : Family::IPv4);
    if (kind < 0) {
        QVERIFY(!r.request);
        // Only the start of the error is fixed; the words after "number of" are not checked.
        QVERIFY(r.error.startsWith(
                QStringLiteral("\"%1\" is not a number of ").arg(size.trimmed())));
        return;
    }
    QVERIFY2(r.request, qPrintable(r.error));
    QCOMPARE(r.request->name, name.trimmed());
    QCOMPARE(int(r.request->size), kind);
    QCOMPARE(r.request->amount, ExactCount(amount));
    QCOMPARE(sizeText(*r.request), backAsText);
}

// The worked examples of the help page show what the planner gives.
void PlannerLogicTest::helpPageExamples_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("pointToPoint");
    // Six links of 2 hosts plus three host segments make the site example, planned both with and
    // without /31 links. The campus mixes /56 buildings with a count of /64 VLANs.
    const QString site = QStringLiteral(
            "Users 500\nPhones 200\nPrinters 60\nLink 1 2\nLink 2 2\nLink 3 2\nLink 4 2\n"
            "Link 5 2\nLink 6 2");
    QTest::newRow("site") << "site"
                          << "10.1.4.0/22" << site << false;
    QTest::newRow("site, /31 links") << "site31"
                                     << "10.1.4.0/22" << site << true;
    QTest::newRow("campus") << "campus"
                            << "2001:db8:100::/48"
                            << "Building A /56\nBuilding B /56\nBuilding C /56\nVLANs 40" << false;
}

void PlannerLogicTest::helpPageExamples()
{
    QFETCH(QString, id);
    QFETCH(QString, parent);
    QFETCH(QString, lines);
    QFETCH(bool, pointToPoint);
    // CORVANE_HELP_PAGES is a folder path given as a string macro, and the page is read as UTF-8.
    QFile file(QStringLiteral(CORVANE_HELP_PAGES "/planner.htm"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());

    const SegmentPlan plan = planOf(parent, lines, links(pointToPoint));
    QList<QStringList> expected;
    // Address order and these eight fields, in this order, are what the page's tables must show.
    for (const ResultRow &r : resultRows(plan, links(pointToPoint), ResultOrder::Address))
        expected << QStringList{r.name, r.network, r.mask, r.firstHost, r.lastHost, r.broadcast,
                r.usableHosts, r.spareHosts};
    QCOMPARE(pageTable(page, id), expected);
    // The free list has the table's id with "-free" added, and the summary only has to appear
    // somewhere on the page.
    QCOMPARE(pageList(page, id + QStringLiteral("-free")), freeBlockLines(plan));
    QVERIFY(page.contains(planSummary(plan)));
}

// Runs with a core application and no widgets, since this logic needs no window.
QTEST_GUILESS_MAIN(PlannerLogicTest)
#include "tst_plannerlogic.moc"
