#include "ip/prefixinput.h"
#include "planner/planfile.h"
#include "planner/segmentlines.h"

#include "ip/tests/iptesthelpers.h"
#include <QRandomGenerator>

#include <QtTest>

using namespace corvane::planner;
using namespace corvane::ip;
using namespace corvane::ip::tests;
using Size = SegmentRequest::Size;

Q_DECLARE_METATYPE(QList<SegmentRequest>)

namespace {

SegmentRequest hosts(const char *name, quint64 n)
{
    SegmentRequest r;
    r.name = QString::fromLatin1(name);
    r.size = Size::Hosts;
    r.amount = ExactCount(n);
    return r;
}

SegmentRequest length(const char *name, quint64 n)
{
    SegmentRequest r;
    r.name = QString::fromLatin1(name);
    r.size = Size::PrefixLength;
    r.amount = ExactCount(n);
    return r;
}

SegmentRequest subnets64(const char *name, quint64 n)
{
    SegmentRequest r;
    r.name = QString::fromLatin1(name);
    r.size = Size::Subnets64;
    r.amount = ExactCount(n);
    return r;
}

// "name block" per placed segment, "name lacks N" per missed one.
QString segmentsText(const QList<PlannedSegment> &segments)
{
    QStringList lines;
    for (const PlannedSegment &s : segments)
        lines << s.request.name + u' '
                        + (s.placed() ? s.block->toText()
                                      : QStringLiteral("lacks ") + s.lacks.toText());
    return lines.join(u", ");
}

} // namespace

class ClasslessPlanTest : public QObject
{
    Q_OBJECT
private slots:
    void plans_data();
    void plans();
    void spareHostsAndTotals();
    void badRequests_data();
    void badRequests();
    void randomPlansNeverOverlapOrLeaveTheParent();
    void pastedLines_data();
    void pastedLines();
    void planFileRoundTrip();
    void planFileErrors_data();
    void planFileErrors();
};

void ClasslessPlanTest::plans_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QList<SegmentRequest>>("requests");
    QTest::addColumn<bool>("pointToPoint");
    QTest::addColumn<QString>("inRequestOrder");
    QTest::addColumn<QString>("byAddress");
    QTest::addColumn<QString>("free");

    const QList<SegmentRequest> site = {hosts("Users", 500), hosts("Link 1", 2),
            hosts("Phones", 200), hosts("Link 2", 2), hosts("Printers", 60), hosts("Link 3", 2)};
    QTest::newRow("site /22")
            << "10.0.0.0/22" << site << false
            << "Users 10.0.0.0/23, Link 1 10.0.3.64/30, Phones 10.0.2.0/24, Link 2 10.0.3.68/30, "
               "Printers 10.0.3.0/26, Link 3 10.0.3.72/30"
            << "Users 10.0.0.0/23, Phones 10.0.2.0/24, Printers 10.0.3.0/26, Link 1 10.0.3.64/30, "
               "Link 2 10.0.3.68/30, Link 3 10.0.3.72/30"
            << "10.0.3.76/30 10.0.3.80/28 10.0.3.96/27 10.0.3.128/25";
    QTest::newRow("site /22, /31 links")
            << "10.0.0.0/22" << site << true
            << "Users 10.0.0.0/23, Link 1 10.0.3.64/31, Phones 10.0.2.0/24, Link 2 "
               "10.0.3.66/31, Printers 10.0.3.0/26, Link 3 10.0.3.68/31"
            << "Users 10.0.0.0/23, Phones 10.0.2.0/24, Printers 10.0.3.0/26, Link 1 "
               "10.0.3.64/31, Link 2 10.0.3.66/31, Link 3 10.0.3.68/31"
            << "10.0.3.70/31 10.0.3.72/29 10.0.3.80/28 10.0.3.96/27 10.0.3.128/25";
    QTest::newRow("host sizes with /31 links")
            << "192.0.2.0/24"
            << QList<SegmentRequest>{hosts("One", 1), hosts("Two", 2), hosts("Three", 3)} << true
            << "One 192.0.2.10/32, Two 192.0.2.8/31, Three 192.0.2.0/29"
            << "Three 192.0.2.0/29, Two 192.0.2.8/31, One 192.0.2.10/32"
            << "192.0.2.11/32 192.0.2.12/30 192.0.2.16/28 192.0.2.32/27 192.0.2.64/26 "
               "192.0.2.128/25";
    QTest::newRow("host sizes without")
            << "192.0.2.0/24"
            << QList<SegmentRequest>{hosts("One", 1), hosts("Two", 2), hosts("Three", 3)} << false
            << "One 192.0.2.8/30, Two 192.0.2.12/30, Three 192.0.2.0/29"
            << "Three 192.0.2.0/29, One 192.0.2.8/30, Two 192.0.2.12/30"
            << "192.0.2.16/28 192.0.2.32/27 192.0.2.64/26 192.0.2.128/25";
    QTest::newRow("exactly full") << "192.0.2.0/24"
                                  << QList<SegmentRequest>{hosts("A", 126), hosts("B", 62),
                                             length("C", 26)}
                                  << false << "A 192.0.2.0/25, B 192.0.2.128/26, C 192.0.2.192/26"
                                  << "A 192.0.2.0/25, B 192.0.2.128/26, C 192.0.2.192/26"
                                  << "";
    QTest::newRow("the last one misses")
            << "192.0.2.0/24"
            << QList<SegmentRequest>{hosts("A", 100), hosts("B", 100), hosts("C", 100)} << false
            << "A 192.0.2.0/25, B 192.0.2.128/25, C lacks 128"
            << "A 192.0.2.0/25, B 192.0.2.128/25, C lacks 128"
            << "";
    QTest::newRow("a big miss leaves room for the small")
            << "192.0.2.0/25" << QList<SegmentRequest>{hosts("Small", 10), hosts("Big", 200)}
            << false << "Small 192.0.2.0/28, Big lacks 128"
            << "Small 192.0.2.0/28, Big lacks 128"
            << "192.0.2.16/28 192.0.2.32/27 192.0.2.64/26";
    QTest::newRow("a miss counts what was free at its turn")
            << "192.0.2.0/24"
            << QList<SegmentRequest>{hosts("A", 150), hosts("B", 100), hosts("C", 20)} << false
            << "A 192.0.2.0/24, B lacks 128, C lacks 32"
            << "A 192.0.2.0/24, B lacks 128, C lacks 32"
            << "";
    QTest::newRow("a /32 parent") << "192.0.2.7/32" << QList<SegmentRequest>{hosts("Loopback", 1)}
                                  << true << "Loopback 192.0.2.7/32"
                                  << "Loopback 192.0.2.7/32"
                                  << "";
    QTest::newRow("no segments") << "10.0.0.0/8" << QList<SegmentRequest>{} << false << ""
                                 << ""
                                 << "10.0.0.0/8";
    QTest::newRow("whole v4 space")
            << "0.0.0.0/0" << QList<SegmentRequest>{length("All", 0), hosts("More", 1)} << false
            << "All 0.0.0.0/0, More lacks 4"
            << "All 0.0.0.0/0, More lacks 4"
            << "";
    QTest::newRow("campus /48")
            << "2001:db8::/48"
            << QList<SegmentRequest>{length("Building 1", 56), subnets64("VLANs", 40),
                       length("Building 2", 56)}
            << false
            << "Building 1 2001:db8::/56, VLANs 2001:db8:0:200::/58, Building 2 2001:db8:0:100::/56"
            << "Building 1 2001:db8::/56, Building 2 2001:db8:0:100::/56, VLANs 2001:db8:0:200::/58"
            << "2001:db8:0:240::/58 2001:db8:0:280::/57 2001:db8:0:300::/56 2001:db8:0:400::/54 "
               "2001:db8:0:800::/53 2001:db8:0:1000::/52 2001:db8:0:2000::/51 2001:db8:0:4000::/50 "
               "2001:db8:0:8000::/49";
    QTest::newRow("v6 miss") << "2001:db8::/62"
                             << QList<SegmentRequest>{subnets64("Many", 5), subnets64("One", 1)}
                             << false << "Many lacks 73786976294838206464, One 2001:db8::/64"
                             << "One 2001:db8::/64, Many lacks 73786976294838206464"
                             << "2001:db8:0:1::/64 2001:db8:0:2::/63";
    QTest::newRow("whole v6 space")
            << "::/0" << QList<SegmentRequest>{length("Half", 1), length("Quarter", 2)} << false
            << "Half ::/1, Quarter 8000::/2"
            << "Half ::/1, Quarter 8000::/2"
            << "c000::/2";
    QTest::newRow("v6 single addresses")
            << "2001:db8::/127"
            << QList<SegmentRequest>{length("A", 128), length("B", 128), length("C", 128)} << false
            << "A 2001:db8::/128, B 2001:db8::1/128, C lacks 1"
            << "A 2001:db8::/128, B 2001:db8::1/128, C lacks 1"
            << "";
}

void ClasslessPlanTest::plans()
{
    QFETCH(QString, parent);
    QFETCH(QList<SegmentRequest>, requests);
    QFETCH(bool, pointToPoint);
    const SegmentPlan plan = planSegments(prefixOf(parent), requests, {pointToPoint});
    QVERIFY2(plan.ok(), qPrintable(plan.errors.join(u'\n')));
    QTEST(segmentsText(plan.segments), "inRequestOrder");
    QTEST(segmentsText(plan.byAddress()), "byAddress");
    QTEST(joined(plan.freeBlocks), "free");
}

void ClasslessPlanTest::spareHostsAndTotals()
{
    const SegmentPlan plan = planSegments(prefixOf(u"10.0.0.0/22"_qs),
            {hosts("Users", 500), hosts("Link", 2), length("Servers", 27), hosts("Huge", 5000)},
            {true});
    QCOMPARE(plan.segments[0].usableHosts, ExactCount(510));
    QCOMPARE(plan.segments[0].spareHosts, ExactCount(10));
    QCOMPARE(plan.segments[1].usableHosts, ExactCount(2));
    QCOMPARE(plan.segments[1].spareHosts, ExactCount(0));
    QCOMPARE(plan.segments[2].usableHosts, ExactCount(30));
    QCOMPARE(
            plan.segments[2].spareHosts, ExactCount(0)); // sized by length: no hosts were asked for
    QVERIFY(!plan.segments[3].placed());
    QCOMPARE(plan.segments[3].length, 19);
    QCOMPARE(plan.segments[3].lacks, ExactCount(8192 - 1024));
    QCOMPARE(plan.usedAddresses, ExactCount(512 + 2 + 32));
    QCOMPARE(plan.freeAddresses, ExactCount(1024 - 546));
    QVERIFY(!plan.allPlaced());
}

void ClasslessPlanTest::badRequests_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QList<SegmentRequest>>("requests");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("0 hosts") << "10.0.0.0/24" << QList<SegmentRequest>{hosts("Empty", 0)}
                             << QStringList{
                                        "segment 1 \"Empty\": 0 hosts; a segment holds at least 1"};
    QTest::newRow("more hosts than IPv4 holds")
            << "10.0.0.0/8" << QList<SegmentRequest>{hosts("", 4294967295)}
            << QStringList{"segment 1: 4294967295 hosts; no IPv4 block holds more than "
                           "4294967294"};
    QTest::newRow("length shorter than the parent")
            << "10.0.0.0/22" << QList<SegmentRequest>{hosts("Ok", 5), length("Wide", 20)}
            << QStringList{"segment 2 \"Wide\": a /20 is larger than the parent /22"};
    QTest::newRow("length over 32")
            << "10.0.0.0/22" << QList<SegmentRequest>{length("Long", 33)}
            << QStringList{"segment 1 \"Long\": prefix length 33 is over 32, the most for IPv4"};
    QTest::newRow("length over 128")
            << "2001:db8::/48" << QList<SegmentRequest>{length("Long", 129)}
            << QStringList{"segment 1 \"Long\": prefix length 129 is over 128, the most for IPv6"};
    QTest::newRow("hosts in IPv6")
            << "2001:db8::/48" << QList<SegmentRequest>{hosts("Users", 500)}
            << QStringList{"segment 1 \"Users\": an IPv6 segment is sized by a prefix length or a "
                           "number of /64s, not by hosts"};
    QTest::newRow("/64s in IPv4")
            << "10.0.0.0/8" << QList<SegmentRequest>{subnets64("Lans", 4)}
            << QStringList{"segment 1 \"Lans\": a number of /64s sizes IPv6 segments only; an IPv4 "
                           "segment is sized by hosts or a prefix length"};
    QTest::newRow("0 /64s, and every bad one named")
            << "2001:db8::/48"
            << QList<SegmentRequest>{subnets64("None", 0), length("Ok", 64), length("Wide", 40)}
            << QStringList{"segment 1 \"None\": 0 /64s; a segment holds at least 1",
                       "segment 3 \"Wide\": a /40 is larger than the parent /48"};
}

void ClasslessPlanTest::badRequests()
{
    QFETCH(QString, parent);
    QFETCH(QList<SegmentRequest>, requests);
    const SegmentPlan plan = planSegments(prefixOf(parent), requests);
    QTEST(plan.errors, "errors");
    QVERIFY(plan.segments.isEmpty());
    QVERIFY(plan.freeBlocks.isEmpty());
}

// Random plans in both families: whatever the requests, the placed blocks and the free blocks
// tile the parent exactly, each placed block is the smallest that holds its segment, blocks come
// largest first from the bottom of the parent, and a segment that missed fits in no free block.
void ClasslessPlanTest::randomPlansNeverOverlapOrLeaveTheParent()
{
    QRandomGenerator random(20240517);
    for (int run = 0; run < 10000; ++run) {
        const bool v4 = random.bounded(2) == 0;
        const Family family = v4 ? Family::IPv4 : Family::IPv6;
        const int bits = bitCount(family);
        const int parentLength = random.bounded(bits + 1);
        const Uint128 anyAddress = (Uint128(random.generate64()) << 64) | random.generate64();
        const Prefix parent = Prefix::containing(Address(family, anyAddress), parentLength);
        const PlanOptions options{random.bounded(2) == 0};
        const HostRule rule = options.pointToPointLinks ? HostRule::PointToPointLinks
                                                        : HostRule::NetworkAndBroadcast;

        QList<SegmentRequest> requests;
        const int count = random.bounded(25);
        for (int i = 0; i < count; ++i) {
            // Sizes around the parent's, so that plans both fit and overflow.
            const int around = qBound(0, parentLength + random.bounded(-2, 12), bits);
            if (random.bounded(2) == 0) {
                requests << length("", quint64(qMax(parentLength, around)));
            } else if (v4) {
                const quint64 most = qMin(quint64(1) << (32 - around), quint64(0xfffffffe));
                requests << hosts("", 1 + random.bounded(most));
            } else {
                const int exponent = qMax(0, 64 - around);
                requests << subnets64("",
                        1
                                + (exponent >= 63 ? random.generate64() >> 1
                                                  : random.bounded(quint64(1) << exponent)));
            }
        }
        const SegmentPlan plan = planSegments(parent, requests, options);
        const QByteArray where =
                "run " + QByteArray::number(run) + ", parent " + parent.toText().toLatin1();
        QVERIFY2(plan.ok(), where + ": " + plan.errors.join(u'\n').toLatin1());

        QList<Prefix> tiles = plan.freeBlocks;
        ExactCount used;
        for (const PlannedSegment &s : plan.segments) {
            const SegmentRequest &r = s.request;
            const int needed = r.size == Size::PrefixLength ? int(r.amount.value()) : s.length;
            QVERIFY2(s.length == needed, where);
            if (r.size == Size::Hosts) {
                QVERIFY2(s.usableHosts >= ExactCount(r.amount) || !s.placed(), where);
                QVERIFY2(usableHostCount(family, s.length, rule) >= ExactCount(r.amount), where);
                QVERIFY2(s.length == bits
                                || usableHostCount(family, s.length + 1, rule)
                                        < ExactCount(r.amount),
                        where);
            } else if (r.size == Size::Subnets64) {
                QVERIFY2(ExactCount::powerOfTwo(64 - s.length) >= ExactCount(r.amount), where);
                QVERIFY2(s.length == 64
                                || ExactCount::powerOfTwo(63 - s.length) < ExactCount(r.amount),
                        where);
            }
            if (s.placed()) {
                QVERIFY2(parent.contains(*s.block), where);
                QCOMPARE(s.block->length(), s.length);
                tiles << *s.block;
                used += s.size;
            } else {
                QVERIFY2(!s.lacks.isZero(), where);
                for (const Prefix &f : plan.freeBlocks)
                    QVERIFY2(f.size() < s.size,
                            where + ": a missed segment would fit in " + f.toText().toLatin1());
            }
        }
        QCOMPARE(plan.usedAddresses, used);
        QCOMPARE(plan.usedAddresses + plan.freeAddresses, parent.size());

        // Placed and free blocks together run from the parent's first address to its last
        // without a gap or an overlap.
        std::sort(tiles.begin(), tiles.end());
        Uint128 next = parent.network().value();
        for (qsizetype i = 0; i < tiles.size(); ++i) {
            QVERIFY2(tiles[i].network().value() == next,
                    where + ": gap or overlap at " + tiles[i].toText().toLatin1());
            if (i + 1 < tiles.size())
                next = tiles[i].last().value() + 1;
        }
        QVERIFY2(!tiles.isEmpty() && tiles.last().last() == parent.last(), where);

        // By address, the placed blocks never grow: largest first, from the bottom.
        const QList<PlannedSegment> ordered = plan.byAddress();
        for (qsizetype i = 1; i < ordered.size() && ordered[i].placed(); ++i)
            QVERIFY2(ordered[i].length >= ordered[i - 1].length, where);
    }
}

namespace {

QString requestsText(const QList<SegmentRequest> &requests)
{
    static const char *kinds[] = {"hosts", "length", "/64s"};
    QStringList texts;
    for (const SegmentRequest &r : requests)
        texts << r.name + u':' + QString::fromLatin1(kinds[int(r.size)]) + u'=' + r.amount.toText();
    return texts.join(u", ");
}

} // namespace

void ClasslessPlanTest::pastedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("v4");
    QTest::addColumn<QString>("requests");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("v4 hosts and lengths")
            << "Users 500\n  Voice over IP\t200 \n\nServers /27\n60" << true
            << "Users:hosts=500, Voice over IP:hosts=200, Servers:length=27, :hosts=60"
            << QStringList();
    QTest::newRow("v6 lengths and /64s")
            << "Building 1 /56\r\nVLANs 40\r\n"
            << false << "Building 1:length=56, VLANs:/64s=40" << QStringList();
    QTest::newRow("bad lines, all named")
            << "Users five\nServers /x\nOk 5\nLinks 2.5" << true << ""
            << QStringList{"line 1 \"Users five\": the line ends in \"five\", not a number of "
                           "hosts or a prefix length such as /24",
                       "line 2 \"Servers /x\": \"/x\" is not a prefix length",
                       "line 4 \"Links 2.5\": the line ends in \"2.5\", not a number of "
                       "hosts or a prefix length such as /24"};
    QTest::newRow("v6 wording")
            << "VLANs many" << false << ""
            << QStringList{
                       "line 1 \"VLANs many\": the line ends in \"many\", not a number of /64s or "
                       "a prefix length such as /56"};
}

void ClasslessPlanTest::pastedLines()
{
    QFETCH(QString, text);
    QFETCH(bool, v4);
    const SegmentLines lines = readSegmentLines(text, v4 ? Family::IPv4 : Family::IPv6);
    QTEST(requestsText(lines.requests), "requests");
    QTEST(lines.errors, "errors");
}

void ClasslessPlanTest::planFileRoundTrip()
{
    const PlanDocument saved{prefixOf(u"10.0.0.0/22"_qs),
            {hosts("Users", 500), length("Servers", 27), hosts("Ünïcode \"quoted\"", 2),
                    hosts("", 60)},
            {true}, {}};
    const PlanReading reopened = planFromJson(planToJson(saved));
    QVERIFY2(reopened.ok(), qPrintable(reopened.error));
    QCOMPARE(reopened.plan->parent, saved.parent);
    QCOMPARE(reopened.plan->options.pointToPointLinks, true);
    QCOMPARE(requestsText(reopened.plan->requests), requestsText(saved.requests));
    const SegmentPlan before = planSegments(saved.parent, saved.requests, saved.options);
    const SegmentPlan after =
            planSegments(reopened.plan->parent, reopened.plan->requests, reopened.plan->options);
    QCOMPARE(segmentsText(after.segments), segmentsText(before.segments));
    QCOMPARE(joined(after.freeBlocks), joined(before.freeBlocks));

    // /64 counts beyond what a JSON number holds exactly come back whole.
    const PlanDocument v6{prefixOf(u"::/0"_qs),
            {subnets64("Huge", 18446744073709551615ULL), subnets64("Exact", 1ULL << 53)}, {}, {}};
    const QByteArray json = planToJson(v6);
    QVERIFY(json.contains("\"18446744073709551615\""));
    QCOMPARE(requestsText(planFromJson(json).plan->requests), requestsText(v6.requests));
}

void ClasslessPlanTest::planFileErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray head =
            R"("format": "corvane-segment-plan", "version": 1, "parent": "10.0.0.0/22")";
    // Where the JSON reader stops is its own affair: only the start of these reasons is compared.
    QTest::newRow("not JSON") << QByteArray("Users 500\n")
                              << "the file is not a plan: it is not JSON (illegal value at byte ";
    QTest::newRow("cut short")
            << QByteArray("{\"format\": \"corvane-segment-plan\", \"vers")
            << "the file is not a plan: it is not JSON (unterminated string at byte ";
    QTest::newRow("other JSON") << QByteArray(R"({"name": "something else"})")
                                << "the file is not a segment plan";
    QTest::newRow("a list") << QByteArray("[1, 2]") << "the file is not a segment plan";
    QTest::newRow("newer version")
            << QByteArray(R"({"format": "corvane-segment-plan", "version": 3, "segments": []})")
            << "the plan is of format version 3, newer than this program reads (2)";
    QTest::newRow("no version") << QByteArray(R"({"format": "corvane-segment-plan"})")
                                << "the plan has no valid format version";
    QTest::newRow("bad parent") << QByteArray(
            R"({"format": "corvane-segment-plan", "version": 1, "parent": "10.0.0/22", "segments": []})")
                                << "the plan's parent: \"10.0.0\" has 3 octets; an IPv4 address "
                                   "has 4 (shorthand is not read)";
    QTest::newRow("parent with host bits") << QByteArray(
            R"({"format": "corvane-segment-plan", "version": 1, "parent": "10.0.0.1/22", "segments": []})")
                                           << "the plan's parent has host bits set; its network is "
                                              "10.0.0.0/22";
    QTest::newRow("no segments") << "{" + head + "}"
                                 << "the plan has no list of segments";
    QTest::newRow("two sizes") << "{" + head
                    + R"(, "segments": [{"name": "A", "hosts": 5, "prefixLength": 24}]})"
                               << "segment 1 of the plan: it needs exactly one of \"hosts\", "
                                  "\"prefixLength\" and \"subnets64\"";
    QTest::newRow("negative hosts")
            << "{" + head + R"(, "segments": [{"name": "A", "hosts": 5}, {"hosts": -5}]})"
            << "segment 2 of the plan: \"hosts\" is not a whole number";
    QTest::newRow("fraction") << "{" + head + R"(, "segments": [{"hosts": 2.5}]})"
                              << "segment 1 of the plan: \"hosts\" is not a whole number";
    QTest::newRow("name not text") << "{" + head + R"(, "segments": [{"name": 7, "hosts": 2}]})"
                                   << "segment 1 of the plan: its name is not text";
    QTest::newRow("segment not an object") << "{" + head + R"(, "segments": [5]})"
                                           << "segment 1 of the plan: not an object";
    QTest::newRow("links not a flag")
            << "{" + head + R"(, "pointToPointLinks": "yes", "segments": []})"
            << "the plan's pointToPointLinks is not true or false";
}

void ClasslessPlanTest::planFileErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const PlanReading r = planFromJson(bytes);
    QVERIFY(!r.ok());
    if (reason.endsWith(u' '))
        QCOMPARE(r.error.left(reason.size()), reason);
    else
        QCOMPARE(r.error, reason);
}

QTEST_GUILESS_MAIN(ClasslessPlanTest)
#include "tst_segmentplan.moc"
