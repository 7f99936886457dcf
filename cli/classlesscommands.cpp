// The classless engines: one prefix and its splits, summaries and ranges.
#include "cli/commands.h"

#include "classless/prefixdetails.h"
#include "classless/splitrequest.h"
#include "classless/splittext.h"
#include "cli/listinput.h"
#include "ip/addressparsing.h"
#include "ip/aggregation.h"
#include "ip/prefixinput.h"
#include "ip/subnetsplit.h"

#include <limits>

namespace corvane::cli {

namespace {

using namespace classless;
using namespace ip;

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
    return Table::of(QStringLiteral("prefixes"), prefixColumns(family),
            common::ResultsRows{{}, prefixes.size(),
                    [prefixes](qint64 row) {
                        const Prefix &p = prefixes.at(row);
                        return QStringList{p.toText(), p.network().toText(), p.last().toText(),
                                p.size().toText()};
                    },
                    {}});
}

// The split the options ask for, read as the window's split field reads what is typed in it.
SplitReading splitAsked(const Invocation &inv, const Prefix &prefix)
{
    if (inv.isSet(QStringLiteral("split")))
        return readSplit(prefix, SplitBy::Length, inv.value(QStringLiteral("split")));
    if (inv.isSet(QStringLiteral("subnets")))
        return readSplit(prefix, SplitBy::Subnets, inv.value(QStringLiteral("subnets")));
    if (inv.isSet(QStringLiteral("hosts")))
        return readSplit(prefix, SplitBy::Hosts, inv.value(QStringLiteral("hosts")));
    // --find alone looks in the prefix itself.
    return splitByLength(prefix, prefix.length());
}

// Counted from the first row to the last, which fits in 128 bits even when the count does not; a
// table holds no more rows than a signed 64-bit count, more than any listing ever finishes.
qint64 rowCount(const ExactCount &count)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    return count.fitsIn(63) ? qint64(count.value()) : most;
}

Outcome runCidr(const Invocation &inv)
{
    // The address and its mask may come as one argument or as two.
    const QString input = inv.args.join(u' ');
    const PrefixReading reading = readPrefix(input);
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
            {QStringLiteral("reverse_dns_zones"), {}, d.reverseZones},
            {QStringLiteral("rfc2317_name"), {}, Value::textOrNull(d.rfc2317Name)},
            {QStringLiteral("rfc4183_name"), {}, Value::textOrNull(d.rfc4183Name)},
            {QStringLiteral("ptr_name"), {}, d.ptrName},
    };
    // People read the rows a window lists.
    for (const ResultRow &row : resultRows(d))
        report.fields.append(Field{{}, row.label, row.value, row.note});

    if (ways == 0 && !find)
        return Outcome::done(report);
    const SplitReading split = splitAsked(inv, d.prefix);
    if (!split.ok())
        return Outcome::refused(split.error);
    const SubnetSplit s = *split.split;
    common::ResultsRows rows{
            {}, rowCount(s.count()), [s](qint64 row) { return splitFields(s, Uint128(row)); }, {}};
    if (find) {
        const AddressReading address = readAddress(inv.value(QStringLiteral("find")).trimmed());
        if (!address.ok())
            return Outcome::refused(address.error);
        const std::optional<Uint128> only = s.indexOf(address.address);
        if (!only)
            return Outcome::refused(QStringLiteral("%1 is not in %2")
                                            .arg(address.address.toText(), d.prefix.toText()));
        const Uint128 index = *only;
        rows.count = 1;
        rows.row = [s, index](qint64) { return splitFields(s, index); };
        // The window's "Go to" names the subnet by its number, counted from 1.
        report.fields << Field{
                QStringLiteral("subnet"), {}, (ExactCount(index) + ExactCount(1)).toText()};
    }
    report.fields << Field{QStringLiteral("split_length"), {}, s.newLength()}
                  << Field{QStringLiteral("subnet_count"), {}, count(s.count())};
    report.tableCaption = s.summary();
    const int width = addressWidth(d.prefix.family());
    const int numberWidth = int(s.count().toText().size());
    const QStringList keys = splitColumns();
    const QStringList labels{tr("Subnet"), QStringLiteral("Network"), QStringLiteral("First host"),
            QStringLiteral("Last host"), QStringLiteral("Broadcast")};
    const QList<int> widths{numberWidth, width + 4, width, width, width};
    QList<Column> columns;
    for (qsizetype i = 0; i < keys.size(); ++i)
        columns.append(Column{keys[i], labels.value(i), Column::Kind::Text, widths.value(i)});
    report.table = Table::of(QStringLiteral("listing"), columns, std::move(rows));
    return Outcome::done(report);
}

// The list a command reads: its arguments and the files of --file.
ListInput listOf(const Invocation &inv)
{
    return readListInput(inv.args, inv.parser->values(QStringLiteral("file")));
}

QCommandLineOption fileOption()
{
    return QCommandLineOption(QStringLiteral("file"),
            tr("Reads the list from FILE as well, one item a line (- is standard input)."),
            QStringLiteral("FILE"));
}

Outcome runSummarise(const Invocation &inv)
{
    if (inv.args.isEmpty() && !inv.isSet(QStringLiteral("file")))
        return Outcome::wrongUsage(QStringLiteral("missing arguments"));
    const ListInput input = listOf(inv);
    if (!input.ok())
        return Outcome::refused(input.refusal);
    const Summary summary = summariseText(input.text);
    if (!summary.errors.isEmpty())
        return Outcome::refused(summary.errors.join(QStringLiteral("; ")));
    if (summary.items.isEmpty())
        return Outcome::refused(tr("no prefix, address or range given"));
    Report report;
    report.fields = {
            {QStringLiteral("items"), QStringLiteral("Items"), qint64(summary.itemCount)},
            {QStringLiteral("supernets"), QStringLiteral("Supernet"), texts(summary.supernets)},
    };
    report.table = prefixTable(summary.prefixes);
    return Outcome::done(report);
}

// The ranges of the arguments: "FIRST-LAST" or "FIRST - LAST" in one argument, FIRST LAST as two,
// FIRST - LAST as three; or of a list (standard input, files), one range a line.
Outcome runRange(const Invocation &inv)
{
    const QStringList &args = inv.args;
    const QStringList files = inv.parser->values(QStringLiteral("file"));
    QStringList ranges;
    // One range is FIRST-LAST, FIRST LAST or FIRST - LAST; anything else is a list of ranges.
    const auto dashed = [](const QString &arg) { return arg.contains(u'-'); };
    const bool listed = !files.isEmpty() || args.size() > 3
            || (args.size() == 3
                    && (args[1].trimmed() != u"-" || dashed(args[0]) || dashed(args[2])))
            || (args.size() == 2 && (dashed(args[0]) || dashed(args[1])))
            || (args.size() == 1 && args[0] == u"-");
    if (!listed && args.size() == 3 && args[1].trimmed() == u"-") {
        ranges << args[0].trimmed() + QStringLiteral(" - ") + args[2].trimmed();
    } else if (!listed && args.size() == 2) {
        ranges << args[0].trimmed() + QStringLiteral(" - ") + args[1].trimmed();
    } else if (!listed && args.size() == 1) {
        ranges << args[0];
    } else if (args.isEmpty() && files.isEmpty()) {
        return Outcome::wrongUsage(QStringLiteral("missing arguments"));
    } else {
        // A list: each argument, and each line of standard input and of the files, is a range.
        const ListInput input = readListInput(args, files);
        if (!input.ok())
            return Outcome::refused(input.refusal);
        for (const QString &line : input.text.split(u'\n'))
            if (!line.trimmed().isEmpty())
                ranges << line.trimmed();
        if (ranges.isEmpty())
            return Outcome::refused(tr("no range given"));
    }

    QList<Prefix> prefixes;
    QList<int> rangeOfPrefix;
    ExactCount addresses;
    std::optional<Address> first, last;
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        const RangeReading range = readRange(ranges[i]);
        if (!range.ok())
            return Outcome::refused(ranges.size() == 1
                            ? range.error
                            : tr("range %1 \"%2\": %3").arg(i + 1).arg(ranges[i], range.error));
        if (!first)
            first = range.first;
        last = range.last;
        for (const Prefix &p : range.prefixes) {
            addresses += p.size();
            prefixes << p;
            rangeOfPrefix << int(i + 1);
        }
    }
    Report report;
    report.fields = {
            {QStringLiteral("ranges"), tr("Ranges"), qint64(ranges.size())},
            {QStringLiteral("first"), QStringLiteral("First"), first->toText()},
            {QStringLiteral("last"), QStringLiteral("Last"), last->toText()},
            {QStringLiteral("addresses"), QStringLiteral("Addresses"), count(addresses)},
    };
    // One range is the answer people expect; the count of ranges is for several.
    if (ranges.size() == 1)
        report.fields[0].label.clear();
    Table table = prefixTable(prefixes);
    table.columns.prepend(Column{QStringLiteral("range"), tr("Range"), Column::Kind::Number,
            int(QString::number(ranges.size()).size())});
    table.rows.columns.prepend(QStringLiteral("range"));
    table.rows.row = [prefixes, rangeOfPrefix](qint64 row) {
        const Prefix &p = prefixes.at(row);
        return QStringList{QString::number(rangeOfPrefix.at(row)), p.toText(), p.network().toText(),
                p.last().toText(), p.size().toText()};
    };
    report.table = table;
    return Outcome::done(report);
}

} // namespace

QList<Subcommand> classlessSubcommands()
{
    return {
            {QStringLiteral("cidr"),
                    tr("PREFIX [MASK] [--split LEN | --subnets N | --hosts H] [--find ADDRESS] "
                       "[--format FORMAT]"),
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
                                     "10.20.30.40 255.252.0.0, 2001:db8::/48.")},
                            {tr("[MASK]"),
                                    tr("The mask as an argument of its own, in any form: "
                                       "255.255.240.0, 0.0.15.255, 0xfffff000.")}},
                    1, 2, &runCidr},
            {QStringLiteral("summarise"), tr("PREFIX... [--file FILE]... [--format FORMAT]"),
                    QStringLiteral("The fewest prefixes that cover the prefixes, addresses and "
                                   "ranges given."),
                    {fileOption()},
                    {{QStringLiteral("PREFIX"),
                            tr("A prefix, an address or a range (10.0.0.5-10.0.0.9); - reads "
                               "them from standard input.")}},
                    0, -1, &runSummarise},
            {QStringLiteral("range"),
                    tr("FIRST LAST | FIRST-LAST | FIRST - LAST | - | --file FILE "
                       "[--format FORMAT]"),
                    QStringLiteral(
                            "The fewest prefixes that cover the addresses from FIRST to LAST."),
                    {fileOption()},
                    {{QStringLiteral("FIRST"), QStringLiteral("The first address.")},
                            {QStringLiteral("LAST"), QStringLiteral("The last address.")},
                            {QStringLiteral("-"),
                                    tr("Reads ranges from standard input, one a line.")}},
                    0, -1, &runRange},
    };
}

} // namespace corvane::cli
