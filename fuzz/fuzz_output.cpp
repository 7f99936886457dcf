// The results writers: the layouts in which the Subnetter's and the VLSM Assistant's results are
// saved and printed, the saved file's bytes, the placing of printed lines on pages, and the
// tables and CSV records of the exports.

#include "fuzz/fuzzinput.h"
#include "output/csv.h"
#include "output/resultsfile.h"
#include "output/resultslayout.h"
#include "subnetter/calculation.h"
#include "subnetter/rangelisting.h"
#include "subnetter/subnetterlayout.h"
#include "subnetter/subnettertable.h"
#include "vlsm/vlsmallocation.h"
#include "vlsm/vlsmlayout.h"
#include "vlsm/vlsmtable.h"

#include <QFile>

#include <cmath>

using namespace corvane;
using namespace corvane::output;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

// Writes the lines as a save does and reads the file back: it holds the lines, each ended by CR LF.
void checkFile(const QStringList &lines)
{
    const QString path = corvane::fuzz::fileWith(QStringLiteral("results.txt"), {});
    const QByteArray bytes = ResultsLayout::fileBytes(lines);
    expect(bytes.count("\r\n") == lines.size(), "every line of the file ends in CR LF");
    expect(ResultsFile::save(path, [&] { return std::optional<QStringList>(lines); })
                    == ResultsLayout::fileWritten(),
            "the results are saved");
    QFile file(path);
    expect(file.open(QIODevice::ReadOnly) && file.readAll() == bytes, "the file holds the results");
    expect(ResultsFile::save(path, [] { return std::optional<QStringList>(); })
                    == ResultsLayout::nothingToWrite(),
            "no results write nothing");
}

// The Subnetter's controls, one a line: the octets (dotted), the two counts, the five result
// panels, then the range list.
void subnetterFile(const QStringList &fields)
{
    subnetter::SubnetterResults r;
    r.octets = fields[0].split(u'.');
    r.subnetsWanted = fields[1];
    r.hostsWanted = fields[2];
    r.mask = fields[3];
    r.addressClass = fields[4];
    r.subnets = fields[5];
    r.totalHosts = fields[6];
    r.hostsPerSubnet = fields[7];
    r.hostsWasted = fields[8];
    if (!fields[9].isEmpty())
        r.ranges = fields[9].split(u'\n');
    const QStringList lines = subnetter::SubnetterLayout::fileLines(r);
    expect(lines.size() == 20 + r.ranges.size()
                    && lines.endsWith(r.ranges.value(r.ranges.size() - 1)),
            "the saved Subnetter results end in the range list");
    expect(subnetter::SubnetterLayout::printLines(r).size() == 17 + r.ranges.size(),
            "the printed Subnetter results end in the range list");
    checkFile(lines);
}

void vlsmFile(const QString &text)
{
    const QStringList results = text.isEmpty() ? QStringList() : text.split(u'\n');
    const QStringList lines = vlsm::VlsmLayout::fileLines(results);
    expect(lines.size() == 11 + results.size() && lines.mid(7, results.size()) == results,
            "the saved VLSM results hold the results list");
    expect(vlsm::VlsmLayout::printLines(results).size() == 5 + results.size(),
            "the printed VLSM results hold the results list");
    checkFile(lines);
}

// The top and the bottom of the page, then the heights of the lines; and the name of a child
// window for the commands' messages.
void pages(const QStringList &fields)
{
    const double top = fields[0].toDouble();
    const double bottom = fields[1].toDouble();
    QList<double> heights;
    bool sound = std::isfinite(top) && std::isfinite(bottom) && top <= bottom;
    for (const QString &height : fields[2].split(u' ', Qt::SkipEmptyParts)) {
        heights << height.toDouble();
        sound = sound && std::isfinite(heights.last()) && heights.last() >= 0;
    }
    const QList<ResultsLayout::Placement> placed = ResultsLayout::paginate(heights, top, bottom);
    expect(placed.size() == heights.size(), "every line is placed");
    if (sound) {
        for (qsizetype i = 0; i < placed.size(); ++i) {
            const ResultsLayout::Placement &p = placed[i];
            const int previousPage = i == 0 ? 0 : placed[i - 1].page;
            expect(p.page == previousPage || p.page == previousPage + 1,
                    "pages follow one another");
            expect(p.top >= top, "no line starts above the top of the page");
            expect(p.top == top || p.top + heights[i] <= bottom,
                    "a line fits its page, or has the page to itself");
        }
    }
    expect(!ResultsLayout::unsupported(fields[3], ResultsLayout::Command::Print).text.isEmpty(),
            "the commands name the window");
}

// Reads a record as Csv::record writes it back into its fields; nothing when it is no record.
std::optional<QList<QByteArray>> readRecord(const QByteArray &bytes)
{
    QList<QByteArray> fields;
    QByteArray field;
    bool quoted = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted && c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            fields << field;
            field.clear();
        } else if (!quoted && c == '\n') {
            if (i + 1 != bytes.size())
                return std::nullopt;
            fields << field;
            return fields;
        } else {
            field += c;
        }
    }
    return std::nullopt;
}

// The fields of a CSV record, parted by tabs: written and read again, they are the same.
void csv(const QString &text)
{
    const QStringList fields = text.split(u'\t');
    QList<QByteArray> expected;
    for (const QString &field : fields)
        expected << field.toUtf8();
    expect(readRecord(Csv::record(fields)) == expected, "a CSV record reads back as its fields");
}

// The export tables of a Subnetter calculation (its inputs one a line) and of a VLSM run (the
// octets dotted, the host texts parted by tabs).
void tables(const QStringList &fields)
{
    const QStringList octets = fields.mid(0, 4);
    const subnetter::Calculation calculation =
            subnetter::calculateMask(octets, fields[4], fields[5]);
    if (calculation.ok()) {
        const subnetter::SubnetPlan &plan = *calculation.selection.plan;
        const subnetter::SubnetterResults results =
                subnetter::SubnetterTable::results(octets, fields[4], fields[5], plan);
        expect(results.mask == plan.maskText && !results.addressClass.isEmpty(),
                "the results of a calculation name its mask and its class");
        const subnetter::RangeListing listing(plan, octets);
        listing.forEachLine([&](const subnetter::ListingLine &line) {
            const std::optional<QStringList> row =
                    subnetter::SubnetterTable::row(listing, line, plan.maskText);
            expect(row.has_value() == line.isRange(), "every subnet line is a row");
            expect(!row || row->size() == subnetter::SubnetterTable::columns().size(),
                    "a row fills every column");
        });
    }

    const QStringList vlsmOctets = fields[6].split(u'.');
    const QStringList hostTexts = fields[7].split(u'\t');
    vlsm::VlsmAllocation allocation;
    const vlsm::VlsmAllocation::Result run = allocation.run(vlsmOctets, hostTexts);
    if (run.rejected)
        return;
    const QList<QStringList> rows = vlsm::VlsmTable::rows(vlsmOctets, run);
    expect(rows.size() == hostTexts.size(), "every segment is a row");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        expect(rows[i].size() == vlsm::VlsmTable::columns().size(), "a row fills every column");
        expect(rows[i][1] == hostTexts[i], "a row keeps the hosts as typed");
        expect((rows[i].last() == vlsm::VlsmTable::allocatedStatus()) == run.placements[i].placed(),
                "a row says whether its segment found a block");
        Csv::record(rows[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { subnetterFile(in.fields(10)); },
                    [](const Input &in) { vlsmFile(in.text()); },
                    [](const Input &in) { pages(in.fields(4)); },
                    [](const Input &in) { csv(in.text()); },
                    [](const Input &in) { tables(in.fields(8)); },
            });
}
