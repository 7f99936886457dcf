#pragma once

#include <QByteArray>
#include <QChar>
#include <QStringList>
#include <QStringView>

// The bytes of the cells of a table in each format, written straight into the output's block: a
// listing of millions of rows spends its time here.
namespace corvane::cli {

// A control character but the tab: C0, DEL and C1.
bool isControl(QChar c);

// Appends the text in UTF-8.
void appendUtf8(QByteArray &out, QStringView text);

// Appends a text of ASCII in one pass and answers true; or, at the first character that is not
// ASCII or that `special` picks, leaves `out` as it was and answers false.
template <typename Special>
bool appendAscii(QByteArray &out, QStringView text, Special special)
{
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *end = out.data() + at;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || special(u)) {
            out.resize(at);
            return false;
        }
        *end++ = char(u);
    }
    return true;
}

// One CSV record as output::Csv writes it, ended by a line feed.
void appendCsvRecord(QByteArray &out, const QStringList &cells);

// A JSON string, escaped where it must be, and a JSON list of strings.
void appendJsonString(QByteArray &out, QStringView text);
void appendJsonList(QByteArray &out, const QStringList &texts);

} // namespace corvane::cli
