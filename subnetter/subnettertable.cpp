#include "subnetter/subnettertable.h"

#include "common/numbertext.h"

namespace corvane::subnetter {

namespace SubnetterTable {

QStringList columns()
{
    return {QStringLiteral("subnet"), QStringLiteral("network"), QStringLiteral("first_host"),
            QStringLiteral("last_host"), QStringLiteral("broadcast"), QStringLiteral("mask")};
}

std::optional<QStringList> row(
        const RangeListing &listing, const ListingLine &line, const QString &mask)
{
    if (!line.isRange())
        return std::nullopt;
    return QStringList{line.number > 0 ? common::plainNumber(qint64(line.number)) : QString(),
            listing.address(line.network()), listing.address(line.first),
            listing.address(line.last), listing.address(line.broadcast), mask};
}

common::ResultsTable table(const SubnetPlan &plan, const QStringList &octetTexts)
{
    common::ResultsTable result{columns(), {}};
    const RangeListing listing(plan, octetTexts, ListingExtent::Window);
    listing.forEachLine([&](const ListingLine &line) {
        if (std::optional<QStringList> r = row(listing, line, plan.maskText))
            result.rows.append(std::move(*r));
    });
    return result;
}

SubnetterResults results(const QStringList &octetTexts, const QString &subnetsText,
        const QString &hostsText, const SubnetPlan &plan)
{
    SubnetterResults r;
    r.octets = octetTexts;
    r.subnetsWanted = subnetsText;
    r.hostsWanted = hostsText;
    r.mask = plan.maskText;
    r.addressClass = common::addressClassLetter(plan.addressClass);
    r.subnets = plan.subnets;
    r.totalHosts = plan.totalHosts;
    r.hostsPerSubnet = plan.hostsPerSubnet;
    r.hostsWasted = plan.hostsWasted;
    return r;
}

} // namespace SubnetterTable

} // namespace corvane::subnetter
