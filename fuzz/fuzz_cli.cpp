// The command-line program's reports: fields and tables holding whatever text came with the
// input, written as text for people (plain and coloured), as JSON and as CSV.

#include "cli/report.h"
#include "cli/sink.h"
#include "fuzz/fuzzinput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <algorithm>
#include <unistd.h>

using namespace corvane::cli;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

// A text as it comes back from UTF-8, which is all that any output holds.
QString throughUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8());
}

// What the report renders into a file in the format.
QByteArray rendered(const Report &report, Format format, bool colour)
{
    static QTemporaryFile file;
    expect((file.isOpen() || file.open()) && file.resize(0)
                    && ::lseek(file.handle(), 0, SEEK_SET) == 0,
            "the file for the output is empty");
    {
        Sink sink(file.handle());
        try {
            render(report, format, sink, colour);
            sink.flush();
        } catch (const WriteFailed &) {
            expect(false, "the output is written");
        }
    }
    file.seek(0);
    return file.readAll();
}

// The first line is a text field, the second a list field (its items parted by tabs), the third a
// number field; every further line is a row of the table, its cells parted by tabs: a text, a
// number (the line's whole number) and a list of words.
void report(const QStringList &lines, bool colour)
{
    const QString text = lines.value(0);
    const QStringList list = lines.value(1).split(u'\t');
    const qint64 number = lines.value(2).toLongLong();
    QList<QStringList> rows;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u'\t');
        rows.append({cells.value(0), QString::number(cells.value(1).toLongLong()), cells.value(2)});
    }

    Report r;
    r.fields = {
            {QStringLiteral("text"), QStringLiteral("Text"), Value::textOrNull(text), text},
            {QStringLiteral("list"), QStringLiteral("List"), list},
            {QStringLiteral("number"), QStringLiteral("Number"), number},
            {QStringLiteral("digits"), {}, Value::countOrNull(lines.value(2))},
            {{}, text, true},
    };
    r.table = Table::of(QStringLiteral("rows"),
            {{QStringLiteral("text"), text},
                    {QStringLiteral("number"), QStringLiteral("Number"), Column::Kind::Number},
                    {QStringLiteral("words"), QStringLiteral("Words"), Column::Kind::Words}},
            rows);
    r.tableCaption = text;

    // JSON reads back as the fields and the rows, whatever characters they hold.
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(rendered(r, Format::Json, colour), &error);
    expect(error.error == QJsonParseError::NoError && json.isObject(),
            "the JSON output is a JSON object");
    const QJsonObject object = json.object();
    expect(object.value(u"text").toString() == throughUtf8(text)
                    && object.value(u"text").isNull() == text.isEmpty(),
            "a text field reads back from JSON, an empty one as null");
    expect(object.value(u"list").toArray().size() == list.size(),
            "a list field reads back from JSON");
    for (qsizetype i = 0; i < list.size(); ++i)
        expect(object.value(u"list").toArray().at(i).toString() == throughUtf8(list[i]),
                "the items of a list field read back from JSON");
    expect(object.value(u"number").toInteger() == number, "a number field reads back from JSON");
    const QJsonArray table = object.value(u"rows").toArray();
    expect(table.size() == rows.size(), "every row is in the JSON output");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = table.at(i).toObject();
        expect(row.value(u"text").toString() == throughUtf8(rows[i][0])
                        && row.value(u"text").isNull() == rows[i][0].isEmpty(),
                "a text cell reads back from JSON, an empty one as null");
        expect(row.value(u"number").toInteger() == rows[i][1].toLongLong(),
                "a number cell reads back from JSON");
        const QStringList words = rows[i][2].split(u' ', Qt::SkipEmptyParts);
        const QJsonArray wordsRead = row.value(u"words").toArray();
        expect(wordsRead.size() == words.size(),
                "a cell of words reads back from JSON as its words");
        for (qsizetype w = 0; w < words.size(); ++w)
            expect(wordsRead.at(w).toString() == throughUtf8(words[w]),
                    "a cell of words reads back from JSON as its words");
    }

    // CSV: a header and a record for every row.
    const QByteArray csv = rendered(r, Format::Csv, colour);
    expect(csv.startsWith("text,number,words\n") && csv.endsWith('\n'),
            "the CSV output starts with its header");

    // Text: the field labels, the caption and every row's text, with no control character that
    // came with the input (a terminal escape) but the tab.
    const QByteArray plain = rendered(r, Format::Text, colour);
    expect(plain.contains(QByteArray("Number")) && plain.contains(visibleText(text).toUtf8()),
            "the text output holds the fields");
    QByteArray withoutOwn = plain;
    for (const char *own : {"\x1b[31m", "\x1b[34m", "\x1b[33m", "\x1b[1m", "\x1b[0m"})
        withoutOwn.replace(own, "");
    expect(std::none_of(withoutOwn.begin(), withoutOwn.end(),
                   [](char c) { return (uchar(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7f; }),
            "no control character of the input reaches the text output");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { report(in.text().split(u'\n'), false); },
                    [](const Input &in) { report(in.text().split(u'\n'), true); },
            });
}
