#pragma once

#include "common/resultssource.h"
#include "vlsm/vlsmallocation.h"

#include <QList>
#include <QStringList>

namespace corvane::vlsm {

// The VLSM Assistant's results as a table of one row per segment, for the exports.
namespace VlsmTable {

// The columns:
// segment,hosts_wanted,hosts_usable,network,prefix,mask,first_host,last_host,broadcast,status.
QStringList columns();

// The status of a segment that found a block, and of one that did not.
QString allocatedStatus();
QString noRoomStatus();

// One row per segment of a run, in the order they were entered. A segment with no room has its
// number, the hosts wanted and its status only.
QList<QStringList> rows(const QStringList &octetTexts, const VlsmAllocation::Result &run);
common::ResultsTable table(const QStringList &octetTexts, const VlsmAllocation::Result &run);

} // namespace VlsmTable

} // namespace corvane::vlsm
