#include "output/csv.h"

namespace corvane::output {

namespace Csv {

QByteArray field(QStringView text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n')
            && !bytes.contains('\r'))
        return bytes;
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

void appendRecord(QByteArray &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        out += field(fields[i]);
    }
    out += '\n';
}

QByteArray record(const QStringList &fields)
{
    QByteArray out;
    appendRecord(out, fields);
    return out;
}

QByteArray document(const common::ResultsTable &table)
{
    QByteArray out = record(table.columns);
    for (const QStringList &row : table.rows)
        appendRecord(out, row);
    return out;
}

ResultsFile::Pieces pieces(common::ResultsRows rows)
{
    constexpr qsizetype pieceSize = 1 << 20;
    qint64 next = -1; // the header record comes first
    return [rows = std::move(rows), next](QByteArray &out) mutable {
        if (next >= rows.count)
            return false;
        if (next < 0) {
            appendRecord(out, rows.columns);
            next = 0;
        }
        for (; next < rows.count && out.size() < pieceSize; ++next)
            appendRecord(out, rows.row(next));
        return true;
    };
}

} // namespace Csv

} // namespace corvane::output
