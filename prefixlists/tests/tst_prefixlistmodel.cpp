// The list engine against a model that knows nothing of ranges: one flag per address, over two
// windows of each family's space (its lowest and its highest addresses, where overflow lurks).
// Random lists of thousands of prefixes, addresses and ranges are read from text, combined, and
// every answer is checked address by address. The approximate merge is checked against a search
// of every cover on lists small enough to search.
#include "prefixlists/approximation.h"
#include "prefixlists/listreader.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace corvane::prefixlists;
using corvane::ip::Address;
using corvane::ip::Family;
using corvane::ip::lowBits;
using corvane::ip::Prefix;
using corvane::ip::Uint128;

namespace {

constexpr int kWindowBits = 13; // each window holds 2^13 addresses

// Flags for the addresses of the two windows of one family: [0, 2^13) and the top 2^13.
struct Model
{
    int bits = 32;
    std::vector<bool> flags = std::vector<bool>(2u << kWindowBits);

    Uint128 valueAt(std::size_t i) const
    {
        const std::size_t size = std::size_t(1) << kWindowBits;
        return i < size ? Uint128(i) : lowBits(bits) - Uint128(2 * size - 1 - i);
    }
};

// A random entry inside one window, as text, marked in the model.
QString randomEntry(QRandomGenerator &rng, Model &model)
{
    const Family family = model.bits == 32 ? Family::IPv4 : Family::IPv6;
    const std::size_t size = std::size_t(1) << kWindowBits;
    const std::size_t base = rng.bounded(2) ? size : 0;
    const int kind = int(rng.bounded(3));
    std::size_t first = base + rng.bounded(quint32(size));
    std::size_t last = first;
    QString text;
    if (kind == 0) { // a prefix, maybe with host bits set
        const int hostBits = int(rng.bounded(kWindowBits + 1));
        const std::size_t offset = first - base;
        const std::size_t start = base + (offset & ~((std::size_t(1) << hostBits) - 1));
        first = start;
        last = start + (std::size_t(1) << hostBits) - 1;
        text = Address(family, model.valueAt(base + offset)).toText() + u'/'
                + QString::number(model.bits - hostBits);
    } else if (kind == 1) { // a range
        last = std::min(base + size - 1, first + rng.bounded(quint32(size / 8)));
        text = Address(family, model.valueAt(first)).toText() + u'-'
                + Address(family, model.valueAt(last)).toText();
    } else {
        text = Address(family, model.valueAt(first)).toText();
    }
    for (std::size_t i = first; i <= last; ++i)
        model.flags[i] = true;
    return text;
}

// The model's flags of a set's ranges of one family.
template <typename T>
std::vector<bool> flagsOf(const std::vector<ValueRange<T>> &ranges, const Model &shape)
{
    std::vector<bool> flags(shape.flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const Uint128 v = shape.valueAt(i);
        // The last range that starts at or before v.
        const auto after = std::upper_bound(ranges.begin(), ranges.end(), v,
                [](Uint128 value, const ValueRange<T> &r) { return value < r.first; });
        flags[i] = after != ranges.begin() && v <= std::prev(after)->last;
    }
    return flags;
}

// The fewest prefixes of a model, found by walking its flags: each aligned block of set flags
// as large as it goes. Runs never cross between the windows (the gap is never set).
qsizetype fewestPrefixes(const std::vector<bool> &flags)
{
    qsizetype count = 0;
    std::size_t i = 0;
    while (i < flags.size()) {
        if (!flags[i]) {
            ++i;
            continue;
        }
        std::size_t block = 1;
        const std::size_t half = std::size_t(1) << kWindowBits;
        const std::size_t offset = i % half; // windows start aligned
        while (offset % (block * 2) == 0 && offset + block * 2 <= half) {
            bool all = true;
            for (std::size_t j = i + block; j < i + block * 2; ++j)
                all = all && flags[j];
            if (!all)
                break;
            block *= 2;
        }
        ++count;
        i += block;
    }
    return count;
}

struct RandomList
{
    QString text;
    Model v4{32};
    Model v6{128};
};

RandomList randomList(QRandomGenerator &rng, int entries)
{
    RandomList list;
    QStringList lines;
    for (int i = 0; i < entries; ++i)
        lines << randomEntry(rng, rng.bounded(2) ? list.v4 : list.v6);
    list.text = lines.join(rng.bounded(2) ? QStringLiteral("\n") : QStringLiteral(", "));
    return list;
}

std::vector<bool> combine(const std::vector<bool> &a, const std::vector<bool> &b, int op)
{
    std::vector<bool> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        out[i] = op == 0  ? (a[i] || b[i])
                : op == 1 ? (a[i] && !b[i])
                : op == 2 ? (a[i] && b[i])
                          : (a[i] != b[i]);
    return out;
}

} // namespace

class tst_PrefixListModel : public QObject
{
    Q_OBJECT

private slots:
    void operationsAgreeWithModel_data();
    void operationsAgreeWithModel();
    void approximationIsOptimal();
};

void tst_PrefixListModel::operationsAgreeWithModel_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("entries");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::addRow("seed %u, 3000 entries", seed) << seed << 3000;
    QTest::addRow("sparse") << 9u << 40;
}

void tst_PrefixListModel::operationsAgreeWithModel()
{
    QFETCH(quint32, seed);
    QFETCH(int, entries);
    QRandomGenerator rng(seed);
    const RandomList a = randomList(rng, entries);
    const RandomList b = randomList(rng, entries / 2);
    const ListReading readA = readList(a.text.toUtf8());
    const ListReading readB = readList(b.text.toUtf8());
    QCOMPARE(readA.linesRefused + readB.linesRefused, 0);
    QCOMPARE(flagsOf(readA.set.ipv4(), a.v4), a.v4.flags);
    QCOMPARE(flagsOf(readA.set.ipv6(), a.v6), a.v6.flags);

    for (int op = 0; op < 4; ++op) {
        const AddressSet result = op == 0 ? readA.set.united(readB.set)
                : op == 1                 ? readA.set.subtracted(readB.set)
                : op == 2                 ? readA.set.intersected(readB.set)
                                          : readA.set.symmetricDifference(readB.set);
        const std::vector<bool> want4 = combine(a.v4.flags, b.v4.flags, op);
        const std::vector<bool> want6 = combine(a.v6.flags, b.v6.flags, op);
        QCOMPARE(flagsOf(result.ipv4(), a.v4), want4);
        QCOMPARE(flagsOf(result.ipv6(), a.v6), want6);
        QCOMPARE(result.prefixCount(), fewestPrefixes(want4) + fewestPrefixes(want6));
        // The prefixes hold the same addresses as the ranges.
        QVERIFY(AddressSet::fromPrefixes(result.prefixes()) == result);
        qsizetype count4 = 0;
        for (bool f : want4)
            count4 += f;
        QCOMPARE(result.addressCount(Family::IPv4).value(), Uint128(count4));
    }
    const std::vector<bool> aMinusB4 = combine(a.v4.flags, b.v4.flags, 1);
    const std::vector<bool> aMinusB6 = combine(a.v6.flags, b.v6.flags, 1);
    const bool bInA = std::find(aMinusB4.begin(), aMinusB4.end(), true) == aMinusB4.end()
            && std::find(aMinusB6.begin(), aMinusB6.end(), true) == aMinusB6.end();
    QCOMPARE(readB.set.contains(readA.set), bInA);
    QVERIFY(readA.set.contains(readA.set.intersected(readB.set)));
    QCOMPARE(readA.set == readB.set, a.v4.flags == b.v4.flags && a.v6.flags == b.v6.flags);
}

void tst_PrefixListModel::approximationIsOptimal()
{
    // Lists of a few hosts and blocks in 10.0.0.0/27; every cover of at most k prefixes of that
    // block is tried, and the fewest added addresses must be what approximate() adds.
    constexpr int kSize = 32;
    QRandomGenerator rng(7);
    std::vector<Prefix> candidates;
    for (int length = 27; length <= 32; ++length)
        for (quint32 v = 0; v < kSize; v += 1u << (32 - length))
            candidates.push_back(Prefix::containing(Address::ipv4(0x0a000000 + v), length));
    for (int round = 0; round < 15; ++round) {
        QStringList entries;
        for (int i = 0, n = 2 + int(rng.bounded(5)); i < n; ++i)
            entries << QStringLiteral("10.0.0.%1/%2")
                               .arg(rng.bounded(kSize))
                               .arg(29 + rng.bounded(4));
        const AddressSet set = readList(entries.join(u' ').toUtf8()).set;
        const std::vector<bool> mask = [&] {
            std::vector<bool> m(kSize);
            for (const Range4 &r : set.ipv4())
                for (quint32 v = r.first; v <= r.last; ++v)
                    m[v - 0x0a000000] = true;
            return m;
        }();
        for (qsizetype k = 1; k <= 3; ++k) {
            quint64 least = ~quint64(0);
            const std::size_t n = candidates.size();
            // Every choice of up to three candidates (repeats allowed, so fewer are covered too).
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = (k >= 2 ? i : n - 1); j < n; ++j)
                    for (std::size_t l = (k >= 3 ? j : n - 1); l < n; ++l) {
                        std::vector<std::size_t> chosen{i};
                        if (k >= 2)
                            chosen.push_back(j);
                        if (k >= 3)
                            chosen.push_back(l);
                        std::vector<bool> covered(kSize);
                        for (std::size_t c : chosen) {
                            const Prefix &p = candidates[c];
                            for (quint64 v = p.network().value(); v <= p.last().value(); ++v)
                                covered[v - 0x0a000000] = true;
                        }
                        quint64 extra = 0;
                        bool holds = true;
                        for (int v = 0; v < kSize; ++v) {
                            holds = holds && (!mask[std::size_t(v)] || covered[std::size_t(v)]);
                            extra += covered[std::size_t(v)] && !mask[std::size_t(v)];
                        }
                        if (holds)
                            least = std::min(least, extra);
                    }
            const Approximation a = approximate(set, {k, 32, 128});
            QVERIFY(a.ok());
            QVERIFY(a.entries <= k);
            QVERIFY(a.cover.contains(set));
            QCOMPARE(quint64(a.addedV4.value()), least);
        }
    }
}

QTEST_GUILESS_MAIN(tst_PrefixListModel)
#include "tst_prefixlistmodel.moc"
