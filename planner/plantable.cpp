#include "planner/plantable.h"

#include "common/localenumbers.h"
#include "output/csv.h"
#include "planner/segmentlines.h"

#include <QCoreApplication>
#include <cmath>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::PlanTable)
};
} // namespace

namespace {

QString addressesText(const ExactCount &count, const QLocale &locale)
{
    return count == ExactCount(1)
            ? Tr::tr("1 address")
            : common::formatCount(count.toText(), locale) + Tr::tr(" addresses");
}

ResultRow rowOf(const PlannedSegment &s, Family family, PlanOptions options)
{
    ResultRow row;
    row.index = s.index;
    row.placed = s.placed();
    row.name = s.request.name;
    row.prefix = QStringLiteral("/%1").arg(s.length);
    row.mask = Prefix::containing(Address(family, 0), s.length).netmask().toText();
    row.segmentStatus = statusName(s.request.details.status);
    row.vlan = s.request.details.vlan ? QString::number(s.request.details.vlan) : QString();
    row.description = s.request.details.description;
    if (!s.placed()) {
        row.status = Tr::tr("lacks ") + addressesText(s.lacks, QLocale::c());
        return row;
    }
    const Prefix &block = *s.block;
    row.network = block.toText();
    if (const auto hosts = usableRangeWith(block, hostRuleOf(options), s.request.details)) {
        row.firstHost = hosts->first.toText();
        row.lastHost = hosts->second.toText();
    }
    if (const std::optional<Address> broadcast = broadcastOf(block))
        row.broadcast = broadcast->toText();
    row.usableHosts = s.usableHosts.toText();
    if (s.request.size == SegmentRequest::Size::Hosts)
        row.spareHosts = s.spareHosts.toText();
    row.status = QStringLiteral("placed");
    return row;
}

// A count as a fraction's numerator or denominator; 2^128 included.
double toDouble(const ExactCount &count)
{
    return count.isTwoTo128() ? std::ldexp(1.0, 128) : double(count.value());
}

double fractionOf(const Prefix &parent, Address at)
{
    return toDouble(ExactCount(at.value() - parent.network().value())) / toDouble(parent.size());
}

QString segmentLabel(const ResultRow &row)
{
    return row.name.isEmpty() ? Tr::tr("Segment %1").arg(row.index + 1) : row.name;
}

} // namespace

QList<ResultRow> resultRows(const SegmentPlan &plan, PlanOptions options, ResultOrder order)
{
    QList<ResultRow> rows;
    const QList<PlannedSegment> segments =
            order == ResultOrder::Address ? plan.byAddress() : plan.segments;
    rows.reserve(segments.size());
    for (const PlannedSegment &s : segments)
        rows << rowOf(s, plan.parent.family(), options);
    return rows;
}

QStringList freeBlockLines(const SegmentPlan &plan, const QLocale &locale)
{
    QStringList lines;
    for (const Prefix &block : plan.freeBlocks)
        lines << QStringLiteral("%1 (%2)").arg(block.toText(), addressesText(block.size(), locale));
    return lines;
}

QString planSummary(const SegmentPlan &plan, const QLocale &locale)
{
    QString text = Tr::tr("%1 of %2 used, %3 free")
                           .arg(common::formatCount(plan.usedAddresses.toText(), locale),
                                   addressesText(plan.parent.size(), locale),
                                   common::formatCount(plan.freeAddresses.toText(), locale));
    qsizetype missed = 0;
    for (const PlannedSegment &s : plan.segments)
        missed += s.placed() ? 0 : 1;
    if (plan.segments.isEmpty())
        return text;
    const int count = int(plan.segments.size());
    if (missed == 0)
        return text
                + (count == 1 ? Tr::tr("; %n segment placed", nullptr, count)
                              : Tr::tr("; all %n segments placed", nullptr, count));
    return text
            + (missed == 1 ? Tr::tr("; 1 of %n segments does not fit", nullptr, count)
                           : Tr::tr("; %1 of %n segments do not fit", nullptr, count)
                                     .arg(common::formatCount(missed, locale)));
}

common::ResultsTable resultsTable(const QList<ResultRow> &rows)
{
    common::ResultsTable table;
    table.columns = {QStringLiteral("name"), QStringLiteral("network"), QStringLiteral("prefix"),
            QStringLiteral("mask"), QStringLiteral("first_host"), QStringLiteral("last_host"),
            QStringLiteral("broadcast"), QStringLiteral("usable_hosts"),
            QStringLiteral("spare_hosts"), QStringLiteral("status"),
            QStringLiteral("segment_status"), QStringLiteral("vlan"),
            QStringLiteral("description")};
    for (const ResultRow &r : rows) {
        // The network column holds the network address alone; the prefix column says its length.
        const QString network = r.network.section(u'/', 0, 0);
        table.rows << QStringList{r.name, network, r.prefix, r.mask, r.firstHost, r.lastHost,
                r.broadcast, r.usableHosts, r.spareHosts, r.status, r.segmentStatus, r.vlan,
                r.description};
    }
    return table;
}

QByteArray resultsCsv(const QList<ResultRow> &rows)
{
    return output::Csv::document(resultsTable(rows));
}

namespace {

// The printout's lines above the segments: the title, the parent and the option.
QList<common::PrintLine> printHead(const SegmentPlan &plan, PlanOptions options)
{
    using common::PrintLine;
    QList<PrintLine> lines;
    lines << PrintLine{Tr::tr("Address Plan"), 14, true};
    lines << PrintLine{Tr::tr("Parent: ") + plan.parent.toText()};
    if (plan.parent.family() == Family::IPv4)
        lines << PrintLine{options.pointToPointLinks
                        ? Tr::tr("Links of 2 hosts get a /31")
                        : Tr::tr("Every block keeps its network and broadcast address")};
    lines << PrintLine{};
    lines << PrintLine{Tr::tr("Segments"), 12, true};
    return lines;
}

// The printout's lines under the segments: the free blocks and the summary.
QList<common::PrintLine> printTail(const SegmentPlan &plan)
{
    using common::PrintLine;
    QList<PrintLine> lines;
    lines << PrintLine{};
    lines << PrintLine{Tr::tr("Free blocks"), 12, true};
    const QStringList free = freeBlockLines(plan);
    if (free.isEmpty())
        lines << PrintLine{QStringLiteral("none")};
    for (const QString &line : free)
        lines << PrintLine{line};
    lines << PrintLine{};
    lines << PrintLine{planSummary(plan), 10, false, true};
    return lines;
}

} // namespace

QList<common::PrintLine> planPrintLines(
        const SegmentPlan &plan, PlanOptions options, ResultOrder order)
{
    using common::PrintLine;
    QList<PrintLine> lines = printHead(plan, options);
    for (const ResultRow &r : resultRows(plan, options, order)) {
        QString text = segmentLabel(r) + QStringLiteral(": ");
        if (!r.placed) {
            text += Tr::tr("a %1 does not fit, it %2").arg(r.prefix, r.status);
        } else {
            text += Tr::tr("%1 mask %2").arg(r.network, r.mask);
            if (!r.firstHost.isEmpty())
                text += Tr::tr(", hosts %1 to %2").arg(r.firstHost, r.lastHost);
            if (!r.broadcast.isEmpty())
                text += Tr::tr(", broadcast %1").arg(r.broadcast);
            text += Tr::tr(", %1 usable").arg(r.usableHosts);
            if (!r.spareHosts.isEmpty())
                text += Tr::tr(", %1 spare").arg(r.spareHosts);
        }
        lines << PrintLine{text};
    }
    return lines + printTail(plan);
}

common::PrintedTable planPrintedTable(
        const SegmentPlan &plan, PlanOptions options, ResultOrder order)
{
    common::PrintedTable printed{printHead(plan, options),
            resultsTable(resultRows(plan, options, order)), printTail(plan)};
    // On paper the column names wrap at their blanks.
    for (QString &column : printed.table.columns)
        column.replace(u'_', u' ');
    return printed;
}

QList<BarShare> barShares(const SegmentPlan &plan)
{
    QList<BarShare> shares;
    for (const PlannedSegment &s : plan.byAddress()) {
        if (!s.placed())
            break;
        shares << BarShare{s.index, fractionOf(plan.parent, s.block->network()),
                fractionOf(plan.parent, s.block->network())
                        + toDouble(s.size) / toDouble(plan.parent.size())};
    }
    for (const Prefix &used : plan.usedInParent)
        shares << BarShare{-2, fractionOf(plan.parent, used.network()),
                fractionOf(plan.parent, used.network())
                        + toDouble(used.size()) / toDouble(plan.parent.size())};
    for (const Prefix &block : plan.freeBlocks)
        shares << BarShare{-1, fractionOf(plan.parent, block.network()),
                fractionOf(plan.parent, block.network())
                        + toDouble(block.size()) / toDouble(plan.parent.size())};
    return shares;
}

SegmentRowReading readSegmentRow(const QString &name, const QString &size, Family family)
{
    SegmentRowReading reading;
    const QString trimmed = size.trimmed();
    const bool v4 = family == Family::IPv4;
    const QString wanted = v4 ? Tr::tr("a number of hosts or a prefix length such as /24")
                              : Tr::tr("a number of /64s or a prefix length such as /56");
    if (trimmed.isEmpty() || trimmed.contains(u' ') || trimmed.contains(u'\t')) {
        reading.error = Tr::tr("\"%1\" is not %2").arg(trimmed, wanted);
        return reading;
    }
    // A row is a pasted line of its own: the name, then the size as the last word.
    const SegmentLines lines =
            readSegmentLines(QString(name.simplified() + u' ' + trimmed), family);
    if (!lines.ok() || lines.requests.size() != 1) {
        reading.error = Tr::tr("\"%1\" is not %2").arg(trimmed, wanted);
        return reading;
    }
    reading.request = lines.requests.first();
    reading.request->name = name.trimmed();
    return reading;
}

QString sizeText(const SegmentRequest &request)
{
    return request.size == SegmentRequest::Size::PrefixLength
            ? QStringLiteral("/") + request.amount.toText()
            : request.amount.toText();
}

} // namespace corvane::planner
