#pragma once

#include "common/resultssource.h"
#include "subnetter/rangelisting.h"
#include "subnetter/subnetterlayout.h"

#include <QStringList>
#include <optional>

namespace corvane::subnetter {

// The Subnetter's results as a table of one row per subnet, for the exports, and its results
// worked out from its inputs as its window shows them.
namespace SubnetterTable {

// The columns: subnet,network,first_host,last_host,broadcast,mask.
QStringList columns();

// The row of one line of a listing; none for a line of its header or footer. The subnet column
// is empty for the one line of a network without subnets.
std::optional<QStringList> row(
        const RangeListing &listing, const ListingLine &line, const QString &mask);

// The table of the subnets that the Subnetter window lists for a plan: where the window stops a
// long listing, so does the table.
common::ResultsTable table(const SubnetPlan &plan, const QStringList &octetTexts);

// What the Subnetter window shows once "Calculate Mask" has found the plan for these inputs, its
// range list still empty.
SubnetterResults results(const QStringList &octetTexts, const QString &subnetsText,
        const QString &hostsText, const SubnetPlan &plan);

} // namespace SubnetterTable

} // namespace corvane::subnetter
