#pragma once

#include "common/resultssource.h"
#include "output/resultslayout.h"
#include "subnetter/rangelisting.h"
#include "vlsm/vlsmallocation.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace corvane::output {

// The results of the Subnetter and the VLSM Assistant as tables of one row per subnet or segment,
// for the exports, and the Subnetter's results worked out from its inputs as its window does.
namespace ResultTables {

// The Subnetter's columns: subnet,network,first_host,last_host,broadcast,mask.
QStringList subnetterColumns();

// The row of one line of a listing; none for a line of its header or footer. The subnet column
// is empty for the one line of a network without subnets.
std::optional<QStringList> subnetterRow(const subnetter::RangeListing &listing,
        const subnetter::ListingLine &line, const QString &mask);

// The table of the subnets that the Subnetter window lists for a plan: where the window stops a
// long listing, so does the table.
common::ResultsTable subnetterTable(
        const subnetter::SubnetPlan &plan, const QStringList &octetTexts);

// The VLSM Assistant's columns:
// segment,hosts_wanted,hosts_usable,network,prefix,mask,first_host,last_host,broadcast,status.
QStringList vlsmColumns();

// The status of a segment that found a block, and of one that did not.
QString allocatedStatus();
QString noRoomStatus();

// One row per segment of a run, in the order they were entered. A segment with no room has its
// number, the hosts wanted and its status only.
QList<QStringList> vlsmRows(const QStringList &octetTexts, const vlsm::VlsmAllocation::Result &run);
common::ResultsTable vlsmTable(
        const QStringList &octetTexts, const vlsm::VlsmAllocation::Result &run);

// What the Subnetter window shows once "Calculate Mask" has found the plan for these inputs, its
// range list still empty.
ResultsLayout::SubnetterResults subnetterResults(const QStringList &octetTexts,
        const QString &subnetsText, const QString &hostsText, const subnetter::SubnetPlan &plan);

} // namespace ResultTables

} // namespace corvane::output
