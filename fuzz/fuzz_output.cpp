// The results writers: the layouts in which the Subnetter's and the VLSM Assistant's results are
// saved and printed, the saved file's bytes and the placing of printed lines on pages.

#include "fuzz/fuzzinput.h"
#include "output/resultsfile.h"
#include "output/resultslayout.h"

#include <QFile>

#include <cmath>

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
    expect(ResultsFile::save(path, [&] { return std::optional<QStringList>(lines); }) == ResultsLayout::fileWritten(),
           "the results are saved");
    QFile file(path);
    expect(file.open(QIODevice::ReadOnly) && file.readAll() == bytes, "the file holds the results");
    expect(ResultsFile::save(path, [] { return std::optional<QStringList>(); }) == ResultsLayout::nothingToWrite(),
           "no results write nothing");
}

// The Subnetter's controls, one a line: the octets (dotted), the two counts, the five result
// panels, then the range list.
void subnetter(const QStringList &fields)
{
    ResultsLayout::SubnetterResults r;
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
    if (!ResultsLayout::hasResults(r))
        return;
    const QStringList lines = ResultsLayout::subnetterFileLines(r);
    expect(lines.size() == 20 + r.ranges.size() && lines.endsWith(r.ranges.value(r.ranges.size() - 1)),
           "the saved Subnetter results end in the range list");
    expect(ResultsLayout::subnetterPrintLines(r).size() == 17 + r.ranges.size(),
           "the printed Subnetter results end in the range list");
    checkFile(lines);
}

void vlsm(const QString &text)
{
    const QStringList results = text.isEmpty() ? QStringList() : text.split(u'\n');
    if (!ResultsLayout::hasResults(results))
        return;
    const QStringList lines = ResultsLayout::vlsmFileLines(results);
    expect(lines.size() == 11 + results.size() && lines.mid(7, results.size()) == results,
           "the saved VLSM results hold the results list");
    expect(ResultsLayout::vlsmPrintLines(results).size() == 5 + results.size(),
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
            expect(p.page == previousPage || p.page == previousPage + 1, "pages follow one another");
            expect(p.top >= top, "no line starts above the top of the page");
            expect(p.top == top || p.top + heights[i] <= bottom, "a line fits its page, or has the page to itself");
        }
    }
    ResultsLayout::sourceOf(fields[3]);
    expect(!ResultsLayout::unsupported(fields[3], ResultsLayout::Command::Print).text.isEmpty(),
           "the commands name the window");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size, {
        [](const Input &in) { subnetter(in.fields(10)); },
        [](const Input &in) { vlsm(in.text()); },
        [](const Input &in) { pages(in.fields(4)); },
    });
}
