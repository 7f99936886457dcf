#pragma once

#include "cli/sink.h"
#include "common/resultssource.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace corvane::cli {

enum class Format { Text, Json, Csv };

// The colours of the text format on a terminal.
enum class Colour { None, Red, Blue, Yellow, Bold };

// Whether the text format is coloured: only on a terminal, and never when NO_COLOR is set to
// anything but an empty text (https://no-color.org).
bool useColour(bool isTerminal, const QByteArray &noColor);

// The text with every control character but the tab (line breaks, terminal escapes) written as
// an escape ("\n", "\x1b"), so that text that came with the input never steers a terminal.
QString visibleText(QStringView text);

// A piece of text in one colour.
struct Span
{
    QString text;
    Colour colour = Colour::None;

    Span(const QString &text, Colour colour = Colour::None)
        : text(text)
        , colour(colour)
    {
    }
};

// A value of a result: nothing (null), a truth value, a whole number, a text or a list of texts.
class Value
{
public:
    enum class Kind { Null, Bool, Number, Text, List };

    Value() = default;
    Value(bool value);
    Value(qint64 value);
    Value(int value);
    Value(const QString &value);
    Value(const QStringList &value);
    // Any other type would be converted behind the reader's back (a string literal into a truth
    // value, a long into a bool or an int): it does not compile. Say which kind is meant.
    template <typename Other>
    Value(const Other &) = delete;
    Value(const char *) = delete;
    // The text, or null when it is empty.
    static Value textOrNull(const QString &value);
    // A count of addresses, hosts or subnets: the text of digits it is written in (without
    // leading zeros), or null for any other text ("None", ""). Counts are texts everywhere, as
    // those of IPv6 go far beyond what a JSON number holds exactly.
    static Value countOrNull(const QString &digits);

    Kind kind() const { return m_kind; }
    bool toBool() const { return m_bool; }
    qint64 toNumber() const { return m_number; }
    const QString &text() const { return m_text; }
    const QStringList &list() const { return m_list; }

private:
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    qint64 m_number = 0;
    QString m_text;
    QStringList m_list;
};

// One result: its key (the JSON name and CSV column), its label for people, its value, and a note
// shown after it in the text format.
struct Field
{
    Field(const QString &key, const QString &label, const Value &value, const QString &note = {},
            const QList<Span> &spans = {})
        : key(key)
        , label(label)
        , value(value)
        , note(note)
        , spans(spans)
    {
    }

    QString key;
    QString label;
    Value value;
    QString note;
    // The text format shows these spans in place of the value (coloured binary).
    QList<Span> spans;
    // A field without a key is for people only, one without a label for programs only.
    bool inText() const { return !label.isEmpty(); }
    bool inData() const { return !key.isEmpty(); }
};

// A column of a table. A cell is a text; the kind says how JSON writes it: a string, a number, or
// the cell's blank-separated words as a list. An empty cell of text or a number is null there.
struct Column
{
    enum class Kind { Text, Number, Words };

    Column(const QString &key, const QString &label, Kind kind = Kind::Text, int width = 0)
        : key(key)
        , label(label)
        , kind(kind)
        , width(width)
    {
    }

    QString key;
    QString label;
    Kind kind = Kind::Text;
    // The widest the column's cells get, for a table whose rows are written as they are made; 0
    // when the rows are few enough to be measured first.
    int width = 0;
};

// A table of an answer: its key in JSON, its columns, and its rows as the exports of the windows
// take them, made one at a time as they are written (the column keys are the rows' columns).
struct Table
{
    QString key;
    QList<Column> columns;
    common::ResultsRows rows;
    // The rows are the start of a longer table: JSON says so in a field of its own, CSV in a last
    // record whose first cell is "..." and whose others are empty.
    bool cut = false;

    // A table of rows made beforehand, for the few rows of an answer.
    static Table of(
            const QString &key, const QList<Column> &columns, const QList<QStringList> &rows);
    // A table of the rows, under these columns.
    static Table of(const QString &key, const QList<Column> &columns, common::ResultsRows rows);

    // Whether every column says how wide it gets, so that the text format writes the rows as
    // they are made instead of measuring them first.
    bool streamed() const;
    // Calls `row` with every row, in order.
    template <typename Visit>
    void forEachRow(Visit &&row) const
    {
        for (qint64 i = 0; i < rows.count; ++i)
            row(rows.row(i));
    }
};

class TextWriter;

// What a command answers: fields, and a table after them.
struct Report
{
    QList<Field> fields;
    std::optional<Table> table;
    QString tableCaption; // a line before the table in the text format
    // The text format's own lines, where a command has a layout of its own; by default the
    // fields, aligned, then the table.
    std::function<void(TextWriter &)> text;
    int status = 0;

    // The text format as these lines.
    void setTextLines(const QStringList &lines);
};

// Writes text lines, in colour where it is wanted.
class TextWriter
{
public:
    TextWriter(Sink &sink, bool colour);

    Sink &sink() { return m_sink; }
    void line(QStringView text);
    void lines(const QStringList &texts);
    void spans(const QList<Span> &spans);
    // The fields, their labels in one column.
    void fields(const QList<Field> &fields);
    void table(const Table &table);

private:
    void append(QStringView text, Colour colour);

    Sink &m_sink;
    bool m_colour;
};

// Writes the report in the format: JSON as one document, CSV as the table (or the fields as one
// row when there is no table), text for people.
void render(const Report &report, Format format, Sink &sink, bool colour);

} // namespace corvane::cli
