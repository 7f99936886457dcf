#include "planner/planimport.h"

#include "ip/prefixinput.h"
#include "output/csv.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::PlanImport)
};
} // namespace

namespace {

// The records of a CSV text with the line each starts on, or the line where a quoted field is
// left open.
struct Records
{
    QList<QStringList> rows;
    QList<int> lines;
    int openQuoteLine = 0;
};

Records csvRecords(const QString &text)
{
    Records records;
    QStringList row;
    QString field;
    bool quoted = false;
    bool any = false;
    int line = 1;
    int rowLine = 1;
    int quoteLine = 0;
    const auto endRow = [&] {
        if (any || !field.isEmpty() || !row.isEmpty()) {
            row << field;
            records.rows << row;
            records.lines << rowLine;
        }
        row.clear();
        field.clear();
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            any = true;
            quoteLine = line;
        } else if (c == u',') {
            row << field;
            field.clear();
            any = true;
        } else if (c == u'\n') {
            endRow();
            rowLine = ++line;
        } else if (c != u'\r') {
            field += c;
        }
    }
    if (quoted)
        records.openQuoteLine = quoteLine; // the record left open is not read
    else
        endRow();
    return records;
}

int columnOf(const QStringList &header, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        for (qsizetype i = 0; i < header.size(); ++i)
            if (header[i].trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return int(i);
    return -1;
}

QString cell(const QStringList &row, int column)
{
    return column >= 0 && column < row.size() ? row[column].trimmed() : QString();
}

// A VLAN ID: "100", or a VLAN named with its ID in parentheses, "Users (100)".
std::optional<int> vlanOf(const QString &text)
{
    static const QRegularExpression inParentheses(QStringLiteral("\\((\\d{1,4})\\)\\s*$"));
    QString digits = text;
    if (const QRegularExpressionMatch m = inParentheses.match(text); m.hasMatch())
        digits = m.captured(1);
    bool ok = false;
    const int vlan = digits.toInt(&ok);
    if (!ok || vlan < 1 || vlan > 4094 || digits.size() > 4)
        return std::nullopt;
    return vlan;
}

// One line's prefix, or the reason.
std::optional<UsedPrefix> readRow(const QStringList &row, const ColumnMapping &m, QString &reason)
{
    UsedPrefix used;
    QString text = cell(row, m.prefix);
    if (text.isEmpty()) {
        reason = Tr::tr("no prefix");
        return std::nullopt;
    }
    if (m.mask >= 0 && !text.contains(u'/')) {
        QString mask = cell(row, m.mask);
        if (mask.startsWith(u'/'))
            mask.remove(0, 1);
        text += (mask.contains(u'.') ? u' ' : u'/') + mask;
    }
    const ip::PrefixReading reading = ip::readPrefix(text);
    if (!reading.ok()) {
        reason = reading.error;
        return std::nullopt;
    }
    if (reading.form == ip::PrefixReading::Form::Address) {
        reason = Tr::tr("\"%1\" has no prefix length").arg(text);
        return std::nullopt;
    }
    if (reading.address != reading.prefix.network()) {
        reason = Tr::tr("\"%1\" has host bits set; its network is %2")
                         .arg(text, reading.prefix.toText());
        return std::nullopt;
    }
    used.prefix = reading.prefix;
    used.description = cell(row, m.description);
    used.name = m.name >= 0 ? cell(row, m.name) : used.description;
    if (m.name < 0)
        used.description.clear();
    if (const QString status = cell(row, m.status); !status.isEmpty()) {
        const std::optional<SegmentStatus> read = statusFromName(status);
        if (!read) {
            reason = Tr::tr("the status \"%1\" is not planned, active, reserved, deprecated or "
                            "container")
                             .arg(status);
            return std::nullopt;
        }
        used.status = *read;
    }
    if (const QString vlan = cell(row, m.vlan); !vlan.isEmpty()) {
        const std::optional<int> read = vlanOf(vlan);
        if (!read) {
            reason = Tr::tr("the VLAN \"%1\" is not an ID from 1 to 4094").arg(vlan);
            return std::nullopt;
        }
        used.vlan = *read;
    }
    return used;
}

QString netBoxStatus(SegmentStatus status)
{
    return statusName(status == SegmentStatus::Planned ? SegmentStatus::Reserved : status);
}

QString joinedDescription(const QString &name, const QString &description)
{
    if (name.isEmpty() || description.isEmpty())
        return name + description;
    return name + QStringLiteral(": ") + description;
}

} // namespace

ColumnMapping mappingFromHeader(const QStringList &header)
{
    ColumnMapping m;
    m.prefix = columnOf(header, {"prefix", "subnet", "network", "cidr"});
    m.mask = columnOf(header, {"mask", "bitmask", "length", "prefix length"});
    m.name = columnOf(header, {"name"});
    m.description = columnOf(header, {"description", "descr"});
    m.status = columnOf(header, {"status"});
    m.vlan = columnOf(header, {"vlan", "vid", "vlan id"});
    return m;
}

QList<SegmentRequest> ImportPreview::asSegments() const
{
    QList<SegmentRequest> segments;
    for (const UsedPrefix &u : prefixes) {
        SegmentRequest r;
        r.name = u.name;
        r.size = SegmentRequest::Size::PrefixLength;
        r.amount = ExactCount(Uint128(u.prefix.length()));
        r.block = u.prefix;
        r.pinned = true;
        r.details.status = u.status;
        r.details.vlan = u.vlan;
        r.details.description = u.description;
        segments << r;
    }
    return segments;
}

ImportPreview previewCsv(const QByteArray &bytes, std::optional<ColumnMapping> mapping)
{
    ImportPreview preview;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    const Records records = csvRecords(text);
    if (records.rows.isEmpty()) {
        preview.error = Tr::tr("the file is empty");
        return preview;
    }
    preview.header = records.rows.first();
    preview.mapping = mapping ? *mapping : mappingFromHeader(preview.header);
    if (preview.mapping.prefix < 0) {
        preview.error = Tr::tr("no column holds the prefixes (prefix or subnet)");
        return preview;
    }
    for (qsizetype i = 1; i < records.rows.size(); ++i) {
        const QStringList &row = records.rows[i];
        if (row.size() == 1 && row.first().trimmed().isEmpty())
            continue;
        QString reason;
        if (const std::optional<UsedPrefix> read = readRow(row, preview.mapping, reason)) {
            preview.prefixes << *read;
            preview.lines << records.lines[i];
        } else {
            preview.rejected << RejectedLine{records.lines[i], reason};
        }
    }
    if (records.openQuoteLine > 0)
        preview.rejected << RejectedLine{
                records.openQuoteLine, Tr::tr("a quoted field is not closed before the end")};
    return preview;
}

ImportPreview readUsedPrefixes(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const QString firstLine = text.section(u'\n', 0, 0);
    if (firstLine.contains(u',')
            && mappingFromHeader(csvRecords(firstLine).rows.value(0)).prefix >= 0)
        return previewCsv(bytes);
    ImportPreview preview;
    ColumnMapping &m = preview.mapping;
    m.prefix = 0;
    m.name = 1;
    int line = 0;
    for (QStringView raw : QStringView(text).tokenize(u'\n')) {
        ++line;
        QStringView content = raw;
        if (const qsizetype hash = content.indexOf(u'#'); hash >= 0)
            content = content.left(hash);
        content = content.trimmed();
        if (content.isEmpty())
            continue;
        qsizetype blank = 0;
        while (blank < content.size() && !content[blank].isSpace())
            ++blank;
        QString reason;
        const QStringList row{
                content.left(blank).toString(), content.mid(blank).trimmed().toString()};
        if (const std::optional<UsedPrefix> read = readRow(row, m, reason)) {
            preview.prefixes << *read;
            preview.lines << line;
        } else {
            preview.rejected << RejectedLine{line, reason};
        }
    }
    return preview;
}

QByteArray netBoxCsv(const PlanDocument &document, const SegmentPlan &plan)
{
    common::ResultsTable table;
    table.columns = {QStringLiteral("prefix"), QStringLiteral("status"), QStringLiteral("vlan"),
            QStringLiteral("description")};
    const auto vlanText = [](int vlan) { return vlan ? QString::number(vlan) : QString(); };
    for (const UsedPrefix &u : document.used)
        table.rows << QStringList{u.prefix.toText(), netBoxStatus(u.status), vlanText(u.vlan),
                joinedDescription(u.name, u.description)};
    for (const PlannedSegment &s : plan.byAddress()) {
        if (!s.block)
            continue;
        const SegmentDetails &d = s.request.details;
        table.rows << QStringList{s.block->toText(), netBoxStatus(d.status), vlanText(d.vlan),
                joinedDescription(s.request.name, d.description)};
    }
    return output::Csv::document(table);
}

} // namespace corvane::planner
