// The Address Planner on the command line: plans of named segments, free space and overlaps.
#include "cli/commands.h"

#include "ip/prefixinput.h"
#include "planner/conflicts.h"
#include "planner/freespace.h"
#include "planner/planfile.h"
#include "planner/planimport.h"
#include "planner/plantable.h"
#include "planner/segmentlines.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace corvane::cli {

namespace {

using namespace ip;
using namespace planner;

QStringList texts(const QList<Prefix> &prefixes)
{
    QStringList list;
    for (const Prefix &p : prefixes)
        list << p.toText();
    return list;
}

// The bytes of a file, or of standard input for "-"; the reason when it cannot be read.
std::optional<QByteArray> readInput(const QString &path, QString &error)
{
    QFile file;
    const bool opened = path == u"-" ? file.open(stdin, QIODevice::ReadOnly)
                                     : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        error = tr("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

// A prefix with no host bits set, as a plan's parent.
std::optional<Prefix> parentOf(const QString &text, QString &error)
{
    const PrefixReading reading = readPrefix(text);
    if (!reading.ok()) {
        error = reading.error;
        return std::nullopt;
    }
    // A plan covers the network as written, never a guess at it.
    if (reading.address != reading.prefix.network()) {
        error = QStringLiteral("\"%1\": host bits are set; the network is %2")
                        .arg(text, reading.prefix.toText());
        return std::nullopt;
    }
    return reading.prefix;
}

// The used prefixes of a file, or the reason (naming the first line that cannot be read).
std::optional<QList<UsedPrefix>> usedFrom(const QString &path, QString &error)
{
    const std::optional<QByteArray> bytes = readInput(path, error);
    if (!bytes)
        return std::nullopt;
    const ImportPreview preview = readUsedPrefixes(*bytes);
    if (!preview.ok()) {
        error = path + QStringLiteral(": ") + preview.error;
        return std::nullopt;
    }
    if (!preview.rejected.isEmpty()) {
        const RejectedLine &first = preview.rejected.constFirst();
        error = tr("%1 line %2: %3").arg(path).arg(first.line).arg(first.reason);
        return std::nullopt;
    }
    return preview.prefixes;
}

// One segment argument, NAME=SIZE, or the reason.
std::optional<SegmentRequest> segmentOf(
        const QString &arg, int number, Family family, QString &error)
{
    const QString where = QStringLiteral("segment %1 \"%2\": ").arg(number).arg(arg);
    const qsizetype equals = arg.lastIndexOf(u'=');
    if (equals < 0) {
        error = where + QStringLiteral("not NAME=SIZE, such as Users=500 or Servers=/27");
        return std::nullopt;
    }
    const QString name = arg.left(equals).trimmed();
    const QString size = arg.mid(equals + 1).trimmed();
    if (name.contains(u'\n') || name.contains(u'\r')) {
        error = where + QStringLiteral("a name cannot hold a line break");
        return std::nullopt;
    }
    // The size is one word: "/ 24" is neither 24 hosts nor a /24.
    const SegmentRowReading row = size.contains(u' ') || size.contains(u'\t')
            ? SegmentRowReading{std::nullopt,
                    tr("\"%1\" is not one word; write a number or a prefix length such as /24")
                            .arg(size)}
            : readSegmentRow(name, size, family);
    if (!row.request) {
        error = where + row.error;
        return std::nullopt;
    }
    return row.request;
}

Table prefixTable(const QList<Prefix> &prefixes)
{
    QList<QStringList> rows;
    for (const Prefix &p : prefixes)
        rows << QStringList{p.toText(), p.network().toText(), p.last().toText(), p.size().toText()};
    return Table::of(QStringLiteral("free_blocks"),
            {{QStringLiteral("prefix"), QStringLiteral("Prefix")},
                    {QStringLiteral("first_address"), QStringLiteral("First address")},
                    {QStringLiteral("last_address"), QStringLiteral("Last address")},
                    {QStringLiteral("addresses"), QStringLiteral("Addresses")}},
            rows);
}

QStringList conflictLines(const QList<Conflict> &found)
{
    QStringList lines;
    for (const Conflict &c : found)
        lines << conflictText(c);
    return lines;
}

Outcome runPlan(const Invocation &inv)
{
    QString error;
    PlanDocument doc;
    const QString &first = inv.args[0];
    const bool planFile = first.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)
            || (QFileInfo(first).isFile() && !readPrefix(first).ok());
    if (planFile) {
        const std::optional<QByteArray> bytes = readInput(first, error);
        if (!bytes)
            return Outcome::refused(error);
        const PlanReading reading = planFromJson(*bytes);
        if (!reading.ok())
            return Outcome::refused(first + QStringLiteral(": ") + reading.error);
        doc = *reading.plan;
    } else {
        const std::optional<Prefix> parent = parentOf(first, error);
        if (!parent)
            return Outcome::refused(error);
        doc.parent = *parent;
    }
    if (inv.isSet(QStringLiteral("point-to-point")))
        doc.options.pointToPointLinks = true;
    if (inv.isSet(QStringLiteral("used"))) {
        const std::optional<QList<UsedPrefix>> used =
                usedFrom(inv.value(QStringLiteral("used")), error);
        if (!used)
            return Outcome::refused(error);
        doc.used += *used;
    }
    const QStringList segments = inv.args.mid(1);
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const std::optional<SegmentRequest> r =
                segmentOf(segments[i], int(doc.requests.size() + 1), doc.parent.family(), error);
        if (!r)
            return Outcome::refused(error);
        doc.requests << *r;
    }
    const SegmentPlan plan = planSegments(doc);
    if (!plan.ok())
        return Outcome::refused(plan.errors.join(QStringLiteral("; ")));
    keepBlocks(doc, plan);
    if (inv.isSet(QStringLiteral("save"))) {
        QSaveFile file(inv.value(QStringLiteral("save")));
        if (!file.open(QIODevice::WriteOnly) || file.write(planToJson(doc)) < 0 || !file.commit())
            return Outcome::refused(
                    tr("cannot write %1: %2")
                            .arg(inv.value(QStringLiteral("save")), file.errorString()));
    }

    const QList<Conflict> found = conflicts(planEntries(doc, plan), doc.parent);
    Report report;
    report.fields = {
            {QStringLiteral("parent"), QStringLiteral("Parent"), doc.parent.toText()},
            {QStringLiteral("point_to_point_links"), QStringLiteral("Point-to-point links"),
                    doc.options.pointToPointLinks},
            {QStringLiteral("used_addresses"), QStringLiteral("Used addresses"),
                    plan.usedAddresses.toText()},
            {QStringLiteral("free_addresses"), QStringLiteral("Free addresses"),
                    plan.freeAddresses.toText()},
            {QStringLiteral("free_blocks"), QStringLiteral("Free blocks"), texts(plan.freeBlocks)},
            {QStringLiteral("free_per_length"), tr("Free per length"),
                    Value::textOrNull(countPerLengthText(countPerLength(plan.freeBlocks)))},
            {QStringLiteral("conflicts"), tr("Conflicts"), conflictLines(found)},
            {QStringLiteral("all_allocated"), QStringLiteral("All allocated"), plan.allPlaced()},
            {QString(), tr("Summary"), planSummary(plan)},
    };
    const common::ResultsTable table =
            resultsTable(resultRows(plan, doc.options, ResultOrder::Requests));
    QList<Column> columns;
    for (const QString &c : table.columns) {
        QString label = c == u"vlan" ? QStringLiteral("VLAN") : c;
        label.replace(u'_', u' ');
        label[0] = label[0].toUpper();
        columns << Column(c, label);
    }
    report.table = Table::of(QStringLiteral("segments"), columns, table.rows);
    report.status = plan.allPlaced() ? 0 : 3;
    return Outcome::done(report);
}

Outcome runFree(const Invocation &inv)
{
    QString error;
    const std::optional<Prefix> parent = parentOf(inv.args[0], error);
    if (!parent)
        return Outcome::refused(error);
    if (!inv.isSet(QStringLiteral("used")))
        return Outcome::wrongUsage(tr("free needs --used FILE"));
    const std::optional<QList<UsedPrefix>> used =
            usedFrom(inv.value(QStringLiteral("used")), error);
    if (!used)
        return Outcome::refused(error);
    const SegmentPlan plan = planSegments(PlanDocument{*parent, {}, {}, *used});

    Report report;
    report.fields = {
            {QStringLiteral("parent"), QStringLiteral("Parent"), parent->toText()},
            {QStringLiteral("free_addresses"), QStringLiteral("Free addresses"),
                    plan.freeAddresses.toText()},
            {QStringLiteral("free_per_length"), tr("Free per length"),
                    Value::textOrNull(countPerLengthText(countPerLength(plan.freeBlocks)))},
    };
    const bool lengthSet = inv.isSet(QStringLiteral("length"));
    if (inv.isSet(QStringLiteral("count")) && !lengthSet)
        return Outcome::wrongUsage(tr("--count needs --length"));
    if (inv.isSet(QStringLiteral("best-fit")) && !lengthSet)
        return Outcome::wrongUsage(tr("--best-fit needs --length"));
    if (!lengthSet) {
        report.table = prefixTable(plan.freeBlocks);
        return Outcome::done(report);
    }
    const QString lengthText = inv.value(QStringLiteral("length"));
    bool ok = false;
    const int length =
            QString(lengthText).remove(0, lengthText.startsWith(u'/') ? 1 : 0).toInt(&ok);
    if (!ok || length < parent->length() || length > bitCount(parent->family()))
        return Outcome::refused(tr("\"%1\" is not a prefix length from %2 to %3")
                                        .arg(lengthText)
                                        .arg(parent->length())
                                        .arg(bitCount(parent->family())));
    qint64 count = 1;
    if (inv.isSet(QStringLiteral("count"))) {
        count = inv.value(QStringLiteral("count")).toLongLong(&ok);
        // Blocks are listed one by one: a million is as many as a listing is for.
        if (!ok || count < 1 || count > 1000000)
            return Outcome::refused(tr("\"%1\" is not a count from 1 to 1000000")
                                            .arg(inv.value(QStringLiteral("count"))));
    }
    report.fields << Field(QStringLiteral("blocks_of_length"), tr("Free /%1 blocks").arg(length),
            blocksOfLength(plan.freeBlocks, length).toText());
    const FreeSearch search = findFree(*parent, plan.freeBlocks, length, count,
            inv.isSet(QStringLiteral("best-fit")) ? Fit::Best : Fit::First);
    if (!search.ok())
        return Outcome::refused(search.shortfall);
    report.table = prefixTable(search.blocks);
    return Outcome::done(report);
}

Outcome runOverlaps(const Invocation &inv)
{
    QString error;
    const std::optional<QList<UsedPrefix>> used = usedFrom(inv.args[0], error);
    if (!used)
        return Outcome::refused(error);
    QList<PlanEntry> entries;
    for (qsizetype i = 0; i < used->size(); ++i)
        entries << PlanEntry{PlanEntry::Kind::Used, int(i), used->at(i).name, used->at(i).prefix};
    const QList<Conflict> found = conflicts(entries, std::nullopt);
    QList<QStringList> rows;
    for (const Conflict &c : found)
        rows << QStringList{c.first.prefix.toText(), c.first.name, c.second.prefix.toText(),
                c.second.name,
                c.kind == Conflict::Kind::Duplicate ? QStringLiteral("duplicate")
                                                    : QStringLiteral("overlap")};
    Report report;
    report.fields = {
            {QStringLiteral("prefixes_read"), tr("Prefixes read"), qint64(entries.size())},
            {QStringLiteral("conflicts"), tr("Conflicts"), qint64(found.size())},
    };
    report.table = Table::of(QStringLiteral("conflicts"),
            {{QStringLiteral("prefix"), tr("Prefix")}, {QStringLiteral("name"), tr("Name")},
                    {QStringLiteral("other_prefix"), tr("Other prefix")},
                    {QStringLiteral("other_name"), tr("Other name")},
                    {QStringLiteral("kind"), tr("Kind")}},
            rows);
    report.status = found.isEmpty() ? 0 : 3;
    return Outcome::done(report);
}

QCommandLineOption usedOption()
{
    return QCommandLineOption(QStringLiteral("used"),
            tr("Prefixes already in use, one a line with an optional name, or a CSV export "
               "(\"-\" reads standard input)."),
            QStringLiteral("FILE"));
}

} // namespace

QList<Subcommand> planSubcommands()
{
    return {
            {QStringLiteral("plan"),
                    tr("PARENT|PLAN.json [NAME=SIZE...] [--used FILE] [--save PLAN.json] "
                       "[--point-to-point] [--format FORMAT]"),
                    tr("A plan of named segments in one prefix; the blocks of a saved plan "
                       "stay where they are."),
                    {QCommandLineOption(QStringLiteral("point-to-point"),
                             QStringLiteral(
                                     "Counts hosts by RFC 3021: 2 hosts get a /31, 1 host a /32.")),
                            usedOption(),
                            QCommandLineOption(QStringLiteral("save"),
                                    tr("Saves the plan, with its blocks, as a plan file."),
                                    QStringLiteral("PLAN.json"))},
                    {{QStringLiteral("PARENT"),
                             tr("The prefix to plan in, such as 10.0.0.0/22, or a saved plan "
                                "file to add segments to.")},
                            {QStringLiteral("NAME=SIZE"),
                                    QStringLiteral(
                                            "A segment: its name and its hosts (Users=500), its "
                                            "prefix length "
                                            "(Servers=/27) or, in IPv6, its number of /64s.")}},
                    1, -1, &runPlan},
            {QStringLiteral("free"),
                    tr("PARENT --used FILE [--length K [--count N] [--best-fit]] [--format "
                       "FORMAT]"),
                    tr("The free space of a prefix around the prefixes in use, and the next free "
                       "blocks of a length."),
                    {usedOption(),
                            QCommandLineOption(QStringLiteral("length"),
                                    tr("Finds free blocks of this prefix length."),
                                    QStringLiteral("K")),
                            QCommandLineOption(QStringLiteral("count"),
                                    tr("How many blocks to find (1 by default)."),
                                    QStringLiteral("N")),
                            QCommandLineOption(QStringLiteral("best-fit"),
                                    tr("Takes each block from the smallest free run that holds "
                                       "it, not the lowest."))},
                    {{QStringLiteral("PARENT"), tr("The prefix, such as 10.0.0.0/16.")}}, 1, 1,
                    &runFree},
            {QStringLiteral("overlaps"), tr("FILE [--format FORMAT]"),
                    tr("Every pair of prefixes in a list that overlap or repeat."), {},
                    {{QStringLiteral("FILE"),
                            tr("Prefixes one a line with an optional name, or a CSV export "
                               "(\"-\" reads standard input).")}},
                    1, 1, &runOverlaps},
    };
}

} // namespace corvane::cli
