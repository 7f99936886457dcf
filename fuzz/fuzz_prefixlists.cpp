// Prefix lists: any bytes read as two lists, the sets they make and what is computed from them.

#include "fuzz/fuzzinput.h"
#include "prefixlists/approximation.h"
#include "prefixlists/heldlist.h"
#include "prefixlists/listreader.h"

using namespace corvane::prefixlists;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

template <typename T>
bool sortedAndApart(const std::vector<ValueRange<T>> &ranges)
{
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].first > ranges[i].last)
            return false;
        if (i > 0 && ranges[i].first <= ranges[i - 1].last + 1 && ranges[i - 1].last + 1 != 0)
            return false;
    }
    return true;
}

bool wellFormed(const AddressSet &set)
{
    return sortedAndApart(set.ipv4()) && sortedAndApart(set.ipv6());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Input input(data, size);
    const QByteArray &bytes = input.bytes();
    const qsizetype cut = bytes.indexOf('\f');
    const ListReading a = readList(cut < 0 ? bytes : bytes.first(cut));
    const ListReading b = readList(cut < 0 ? QByteArray() : bytes.sliced(cut + 1));
    expect(wellFormed(a.set) && wellFormed(b.set), "a list reads as sorted, separate ranges");
    expect(a.refusals.size() <= a.linesRefused * 64 + ListReading::kMaxNotes,
            "every refusal belongs to a refused line");
    expect(AddressSet::fromPrefixes(a.set.prefixes()) == a.set,
            "the fewest prefixes hold the same addresses");
    const AddressSet both = a.set.intersected(b.set);
    expect(a.set.subtracted(b.set).united(both) == a.set, "A - B and A and B make up A");
    expect(a.set.united(b.set).contains(a.set) && a.set.contains(both),
            "a union holds its parts, a part holds their intersection");
    expect(a.set.symmetricDifference(b.set) == a.set.united(b.set).subtracted(both),
            "the symmetric difference is the union without the intersection");
    // How the window holds a long list: counted a piece at a time as in one go, held exactly when
    // over the limits, its first lines taken from its start.
    const qsizetype lines = lineCount(bytes, countNewlines(bytes));
    qsizetype newlines = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = pieceEnd(bytes, at, 7);
        expect(end > at && end <= bytes.size(), "a piece moves on");
        newlines += countNewlines(QByteArrayView(bytes).sliced(at, end - at));
        at = end;
    }
    expect(lineCount(bytes, newlines) == lines, "pieces count the lines of the whole");
    expect(isLargeList(bytes, {4, 64}) == (lines > 4 || bytes.size() > 64),
            "a list is held exactly when over its limits");
    const QByteArray first = firstLines(bytes, 3, 40);
    expect(first.size() <= 40 && bytes.startsWith(first) && first.count('\n') <= 2,
            "the first lines are the list's start, within their limits");
    if (input.choice(2) == 1) {
        const Approximation approx = approximate(a.set, {3, 24, 48});
        expect(!approx.ok() || (approx.cover.contains(a.set) && approx.entries <= 3),
                "an approximate merge covers the list within its limits");
    }
    return 0;
}
