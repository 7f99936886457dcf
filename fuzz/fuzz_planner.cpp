// The Address Planner: the rows of its segment table as typed, and the tables, the bar and the
// CSV it makes of a plan.

#include "fuzz/fuzzinput.h"
#include "ip/prefixinput.h"
#include "planner/plantable.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { plan(in.text().split(u'\n')); },
            });
}
