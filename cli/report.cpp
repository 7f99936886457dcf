#include "cli/report.h"

#include "output/csv.h"

#include <algorithm>

namespace corvane::cli {

namespace {

const char *sgr(Colour colour)
{
    switch (colour) {
    case Colour::Red:
        return "\x1b[31m";
    case Colour::Blue:
        return "\x1b[34m";
    case Colour::Yellow:
        return "\x1b[33m";
    case Colour::Bold:
        return "\x1b[1m";
    case Colour::None:
        break;
    }
    return "";
}

bool isWholeNumber(QStringView text)
{
    if (text.startsWith(u'-'))
        text = text.mid(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
}

// A value as people read it.
QString shownText(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        return {};
    case Value::Kind::Bool:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case Value::Kind::Number:
        return QString::number(value.toNumber());
    case Value::Kind::Text:
        return value.text();
    case Value::Kind::List:
        return value.list().join(QStringLiteral(", "));
    }
    return {};
}

// A value in a CSV cell.
QString csvText(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Value::Kind::List:
        return value.list().join(u' ');
    default:
        return shownText(value);
    }
}

bool needsEscape(QStringView text)
{
    return std::any_of(
            text.begin(), text.end(), [](QChar c) { return c < u' ' || c == u'"' || c == u'\\'; });
}

void appendJsonString(QByteArray &out, QStringView text)
{
    out += '"';
    if (!needsEscape(text)) {
        out += text.toUtf8();
        out += '"';
        return;
    }
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (uchar(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(uchar(c) >> 4) & 0xf];
                out += hex[uchar(c) & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendJsonList(QByteArray &out, const QStringList &texts)
{
    out += '[';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ", ";
        appendJsonString(out, texts[i]);
    }
    out += ']';
}

void appendJsonValue(QByteArray &out, const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        out += "null";
        break;
    case Value::Kind::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case Value::Kind::Number:
        out += QByteArray::number(value.toNumber());
        break;
    case Value::Kind::Text:
        appendJsonString(out, value.text());
        break;
    case Value::Kind::List:
        appendJsonList(out, value.list());
        break;
    }
}

void appendJsonCell(QByteArray &out, const Column &column, const QString &cell)
{
    if (column.kind == Column::Kind::Words) {
        appendJsonList(out, cell.split(u' ', Qt::SkipEmptyParts));
    } else if (cell.isEmpty()) {
        out += "null";
    } else if (column.kind == Column::Kind::Number && isWholeNumber(cell)) {
        out += cell.toLatin1();
    } else {
        appendJsonString(out, cell);
    }
}

void renderJson(const Report &report, Sink &sink)
{
    QByteArray &out = sink.block();
    out += '{';
    bool first = true;
    const auto key = [&](const QString &name) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        appendJsonString(out, name);
        out += ": ";
    };
    for (const Field &field : report.fields) {
        if (!field.inData())
            continue;
        key(field.key);
        appendJsonValue(out, field.value);
    }
    if (report.table) {
        const Table &table = *report.table;
        key(table.key);
        out += '[';
        bool firstRow = true;
        // A row is made up apart and goes out in one piece.
        QByteArray row;
        table.rows([&](const QStringList &cells) {
            row.resize(0);
            row += firstRow ? "\n    {" : ",\n    {";
            firstRow = false;
            for (qsizetype i = 0; i < table.columns.size(); ++i) {
                if (i > 0)
                    row += ", ";
                appendJsonString(row, table.columns[i].key);
                row += ": ";
                appendJsonCell(row, table.columns[i], cells.value(i));
            }
            row += '}';
            out += row;
            sink.written();
        });
        out += firstRow ? "]" : "\n  ]";
    }
    out += "\n}\n";
    sink.written();
}

void renderCsv(const Report &report, Sink &sink)
{
    QByteArray &out = sink.block();
    if (report.table) {
        const Table &table = *report.table;
        QStringList header;
        for (const Column &column : table.columns)
            header << column.key;
        output::Csv::appendRecord(out, header);
        QByteArray record;
        table.rows([&](const QStringList &cells) {
            record.resize(0);
            output::Csv::appendRecord(record, cells);
            out += record;
            sink.written();
        });
        return;
    }
    QStringList header, row;
    for (const Field &field : report.fields) {
        if (!field.inData())
            continue;
        header << field.key;
        row << csvText(field.value);
    }
    output::Csv::appendRecord(out, header);
    output::Csv::appendRecord(out, row);
    sink.written();
}

} // namespace

bool useColour(bool isTerminal, const QByteArray &noColor)
{
    return isTerminal && noColor.isEmpty();
}

Value::Value(bool value)
    : m_kind(Kind::Bool)
    , m_bool(value)
{
}

Value::Value(qint64 value)
    : m_kind(Kind::Number)
    , m_number(value)
{
}

Value::Value(int value)
    : Value(qint64(value))
{
}

Value::Value(const QString &value)
    : m_kind(Kind::Text)
    , m_text(value)
{
}

Value::Value(const QStringList &value)
    : m_kind(Kind::List)
    , m_list(value)
{
}

Value Value::textOrNull(const QString &value)
{
    return value.isEmpty() ? Value() : Value(value);
}

Value Value::numberOrNull(const QString &digits)
{
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok && isWholeNumber(digits) ? Value(number) : Value();
}

Table Table::of(const QString &key, const QList<Column> &columns, const QList<QStringList> &rows)
{
    return Table{key, columns, [rows](const RowSink &row) {
                     for (const QStringList &cells : rows)
                         row(cells);
                 }};
}

bool Table::streamed() const
{
    return std::all_of(
            columns.cbegin(), columns.cend(), [](const Column &c) { return c.width > 0; });
}

void Report::setTextLines(const QStringList &lines)
{
    text = [lines](TextWriter &out) { out.lines(lines); };
}

TextWriter::TextWriter(Sink &sink, bool colour)
    : m_sink(sink)
    , m_colour(colour)
{
}

void TextWriter::append(QStringView text, Colour colour)
{
    QByteArray &out = m_sink.block();
    const bool painted = m_colour && colour != Colour::None && !text.isEmpty();
    if (painted)
        out += sgr(colour);
    out += text.toUtf8();
    if (painted)
        out += "\x1b[0m";
}

void TextWriter::line(QStringView text)
{
    append(text, Colour::None);
    m_sink.block() += '\n';
    m_sink.written();
}

void TextWriter::lines(const QStringList &texts)
{
    for (const QString &text : texts)
        line(text);
}

void TextWriter::spans(const QList<Span> &spans)
{
    for (const Span &span : spans)
        append(span.text, span.colour);
    m_sink.block() += '\n';
    m_sink.written();
}

void TextWriter::fields(const QList<Field> &fields)
{
    qsizetype width = 0;
    for (const Field &field : fields)
        if (field.inText())
            width = std::max(width, field.label.size());
    for (const Field &field : fields) {
        if (!field.inText())
            continue;
        QList<Span> spans = field.spans;
        if (spans.isEmpty() && !shownText(field.value).isEmpty())
            spans.append(Span(shownText(field.value)));
        if (!field.note.isEmpty())
            spans.append(Span((spans.isEmpty() ? QStringLiteral("[") : QStringLiteral("  ["))
                    + field.note + u']'));
        if (!spans.isEmpty())
            spans.prepend(Span(QString(width - field.label.size() + 2, u' ')));
        spans.prepend(Span(field.label, Colour::Bold));
        this->spans(spans);
    }
}

void TextWriter::table(const Table &table)
{
    const qsizetype n = table.columns.size();
    QList<qsizetype> widths(n);
    QList<QStringList> kept;
    for (qsizetype i = 0; i < n; ++i)
        widths[i] = std::max<qsizetype>(table.columns[i].width, table.columns[i].label.size());
    const bool streamed = table.streamed();
    const auto write = [&](const QStringList &cells, Colour colour) {
        // Padded up to the last cell that holds anything, so that no line ends in blanks.
        qsizetype end = n;
        while (end > 0 && cells.value(end - 1).isEmpty())
            --end;
        QList<Span> spans;
        for (qsizetype i = 0; i < end; ++i) {
            const QString cell = cells.value(i);
            spans.append(Span(cell, colour));
            if (i + 1 < end)
                spans.append(
                        Span(QString(std::max<qsizetype>(widths[i] - cell.size(), 0) + 2, u' ')));
        }
        this->spans(spans);
    };
    if (!streamed) {
        table.rows([&](const QStringList &cells) {
            for (qsizetype i = 0; i < n; ++i)
                widths[i] = std::max(widths[i], cells.value(i).size());
            kept.append(cells);
        });
    }
    QStringList header;
    for (const Column &column : table.columns)
        header << column.label;
    write(header, Colour::Bold);
    if (streamed) {
        table.rows([&](const QStringList &cells) { write(cells, Colour::None); });
    } else {
        for (const QStringList &cells : std::as_const(kept))
            write(cells, Colour::None);
    }
}

void render(const Report &report, Format format, Sink &sink, bool colour)
{
    switch (format) {
    case Format::Json:
        renderJson(report, sink);
        return;
    case Format::Csv:
        renderCsv(report, sink);
        return;
    case Format::Text:
        break;
    }
    TextWriter text(sink, colour);
    if (report.text) {
        report.text(text);
        return;
    }
    text.fields(report.fields);
    if (!report.table)
        return;
    const bool anyField = std::any_of(report.fields.cbegin(), report.fields.cend(),
            [](const Field &f) { return f.inText(); });
    if (anyField)
        text.line(QString());
    if (!report.tableCaption.isEmpty()) {
        text.line(report.tableCaption);
        text.line(QString());
    }
    text.table(*report.table);
}

} // namespace corvane::cli
