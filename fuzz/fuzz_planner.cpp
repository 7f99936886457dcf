// The Address Planner: the rows of its segment table as typed, and the tables, the bar and the
// CSV it makes of a plan; a CSV import; a list of used prefixes planned around; a plan file.

#include "fuzz/fuzzinput.h"
#include "ip/prefixinput.h"
#include "planner/conflicts.h"
#include "planner/freespace.h"
#include "planner/planfile.h"
#include "planner/planimport.h"
#include "planner/plantable.h"
#include "planner/rowplan.h"

#include <algorithm>
#include <cmath>

using namespace corvane::ip;
using namespace corvane::planner;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

// The parent, "p2p" for point-to-point links, then the rows of the segment table one a line: the
// name and the size parted by a tab.
void plan(const QStringList &lines)
{
    const PrefixReading parent = readPrefix(lines.value(0));
    const Family family = parent.ok() ? parent.prefix.family() : Family::IPv4;
    QList<SegmentRequest> requests;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(u'\t', 0, 0);
        const QString size = lines[i].section(u'\t', 1);
        const SegmentRowReading row = readSegmentRow(name, size, family);
        expect(row.request.has_value() != !row.error.isEmpty(),
                "a row is a segment, or says why it is not");
        if (!row.request)
            continue;
        // The size as the table writes it reads back as the same request.
        const SegmentRowReading again =
                readSegmentRow(row.request->name, sizeText(*row.request), family);
        expect(again.request && again.request->name == row.request->name
                        && again.request->size == row.request->size
                        && again.request->amount == row.request->amount,
                "a segment's size written in the table reads back as the same size");
        requests << *row.request;
    }
    if (!parent.ok())
        return;
    PlanOptions options;
    options.pointToPointLinks = lines.value(1) == u"p2p";
    const SegmentPlan result = planSegments(parent.prefix, requests, options);
    if (!result.ok())
        return;

    const QList<ResultRow> rows = resultRows(result, options, ResultOrder::Requests);
    expect(rows.size() == requests.size(), "every segment is a row of the results");
    for (qsizetype i = 0; i < rows.size(); ++i)
        expect(rows[i].index == i && rows[i].placed == result.segments[i].placed()
                        && rows[i].name == requests[i].name,
                "the rows follow the segments as listed");
    QList<int> byAddress;
    for (const ResultRow &row : resultRows(result, options, ResultOrder::Address))
        byAddress << row.index;
    std::sort(byAddress.begin(), byAddress.end());
    expect(byAddress.size() == rows.size()
                    && std::adjacent_find(byAddress.begin(), byAddress.end()) == byAddress.end(),
            "the rows by address are the segments, each once");

    const corvane::common::ResultsTable table = resultsTable(rows);
    expect(table.rows.size() == rows.size(), "the table has a row for every segment");
    for (const QStringList &cells : table.rows)
        expect(cells.size() == table.columns.size(), "every row of the table fills every column");
    expect(resultsCsv(rows).count('\n') >= table.rows.size() + 1,
            "the CSV holds the header and every row");

    // The bar: the placed blocks and the free blocks fill the parent, each inside it.
    double covered = 0;
    for (const BarShare &share : barShares(result)) {
        expect(share.start >= 0 && share.start <= share.end && share.end <= 1 + 1e-9,
                "a stretch of the bar lies in the bar");
        covered += share.end - share.start;
    }
    expect(std::fabs(covered - 1) < 1e-6, "the stretches of the bar fill it");
    planPrintLines(result, options, ResultOrder::Address);
}

// The placed blocks, the used prefixes in the parent and the free blocks: the free blocks are
// disjoint from all of them and, with them, account for every address of the parent; no placed
// segment could have had a free block; held blocks that stay are where they were.
void checkSpace(const PlanDocument &doc, const SegmentPlan &plan)
{
    if (!plan.ok())
        return;
    QList<Prefix> taken = plan.usedInParent;
    for (const PlannedSegment &s : plan.segments) {
        if (s.block) {
            expect(plan.parent.contains(*s.block), "a placed block lies in the parent");
            taken << *s.block;
            if (s.kept)
                expect(s.block == doc.requests[s.index].block, "a kept block stays where it was");
        }
    }
    ExactCount free;
    for (const Prefix &f : plan.freeBlocks) {
        free += f.size();
        for (const Prefix &t : taken)
            expect(!f.contains(t.network()) && !t.contains(f.network()),
                    "a free block is free of every block taken");
    }
    expect(free == plan.freeAddresses, "the free blocks add up to the free addresses");
    expect(plan.freeAddresses + plan.usedAddresses == plan.parent.size(),
            "used and free addresses make the parent");
    for (const PlannedSegment &s : plan.segments)
        if (!s.block)
            for (const Prefix &f : plan.freeBlocks)
                expect(f.length() > s.length, "a segment that missed fits in no free block");
    const QList<Conflict> found = conflicts(planEntries(doc, plan), plan.parent);
    for (const Conflict &c : found)
        expect(c.kind == Conflict::Kind::OutsideParent || c.first.prefix.contains(c.second.prefix),
                "the first of an overlapping pair holds the second");
    for (int length : {plan.parent.length(), plan.parent.length() + 3, 30, 64}) {
        if (length > bitCount(plan.parent.family()))
            continue;
        const FreeSearch search = findFree(plan.parent, plan.freeBlocks, length, 3, Fit::Best);
        for (const Prefix &b : search.blocks)
            expect(b.length() == length && plan.parent.contains(b),
                    "a block found is in the parent");
    }
    netBoxCsv(doc, plan);
}

// A CSV import: every line read or rejected, with its number; the prefixes read plan around.
void importCsv(const Input &in)
{
    const ImportPreview preview = previewCsv(in.bytes());
    if (!preview.ok())
        return;
    int last = 0;
    for (int line : preview.lines) {
        expect(line > last, "the lines read come in order");
        last = line;
    }
    expect(preview.lines.size() == preview.prefixes.size(), "each prefix read has its line");
    for (const RejectedLine &r : preview.rejected)
        expect(r.line >= 1 && !r.reason.isEmpty(), "a rejected line has a number and a reason");
    const QList<SegmentRequest> segments = preview.asSegments();
    if (!preview.prefixes.isEmpty()) {
        PlanDocument doc{preview.prefixes.first().prefix, segments, {}, preview.prefixes};
        checkSpace(doc, planSegments(doc));
    }
}

// A parent on the first line, then a list of used prefixes; two segments planned around them.
void usedList(const Input &in)
{
    const QList<QByteArray> fields = in.byteFields(2);
    const PrefixReading parent = readPrefix(QString::fromUtf8(fields[0]));
    const ImportPreview used = readUsedPrefixes(fields[1]);
    if (!parent.ok())
        return;
    PlanDocument doc{parent.prefix, {}, {}, used.prefixes};
    SegmentRequest r;
    r.size = SegmentRequest::Size::PrefixLength;
    r.amount =
            ExactCount(Uint128(qMin(parent.prefix.length() + 2, bitCount(parent.prefix.family()))));
    doc.requests << r << r;
    const SegmentPlan plan = planSegments(doc);
    checkSpace(doc, plan);
    keepBlocks(doc, plan);
    checkSpace(doc, planSegments(doc));
}

// The segment table as typed, with blocks to pin: the parent and the rows ("name", tab, size, tab,
// the block typed), then the list of used prefixes. Every row is planned or says why not, and the
// pins that are planned sit where they were typed, clear of each other and of the used prefixes.
void typedRows(const Input &in)
{
    const QList<QByteArray> fields = in.byteFields(2);
    const QStringList lines = QString::fromUtf8(fields[0]).split(u'\n');
    const PrefixReading parent = readPrefix(lines.value(0));
    if (!parent.ok() || lines.size() > 200)
        return;
    const ImportPreview used = readUsedPrefixes(fields[1]);
    QList<SegmentRowText> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        SegmentRowText row{lines[i].section(u'\t', 0, 0), lines[i].section(u'\t', 1, 1)};
        const QString typed = lines[i].section(u'\t', 2).trimmed();
        if (!typed.isEmpty()) {
            const BlockReading pin = readBlock(typed);
            expect(pin.block.has_value() != !pin.error.isEmpty(),
                    "a typed block is a block, or says why it is not");
            row.pinned = true;
            row.block = pin.block;
            row.pinText = pin.block ? QString() : typed;
        }
        rows << row;
    }
    const RowPlan result = planRows(parent.prefix, rows, {}, used.prefixes);
    QList<Prefix> pins;
    for (const UsedPrefix &u : used.prefixes)
        pins << u.prefix;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const bool planned = result.rowOf.contains(int(i));
        expect(rows[i].isEmpty() ? !planned && !result.badRows.contains(int(i))
                                 : planned != result.badRows.contains(int(i)),
                "a row is planned or says why it is not");
    }
    for (const PlannedSegment &s : result.plan.segments) {
        const SegmentRowText &row = rows[result.rowOf[s.index]];
        if (!row.pinned)
            continue;
        expect(s.block && s.block == row.block, "a pinned row's block is the one typed");
        for (const Prefix &other : std::as_const(pins))
            expect(other.family() != s.block->family()
                            || !(other.contains(*s.block) || s.block->contains(other)),
                    "a pin is clear of the used prefixes and of the pins before it");
        pins << *s.block;
    }
}

// A plan file: read, planned, written and read back the same.
void planFile(const Input &in)
{
    const PlanReading read = planFromJson(in.bytes());
    expect(read.ok() != !read.error.isEmpty(), "a file is a plan, or says why it is not");
    if (!read.ok())
        return;
    const PlanDocument &doc = *read.plan;
    const PlanReading back = planFromJson(planToJson(doc));
    expect(back.ok() && back.plan->used == doc.used
                    && back.plan->requests.size() == doc.requests.size(),
            "a plan written reads back");
    for (qsizetype i = 0; back.ok() && i < doc.requests.size(); ++i)
        expect(back.plan->requests[i].block == doc.requests[i].block
                        && back.plan->requests[i].details == doc.requests[i].details,
                "a segment's block and details read back");
    if (doc.requests.size() + doc.used.size() <= 2000)
        checkSpace(doc, planSegments(doc));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { plan(in.text().split(u'\n')); },
                    importCsv,
                    usedList,
                    planFile,
                    typedRows,
            });
}
