#include "cli/report.h"

#include "cli/cellbytes.h"
#include "output/csv.h"

#include <algorithm>
#include <type_traits>

namespace corvane::cli {

// A value is made from the types it names, never from one that a conversion turns into another.
static_assert(
        std::is_constructible_v<Value,
                QString> && std::is_constructible_v<Value, qint64> && std::is_constructible_v<Value, bool> && std::is_constructible_v<Value, QStringList>);
static_assert(
        !std::
                is_constructible_v<
                        Value, const char *> && !std::is_constructible_v<Value, const char (&)[4]> && !std::is_constructible_v<Value, long> && !std::is_constructible_v<Value, double> && !std::is_constructible_v<Value, QChar> && !std::is_constructible_v<Value, QLatin1String> && !std::is_convertible_v<const char *, Value>);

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
        // JSON writes a number without leading zeros: "07" as typed is the number 7.
        QStringView digits = cell;
        const bool negative = digits.startsWith(u'-');
        if (negative)
            digits = digits.mid(1);
        while (digits.size() > 1 && digits.front() == u'0')
            digits = digits.mid(1);
        if (negative && digits != u"0")
            out += '-';
        out += digits.toLatin1();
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
        // The keys of the cells, written once for all the rows.
        QList<QByteArray> keys;
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            QByteArray key = i > 0 ? ", " : "";
            appendJsonString(key, table.columns[i].key);
            keys << key + ": ";
        }
        table.forEachRow([&](const QStringList &cells) {
            row.resize(0);
            row += firstRow ? "\n    {" : ",\n    {";
            firstRow = false;
            for (qsizetype i = 0; i < table.columns.size(); ++i) {
                row += keys[i];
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
        table.forEachRow([&](const QStringList &cells) {
            appendCsvRecord(out, cells);
            sink.written();
        });
        if (table.cut) {
            QStringList last(table.columns.size());
            last[0] = QStringLiteral("...");
            appendCsvRecord(out, last);
        }
        sink.written();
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

Value Value::countOrNull(const QString &digits)
{
    if (digits.startsWith(u'-') || !isWholeNumber(digits))
        return Value();
    QStringView shown = digits;
    while (shown.size() > 1 && shown.front() == u'0')
        shown = shown.mid(1);
    return Value(shown.toString());
}

Table Table::of(const QString &key, const QList<Column> &columns, const QList<QStringList> &rows)
{
    auto held = std::make_shared<const QList<QStringList>>(rows);
    return of(key, columns,
            common::ResultsRows{
                    {}, held->size(), [held](qint64 row) { return held->at(row); }, {}});
}

Table Table::of(const QString &key, const QList<Column> &columns, common::ResultsRows rows)
{
    rows.columns.clear();
    for (const Column &column : columns)
        rows.columns << column.key;
    return Table{key, columns, std::move(rows)};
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
    // Most text is plain ASCII and goes as it is in one pass.
    if (!appendAscii(out, text, [](char16_t u) { return isControl(QChar(u)); })) {
        if (std::none_of(text.begin(), text.end(), isControl))
            appendUtf8(out, text);
        else
            out += visibleText(text).toUtf8();
    }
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
        table.forEachRow([&](const QStringList &cells) {
            for (qsizetype i = 0; i < n; ++i)
                widths[i] = std::max(widths[i], cells.value(i).size());
            kept.append(cells);
        });
    }
    QStringList header;
    for (const Column &column : table.columns)
        header << column.label;
    write(header, Colour::Bold);
    // A row goes straight into the block: the cells, each padded to its column's width.
    const auto writeRow = [&](const QStringList &cells) {
        qsizetype end = std::min(n, cells.size());
        while (end > 0 && cells[end - 1].isEmpty())
            --end;
        QByteArray &out = m_sink.block();
        for (qsizetype i = 0; i < end; ++i) {
            const QString &cell = cells[i];
            append(cell, Colour::None);
            if (i + 1 < end)
                out.append(std::max<qsizetype>(widths[i] - cell.size(), 0) + 2, ' ');
        }
        out += '\n';
        m_sink.written();
    };
    if (streamed) {
        table.forEachRow(writeRow);
    } else {
        for (const QStringList &cells : std::as_const(kept))
            writeRow(cells);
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
