#pragma once

#include "common/resultssource.h"
#include "output/resultsfile.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>

namespace corvane::output {

// Tables as comma-separated values (RFC 4180), in UTF-8, each record ended by a line feed.
namespace Csv {

// One field: as it stands, or in double quotes with its double quotes doubled when it holds a
// comma, a double quote or a line break.
QByteArray field(QStringView text);

// One record: the fields joined by commas, then a line feed.
void appendRecord(QByteArray &out, const QStringList &fields);
QByteArray record(const QStringList &fields);

// A whole table: the header record of its column names, then a record per row.
QByteArray document(const common::ResultsTable &table);
// A table made a row at a time, as the same document in pieces of about a megabyte (the header
// record in the first), never held whole.
ResultsFile::Pieces pieces(common::ResultsRows rows);

} // namespace Csv

} // namespace corvane::output
