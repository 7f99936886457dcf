#include "classless/splittext.h"

#include "classless/prefixdetails.h"
#include "common/localenumbers.h"

#include <QCoreApplication>

namespace corvane::classless {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::classless::SplitTotals)
};
} // namespace

using namespace classless;

SplitTotals totalsOf(const SubnetSplit &split)
{
    const Prefix first = split.subnet(0);
    const ExactCount count = split.count();
    // Each subnet loses the same few addresses (network and broadcast, or none): the total is the
    // parent's size less that many times the number of subnets.
    const Uint128 lost = (first.size() - usableHostCount(first.family(), first.length())).value();
    ExactCount usable = split.parent().size();
    for (Uint128 i = 0; i < lost; ++i)
        usable -= count;
    return {split.parent().size(), usable};
}

QString totalsText(const SubnetSplit &split, const QLocale &locale)
{
    const SplitTotals totals = totalsOf(split);
    return Tr::tr("In all: %1 %2, %3 usable %4")
            .arg(common::formatCount(totals.addresses.toText(), locale),
                    totals.addresses == ExactCount(1) ? Tr::tr("address") : Tr::tr("addresses"),
                    common::formatCount(totals.usableHosts.toText(), locale),
                    totals.usableHosts == ExactCount(1) ? Tr::tr("host") : Tr::tr("hosts"));
}

QStringList splitColumns()
{
    return {QStringLiteral("subnet"), QStringLiteral("network"), QStringLiteral("first_host"),
            QStringLiteral("last_host"), QStringLiteral("broadcast")};
}

namespace {

// An IPv4 address in dotted decimal, written at `out`, which moves past it.
void putDotted(char16_t *&out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned octet = (value >> shift) & 0xff;
        if (octet >= 100)
            *out++ = char16_t(u'0' + octet / 100);
        if (octet >= 10)
            *out++ = char16_t(u'0' + octet / 10 % 10);
        *out++ = char16_t(u'0' + octet % 10);
        if (shift > 0)
            *out++ = u'.';
    }
}

QString dotted(quint32 value)
{
    char16_t buffer[16];
    char16_t *end = buffer;
    putDotted(end, value);
    return QString(reinterpret_cast<const QChar *>(buffer), end - buffer);
}

// The fields of an IPv4 subnet, worked out in 32 bits: the rows of a listing of millions of
// subnets are made at the rate they are written. The same texts as subnetRow's.
QStringList ipv4SplitFields(const SubnetSplit &split, Uint128 index)
{
    const int length = split.newLength();
    const int hostBits = 32 - length;
    const quint32 network = quint32(split.parent().network().value())
            + (hostBits == 32 ? 0 : quint32(index) << hostBits);
    const quint32 last = network + (hostBits == 32 ? ~quint32(0) : (quint32(1) << hostBits) - 1);
    char16_t buffer[24];
    char16_t *end = buffer;
    putDotted(end, network);
    *end++ = u'/';
    if (length >= 10)
        *end++ = char16_t(u'0' + length / 10);
    *end++ = char16_t(u'0' + length % 10);
    const QString prefix(reinterpret_cast<const QChar *>(buffer), end - buffer);
    // RFC 3021: a /31 has two hosts and a /32 one, and neither a broadcast address.
    if (hostBits <= 1)
        return {QString::number(quint64(index) + 1), prefix, dotted(network), dotted(last), {}};
    return {QString::number(quint64(index) + 1), prefix, dotted(network + 1), dotted(last - 1),
            dotted(last)};
}

} // namespace

QStringList splitFields(const SubnetSplit &split, Uint128 index)
{
    if (split.parent().family() == Family::IPv4)
        return ipv4SplitFields(split, index);
    const SubnetRow row = subnetRow(split.subnet(index));
    return {(ExactCount(index) + ExactCount(1)).toText(), row.network, row.firstHost, row.lastHost,
            row.broadcast};
}

QString splitLine(const SubnetSplit &split, Uint128 index)
{
    const SubnetRow row = subnetRow(split.subnet(index));
    QString line = row.network + u'\t' + row.firstHost + u'\t' + row.lastHost;
    if (split.parent().family() == Family::IPv4)
        line += u'\t' + row.broadcast;
    return line;
}

common::ResultsRows splitRows(const SubnetSplit &split)
{
    if (split.count() > ExactCount(largestExport)) {
        const QString tooMany = QCoreApplication::translate("corvane::classless::SplitTotals",
                "The split has %1 subnets; a CSV file takes at most %2. Split a smaller "
                "prefix, or split this one into fewer subnets.")
                                        .arg(split.count().toText(), decimalText(largestExport));
        return {splitColumns(), 0, {}, common::Message{tooMany, common::Message::Plain, QString()}};
    }
    return {splitColumns(), qint64(split.count().value()),
            [split](qint64 row) { return splitFields(split, Uint128(row)); }, std::nullopt};
}

QStringList prefixLines(const QString &input, const PrefixReading &reading)
{
    QStringList lines{Tr::tr("Input: ") + input, reading.description, QString()};
    for (const ResultRow &row : resultRows(detailsOf(reading.address, reading.prefix))) {
        QString line = row.label + QStringLiteral(": ") + row.value;
        if (!row.note.isEmpty())
            line += QStringLiteral(" (") + row.note + u')';
        lines.append(line);
    }
    return lines;
}

QStringList splitLines(const SubnetSplit &split)
{
    const bool cut = split.count() > ExactCount(largestTextListing);
    const Uint128 listed = cut ? largestTextListing : split.count().value();
    QList<QStringList> rows;
    rows.reserve(qsizetype(listed) + 1);
    QStringList header{Tr::tr("Subnet"), Tr::tr("Network"), Tr::tr("First host"),
            Tr::tr("Last host"), Tr::tr("Broadcast")};
    if (split.parent().family() != Family::IPv4)
        header.removeLast();
    rows.append(header);
    for (Uint128 i = 0; i < listed; ++i)
        rows.append(splitFields(split, i).mid(0, header.size()));

    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList &row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = qMax(widths[c], row[c].size());
    QStringList lines{split.summary(), totalsText(split), QString()};
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? row[c].leftJustified(widths[c] + 2) : row[c];
        lines.append(line.trimmed());
    }
    if (cut) {
        lines.append(Tr::tr("... and %1 more subnets (Export as CSV writes them all)")
                             .arg((split.count() - ExactCount(listed)).toText()));
    }
    return lines;
}

QStringList prefixTexts(const QList<Prefix> &prefixes)
{
    QStringList texts;
    texts.reserve(prefixes.size());
    for (const Prefix &p : prefixes)
        texts.append(p.toText());
    return texts;
}

} // namespace corvane::classless
