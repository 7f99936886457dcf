// The classless engines: one prefix and its splits, plans of named segments, summaries and ranges.
#include "cli/commands.h"

#include "classless/prefixdetails.h"
#include "ip/addressparsing.h"
#include "ip/aggregation.h"
#include "ip/prefixinput.h"
#include "ip/subnetsplit.h"
#include "planner/segmentlines.h"
#include "planner/segmentplan.h"
#include "vlsm/vlsmtable.h"

namespace corvane::cli {

namespace {

using namespace classless;
using namespace ip;
using namespace planner;

// Counts are written as texts of digits: those of IPv6 go far beyond what a JSON number holds.
Value count(const ExactCount &c)
{
    return c.toText();
}

Value addressOrNull(const std::optional<Address> &address)
{
    return address ? Value(address->toText()) : Value();
}

int addressWidth(Family family)
{
    return family == Family::IPv4 ? 15 : 39;
}

QList<Column> prefixColumns(Family family)
{
    const int width = addressWidth(family);
    return {{QStringLiteral("prefix"), QStringLiteral("Prefix"), Column::Kind::Text, width + 4},
            {QStringLiteral("first_address"), QStringLiteral("First address"), Column::Kind::Text,
                    width},
            {QStringLiteral("last_address"), QStringLiteral("Last address"), Column::Kind::Text,
                    width},
            {QStringLiteral("addresses"), QStringLiteral("Addresses"), Column::Kind::Text, 0}};
}

QStringList texts(const QList<Prefix> &prefixes)
{
    QStringList list;
    for (const Prefix &p : prefixes)
        list << p.toText();
    return list;
}

Table prefixTable(const QList<Prefix> &prefixes)
{
    const Family family = prefixes.isEmpty() ? Family::IPv4 : prefixes.constFirst().family();
    return Table{
            QStringLiteral("prefixes"), prefixColumns(family), [prefixes](const RowSink &row) {
                for (const Prefix &p : prefixes)
                    row({p.toText(), p.network().toText(), p.last().toText(), p.size().toText()});
            }};
}

// A number of subnets, hosts or bits written in plain digits.
std::optional<ExactCount> amount(const QString &text)
{
    return ExactCount::fromText(text.trimmed());
}

SplitReading splitAsked(const Invocation &inv, const Prefix &prefix, QString &refusal)
{
    // The option's number, or the reason it is none.
    const auto number = [&](const QString &option,
                                const QString &what) -> std::optional<ExactCount> {
        QString text = inv.value(option).trimmed();
        if (option == u"split" && text.startsWith(u'/'))
            text.remove(0, 1);
        const std::optional<ExactCount> n = amount(text);
        if (!n || (option == u"split" && !n->fitsIn(8)))
            refusal = QStringLiteral("\"%1\" is not %2").arg(inv.value(option), what);
        return refusal.isEmpty() ? n : std::nullopt;
    };
    if (inv.isSet(QStringLiteral("split"))) {
        const std::optional<ExactCount> length =
                number(QStringLiteral("split"), QStringLiteral("a prefix length"));
        return length ? splitByLength(prefix, int(length->value())) : SplitReading{};
    }
    if (inv.isSet(QStringLiteral("subnets"))) {
        const std::optional<ExactCount> subnets =
                number(QStringLiteral("subnets"), QStringLiteral("a number of subnets"));
        return subnets ? splitIntoAtLeast(prefix, *subnets) : SplitReading{};
    }
    if (inv.isSet(QStringLiteral("hosts"))) {
        const std::optional<ExactCount> hosts =
                number(QStringLiteral("hosts"), QStringLiteral("a number of hosts"));
        return hosts ? splitForHosts(prefix, *hosts) : SplitReading{};
    }
    // --find alone looks in the prefix itself.
    return splitByLength(prefix, prefix.length());
}

Outcome runCidr(const Invocation &inv)
{
    const PrefixReading reading = readPrefix(inv.args[0]);
    if (!reading.ok())
        return Outcome::refused(reading.error);
    const int ways = int(inv.isSet(QStringLiteral("split")))
            + int(inv.isSet(QStringLiteral("subnets"))) + int(inv.isSet(QStringLiteral("hosts")));
    if (ways > 1)
        return Outcome::wrongUsage(QStringLiteral("give one of --split, --subnets and --hosts"));
    const bool find = inv.isSet(QStringLiteral("find"));

    const PrefixDetails d = detailsOf(reading.address, reading.prefix);
    const bool v4 = d.prefix.family() == Family::IPv4;
    Report report;
    report.fields = {
            {QStringLiteral("address"), {}, d.address.toText()},
            {QStringLiteral("network"), {}, d.prefix.toText()},
            {QStringLiteral("family"), {}, familyName(d.prefix.family())},
            {QStringLiteral("prefix_length"), {}, d.prefix.length()},
            {QStringLiteral("netmask"), {}, v4 ? Value(d.netmask.toText()) : Value()},
            {QStringLiteral("wildcard_mask"), {}, v4 ? Value(d.wildcard.toText()) : Value()},
            {QStringLiteral("broadcast"), {}, addressOrNull(d.broadcast)},
            {QStringLiteral("last_address"), {}, d.lastAddress.toText()},
            {QStringLiteral("first_host"), {}, d.hosts.first.toText()},
            {QStringLiteral("last_host"), {}, d.hosts.last.toText()},
            {QStringLiteral("addresses"), {}, count(d.addressCount)},
            {QStringLiteral("usable_hosts"), {}, count(d.hosts.count)},
            {QStringLiteral("kind"), {}, d.kind.text()},
            {QStringLiteral("classful_class"), {},
                    d.addressClass ? Value(QString(*d.addressClass)) : Value()},
            {QStringLiteral("binary"), {}, d.binary.text},
            {QStringLiteral("reverse_dns_zone"), {}, d.reverse.name},
    };
    // People read the rows a window lists.
    for (const ResultRow &row : resultRows(d))
        report.fields.append(Field{{}, row.label, row.value, row.note});

    if (ways == 0 && !find)
        return Outcome::done(report);
    QString refusal;
    const SplitReading split = splitAsked(inv, d.prefix, refusal);
    if (!refusal.isEmpty())
        return Outcome::refused(refusal);
    if (!split.ok())
        return Outcome::refused(split.error);
    const SubnetSplit s = *split.split;
    std::optional<Uint128> only;
    if (find) {
        const AddressReading address = readAddress(inv.value(QStringLiteral("find")).trimmed());
        if (!address.ok())
            return Outcome::refused(address.error);
        only = s.indexOf(address.address);
        if (!only)
            return Outcome::refused(QStringLiteral("%1 is not in %2")
                                            .arg(address.address.toText(), d.prefix.toText()));
    }
    report.fields << Field{QStringLiteral("split_length"), {}, s.newLength()}
                  << Field{QStringLiteral("subnet_count"), {}, count(s.count())};
    report.tableCaption = s.summary();
    const int width = addressWidth(d.prefix.family());
    const int indexWidth = int(s.count().toText().size());
    report.table = Table{QStringLiteral("subnets"),
            {{QStringLiteral("index"), QStringLiteral("Index"), Column::Kind::Text, indexWidth},
                    {QStringLiteral("network"), QStringLiteral("Network"), Column::Kind::Text,
                            width + 4},
                    {QStringLiteral("first_host"), QStringLiteral("First host"), Column::Kind::Text,
                            width},
                    {QStringLiteral("last_host"), QStringLiteral("Last host"), Column::Kind::Text,
                            width},
                    {QStringLiteral("broadcast"), QStringLiteral("Broadcast"), Column::Kind::Text,
                            width}},
            [s, only](const RowSink &row) {
                const auto write = [&](Uint128 i) {
                    const SubnetRow r = subnetRow(s.subnet(i));
                    row({decimalText(i), r.network, r.firstHost, r.lastHost, r.broadcast});
                };
                if (only) {
                    write(*only);
                    return;
                }
                // Counted to the last index, which fits in 128 bits even when the count does not.
                const Uint128 last = (s.count() - ExactCount(1)).value();
                for (Uint128 i = 0;; ++i) {
                    write(i);
                    if (i == last)
                        break;
                }
            }};
    return Outcome::done(report);
}

Outcome runPlan(const Invocation &inv)
{
    const PrefixReading reading = readPrefix(inv.args[0]);
    if (!reading.ok())
        return Outcome::refused(reading.error);
    const Prefix parent = reading.prefix;
    // A plan covers the network as written, never a guess at it.
    if (reading.address != parent.network())
        return Outcome::refused(QStringLiteral("\"%1\": host bits are set; the network is %2")
                                        .arg(inv.args[0], parent.toText()));

    QList<SegmentRequest> requests;
    QStringList sizes;
    const QStringList segments = inv.args.mid(1);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString &arg = segments[i];
        const QString where = QStringLiteral("segment %1 \"%2\": ").arg(i + 1).arg(arg);
        const qsizetype equals = arg.lastIndexOf(u'=');
        if (equals < 0)
            return Outcome::refused(
                    where + QStringLiteral("not NAME=SIZE, such as Users=500 or Servers=/27"));
        const QString name = arg.left(equals);
        const QString size = arg.mid(equals + 1).trimmed();
        if (name.contains(u'\n') || name.contains(u'\r'))
            return Outcome::refused(where + QStringLiteral("a name cannot hold a line break"));
        // The segment as one line of the plan's text: its name, then its size.
        const QString line = (name + u' ' + size).trimmed();
        const SegmentLines read = readSegmentLines(line, parent.family());
        if (!read.ok()) {
            QString error = read.errors.constFirst();
            const QString lineWhere = QStringLiteral("line 1 \"%1\": ").arg(line);
            if (error.startsWith(lineWhere))
                error.remove(0, lineWhere.size());
            return Outcome::refused(where + error);
        }
        if (read.requests.size() != 1)
            return Outcome::refused(
                    where + QStringLiteral("not NAME=SIZE, such as Users=500 or Servers=/27"));
        requests << read.requests.constFirst();
        sizes << size;
    }
    PlanOptions options;
    options.pointToPointLinks = inv.isSet(QStringLiteral("point-to-point"));
    const SegmentPlan plan = planSegments(parent, requests, options);
    if (!plan.ok())
        return Outcome::refused(plan.errors.join(QStringLiteral("; ")));

    Report report;
    report.fields = {
            {QStringLiteral("parent"), QStringLiteral("Parent"), parent.toText()},
            {QStringLiteral("point_to_point_links"), QStringLiteral("Point-to-point links"),
                    options.pointToPointLinks},
            {QStringLiteral("used_addresses"), QStringLiteral("Used addresses"),
                    count(plan.usedAddresses)},
            {QStringLiteral("free_addresses"), QStringLiteral("Free addresses"),
                    count(plan.freeAddresses)},
            {QStringLiteral("free_blocks"), QStringLiteral("Free blocks"), texts(plan.freeBlocks)},
            {QStringLiteral("all_allocated"), QStringLiteral("All allocated"), plan.allPlaced()},
    };
    QList<QStringList> rows;
    for (const PlannedSegment &s : plan.segments) {
        const bool byHosts = s.request.size == SegmentRequest::Size::Hosts;
        rows.append({QString::number(s.index + 1), s.request.name, sizes.value(s.index),
                QString::number(s.length), s.block ? s.block->toText() : QString(),
                s.placed() ? s.usableHosts.toText() : QString(),
                s.placed() && byHosts ? s.spareHosts.toText() : QString(),
                s.placed() ? QString() : s.lacks.toText(),
                s.placed() ? vlsm::VlsmTable::allocatedStatus() : vlsm::VlsmTable::noRoomStatus()});
    }
    report.table = Table::of(QStringLiteral("segments"),
            {{QStringLiteral("segment"), QStringLiteral("Segment"), Column::Kind::Number},
                    {QStringLiteral("name"), QStringLiteral("Name")},
                    {QStringLiteral("size"), QStringLiteral("Size")},
                    {QStringLiteral("block_length"), QStringLiteral("Length"),
                            Column::Kind::Number},
                    {QStringLiteral("block"), QStringLiteral("Block")},
                    {QStringLiteral("usable_hosts"), QStringLiteral("Usable hosts")},
                    {QStringLiteral("spare_hosts"), QStringLiteral("Spare hosts")},
                    {QStringLiteral("lacks"), QStringLiteral("Lacks")},
                    {QStringLiteral("status"), QStringLiteral("Status")}},
            rows);
    report.status = plan.allPlaced() ? 0 : 3;
    return Outcome::done(report);
}

Outcome runSummarise(const Invocation &inv)
{
    const Summary summary = summariseText(inv.args.join(u'\n'));
    if (!summary.errors.isEmpty())
        return Outcome::refused(summary.errors.join(QStringLiteral("; ")));
    Report report;
    report.fields = {
            {QStringLiteral("items"), QStringLiteral("Items"), qint64(summary.items.size())},
            {QStringLiteral("supernets"), QStringLiteral("Supernet"), texts(summary.supernets)},
    };
    report.table = prefixTable(summary.prefixes);
    return Outcome::done(report);
}

Outcome runRange(const Invocation &inv)
{
    const RangeReading range =
            readRange(inv.args[0].trimmed() + QStringLiteral(" - ") + inv.args[1].trimmed());
    if (!range.ok())
        return Outcome::refused(range.error);
    ExactCount addresses;
    for (const Prefix &p : range.prefixes)
        addresses += p.size();
    Report report;
    report.fields = {
            {QStringLiteral("first"), QStringLiteral("First"), range.first.toText()},
            {QStringLiteral("last"), QStringLiteral("Last"), range.last.toText()},
            {QStringLiteral("addresses"), QStringLiteral("Addresses"), count(addresses)},
    };
    report.table = prefixTable(range.prefixes);
    return Outcome::done(report);
}

} // namespace

QList<Subcommand> classlessSubcommands()
{
    return {
            {QStringLiteral("cidr"),
                    QStringLiteral("PREFIX [--split LEN | --subnets N | --hosts H] [--find "
                                   "ADDRESS] [--format FORMAT]"),
                    QStringLiteral("One IPv4 or IPv6 prefix: its addresses and hosts, and its "
                                   "subnets when it is split."),
                    {QCommandLineOption(QStringLiteral("split"),
                             QStringLiteral("Splits the prefix into subnets of this length."),
                             QStringLiteral("LEN")),
                            QCommandLineOption(QStringLiteral("subnets"),
                                    QStringLiteral("Splits the prefix into at least N subnets."),
                                    QStringLiteral("N")),
                            QCommandLineOption(QStringLiteral("hosts"),
                                    QStringLiteral(
                                            "Splits the prefix into subnets of at least H hosts."),
                                    QStringLiteral("H")),
                            QCommandLineOption(QStringLiteral("find"),
                                    QStringLiteral("Lists only the subnet that holds the address."),
                                    QStringLiteral("ADDRESS"))},
                    {{QStringLiteral("PREFIX"),
                            QStringLiteral(
                                    "An address with a prefix length or a mask: 10.20.30.40/14, "
                                    "10.20.30.40 255.252.0.0, 2001:db8::/48.")}},
                    1, 1, &runCidr},
            {QStringLiteral("plan"),
                    QStringLiteral("PARENT NAME=SIZE... [--point-to-point] [--format FORMAT]"),
                    QStringLiteral("A plan of named segments in one prefix, largest first."),
                    {QCommandLineOption(QStringLiteral("point-to-point"),
                            QStringLiteral(
                                    "Counts hosts by RFC 3021: 2 hosts get a /31, 1 host a /32."))},
                    {{QStringLiteral("PARENT"),
                             QStringLiteral("The prefix to plan in, such as 10.0.0.0/22.")},
                            {QStringLiteral("NAME=SIZE"),
                                    QStringLiteral(
                                            "A segment: its name and its hosts (Users=500), its "
                                            "prefix length "
                                            "(Servers=/27) or, in IPv6, its number of /64s.")}},
                    2, -1, &runPlan},
            {QStringLiteral("summarise"), QStringLiteral("PREFIX... [--format FORMAT]"),
                    QStringLiteral("The fewest prefixes that cover the prefixes, addresses and "
                                   "ranges given."),
                    {},
                    {{QStringLiteral("PREFIX"),
                            QStringLiteral(
                                    "A prefix, an address or a range (10.0.0.5-10.0.0.9).")}},
                    1, -1, &runSummarise},
            {QStringLiteral("range"), QStringLiteral("FIRST LAST [--format FORMAT]"),
                    QStringLiteral(
                            "The fewest prefixes that cover the addresses from FIRST to LAST."),
                    {},
                    {{QStringLiteral("FIRST"), QStringLiteral("The first address.")},
                            {QStringLiteral("LAST"), QStringLiteral("The last address.")}},
                    2, 2, &runRange},
    };
}

} // namespace corvane::cli
