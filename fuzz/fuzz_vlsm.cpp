// The VLSM Assistant: the checks of its questions and the allocation of blocks to segments.

#include "common/numbertext.h"
#include "fuzz/fuzzinput.h"
#include "vlsm/vlsmallocation.h"
#include "vlsm/wizardrules.h"

#include <array>
#include <cmath>

using namespace corvane::vlsm;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

void questions(const QStringList &fields)
{
    const VlsmWizard::AddressCheck address = VlsmWizard::checkAddress(fields[0].split(u'.'));
    if (address.outcome == VlsmWizard::AddressCheck::Refused)
        expect(address.focusField >= 0 && address.focusField < 3,
                "a refused address puts the focus on a field");

    const VlsmWizard::SegmentCountCheck count = VlsmWizard::checkSegmentCount(fields[1]);
    if (count.accepted) {
        expect(count.count >= 1 && count.count <= 30 && count.boxes >= 1 && count.boxes <= 30,
                "an accepted segment count is 1 to 30");
        expect(VlsmWizard::segmentCountLines(count.count).size() == 3,
                "an accepted count writes its lines");
    }
}

// The number after the last "." of a result line: the last octet of the address it names.
int lastNumber(const QString &line)
{
    return line.mid(line.lastIndexOf(u'.') + 1).toInt();
}

// Runs of the allocation on one network, one a line: the host texts of the segments, parted by tabs.
// A line "-" frees every address, as accepting a network address does. Every block given out is
// checked against every block given out before it since the last freeing.
void allocate(const QStringList &lines)
{
    const QStringList octets = lines.value(0).split(u'.');
    VlsmAllocation allocation;
    std::array<bool, 256> taken{};
    for (qsizetype l = 1; l < lines.size(); ++l) {
        if (lines[l] == u"-") {
            allocation.freeAll();
            taken.fill(false);
            continue;
        }
        const QStringList hostTexts = lines[l].split(u'\t');
        const VlsmAllocation::Result result = allocation.run(octets, hostTexts);
        if (result.rejected) {
            expect(!result.message.isEmpty(), "a rejected run says why");
            continue;
        }
        int answered = 0;
        for (qsizetype i = 0; i < result.lines.size(); ++i) {
            const QString &line = result.lines[i];
            if (line.startsWith(QStringLiteral("Cannot assign"))) {
                ++answered;
                continue;
            }
            if (!line.contains(QStringLiteral(" lower address is ")))
                continue;
            ++answered;
            expect(i + 2 < result.lines.size(), "a block is written in three lines");
            const int segment = line.section(u' ', 1, 1).toInt();
            const int start = lastNumber(line) - 1;
            const int last = lastNumber(result.lines[i + 1]) + 1;
            const int size = 256 - lastNumber(result.lines[i + 2]);
            const double hosts = corvane::common::leadingNumberValue(hostTexts.value(segment - 1));
            expect(size >= 4 && size <= 64 && (size & (size - 1)) == 0,
                    "blocks hold 4 to 64 addresses");
            expect(start % size == 0 && last == start + size - 1, "a block is aligned to its size");
            expect(start > 0 && last < 255,
                    "subnet zero and the all-ones subnet are never given out");
            expect(size - 2 >= hosts && (size == 4 || size / 2 - 2 < hosts),
                    "a segment gets the smallest block");
            for (int a = start; a <= last; ++a) {
                expect(!taken[a], "VLSM blocks never overlap");
                taken[a] = true;
                expect(allocation.isTaken(a), "a block given out stays taken");
            }
        }
        expect(answered == hostTexts.size(), "every segment gets a block or is reported");
    }
}

// One pass of the wizard: the octets (dotted), the segment count, then the host texts parted by tabs.
void pass(const QStringList &fields)
{
    const QStringList hostTexts = fields[2].split(u'\t');
    const VlsmWizard::Pass pass = VlsmWizard::runPass(fields[0].split(u'.'), fields[1], hostTexts);
    if (!pass.ok())
        return;
    const VlsmWizard::SegmentCountCheck count = VlsmWizard::checkSegmentCount(fields[1]);
    expect(count.accepted && pass.allocation.placements.size() == count.boxes,
            "a pass places one segment for each host box shown");
    for (qsizetype i = 0; i < pass.allocation.placements.size(); ++i) {
        const VlsmAllocation::Placement &p = pass.allocation.placements[i];
        expect(p.hostText == hostTexts.value(i), "a placement keeps its host text as typed");
        expect(!p.placed()
                        || (p.start % p.row.size == 0 && p.start > 0 && p.start + p.row.size < 256),
                "a placement is an aligned block, never subnet zero or the all-ones subnet");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { questions(in.fields(2)); },
                    [](const Input &in) { allocate(in.text().split(u'\n')); },
                    [](const Input &in) { pass(in.fields(3)); },
            });
}
