// Reading lists of prefixes, addresses and ranges. Everything the list tools read comes through
// here, so that how an entry is read is decided in one place. The common entries (an IPv4 address
// or prefix) are read straight from the bytes, without making a QString, so that a million lines
// read in well under a second; every other form goes through the engine's readers in ip/.
#include "prefixlists/listreader.h"

#include "ip/addressparsing.h"
#include "ip/prefixinput.h"

#include <QCoreApplication>
#include <QVarLengthArray>

namespace corvane::prefixlists {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::prefixlists::ListReader)
};
} // namespace

using ip::Address;
using ip::Family;
using ip::Prefix;

namespace {

using Span = QByteArrayView;

// Separators between words within a line; line breaks are split off in readList, and '#' is cut
// there too.
bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\r' || c == '\v' || c == '\f';
}

// An IPv4 address read strictly: four decimal octets 0..255, no leading zeros.
bool parseIPv4(Span s, quint32 &value)
{
    const char *p = s.data();
    const char *end = p + s.size();
    quint32 v = 0;
    for (int octet = 0; octet < 4; ++octet) {
        if (octet > 0) {
            if (p == end || *p != '.')
                return false;
            ++p;
        }
        const char *start = p;
        unsigned n = 0;
        // At most three digits an octet, so "1234.0.0.0" stops after 123 and then fails on the
        // missing dot.
        while (p != end && *p >= '0' && *p <= '9' && p - start < 3)
            n = n * 10 + unsigned(*p++ - '0');
        if (p == start || n > 255 || (p - start > 1 && *start == '0'))
            return false;
        v = (v << 8) | n;
    }
    value = v;
    // Bytes left after the fourth octet make the read fail; callers pass only the text before any
    // slash.
    return p == end;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An IPv6 address in the forms of RFC 4291 (groups of one to four hex digits, one "::" at
// most, the last 32 bits optionally dotted); false for anything else, which the engine's own
// reader then reads or explains.
bool parseIPv6(Span s, ip::Uint128 &value)
{
    quint16 groups[8] = {};
    int count = 0;
    int gap = -1; // where "::" stands, in groups
    qsizetype i = 0;
    const qsizetype n = s.size();
    // A leading "::" puts the gap at group 0; a single leading colon is never valid.
    if (n >= 2 && s[0] == ':' && s[1] == ':') {
        gap = 0;
        i = 2;
    } else if (n >= 1 && s[0] == ':') {
        return false;
    }
    while (i < n) {
        // Eight groups already read leave no room for another, which also keeps writes inside
        // groups[].
        if (count == 8)
            return false;
        qsizetype j = i;
        unsigned group = 0;
        while (j < n && j - i < 4 && hexDigit(s[j]) >= 0)
            group = group * 16 + unsigned(hexDigit(s[j++]));
        // The digits just read may be the first octet of a dotted tail, so the IPv4 read restarts
        // at i; the tail fills two groups, hence at most six before it, as in ::ffff:1.2.3.4.
        if (j < n && s[j] == '.') { // the dotted IPv4 tail
            quint32 v4 = 0;
            if (count > 6 || !parseIPv4(s.sliced(i), v4))
                return false;
            groups[count++] = quint16(v4 >> 16);
            groups[count++] = quint16(v4);
            i = n;
            break;
        }
        if (j == i)
            return false;
        groups[count++] = quint16(group);
        i = j;
        if (i == n)
            break;
        if (s[i] != ':')
            return false;
        ++i;
        // A second colon records the gap at the current group count; a second "::" in the same
        // address is refused.
        if (i < n && s[i] == ':') {
            if (gap >= 0)
                return false;
            gap = count;
            ++i;
        } else if (i == n) {
            return false; // a lone ":" at the end
        }
    }
    // Without a gap all eight groups are needed; with one, at most seven, so "::" always stands
    // for at least one zero group.
    if (gap < 0 ? count != 8 : count > 7)
        return false;
    ip::Uint128 v = 0;
    // Expands the gap into zero groups: for 2001:db8::1, count is 3 and gap is 2, so groups 2 to 6
    // are zero and group 7 takes the 1.
    const int zeros = gap < 0 ? 0 : 8 - count;
    for (int g = 0, k = 0; g < 8; ++g) {
        const bool inGap = gap >= 0 && g >= gap && g < gap + zeros;
        v = (v << 16) | (inGap ? 0 : groups[k++]);
    }
    value = v;
    return true;
}

bool parseLength(Span s, int bits, int &length)
{
    // One to three digits, no leading zero and at most the family's bit count: for IPv4, "08" and
    // "33" are refused and "0" is taken.
    if (s.isEmpty() || s.size() > 3)
        return false;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    if (n > bits || (s.size() > 1 && s[0] == '0'))
        return false;
    length = n;
    return true;
}

// One entry read: its family and values, a note, or the reason it is not an entry.
struct Entry
{
    Family family = Family::IPv4;
    ip::Uint128 first = 0;
    ip::Uint128 last = 0;
    QString note;
    QString error;
};

ip::AddressReading readAddressText(Span s)
{
    return ip::readAddress(QString::fromUtf8(s));
}

Entry fromPrefix(const Prefix &p)
{
    Entry e;
    e.family = p.family();
    e.first = p.network().value();
    e.last = p.last().value();
    return e;
}

Entry readRange(Span firstText, Span lastText)
{
    Entry e;
    const ip::AddressReading first = readAddressText(firstText);
    const ip::AddressReading last = readAddressText(lastText);
    if (!first.ok() || !last.ok()) {
        e.error = first.ok() ? last.error : first.error;
        return e;
    }
    if (first.address.family() != last.address.family()) {
        e.error = Tr::tr("a range runs within one family: %1 and %2 are not both IPv4 or both IPv6")
                          .arg(first.address.toText(), last.address.toText());
        return e;
    }
    if (last.address < first.address) {
        e.error = Tr::tr("the range ends at %1, before it starts at %2")
                          .arg(last.address.toText(), first.address.toText());
        return e;
    }
    e.family = first.address.family();
    e.first = first.address.value();
    e.last = last.address.value();
    return e;
}

// A prefix or address in any form the engine reads (IPv6, masks, "address mask").
Entry readGeneral(Span text)
{
    const QString written = QString::fromUtf8(text);
    const ip::PrefixReading r = ip::readPrefix(written);
    if (!r.ok()) {
        Entry e;
        e.error = r.error;
        return e;
    }
    Entry e = fromPrefix(r.prefix);
    // A bare address gets no note; other forms get one when the written address differs from the
    // network it was read as.
    if (r.form != ip::PrefixReading::Form::Address && r.address != r.prefix.network())
        e.note = Tr::tr("host bits set: read as its network %1").arg(r.prefix.toText());
    return e;
}

Entry readEntry(Span text)
{
    // Any dash makes the word a range, split at its first dash; neither IPv4 nor IPv6 address text
    // contains a dash.
    const qsizetype dash = text.indexOf('-');
    if (dash >= 0)
        return readRange(text.first(dash), text.sliced(dash + 1));
    const qsizetype slash = text.indexOf('/');
    quint32 v4 = 0;
    if (parseIPv4(slash < 0 ? text : text.first(slash), v4)) {
        int length = 32;
        if (slash < 0 || parseLength(text.sliced(slash + 1), 32, length)) {
            Entry e;
            // Length 0 is handled apart because shifting a 32-bit value by 32 is undefined in C++.
            const quint32 mask = length == 0 ? 0 : ~quint32(0) << (32 - length);
            e.first = v4 & mask;
            e.last = e.first | ~mask;
            if (e.first != v4)
                e.note = Tr::tr("host bits set: read as its network %1")
                                 .arg(Prefix::containing(Address::ipv4(v4), length).toText());
            return e;
        }
    }
    ip::Uint128 v6 = 0;
    if (text.contains(':') && parseIPv6(slash < 0 ? text : text.first(slash), v6)) {
        int length = 128;
        if (slash < 0 || parseLength(text.sliced(slash + 1), 128, length)) {
            Entry e;
            e.family = Family::IPv6;
            e.first = v6 & ~ip::lowBits(128 - length);
            e.last = e.first | ip::lowBits(128 - length);
            if (e.first != v6)
                e.note = Tr::tr("host bits set: read as its network %1")
                                 .arg(Prefix::containing(Address::ipv6(v6), length).toText());
            return e;
        }
    }
    return readGeneral(text);
}

} // namespace

ListReading readList(
        QByteArrayView text, const std::atomic_bool *cancel, const ReadProgress &progress)
{
    ListReading out;
    std::vector<Range4> v4;
    std::vector<Range6> v6;
    // A size guess of one IPv4 range per 16 bytes of text; the vectors still grow past it.
    v4.reserve(std::size_t(text.size() / 16));
    const char *data = text.data();
    const qsizetype size = text.size();
    qsizetype pos = 0;
    qsizetype lineNumber = 0;
    QVarLengthArray<Span, 8> words;

    // Every entry read goes in and is counted; host-bit notes are counted in full but kept only up
    // to kMaxNotes, each with its line number and the text as written.
    const auto take = [&](const Entry &e, Span written) {
        if (e.family == Family::IPv4)
            v4.push_back({quint32(e.first), quint32(e.last)});
        else
            v6.push_back({e.first, e.last});
        ++out.entries;
        if (!e.note.isEmpty()) {
            ++out.hostBitLines;
            if (out.notes.size() < ListReading::kMaxNotes)
                out.notes.append({lineNumber, QString::fromUtf8(written), e.note});
        }
    };

    while (pos < size) {
        ++lineNumber;
        // Cancel and progress are checked once every 65,536 lines, keeping their cost out of the
        // per-line work; a cancelled reading returns before the set is built.
        if ((lineNumber & 0xffff) == 0) {
            if (cancel && cancel->load(std::memory_order_relaxed)) {
                out.cancelled = true;
                return out;
            }
            if (progress)
                progress(double(pos) / double(size));
        }
        const char *nl =
                static_cast<const char *>(memchr(data + pos, '\n', std::size_t(size - pos)));
        const qsizetype lineEnd = nl ? nl - data : size;
        Span line(data + pos, lineEnd - pos);
        // The last line may lack a break: pos then becomes size + 1 and the loop ends.
        pos = lineEnd + 1;
        const qsizetype hash = line.indexOf('#');
        if (hash >= 0)
            line = line.first(hash);

        words.clear();
        qsizetype i = 0;
        while (i < line.size()) {
            while (i < line.size() && isSeparator(line[i]))
                ++i;
            const qsizetype start = i;
            while (i < line.size() && !isSeparator(line[i]))
                ++i;
            if (i > start)
                words.append(line.sliced(start, i - start));
        }
        if (words.isEmpty())
            continue;

        bool refused = false;
        const auto refuse = [&](Span written, const QString &reason) {
            refused = true;
            if (out.refusals.size() < ListReading::kMaxNotes)
                out.refusals.append({lineNumber, QString::fromUtf8(written), reason});
        };
        // Spans of the whole line from word a to word b, for entries of several words.
        const auto joined = [&](qsizetype a, qsizetype b) {
            const char *first = words[a].data();
            return Span(first, words[b].data() + words[b].size() - first);
        };

        quint32 address = 0;
        quint32 mask = 0;
        if (words.size() == 2 && parseIPv4(words[0], address) && parseIPv4(words[1], mask)
                && ip::readIPv4Mask(mask, QString()).ok()) {
            // "address mask", as router configurations write a network.
            const Entry e = readGeneral(joined(0, 1));
            if (e.error.isEmpty())
                take(e, joined(0, 1));
            else
                refuse(joined(0, 1), e.error);
        } else {
            for (qsizetype w = 0; w < words.size(); ++w) {
                Entry e;
                Span written = words[w];
                if (w + 2 < words.size() && words[w + 1] == "-") {
                    written = joined(w, w + 2);
                    e = readRange(words[w], words[w + 2]);
                    w += 2;
                } else {
                    e = readEntry(words[w]);
                }
                if (e.error.isEmpty())
                    take(e, written);
                else
                    refuse(written, e.error);
            }
        }
        // A line with any refused word counts as refused, even though its other entries were
        // taken.
        if (refused)
            ++out.linesRefused;
        else
            ++out.linesRead;
    }
    if (progress)
        progress(1.0);
    // The ranges go in as read, in list order and possibly overlapping, and AddressSet::fromRanges
    // builds the set from them.
    out.set = AddressSet::fromRanges(std::move(v4), std::move(v6));
    return out;
}

} // namespace corvane::prefixlists
