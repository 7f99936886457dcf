// The classless library: prefixes as typed, summaries and ranges, splits, and plans of named
// segments as typed, pasted or read from a plan file.

#include "classless/prefixdetails.h"
#include "classless/splitrequest.h"
#include "fuzz/fuzzinput.h"
#include "ip/addressparsing.h"
#include "ip/aggregation.h"
#include "ip/embeddedipv4.h"
#include "ip/interfaceid.h"
#include "ip/prefixinput.h"
#include "ip/reversedns.h"
#include "ip/subnetsplit.h"
#include "ip/uniquelocal.h"
#include "planner/planfile.h"
#include "planner/segmentlines.h"
#include "planner/segmentplan.h"

#include <algorithm>

using namespace corvane::classless;
using namespace corvane::ip;
using namespace corvane::planner;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

// A run of addresses of one family, from first to last.
struct Span
{
    Family family;
    Uint128 first;
    Uint128 last;
};

// The sizes of the prefixes added up; they must not overlap.
ExactCount totalSize(const QList<Prefix> &prefixes)
{
    ExactCount total;
    for (const Prefix &p : prefixes)
        total += p.size();
    return total;
}

// Whether no two of the prefixes share an address.
bool disjoint(QList<Prefix> prefixes)
{
    std::sort(prefixes.begin(), prefixes.end());
    for (qsizetype i = 1; i < prefixes.size(); ++i)
        if (prefixes[i].family() == prefixes[i - 1].family()
                && prefixes[i].network().value() <= prefixes[i - 1].last().value())
            return false;
    return true;
}

// The number of addresses the prefixes cover together, however they overlap.
ExactCount unionSize(QList<Prefix> prefixes)
{
    std::sort(prefixes.begin(), prefixes.end());
    QList<Span> spans;
    for (const Prefix &p : prefixes) {
        const Uint128 first = p.network().value(), last = p.last().value();
        if (!spans.isEmpty() && spans.last().family == p.family() && first <= spans.last().last)
            spans.last().last = std::max(spans.last().last, last);
        else
            spans << Span{p.family(), first, last};
    }
    ExactCount total;
    for (const Span &s : spans)
        total += ExactCount(s.last - s.first) + ExactCount(1);
    return total;
}

// The text as a mask of either family: a mask read is the size that the same text after an
// address and a "/" gives.
void mask(const QString &text)
{
    for (const Family family : {Family::IPv4, Family::IPv6}) {
        const MaskReading m = readMask(text, family);
        expect(m.ok() == m.error.isEmpty(), "a mask is read or says why not");
        if (!m.ok())
            continue;
        expect(m.length >= 0 && m.length <= bitCount(family), "a mask's length fits its family");
        QString size = text.trimmed();
        if (!size.startsWith(u'/'))
            size.prepend(u'/');
        const QString address =
                family == Family::IPv4 ? QStringLiteral("10.1.2.3") : QStringLiteral("2001:db8::1");
        const PrefixReading reading = readPrefix(address + size);
        expect(reading.ok() && reading.prefix.length() == m.length,
                "a mask reads as the size of a prefix");
    }
}

void prefix(const QString &text)
{
    mask(text);
    const PrefixReading reading = readPrefix(text);
    if (!reading.ok()) {
        expect(!reading.error.isEmpty(), "a refused prefix says why");
        return;
    }
    expect(reading.prefix.contains(reading.address), "the prefix read holds the address typed");
    const PrefixReading again = readPrefix(reading.prefix.toText());
    expect(again.ok() && again.prefix == reading.prefix
                    && again.address == reading.prefix.network(),
            "a prefix read, written and read again is the same prefix");
    for (const QString &written : {reading.address.toText(), reading.address.toExpandedText()}) {
        const AddressReading address = readAddress(written);
        expect(address.ok() && address.address == reading.address,
                "an address written reads back as itself");
    }
    const PrefixDetails details = detailsOf(reading.address, reading.prefix);
    expect(details.prefix.contains(details.lastAddress)
                    && details.addressCount == reading.prefix.size(),
            "a prefix's details describe the prefix");
    expect(!resultRows(details).isEmpty(), "a prefix has results");
}

void summary(const QString &text)
{
    const Summary s = summariseText(text);
    if (!s.errors.isEmpty())
        return;
    // The summary holds every item, no two of its prefixes overlap, and it has exactly as many
    // addresses as the items together: so it covers exactly what was written.
    for (const Prefix &item : s.items)
        expect(std::any_of(s.prefixes.begin(), s.prefixes.end(),
                       [&](const Prefix &p) { return p.contains(item); }),
                "a summary holds every item");
    expect(disjoint(s.prefixes), "the prefixes of a summary never overlap");
    expect(totalSize(s.prefixes) == unionSize(s.items), "a summary covers exactly its items");
    // The fewest prefixes: no two neighbours of one size could merge into the block above them.
    for (qsizetype i = 1; i < s.prefixes.size(); ++i) {
        const Prefix &a = s.prefixes[i - 1], &b = s.prefixes[i];
        const bool siblings = a.family() == b.family() && a.length() == b.length() && a.length() > 0
                && Prefix::containing(a.network(), a.length() - 1)
                        == Prefix::containing(b.network(), b.length() - 1);
        expect(!siblings, "a summary never holds two halves of one block");
    }
    for (const Prefix &supernet : s.supernets)
        for (const Prefix &p : s.prefixes)
            expect(p.family() != supernet.family() || supernet.contains(p),
                    "a supernet holds its family's summary");
    expect(s.supernetExtras.size() == s.supernets.size(), "every supernet says what it adds");
    for (qsizetype i = 0; i < s.supernets.size() && i < s.supernetExtras.size(); ++i) {
        QList<Prefix> ofFamily;
        for (const Prefix &p : s.prefixes)
            if (p.family() == s.supernets[i].family())
                ofFamily << p;
        expect(s.supernets[i].size() == totalSize(ofFamily) + s.supernetExtras[i],
                "a supernet holds its family's summary and what it adds, no more");
    }
    expect(s.itemCount >= (s.items.isEmpty() ? 0 : 1) && s.itemCount <= s.items.size(),
            "the items are counted as typed");
}

void range(const QString &text)
{
    const RangeReading r = readRange(text);
    if (!r.ok())
        return;
    expect(!r.prefixes.isEmpty() && r.prefixes.first().network() == r.first
                    && r.prefixes.last().last() == r.last,
            "a range's prefixes run from its first address to its last");
    for (qsizetype i = 1; i < r.prefixes.size(); ++i)
        expect(r.prefixes[i].network().value() == r.prefixes[i - 1].last().value() + 1,
                "a range's prefixes follow one another without gaps");
}

// A split of the parent, and the subnet at the index the text gives (modulo the count).
void checkSplit(const SplitReading &reading, const Prefix &parent, const QString &indexText)
{
    if (!reading.ok()) {
        expect(!reading.error.isEmpty(), "a refused split says why");
        return;
    }
    const SubnetSplit &split = *reading.split;
    const int bits = parent.network().bitCount();
    expect(split.newLength() >= parent.length() && split.newLength() <= bits,
            "a split's subnets lie in its parent");
    const Uint128 lastIndex = lowBits(split.newLength() - parent.length());
    expect(split.subnet(0).network() == parent.network()
                    && split.subnet(lastIndex).last() == parent.last(),
            "a split's subnets run from the parent's first address to its last");
    const std::optional<ExactCount> asked = ExactCount::fromText(indexText);
    const Uint128 index = asked && asked->fitsIn(128) ? asked->value() & lastIndex : 0;
    const Prefix subnet = split.subnet(index);
    expect(parent.contains(subnet) && subnet.length() == split.newLength(),
            "subnet i lies in the parent");
    expect(split.indexOf(subnet.network()) == index && split.indexOf(subnet.last()) == index,
            "the addresses of subnet i are found in subnet i");
    expect(!split.summary().isEmpty() && !subnetRow(subnet).network.isEmpty(),
            "a split is written");
}

// A parent, the way to split it (length, count or hosts), the amount and a subnet index.
void split(const QStringList &fields)
{
    const PrefixReading parent = readPrefix(fields[0]);
    if (!parent.ok())
        return;
    const Prefix &p = parent.prefix;
    const QString &amount = fields[2];
    // The amount as typed in the window's split field or given to corvane-cli.
    for (const SplitBy by : {SplitBy::Length, SplitBy::Subnets, SplitBy::Hosts})
        checkSplit(readSplit(p, by, amount), p, fields[3]);
    const std::optional<ExactCount> count = ExactCount::fromText(amount);
    if (fields[1] == u"length") {
        checkSplit(splitByLength(p, amount.toInt()), p, fields[3]);
    } else if (count && fields[1] == u"count") {
        const SplitReading reading = splitIntoAtLeast(p, *count);
        checkSplit(reading, p, fields[3]);
        if (reading.ok())
            expect(reading.split->count() >= *count
                            && (reading.split->newLength() == p.length()
                                    || ExactCount::powerOfTwo(
                                               reading.split->newLength() - p.length() - 1)
                                            < *count),
                    "a split into at least n subnets makes the fewest");
    } else if (count) {
        for (const HostRule rule : {HostRule::PointToPointLinks, HostRule::NetworkAndBroadcast}) {
            const SplitReading reading = splitForHosts(p, *count, rule);
            checkSplit(reading, p, fields[3]);
            if (reading.ok())
                expect(usableHostCount(p.family(), reading.split->newLength(), rule) >= *count,
                        "a split for n hosts gives subnets that hold them");
        }
    }
}

// A plan's blocks lie inside the parent, never overlap, and with the free blocks fill it.
void checkPlan(const SegmentPlan &plan, const PlanDocument &document)
{
    if (!plan.ok()) {
        expect(plan.segments.isEmpty(), "a plan with a bad request places nothing");
        return;
    }
    expect(plan.segments.size() == document.requests.size(),
            "a plan has a segment for every request");
    QList<Prefix> blocks;
    ExactCount used;
    for (const PlannedSegment &s : plan.segments) {
        if (!s.placed()) {
            expect(!s.lacks.isZero(), "a segment that did not fit says by how much");
            continue;
        }
        expect(document.parent.contains(*s.block) && s.block->length() == s.length,
                "plan blocks stay inside the parent");
        if (s.request.size == SegmentRequest::Size::Hosts)
            expect(s.usableHosts >= ExactCount(s.request.amount),
                    "a segment's block holds its hosts");
        blocks << *s.block;
        used += s.size;
    }
    expect(disjoint(blocks), "plan blocks never overlap");
    expect(used == plan.usedAddresses, "the used addresses are those of the blocks");
    for (const Prefix &free : plan.freeBlocks)
        expect(document.parent.contains(free), "free blocks stay inside the parent");
    expect(totalSize(plan.freeBlocks) == plan.freeAddresses,
            "the free addresses are those of the free blocks");
    expect(disjoint(blocks + plan.freeBlocks)
                    && plan.usedAddresses + plan.freeAddresses == document.parent.size(),
            "the blocks and the free blocks fill the parent");
    expect(plan.byAddress().size() == plan.segments.size(), "every segment is listed by address");
}

// A plan written as a plan file reads back as the same plan.
void checkRoundTrip(const PlanDocument &document)
{
    const PlanReading read = planFromJson(planToJson(document));
    expect(read.ok(), "a plan file written is read back");
    const PlanDocument &back = *read.plan;
    expect(back.parent == document.parent
                    && back.options.pointToPointLinks == document.options.pointToPointLinks
                    && back.requests.size() == document.requests.size(),
            "a plan file keeps the parent, the options and the segments");
    for (qsizetype i = 0; i < back.requests.size(); ++i) {
        const SegmentRequest &a = back.requests[i], &b = document.requests[i];
        expect(a.name == b.name && a.size == b.size && a.amount == b.amount,
                "a plan file keeps every segment");
    }
}

// A parent, "p2p" for point-to-point links, then the segments pasted one a line.
void segmentLines(const QStringList &fields)
{
    const PrefixReading parent = readPrefix(fields[0]);
    const Family family = parent.ok() ? parent.prefix.family() : Family::IPv4;
    const SegmentLines lines = readSegmentLines(fields[2], family);
    if (!lines.ok()) {
        expect(lines.requests.isEmpty(), "segment lines with an error give no segments");
        return;
    }
    qsizetype written = 0;
    for (QStringView line : QStringView(fields[2]).tokenize(u'\n'))
        written += line.trimmed().isEmpty() ? 0 : 1;
    expect(lines.requests.size() == written, "every line that is not blank is a segment");
    if (!parent.ok())
        return;
    PlanDocument document;
    document.parent = parent.prefix;
    document.requests = lines.requests;
    document.options.pointToPointLinks = fields[1] == u"p2p";
    checkPlan(planSegments(document.parent, document.requests, document.options), document);
    checkRoundTrip(document);
}

void planFile(const QByteArray &bytes)
{
    const PlanReading read = planFromJson(bytes);
    if (!read.ok()) {
        expect(!read.error.isEmpty(), "a file that is no plan says why");
        return;
    }
    const PlanDocument &document = *read.plan;
    checkPlan(planSegments(document.parent, document.requests, document.options), document);
    checkRoundTrip(document);
}

// A MAC and a prefix as typed: the SLAAC address, NAT64 both ways, the reverse zones and the
// unique local checks.
void ipv6Helpers(const QStringList &fields)
{
    const PrefixReading reading = readPrefix(fields[1]);
    if (!reading.ok())
        return;
    const Prefix p = reading.prefix;
    const MacReading48 mac = readMac48(fields[0]);
    if (mac.ok()) {
        expect(mac.mac < (quint64(1) << 48), "a MAC has 48 bits");
        const SlaacAddress s = slaacAddress(p, mac.mac);
        expect(s.ok() == (p.family() == Family::IPv6 && p.length() == 64),
                "SLAAC works in an IPv6 /64 and nowhere else");
        if (s.ok())
            expect(p.contains(s.address) && macFromInterfaceId(s.address) == mac.mac,
                    "the SLAAC address lies in the /64 and gives its MAC back");
        const quint32 v4 = quint32(mac.mac);
        const Nat64Embedding e = embedNat64(p, v4);
        expect(e.ok() == !nat64PrefixRefusal(p), "NAT64 embeds under every allowed prefix");
        if (e.ok()) {
            const Nat64Extraction x = extractNat64(p, e.address);
            expect(x.ok() && x.ipv4 == v4, "NAT64 gives the IPv4 address back");
        }
    }
    const ReverseZones z = reverseZonesOf(p);
    expect(z.names.size() == z.zones.size() && !z.zones.isEmpty(), "every prefix has a zone");
    ExactCount covered;
    for (const Prefix &zone : z.zones)
        covered += zone.size();
    expect(z.exact ? covered == p.size() : z.zones.first().contains(p),
            "the zones cover the prefix exactly, or one zone holds it");
    expect(ptrName(reading.address).endsWith(z.names.first().section(u'.', -2)),
            "the PTR name lies under the family's reverse tree");
    const QStringList doubts = uniqueLocalDoubts(p);
    for (const QString &d : doubts)
        expect(!d.isEmpty(), "a doubt says something");
    for (const EmbeddedIPv4 &found : embeddedIPv4(reading.address, p))
        expect(!found.how.isEmpty(), "an embedded address says how it is carried");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { prefix(in.text()); },
                    [](const Input &in) { summary(in.text()); },
                    [](const Input &in) { range(in.text()); },
                    [](const Input &in) { split(in.fields(4)); },
                    [](const Input &in) { segmentLines(in.fields(3)); },
                    [](const Input &in) { planFile(in.bytes()); },
                    [](const Input &in) { ipv6Helpers(in.fields(2)); },
            });
}
