#include "cli/cellbytes.h"

#include "cli/report.h"
#include "output/csv.h"

#include <algorithm>

namespace corvane::cli {

namespace {

bool needsEscape(QStringView text)
{
    return std::any_of(
            text.begin(), text.end(), [](QChar c) { return c < u' ' || c == u'"' || c == u'\\'; });
}

} // namespace

bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || u == 0x7f || (u >= 0x80 && u < 0xa0);
}

// Appends the text in UTF-8. The cells of a listing are ASCII: they go a byte at a time, with no
// conversion made apart.
void appendUtf8(QByteArray &out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *end = out.data() + at;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out.resize(at);
            out += text.toUtf8();
            return;
        }
        *end++ = char(c.unicode());
    }
}

// One CSV record as output::Csv writes it. A cell of ASCII with nothing to quote, as every cell
// of a listing is, goes a byte at a time in one pass; any other through output::Csv.
void appendCsvRecord(QByteArray &out, const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        const QString &cell = cells[i];
        const qsizetype at = out.size();
        out.resize(at + cell.size());
        char *end = out.data() + at;
        for (const QChar c : cell) {
            const char16_t u = c.unicode();
            if (u >= 0x80 || u == u',' || u == u'"' || u == u'\n' || u == u'\r') {
                out.resize(at);
                out += output::Csv::field(cell);
                break;
            }
            *end++ = char(u);
        }
    }
    out += '\n';
}

void appendJsonString(QByteArray &out, QStringView text)
{
    out += '"';
    if (appendAscii(out, text, [](char16_t u) { return u < 0x20 || u == u'"' || u == u'\\'; })) {
        out += '"';
        return;
    }
    if (!needsEscape(text)) {
        appendUtf8(out, text);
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

QString visibleText(QStringView text)
{
    if (std::none_of(text.begin(), text.end(), isControl))
        return text.toString();
    QString shown;
    for (const QChar c : text) {
        if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\r')
            shown += QStringLiteral("\\r");
        else if (isControl(c))
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace corvane::cli
