#include "output/resulttables.h"

#include "common/numbertext.h"

namespace corvane::output {

using namespace common;

namespace ResultTables {

QStringList subnetterColumns()
{
    return {QStringLiteral("subnet"), QStringLiteral("network"), QStringLiteral("first_host"),
            QStringLiteral("last_host"), QStringLiteral("broadcast"), QStringLiteral("mask")};
}

std::optional<QStringList> subnetterRow(const subnetter::RangeListing &listing,
        const subnetter::ListingLine &line, const QString &mask)
{
    if (!line.isRange())
        return std::nullopt;
    return QStringList{line.number > 0 ? plainNumber(qint64(line.number)) : QString(),
            listing.address(line.network()), listing.address(line.first),
            listing.address(line.last), listing.address(line.broadcast), mask};
}

common::ResultsTable subnetterTable(
        const subnetter::SubnetPlan &plan, const QStringList &octetTexts)
{
    common::ResultsTable table{subnetterColumns(), {}};
    const subnetter::RangeListing listing(plan, octetTexts, subnetter::ListingExtent::Window);
    listing.forEachLine([&](const subnetter::ListingLine &line) {
        if (std::optional<QStringList> row = subnetterRow(listing, line, plan.maskText))
            table.rows.append(std::move(*row));
    });
    return table;
}

QStringList vlsmColumns()
{
    return {QStringLiteral("segment"), QStringLiteral("hosts_wanted"),
            QStringLiteral("hosts_usable"), QStringLiteral("network"), QStringLiteral("prefix"),
            QStringLiteral("mask"), QStringLiteral("first_host"), QStringLiteral("last_host"),
            QStringLiteral("broadcast"), QStringLiteral("status")};
}

QString allocatedStatus()
{
    return QStringLiteral("allocated");
}

QString noRoomStatus()
{
    return QStringLiteral("no room");
}

QList<QStringList> vlsmRows(const QStringList &octetTexts, const vlsm::VlsmAllocation::Result &run)
{
    // Addresses are written with the octets as typed, as in the results list.
    const QString prefix =
            octetTexts.value(0) + u'.' + octetTexts.value(1) + u'.' + octetTexts.value(2) + u'.';
    const auto address = [&prefix](
                                 int lastOctet) { return prefix + plainNumber(qint64(lastOctet)); };
    QList<QStringList> rows;
    rows.reserve(run.placements.size());
    for (qsizetype i = 0; i < run.placements.size(); ++i) {
        const vlsm::VlsmAllocation::Placement &p = run.placements[i];
        const QString segment = plainNumber(qint64(i) + 1);
        if (!p.placed()) {
            rows.append({segment, p.hostText, {}, {}, {}, {}, {}, {}, {}, noRoomStatus()});
            continue;
        }
        const int size = p.row.size;
        rows.append({segment, p.hostText, plainNumber(qint64(size) - 2), address(p.start),
                plainNumber(qint64(32 - qCountTrailingZeroBits(quint32(size)))),
                QStringLiteral("255.255.255.") + plainNumber(qint64(p.row.maskOctet)),
                address(p.start + 1), address(p.start + size - 2), address(p.start + size - 1),
                allocatedStatus()});
    }
    return rows;
}

common::ResultsTable vlsmTable(
        const QStringList &octetTexts, const vlsm::VlsmAllocation::Result &run)
{
    return {vlsmColumns(), vlsmRows(octetTexts, run)};
}

ResultsLayout::SubnetterResults subnetterResults(const QStringList &octetTexts,
        const QString &subnetsText, const QString &hostsText, const subnetter::SubnetPlan &plan)
{
    ResultsLayout::SubnetterResults results;
    results.octets = octetTexts;
    results.subnetsWanted = subnetsText;
    results.hostsWanted = hostsText;
    results.mask = plan.maskText;
    results.addressClass = common::addressClassLetter(plan.addressClass);
    results.subnets = plan.subnets;
    results.totalHosts = plan.totalHosts;
    results.hostsPerSubnet = plan.hostsPerSubnet;
    results.hostsWasted = plan.hostsWasted;
    return results;
}

} // namespace ResultTables

} // namespace corvane::output
