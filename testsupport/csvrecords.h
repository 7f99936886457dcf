#pragma once

// Reading back what the program writes as tables, for the tests: Qt Core only, so that the tests of
// the command-line program use it too.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

namespace corvane::testsupport {

// RFC 4180 records, each ended by a line feed; none when the bytes are not that.
inline std::optional<QList<QStringList>> parseCsv(const QByteArray &bytes)
{
    QList<QStringList> records;
    QStringList record;
    QByteArray field;
    bool inQuotes = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inQuotes) {
            if (c != '"')
                field += c;
            else if (i + 1 < bytes.size() && bytes[i + 1] == '"')
                field += bytes[++i];
            else
                inQuotes = false;
        } else if (c == '"') {
            if (!field.isEmpty() || wasQuoted)
                return std::nullopt;
            inQuotes = wasQuoted = true;
        } else if (c == ',' || c == '\n') {
            record << QString::fromUtf8(field);
            field.clear();
            wasQuoted = false;
            if (c == '\n') {
                records << record;
                record.clear();
            }
        } else if (c == '\r' || wasQuoted) {
            return std::nullopt; // LF line ends only; nothing after a closing quote
        } else {
            field += c;
        }
    }
    if (inQuotes || !field.isEmpty() || !record.isEmpty())
        return std::nullopt;
    return records;
}

// The value of a dotted IPv4 address; 0 for a text that is not four numbers with dots.
inline quint32 ipv4(const QString &text)
{
    const QStringList octets = text.split(u'.');
    quint32 value = 0;
    for (const QString &octet : octets)
        value = value << 8 | octet.toUInt();
    return octets.size() == 4 ? value : 0;
}

} // namespace corvane::testsupport
