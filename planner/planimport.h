#pragma once

#include "planner/segmentplan.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace corvane::planner {

// Which column of a CSV file holds what; -1 for none. The prefix column may hold a prefix
// ("10.0.0.0/24") or, with a mask column, the network address alone.
struct ColumnMapping
{
    int prefix = -1;
    int mask = -1; // a prefix length ("24", "/24") or a netmask ("255.255.255.0")
    int name = -1;
    int description = -1;
    int status = -1;
    int vlan = -1;

    bool operator==(const ColumnMapping &) const = default;
};

// The mapping read from a header line, by the column names of the prefix exports of two IP
// address managers, in any case:
//   NetBox's prefix export (and its import): prefix, status, site, vlan, tenant, role,
//     description, ...; its VLAN column holds a VLAN ID or a name with the ID in parentheses
//     ("Users (100)"), and its status is active, container, reserved or deprecated.
//   phpIPAM's subnet export: subnet (the network address, or a prefix), mask (a prefix length),
//     description, VLAN, ...; the description names the subnet.
// Only the prefix (or subnet, network, cidr), mask (or bitmask, length), name, description,
// status and vlan (or vid, vlan id) columns are read; a file without a name column takes its
// names from the description column.
ColumnMapping mappingFromHeader(const QStringList &header);

// One line of the file that could not be read.
struct RejectedLine
{
    int line = 0; // from 1, counting the header
    QString reason;

    bool operator==(const RejectedLine &) const = default;
};

// What an import would bring in, shown before anything is taken into a plan.
struct ImportPreview
{
    QStringList header;
    ColumnMapping mapping;
    QList<UsedPrefix> prefixes; // the lines read, in file order
    QList<int> lines; // the line of each
    QList<RejectedLine> rejected;
    QString error; // the file as a whole cannot be read: nothing is imported

    bool ok() const { return error.isEmpty(); }
    // The prefixes as segments with pinned blocks of their own length.
    QList<SegmentRequest> asSegments() const;
};

// Reads a CSV file (RFC 4180, UTF-8, the first line a header) with the given mapping, or the
// mapping its header gives.
ImportPreview previewCsv(const QByteArray &bytes, std::optional<ColumnMapping> mapping = {});

// A list of used prefixes as text, one a line: a prefix, then a name ("10.0.3.0/26 Lab"); blank
// lines and lines from "#" on are skipped. A text whose first line is a CSV header naming a prefix
// or subnet column is read as CSV instead.
ImportPreview readUsedPrefixes(const QByteArray &bytes);

// The placed segments and the used prefixes as a CSV file that NetBox's prefix import takes:
// the columns prefix, status, vlan and description (NetBox reads its VLAN column as a VLAN ID).
// NetBox has no planned status: a planned segment goes as reserved. The description is the name,
// and the segment's own description after a colon.
QByteArray netBoxCsv(const PlanDocument &document, const SegmentPlan &plan);

} // namespace corvane::planner
