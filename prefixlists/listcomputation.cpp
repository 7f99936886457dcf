/*
 * Runs a Prefix Lists request: computeLists reads list A and then, when the operation needs it,
 * list B through readList, combines the two sets by the chosen operation and, for the set-valued
 * operations, narrows the result to the approximation limits. The other functions turn a set into
 * text for display, and firstCsvColumn prepares CSV input for reading.
 */
#include "prefixlists/listcomputation.h"

#include "common/localenumbers.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace corvane::prefixlists {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::prefixlists::ListComputation)
};
} // namespace

using ip::Address;
using ip::Family;
using ip::Prefix;

namespace {

} // namespace

ListResult computeLists(
        const ListRequest &request, const std::atomic_bool *cancel, const ReadProgress &progress)
{
    QElapsedTimer timer;
    timer.start();
    ListResult out;
    // The +1 keeps the division defined when both lists are empty; each list's share of the
    // progress follows its byte size, so with A at 3 MB and B at 1 MB, shareA is about 0.75 and B
    // half read reports about 0.875.
    const double total = double(request.listA.size() + request.listB.size()) + 1;
    const double shareA = double(request.listA.size()) / total;
    out.a = readList(request.listA, cancel, [&](double done) {
        if (progress)
            progress(done * shareA);
    });
    // A merge with an empty B skips reading it and leaves out.b at its default; every other
    // operation reads B even when it is empty.
    const bool needsB = request.operation != Operation::Merge || !request.listB.isEmpty();
    if (!out.a.cancelled && needsB)
        out.b = readList(request.listB, cancel, [&](double done) {
            if (progress)
                progress(shareA + done * (1 - shareA));
        });
    // A cancelled reading returns here with no result computed and without the final
    // progress(1.0).
    if (out.a.cancelled || out.b.cancelled) {
        out.cancelled = true;
        return out;
    }
    const AddressSet &a = out.a.set;
    const AddressSet &b = out.b.set;
    switch (request.operation) {
    case Operation::Merge:
        out.result = a.united(b);
        break;
    case Operation::Exclude:
        out.result = a.subtracted(b);
        break;
    case Operation::Intersect:
        out.result = a.intersected(b);
        break;
    case Operation::SymmetricDifference:
        out.result = a.symmetricDifference(b);
        break;
    case Operation::Compare:
        out.onlyA = a.subtracted(b);
        out.onlyB = b.subtracted(a);
        out.both = a.intersected(b);
        break;
    case Operation::Contains:
        // B - A is what B has outside A; it is empty exactly when A contains all of B.
        out.result = b.subtracted(a);
        break;
    }
    const ApproximationLimits &l = request.limits;
    // Limits count as asked for when an entry count is set or a length is below the family's full
    // 32 or 128 bits; the approximation's cover replaces the result only when it succeeded, and
    // approximated is set either way.
    const bool limited = l.maxEntries > 0 || l.maxLengthV4 < 32 || l.maxLengthV6 < 128;
    if (limited && request.operation != Operation::Compare
            && request.operation != Operation::Contains) {
        out.approximated = true;
        out.approximation = approximate(out.result, l);
        if (out.approximation.ok())
            out.result = out.approximation.cover;
    }
    out.milliseconds = timer.elapsed();
    if (progress)
        progress(1.0);
    return out;
}

QStringList entryLines(const AddressSet &set, bool asRanges, qsizetype limit)
{
    QStringList lines;
    if (asRanges) {
        for (const auto &[first, last] : set.ranges()) {
            if (limit >= 0 && lines.size() >= limit)
                break;
            lines << first.toText() + u'-' + last.toText();
        }
        return lines;
    }
    // The prefixes of one range at a time, so that a limit stops early.
    const auto addRanges = [&](const auto &ranges, Family family) {
        for (const auto &r : ranges) {
            if (limit >= 0 && lines.size() >= limit)
                return;
            forEachRangePrefix(r.first, r.last, ip::bitCount(family), [&](Uint128 v, int length) {
                if (limit < 0 || lines.size() < limit)
                    lines << Prefix::containing(Address(family, v), length).toText();
            });
        }
    };
    addRanges(set.ipv4(), Family::IPv4);
    addRanges(set.ipv6(), Family::IPv6);
    return lines;
}

QString alignmentNote(const AddressSet &set)
{
    const auto note = [](Family family, Uint128 first, Uint128 last) -> QString {
        const int bits = ip::bitCount(family);
        const qsizetype count = forEachRangePrefix(first, last, bits, {});
        if (count < 2)
            return {};
        // The smallest prefix that holds the run.
        int length = bits;
        while (length > 0 && (first >> (bits - length)) != (last >> (bits - length)))
            --length;
        const Prefix holder = Prefix::containing(Address(family, first), length);
        const ip::ExactCount run = ip::ExactCount(last - first) + ip::ExactCount(1);
        return Tr::tr(
                "%1 to %2 takes %3 prefixes, not one: a prefix starts at a multiple of its "
                "size, and this run does not. The smallest prefix that holds it, %4, would add "
                "%5 addresses.")
                .arg(Address(family, first).toText(), Address(family, last).toText())
                .arg(count)
                .arg(holder.toText(), (holder.size() - run).toText());
    };
    for (const Range4 &r : set.ipv4())
        if (const QString text = note(Family::IPv4, r.first, r.last); !text.isEmpty())
            return text;
    for (const Range6 &r : set.ipv6())
        if (const QString text = note(Family::IPv6, r.first, r.last); !text.isEmpty())
            return text;
    return {};
}

QByteArray firstCsvColumn(const QByteArray &csv)
{
    QByteArray out;
    out.reserve(csv.size());
    qsizetype pos = 0;
    // Each row is cut at its first comma, stripped of double quotes and ended with a line break,
    // so a last row without one gains it, and a text ending in a break gains no empty row.
    while (pos < csv.size()) {
        qsizetype end = csv.indexOf('\n', pos);
        if (end < 0)
            end = csv.size();
        QByteArrayView line(csv.constData() + pos, end - pos);
        const qsizetype comma = line.indexOf(',');
        if (comma >= 0)
            line = line.first(comma);
        for (char c : line)
            if (c != '"')
                out += c;
        out += '\n';
        pos = end + 1;
    }
    return out;
}

QString countText(const AddressSet &set)
{
    return Tr::tr("%1 prefixes, %2 IPv4 and %3 IPv6 addresses")
            .arg(common::formatCount(set.prefixCount()),
                    common::formatCount(set.addressCount(Family::IPv4).toText()),
                    common::formatCount(set.addressCount(Family::IPv6).toText()));
}

} // namespace corvane::prefixlists
