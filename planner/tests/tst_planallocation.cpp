#include "ip/prefixinput.h"
#include "planner/conflicts.h"
#include "planner/freespace.h"
#include "planner/planfile.h"
#include "planner/planimport.h"
#include "planner/plantable.h"
#include "planner/segmentlines.h"

#include "ip/tests/iptesthelpers.h"
#include <QRandomGenerator>

#include <QtTest>
#include <map>
#include <set>

using namespace corvane::planner;
using namespace corvane::ip;
using namespace corvane::ip::tests;
using Size = SegmentRequest::Size;

namespace {

SegmentRequest request(const QString &name, Size size, quint64 n)
{
    SegmentRequest r;
    r.name = name;
    r.size = size;
    r.amount = ExactCount(n);
    return r;
}

SegmentRequest hosts(const QString &name, quint64 n)
{
    return request(name, Size::Hosts, n);
}

UsedPrefix used(const Prefix &prefix, const QString &name = {})
{
    UsedPrefix u;
    u.prefix = prefix;
    u.name = name;
    return u;
}

QMap<QString, QString> blocksByName(const SegmentPlan &plan)
{
    QMap<QString, QString> blocks;
    for (const PlannedSegment &s : plan.segments)
        blocks[s.request.name] = s.block ? s.block->toText() : QStringLiteral("-");
    return blocks;
}

// Plans the document, keeps the blocks it gave, and writes and reads it back as a file would.
PlanDocument planAndReopen(PlanDocument doc, SegmentPlan *plan = nullptr)
{
    const SegmentPlan planned = planSegments(doc);
    keepBlocks(doc, planned);
    if (plan)
        *plan = planned;
    const PlanReading back = planFromJson(planToJson(doc));
    return back.plan.value_or(PlanDocument{});
}

// An independent model of a parent of at most a few thousand addresses: one flag per address.
struct AddressModel
{
    Prefix parent;
    std::vector<bool> taken;

    explicit AddressModel(const Prefix &p)
        : parent(p)
        , taken(std::size_t(p.size().value()), false)
    {
    }
    quint32 base() const { return quint32(parent.network().value()); }
    void take(const Prefix &p)
    {
        for (std::size_t i = 0; i < taken.size(); ++i)
            if (p.contains(Address::ipv4(base() + quint32(i))))
                taken[i] = true;
    }
    bool freeAt(std::size_t start, std::size_t size) const
    {
        for (std::size_t i = start; i < start + size; ++i)
            if (i >= taken.size() || taken[i])
                return false;
        return true;
    }
    // Aligned starts of free blocks of this length, lowest first.
    std::vector<std::size_t> freeSlots(int length) const
    {
        std::vector<std::size_t> found;
        const std::size_t size = std::size_t(1) << (32 - length);
        for (std::size_t at = 0; at + size <= taken.size(); at += size)
            if (freeAt(at, size))
                found.push_back(at);
        return found;
    }
    Prefix block(std::size_t at, int length) const
    {
        return Prefix::containing(Address::ipv4(base() + quint32(at)), length);
    }
    // The free addresses as the fewest blocks: each run cut greedily into the largest aligned
    // blocks.
    QList<Prefix> freeBlocks() const
    {
        QList<Prefix> blocks;
        std::size_t i = 0;
        while (i < taken.size()) {
            if (taken[i]) {
                ++i;
                continue;
            }
            int hostBits = 0;
            while (hostBits < parent.hostBits() && (i % (std::size_t(2) << hostBits)) == 0
                    && freeAt(i, std::size_t(2) << hostBits))
                ++hostBits;
            blocks << block(i, 32 - hostBits);
            i += std::size_t(1) << hostBits;
        }
        return blocks;
    }
};

Prefix randomPrefixAround(QRandomGenerator &random, const Prefix &parent)
{
    const int length = random.bounded(parent.length() - 1, 33);
    const quint32 span = quint32(parent.size().value()) * 2;
    const quint32 at = quint32(parent.network().value()) - span / 4 + random.bounded(span);
    return Prefix::containing(Address::ipv4(at), length);
}

} // namespace

class PlanAllocationTest : public QObject
{
    Q_OBJECT
private slots:
    void blocksStayWhenSegmentsComeAndGo();
    void pinPlaceAgainAndRepack();
    void olderAndNewerFiles();
    void usedPrefixesAreLeftAlone();
    void freeSpaceAndConflictsAgreeWithAModel();
    void findFree_data();
    void findFree();
    void segmentDetails_data();
    void segmentDetails();
    void summaryCounts_data();
    void summaryCounts();
    void importCsv_data();
    void importCsv();
    void netBoxExport();
    void recomputeLargePlan();
};

void PlanAllocationTest::blocksStayWhenSegmentsComeAndGo()
{
    PlanDocument doc{prefixOf(u"10.40.0.0/22"_qs),
            {hosts("Users", 200), hosts("Printers", 20), hosts("Management", 10),
                    hosts("Link 1", 2), hosts("Link 2", 2)},
            {}, {}};
    SegmentPlan first;
    doc = planAndReopen(doc, &first);
    const QMap<QString, QString> before = blocksByName(first);

    // A larger segment added first in the list, one removed, the rest turned round.
    doc.requests.removeAt(3);
    std::reverse(doc.requests.begin(), doc.requests.end());
    doc.requests.prepend(hosts("Phones", 300));
    SegmentPlan second;
    doc = planAndReopen(doc, &second);
    const QMap<QString, QString> after = blocksByName(second);
    for (const QString &name : {u"Users"_qs, u"Printers"_qs, u"Management"_qs, u"Link 2"_qs})
        QCOMPARE(after[name], before[name]);
    QVERIFY(!after.contains(u"Link 1"_qs));
    QVERIFY(second.allPlaced());
    QVERIFY(conflicts(planEntries(doc, second), doc.parent).isEmpty());

    // A segment that grows past its block moves; the others still stay.
    doc.requests[doc.requests.size() - 1] = hosts("Users", 400);
    const SegmentPlan third = planSegments(doc);
    const QMap<QString, QString> grown = blocksByName(third);
    QVERIFY(grown[u"Users"_qs] != before[u"Users"_qs]);
    QCOMPARE(grown[u"Printers"_qs], before[u"Printers"_qs]);
    QCOMPARE(grown[u"Phones"_qs], after[u"Phones"_qs]);
}

void PlanAllocationTest::pinPlaceAgainAndRepack()
{
    PlanDocument doc{prefixOf(u"10.40.0.0/22"_qs),
            {hosts("A", 100), hosts("B", 100), hosts("C", 50)}, {}, {}};
    keepBlocks(doc, planSegments(doc));
    QCOMPARE(pinBlock(doc, 1, u"10.40.2.0/25"), QString());
    QVERIFY(!pinBlock(doc, 1, u"10.40.2.1/25").isEmpty());
    QVERIFY(!pinBlock(doc, 1, u"10.41.0.0/25").isEmpty());
    SegmentPlan plan = planSegments(doc);
    QCOMPARE(blocksByName(plan)[u"B"_qs], u"10.40.2.0/25"_qs);
    QCOMPARE(blocksByName(plan)[u"A"_qs], u"10.40.0.0/25"_qs);

    // A pinned block too small for its segment is refused by name.
    QCOMPARE(pinBlock(doc, 2, u"10.40.3.0/28"), QString());
    QVERIFY(planSegments(doc).errors.value(0).contains(u"10.40.3.0/28"));
    placeAgain(doc, 2);
    plan = planSegments(doc);
    QVERIFY(plan.ok());
    QCOMPARE(blocksByName(plan)[u"C"_qs], u"10.40.0.128/26"_qs);

    // Re-packing moves what is not pinned down to the bottom again.
    keepBlocks(doc, plan);
    doc.requests.removeAt(0);
    repack(doc);
    plan = planSegments(doc);
    QCOMPARE(blocksByName(plan)[u"B"_qs], u"10.40.2.0/25"_qs);
    QCOMPARE(blocksByName(plan)[u"C"_qs], u"10.40.0.0/26"_qs);
}

void PlanAllocationTest::olderAndNewerFiles()
{
    const QByteArray older = R"({"format": "corvane-segment-plan", "version": 1,
        "parent": "10.0.0.0/22", "pointToPointLinks": false,
        "segments": [{"name": "Users", "hosts": 500}, {"name": "Link", "hosts": 2},
                     {"name": "Phones", "hosts": 200}]})";
    PlanReading read = planFromJson(older);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QStringList blocks;
    for (const SegmentRequest &r : read.plan->requests)
        blocks << (r.block ? r.block->toText() : QString());
    QCOMPARE(blocks, (QStringList{"10.0.0.0/23", "10.0.3.0/30", "10.0.2.0/24"}));
    QVERIFY(planToJson(*read.plan).contains("\"version\": 2"));

    QByteArray newer = older;
    newer.replace("\"version\": 1", "\"version\": 3");
    read = planFromJson(newer);
    QVERIFY(!read.ok());
    QCOMPARE(read.error, u"the plan is of format version 3, newer than this program reads (2)"_qs);

    // Everything a version 2 file holds comes back.
    PlanDocument doc{prefixOf(u"10.0.0.0/22"_qs), {hosts("Web", 20), hosts("Db", 5)}, {true},
            {UsedPrefix{prefixOf(u"10.0.3.0/26"_qs), "Lab", "bench", SegmentStatus::Reserved, 30}}};
    doc.requests[0].details = {SegmentStatus::Active, 120, "front end", 3, CloudRule::None};
    doc.requests[1].details.cloud = CloudRule::Azure;
    QVERIFY(pinBlock(doc, 0, u"10.0.1.0/27").isEmpty());
    const PlanReading back = planFromJson(planToJson(doc));
    QVERIFY2(back.ok(), qPrintable(back.error));
    QCOMPARE(back.plan->used, doc.used);
    QCOMPARE(back.plan->requests[0].details, doc.requests[0].details);
    QCOMPARE(back.plan->requests[1].details, doc.requests[1].details);
    QCOMPARE(back.plan->requests[0].block, doc.requests[0].block);
    QVERIFY(back.plan->requests[0].pinned && !back.plan->requests[1].pinned);

    QVERIFY(!planFromJson(R"({"format": "corvane-segment-plan", "version": 2,
        "parent": "10.0.0.0/22", "segments": [{"hosts": 5, "pinned": true}]})")
                     .ok());
}

void PlanAllocationTest::usedPrefixesAreLeftAlone()
{
    const ImportPreview used = readUsedPrefixes("# in use\n10.0.0.0/24 Core\n\n10.0.2.0/25\n"
                                                "10.0.9.0/24 Outside\nbogus\n10.0.1.1/24\n");
    QCOMPARE(used.prefixes.size(), 3);
    QCOMPARE(used.lines, (QList<int>{2, 4, 5}));
    QCOMPARE(used.prefixes[0].name, u"Core"_qs);
    QCOMPARE(used.rejected.size(), 2);
    QCOMPARE(used.rejected[0].line, 6);
    QCOMPARE(used.rejected[1].line, 7);
    QVERIFY(used.rejected[1].reason.contains(u"10.0.1.0/24"));

    PlanDocument doc{
            prefixOf(u"10.0.0.0/22"_qs), {hosts("A", 100), hosts("B", 200)}, {}, used.prefixes};
    const SegmentPlan plan = planSegments(doc);
    QCOMPARE(blocksByName(plan)[u"B"_qs], u"10.0.1.0/24"_qs);
    QCOMPARE(blocksByName(plan)[u"A"_qs], u"10.0.2.128/25"_qs);
    QCOMPARE(joined(plan.freeBlocks), u"10.0.3.0/24"_qs);
    QCOMPARE(plan.usedAddresses, ExactCount(768));
    const QList<Conflict> found = conflicts(planEntries(doc, plan), doc.parent);
    QCOMPARE(found.size(), 1);
    QCOMPARE(conflictText(found[0]), u"10.0.9.0/24 (Outside) is outside the parent 10.0.0.0/22"_qs);
}

// Random plans of small IPv4 parents, with used prefixes that overlap, repeat or lie outside:
// the free blocks, what is placed, the counts per length, first and best fit and the conflicts
// all agree with a model that marks every address.
void PlanAllocationTest::freeSpaceAndConflictsAgreeWithAModel()
{
    QRandomGenerator random(20261214);
    for (int run = 0; run < 400; ++run) {
        const Prefix parent =
                Prefix::containing(Address::ipv4(random.generate()), random.bounded(21, 29));
        const QByteArray where = "run " + QByteArray::number(run);
        PlanDocument doc{parent, {}, {}, {}};
        const int usedCount = random.bounded(8);
        for (int i = 0; i < usedCount; ++i)
            doc.used << used(randomPrefixAround(random, parent), QString::number(i));
        const int segmentCount = random.bounded(8);
        for (int i = 0; i < segmentCount; ++i) {
            SegmentRequest r = request(QStringLiteral("s%1").arg(i), Size::PrefixLength,
                    quint64(random.bounded(parent.length(), 33)));
            if (random.bounded(3) == 0) // a block held from before, wherever it may be
                r.block = randomPrefixAround(random, parent);
            doc.requests << r;
        }
        const SegmentPlan plan = planSegments(doc);
        QVERIFY2(plan.ok(), where);

        AddressModel model(parent);
        for (const UsedPrefix &u : doc.used)
            model.take(u.prefix);
        QList<int> waiting;
        for (qsizetype i = 0; i < doc.requests.size(); ++i) {
            const SegmentRequest &r = doc.requests[i];
            if (r.block && parent.contains(*r.block)
                    && r.block->length() == int(r.amount.value())) {
                model.take(*r.block);
                QCOMPARE(plan.segments[i].block, r.block);
            } else {
                waiting << int(i);
            }
        }
        std::stable_sort(waiting.begin(), waiting.end(),
                [&](int a, int b) { return doc.requests[a].amount < doc.requests[b].amount; });
        for (int i : std::as_const(waiting)) {
            const int length = int(doc.requests[i].amount.value());
            const std::vector<std::size_t> open = model.freeSlots(length);
            if (open.empty()) {
                QVERIFY2(!plan.segments[i].placed(), where);
                continue;
            }
            const Prefix block = model.block(open.front(), length);
            QCOMPARE(plan.segments[i].block, std::optional<Prefix>(block));
            model.take(block);
        }
        QCOMPARE(joined(plan.freeBlocks), joined(model.freeBlocks()));

        const int length = random.bounded(parent.length(), 33);
        const std::size_t slotCount = model.freeSlots(length).size();
        QCOMPARE(blocksOfLength(plan.freeBlocks, length), ExactCount(slotCount));
        qint64 perLength = 0;
        for (const LengthCount &c : countPerLength(plan.freeBlocks))
            perLength += c.count;
        QCOMPARE(perLength, qint64(plan.freeBlocks.size()));

        // First fit: the lowest free slots in turn. Best fit: each in the smallest free run
        // that holds it.
        const qint64 want = random.bounded(1, 4);
        const FreeSearch first =
                corvane::planner::findFree(parent, plan.freeBlocks, length, want, Fit::First);
        const FreeSearch best =
                corvane::planner::findFree(parent, plan.freeBlocks, length, want, Fit::Best);
        QCOMPARE(first.ok(), qint64(slotCount) >= want);
        QCOMPARE(best.ok(), first.ok());
        if (!first.ok()) {
            QVERIFY2(first.shortfall.contains(u"largest free block") || plan.freeBlocks.isEmpty(),
                    qPrintable(first.shortfall));
            continue;
        }
        AddressModel firstModel = model;
        AddressModel bestModel = model;
        for (qint64 n = 0; n < want; ++n) {
            const Prefix expected = firstModel.block(firstModel.freeSlots(length).front(), length);
            QCOMPARE(first.blocks[n], expected);
            firstModel.take(expected);
            // The run of each free slot: its size decides; the lowest of equal runs wins.
            std::optional<std::pair<std::size_t, std::size_t>> chosen; // run size, slot
            for (std::size_t slot : bestModel.freeSlots(length)) {
                std::size_t low = slot, high = slot;
                while (low > 0 && !bestModel.taken[low - 1])
                    --low;
                while (high + 1 < bestModel.taken.size() && !bestModel.taken[high + 1])
                    ++high;
                if (!chosen || high - low < chosen->first)
                    chosen = std::pair{high - low, slot};
            }
            QCOMPARE(best.blocks[n], bestModel.block(chosen->second, length));
            bestModel.take(best.blocks[n]);
        }

        // Conflicts: every pair that shares an address, every entry not inside the parent.
        const QList<PlanEntry> entries = planEntries(doc, plan);
        std::set<std::pair<QString, QString>> expected, reported;
        for (qsizetype a = 0; a < entries.size(); ++a) {
            const Prefix &pa = entries[a].prefix;
            if (!parent.contains(pa))
                expected.insert({entryText(entries[a]), parent.toText()});
            for (qsizetype b = a + 1; b < entries.size(); ++b) {
                const Prefix &pb = entries[b].prefix;
                if (pa.contains(pb.network()) || pb.contains(pa.network())) {
                    QString x = entryText(entries[a]), y = entryText(entries[b]);
                    if (pb.length() < pa.length() || (pb == pa && y < x))
                        std::swap(x, y);
                    expected.insert({x, y});
                }
            }
        }
        for (const Conflict &c : conflicts(entries, parent)) {
            QString x = entryText(c.first);
            QString y = c.kind == Conflict::Kind::OutsideParent ? c.second.prefix.toText()
                                                                : entryText(c.second);
            if (c.kind == Conflict::Kind::Duplicate && y < x)
                std::swap(x, y);
            QVERIFY2(reported.insert({x, y}).second, where);
        }
        QVERIFY2(reported == expected, where);
    }
}

void PlanAllocationTest::findFree_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("used");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("best");
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("shortfall");

    // Free: 10.0.0.64/26, 10.0.0.128/25 (a run of 192) and 10.0.1.192/26 (a run of 64).
    const QString used = u"10.0.0.0/26\n10.0.1.0/25\n10.0.1.128/26\n"_qs;
    QTest::newRow("first fit") << "10.0.0.0/23" << used << 26 << 2 << false
                               << "10.0.0.64/26 10.0.0.128/26"
                               << "";
    QTest::newRow("best fit") << "10.0.0.0/23" << used << 26 << 2 << true
                              << "10.0.1.192/26 10.0.0.64/26"
                              << "";
    QTest::newRow("too large") << "10.0.0.0/23" << used << 24 << 1 << false << ""
                               << "1 free /24 asked for, 0 free; the largest free block is "
                                  "10.0.0.128/25";
    QTest::newRow("too many") << "10.0.0.0/23" << used << 25 << 2 << true << ""
                              << "2 free /25 asked for, 1 free; the largest free block is "
                                 "10.0.0.128/25";
    QTest::newRow("all used") << "10.0.0.0/24" << u"10.0.0.0/24"_qs << 30 << 1 << false << ""
                              << "no free /30: nothing in 10.0.0.0/24 is free";
    QTest::newRow("v6") << "2001:db8::/48" << u"2001:db8::/49"_qs << 64 << 2 << false
                        << "2001:db8:0:8000::/64 2001:db8:0:8001::/64"
                        << "";
}

void PlanAllocationTest::findFree()
{
    QFETCH(QString, parent);
    QFETCH(QString, used);
    QFETCH(int, length);
    QFETCH(int, count);
    QFETCH(bool, best);
    PlanDocument doc{prefixOf(parent), {}, {}, readUsedPrefixes(used.toUtf8()).prefixes};
    const SegmentPlan plan = planSegments(doc);
    const FreeSearch search = corvane::planner::findFree(
            doc.parent, plan.freeBlocks, length, count, best ? Fit::Best : Fit::First);
    QTEST(joined(search.blocks), "blocks");
    QTEST(search.shortfall, "shortfall");
}

void PlanAllocationTest::segmentDetails_data()
{
    QTest::addColumn<int>("cloud");
    QTest::addColumn<int>("reserved");
    QTest::addColumn<quint64>("hosts");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("usable");

    QTest::newRow("gateway and two more")
            << int(CloudRule::None) << 3 << quint64(11) << "10.0.0.0/28"
            << "10.0.0.4"
            << "10.0.0.14"
            << "11";
    QTest::newRow("aws") << int(CloudRule::Aws) << 0 << quint64(11) << "10.0.0.0/28"
                         << "10.0.0.4"
                         << "10.0.0.14"
                         << "11";
    QTest::newRow("aws smallest is /28") << int(CloudRule::Aws) << 0 << quint64(1) << "10.0.0.0/28"
                                         << "10.0.0.4"
                                         << "10.0.0.14"
                                         << "11";
    QTest::newRow("azure") << int(CloudRule::Azure) << 0 << quint64(3) << "10.0.0.0/29"
                           << "10.0.0.4"
                           << "10.0.0.6"
                           << "3";
    QTest::newRow("google cloud") << int(CloudRule::GoogleCloud) << 0 << quint64(4) << "10.0.0.0/29"
                                  << "10.0.0.2"
                                  << "10.0.0.5"
                                  << "4";
    QTest::newRow("google cloud grows")
            << int(CloudRule::GoogleCloud) << 0 << quint64(5) << "10.0.0.0/28"
            << "10.0.0.2"
            << "10.0.0.13"
            << "12";
}

void PlanAllocationTest::segmentDetails()
{
    QFETCH(int, cloud);
    QFETCH(int, reserved);
    QFETCH(quint64, hosts);
    SegmentRequest r = ::hosts(u"Net"_qs, hosts);
    r.details.cloud = CloudRule(cloud);
    r.details.reservedAtStart = reserved;
    r.details.vlan = 42;
    const SegmentPlan plan = planSegments(prefixOf(u"10.0.0.0/24"_qs), {r});
    QVERIFY2(plan.ok(), qPrintable(plan.errors.join(u'\n')));
    QTEST(plan.segments[0].block->toText(), "block");
    const ResultRow row = resultRows(plan, {}, ResultOrder::Requests).value(0);
    QTEST(row.firstHost, "first");
    QTEST(row.lastHost, "last");
    QTEST(row.usableHosts, "usable");
    QCOMPARE(row.vlan, u"42"_qs);
    QCOMPARE(row.segmentStatus, u"planned"_qs);

    r.details.cloud = CloudRule::Aws;
    r.details.vlan = 0;
    r.size = Size::PrefixLength;
    r.amount = ExactCount(29);
    QVERIFY(!planSegments(prefixOf(u"10.0.0.0/24"_qs), {r}).ok());
    QVERIFY(!planSegments(prefixOf(u"2001:db8::/48"_qs), {r}).ok());
}

void PlanAllocationTest::summaryCounts_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("summary");
    QTest::newRow("one placed") << "A 10"
                                << "16 of 256 addresses used, 240 free; 1 segment placed";
    QTest::newRow("all placed") << "A 10\nB 10"
                                << "32 of 256 addresses used, 224 free; all 2 segments placed";
    QTest::newRow("one misses") << "A 300\nB 10"
                                << "16 of 256 addresses used, 240 free; 1 of 2 segments does not "
                                   "fit";
    QTest::newRow("two miss") << "A 300\nB 300"
                              << "0 of 256 addresses used, 256 free; 2 of 2 segments do not fit";
}

void PlanAllocationTest::summaryCounts()
{
    QFETCH(QString, lines);
    const SegmentPlan plan = planSegments(
            prefixOf(u"10.0.0.0/24"_qs), readSegmentLines(lines, Family::IPv4).requests);
    QTEST(planSummary(plan), "summary");
}

void PlanAllocationTest::importCsv_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("rejected");

    // NetBox's prefix export, with the columns its table offers.
    QTest::newRow("netbox") << QByteArray(
            "Prefix,Status,Site,VLAN,Tenant,Role,Description\r\n"
            "10.1.0.0/24,Active,HQ,Users (100),Acme,Access,Users floor 1\r\n"
            "10.1.1.0/26,Container,HQ,,,,\"Lab, bench\"\r\n"
            "10.1.3.0/23,Active,HQ,,,,host bits\r\n"
            "10.1.4.0/24,Gone,HQ,,,,\r\n"
            "10.1.5.0/24,Active,HQ,5000,,,\r\n")
                            << "10.1.0.0/24 Users floor 1 active 100; 10.1.1.0/26 Lab, bench "
                               "reserved 0"
                            << "4: \"10.1.3.0/23\" has host bits set; its network is 10.1.2.0/23|"
                               "5: the status \"Gone\" is not planned, active, reserved, "
                               "deprecated or container|6: the VLAN \"5000\" is not an ID from 1 "
                               "to 4094";
    // phpIPAM's subnet export: the network and its mask in two columns.
    QTest::newRow("phpipam") << QByteArray("Section,Subnet,Mask,Description,VLAN,VRF\n"
                                           "Branches,192.168.10.0,24,Branch A,10,\n"
                                           "Branches,192.168.11.0,255.255.255.128,Branch B,,\n"
                                           "Branches,192.168.12.0,,No mask,,\n"
                                           "Branches,\"192.168.13.0\n")
                             << "192.168.10.0/24 Branch A active 10; 192.168.11.0/25 Branch B "
                                "active 0"
                             << "4: |5: a quoted field is not closed before the end";
    QTest::newRow("no prefix column") << QByteArray("name,size\nA,5\n") << ""
                                      << "";
}

void PlanAllocationTest::importCsv()
{
    QFETCH(QByteArray, csv);
    const ImportPreview preview = previewCsv(csv);
    QStringList read;
    for (const UsedPrefix &u : preview.prefixes)
        read << QStringLiteral("%1 %2 %3 %4")
                        .arg(u.prefix.toText(), u.name, statusName(u.status))
                        .arg(u.vlan);
    QTEST(read.join(u"; "), "read");
    // Each rejected line with the start of its reason; a reason from the prefix reader is its own.
    QFETCH(QString, rejected);
    const QStringList expected = rejected.isEmpty() ? QStringList() : rejected.split(u'|');
    QCOMPARE(qsizetype(preview.rejected.size()), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QString actual = QStringLiteral("%1: %2")
                                       .arg(preview.rejected[i].line)
                                       .arg(preview.rejected[i].reason);
        QVERIFY2(actual.startsWith(expected[i]), qPrintable(actual));
    }
    if (!preview.ok())
        QVERIFY(preview.error.contains(u"prefix"));
    const QList<SegmentRequest> segments = preview.asSegments();
    for (qsizetype i = 0; i < segments.size(); ++i)
        QVERIFY(segments[i].pinned && segments[i].block == preview.prefixes[i].prefix);
}

void PlanAllocationTest::netBoxExport()
{
    PlanDocument doc{prefixOf(u"10.0.0.0/24"_qs), {hosts("Users", 50), hosts("Huge", 5000)}, {},
            {{prefixOf(u"10.0.0.192/26"_qs), "Lab", "bench", SegmentStatus::Active, 7}}};
    doc.requests[0].details.vlan = 100;
    doc.requests[0].details.description = "floor 1";
    const SegmentPlan plan = planSegments(doc);
    const QByteArray csv = netBoxCsv(doc, plan);
    QCOMPARE(csv,
            QByteArray("prefix,status,vlan,description\n"
                       "10.0.0.192/26,active,7,Lab: bench\n"
                       "10.0.0.0/26,reserved,100,Users: floor 1\n"));
    // And it reads back as an import.
    const ImportPreview back = previewCsv(csv);
    QCOMPARE(back.prefixes.size(), 2);
    QVERIFY(back.rejected.isEmpty());
}

// 10,000 used prefixes and 1,000 segments, half of them holding blocks from before.
void PlanAllocationTest::recomputeLargePlan()
{
    PlanDocument doc{prefixOf(u"10.0.0.0/8"_qs), {}, {}, {}};
    for (int i = 0; i < 10000; ++i)
        doc.used << used(Prefix::containing(Address::ipv4(0x0a000000u + quint32(i) * 1024u), 24));
    for (int i = 0; i < 1000; ++i)
        doc.requests << hosts(QStringLiteral("S%1").arg(i), 1 + (i * 37) % 700);
    keepBlocks(doc, planSegments(doc));
    for (int i = 0; i < 1000; i += 2)
        doc.requests[i].block.reset();
    SegmentPlan plan;
    QBENCHMARK
    {
        plan = planSegments(doc);
    }
    QVERIFY(plan.allPlaced());
}

QTEST_GUILESS_MAIN(PlanAllocationTest)
#include "tst_planallocation.moc"
