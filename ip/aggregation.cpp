#include "ip/aggregation.h"

#include "ip/addressparsing.h"
#include "ip/prefixinput.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane::ip {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::ip::Summary)
};
} // namespace

namespace {

QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

int trailingZeroBits(Uint128 value, int bits)
{
    int n = 0;
    while (n < bits && ((value >> n) & 1) == 0)
        ++n;
    return n;
}

// A word of a list, and whether only blanks (no comma, semicolon or line break) part it from the
// word before it on its line.
struct Word
{
    QStringView text;
    bool sameLineAsPrevious = false;
};

QList<Word> wordsOf(QStringView text)
{
    QList<Word> words;
    qsizetype start = -1;
    bool blanksOnly = false; // nothing but blanks since the last word ended
    bool sameLine = false; // of the word being read
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text[i] : QChar(u'\n');
        const bool blank = c == u' ' || c == u'\t';
        if (blank || c.isSpace() || c == u',' || c == u';') {
            if (start >= 0) {
                words.append({text.mid(start, i - start), sameLine});
                blanksOnly = true;
                start = -1;
            }
            if (!blank)
                blanksOnly = false;
        } else if (start < 0) {
            start = i;
            sameLine = !words.isEmpty() && blanksOnly;
        }
    }
    return words;
}

// Whether the text is an IPv4 netmask with at least its first bit set (128.0.0.0 to
// 255.255.255.255), which after an address on the same line is the classic "address mask" form.
bool looksLikeNetmask(QStringView text)
{
    const AddressReading a = readIPv4Address(text);
    if (!a.ok())
        return false;
    const quint32 v = quint32(a.address.value());
    return (v >> 31) != 0 && v == quint32(netmaskBits(Family::IPv4, qPopulationCount(v)));
}

} // namespace

QList<Prefix> rangeToPrefixes(Address first, Address last)
{
    Q_ASSERT(first.family() == last.family() && first <= last);
    const Family family = first.family();
    const int bits = first.bitCount();
    QList<Prefix> blocks;
    Uint128 low = first.value();
    const Uint128 high = last.value();
    while (true) {
        // The largest block that starts at low (aligned to its size) and ends by high.
        int hostBits = trailingZeroBits(low, bits);
        while (hostBits > 0 && high - low < lowBits(hostBits))
            --hostBits;
        blocks.append(Prefix::containing(Address(family, low), bits - hostBits));
        const Uint128 blockLast = low | lowBits(hostBits);
        if (blockLast >= high)
            break;
        low = blockLast + 1;
    }
    return blocks;
}

QList<Prefix> summarise(const QList<Prefix> &prefixes)
{
    QList<Prefix> sorted = prefixes;
    std::sort(sorted.begin(), sorted.end());
    QList<Prefix> result;
    qsizetype i = 0;
    while (i < sorted.size()) {
        // One run of overlapping or adjacent blocks of one family, from first to last.
        const Address first = sorted[i].network();
        Address last = sorted[i].last();
        qsizetype j = i + 1;
        for (; j < sorted.size(); ++j) {
            const Prefix &next = sorted[j];
            if (next.family() != first.family())
                break;
            const bool touches = last.value() == lowBits(last.bitCount())
                    || next.network().value() <= last.value() + 1;
            if (!touches)
                break;
            if (next.last() > last)
                last = next.last();
        }
        result += rangeToPrefixes(first, last);
        i = j;
    }
    return result;
}

std::optional<Prefix> supernetOf(const QList<Prefix> &prefixes)
{
    if (prefixes.isEmpty())
        return std::nullopt;
    Uint128 low = prefixes.first().network().value();
    Uint128 high = prefixes.first().last().value();
    for (const Prefix &p : prefixes) {
        Q_ASSERT(p.family() == prefixes.first().family());
        low = std::min(low, p.network().value());
        high = std::max(high, p.last().value());
    }
    // The leading bits that the lowest and the highest address share.
    const Family family = prefixes.first().family();
    const int bits = bitCount(family);
    int length = 0;
    while (length < bits && ((low ^ high) >> (bits - 1 - length) & 1) == 0)
        ++length;
    return Prefix::containing(Address(family, low), length);
}

RangeReading readRange(QStringView text)
{
    RangeReading r;
    const QStringView input = text.trimmed();
    const qsizetype dash = input.indexOf(u'-');
    if (dash < 0) {
        r.error = Tr::tr("a range is written first - last");
        return r;
    }
    if (input.indexOf(u'-', dash + 1) >= 0) {
        r.error = Tr::tr("more than one \"-\" in ") + quoted(input);
        return r;
    }
    const AddressReading first = readAddress(input.left(dash).trimmed());
    if (!first.ok()) {
        r.error = Tr::tr("first address: ") + first.error;
        return r;
    }
    const AddressReading last = readAddress(input.mid(dash + 1).trimmed());
    if (!last.ok()) {
        r.error = Tr::tr("last address: ") + last.error;
        return r;
    }
    r.first = first.address;
    r.last = last.address;
    if (r.first.family() != r.last.family()) {
        r.error = Tr::tr("the range runs from an %1 address to an %2 one")
                          .arg(familyName(r.first.family()), familyName(r.last.family()));
        return r;
    }
    if (r.last < r.first) {
        r.error = Tr::tr("the range ends at %1, before it starts at %2")
                          .arg(r.last.toText(), r.first.toText());
        return r;
    }
    r.prefixes = rangeToPrefixes(r.first, r.last);
    return r;
}

Summary summariseText(QStringView text)
{
    Summary s;
    const QList<Word> words = wordsOf(text);
    int number = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // A range may be written with blanks on either side of its dash: "a - b", "a -b", "a- b".
        QString item = words[i].text.toString();
        while (i + 1 < words.size() && (item.endsWith(u'-') || words[i + 1].text.startsWith(u'-')))
            item += words[++i].text;
        ++number;
        const QString where = Tr::tr("item %1 ").arg(number) + quoted(item) + QStringLiteral(": ");
        if (item.contains(u'-')) {
            const RangeReading range = readRange(item);
            if (!range.ok())
                s.errors << where + range.error;
            else
                s.items += range.prefixes;
            continue;
        }
        if (words[i].sameLineAsPrevious && looksLikeNetmask(item)
                && !words[i - 1].text.contains(u'/') && readIPv4Address(words[i - 1].text).ok()) {
            s.errors << where + Tr::tr("reads as the netmask of ") + words[i - 1].text.toString()
                            + Tr::tr("; write ") + words[i - 1].text.toString() + u'/' + item
                            + Tr::tr(", or part two hosts with a comma or a line break");
            continue;
        }
        const PrefixReading reading = readPrefix(item);
        if (!reading.ok()) {
            s.errors << where + reading.error;
        } else if (reading.address != reading.prefix.network()) {
            s.errors << where + Tr::tr("host bits are set; the network is ")
                            + reading.prefix.toText();
        } else {
            s.items << reading.prefix;
        }
    }
    s.itemCount = number;
    if (!s.errors.isEmpty())
        return s;
    s.prefixes = summarise(s.items);
    for (Family family : {Family::IPv4, Family::IPv6}) {
        QList<Prefix> ofFamily;
        for (const Prefix &p : std::as_const(s.prefixes))
            if (p.family() == family)
                ofFamily << p;
        if (const std::optional<Prefix> supernet = supernetOf(ofFamily)) {
            // The summary's prefixes do not overlap: together they hold exactly the list.
            ExactCount covered;
            for (const Prefix &p : std::as_const(ofFamily))
                covered += p.size();
            s.supernets << *supernet;
            s.supernetExtras << supernet->size() - covered;
        }
    }
    return s;
}

} // namespace corvane::ip
