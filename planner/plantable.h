#pragma once

#include "common/resultssource.h"
#include "planner/segmentplan.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <optional>

namespace corvane::planner {

using ip::Address;
using ip::broadcastOf;
using ip::ExactCount;
using ip::Family;
using ip::HostRange;
using ip::HostRule;
using ip::Prefix;

// The order of the plan's result rows.
enum class ResultOrder {
    Requests, // as the user listed the segments
    Address, // placed segments by address, then those that did not fit
};

// One segment of a plan as the result table shows it. A segment that did not fit has the size of
// the block it needs (prefix, mask) and its status, and nothing where its block would be.
struct ResultRow
{
    int index = 0; // in the list of segments
    bool placed = false;
    QString name;
    QString network; // "10.0.0.0/23"
    QString prefix; // "/23"
    QString mask; // "255.255.254.0"; the netmask of an IPv6 prefix in its short form
    QString firstHost; // the usable hosts' first and last address; empty when it has none
    QString lastHost;
    QString broadcast; // IPv4 subnets larger than a /31
    QString usableHosts; // by the plan's host rule for IPv4, every address for IPv6
    QString spareHosts; // for segments sized by hosts
    QString status; // "placed" or "lacks 128 addresses"
    QString segmentStatus; // "planned", "active", "reserved" or "deprecated"
    QString vlan; // "120", or empty
    QString description;

    bool operator==(const ResultRow &) const = default;
};

QList<ResultRow> resultRows(
        const planner::SegmentPlan &plan, planner::PlanOptions options, ResultOrder order);

// The free blocks, one a line: "10.0.3.76/30 (4 addresses)".
QStringList freeBlockLines(const planner::SegmentPlan &plan, const QLocale &locale = QLocale::c());

// A line on how much of the parent the plan takes: "1012 of 1024 addresses used, 12 free; all 9
// segments placed", "...; 1 segment placed" or "...; 2 of 9 segments do not fit".
QString planSummary(const planner::SegmentPlan &plan, const QLocale &locale = QLocale::c());

// The results as a table for comma-separated values: the columns name, network, prefix, mask,
// first_host, last_host, broadcast, usable_hosts, spare_hosts, status, segment_status, vlan,
// description, then one row per segment. The window's export and the command line's plan write
// this table.
common::ResultsTable resultsTable(const QList<ResultRow> &rows);
// That table as CSV (RFC 4180, UTF-8).
QByteArray resultsCsv(const QList<ResultRow> &rows);

// The plan as text lines for a text file or a printer: the parent and option, each segment, the
// free blocks and the summary.
QList<common::PrintLine> planPrintLines(
        const planner::SegmentPlan &plan, planner::PlanOptions options, ResultOrder order);

// The same printout with the segments as the table of resultsTable(), in columns.
common::PrintedTable planPrintedTable(
        const planner::SegmentPlan &plan, planner::PlanOptions options, ResultOrder order);

// One stretch of the bar that draws the parent block: a segment's block (its index) or a free
// block (index -1), as fractions of the parent from 0 to 1.
struct BarShare
{
    int index = -1;
    double start = 0;
    double end = 0;

    bool operator==(const BarShare &) const = default;
};
// The placed segments, the free blocks and (index -2) the used prefixes in the parent, by address.
QList<BarShare> barShares(const planner::SegmentPlan &plan);

// One row of the segment table: its name and its size as typed ("500", "/27"), read for a parent
// of the given family; the request, or the reason the size is not one.
struct SegmentRowReading
{
    std::optional<planner::SegmentRequest> request;
    QString error;
};
SegmentRowReading readSegmentRow(const QString &name, const QString &size, ip::Family family);
// The size of a request as the segment table writes it: "500", "/27", "40".
QString sizeText(const planner::SegmentRequest &request);

} // namespace corvane::planner
