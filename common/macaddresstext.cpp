#include "common/macaddresstext.h"

#include <QCoreApplication>
#include <QList>

namespace corvane::common {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::common::MacAddressText)
};
} // namespace

namespace {

constexpr int AddressDigits = 12;
constexpr int PrefixDigits = 6;

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return 10 + (u - u'a');
    if (u >= u'A' && u <= u'F')
        return 10 + (u - u'A');
    return -1;
}

MacSeparator separatorOf(QChar c)
{
    switch (c.unicode()) {
    case u':':
        return MacSeparator::Colon;
    case u'-':
        return MacSeparator::Hyphen;
    case u'.':
        return MacSeparator::Dot;
    default:
        return MacSeparator::None;
    }
}

QString digitsCount(qsizetype count)
{
    return count == 1 ? Tr::tr("one digit") : Tr::tr("%1 digits").arg(count);
}

MacReading refused(const QString &reason)
{
    return {MacAddressText{}, reason};
}

// Checks the group sizes of a separated text and returns the digits, padding the one-digit groups
// of a whole colon or hyphen address; sets the refusal instead when a group does not fit.
QString joinGroups(
        const QList<QStringView> &groups, MacSeparator separator, QChar mark, QString *refusal)
{
    const bool dot = separator == MacSeparator::Dot;
    const qsizetype width = dot ? 4 : 2;
    const qsizetype mostGroups = AddressDigits / width;
    if (groups.size() > mostGroups) {
        *refusal = Tr::tr("A MAC address has %1 groups between \"%2\"; this text has %3.")
                           .arg(dot ? Tr::tr("three") : Tr::tr("six"), QString(mark))
                           .arg(groups.size());
        return {};
    }
    // Six groups make a whole address, where a dropped leading zero is common (0:0:c:12:34:56).
    const bool wholeWithShortGroups = !dot && groups.size() == mostGroups;
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView group = groups[i];
        const bool last = i + 1 == groups.size();
        const bool fits =
                group.size() == width || (group.size() < width && (last || wholeWithShortGroups));
        if (!fits) {
            *refusal = Tr::tr("The group \"%1\" has %2; groups between \"%3\" have %4.")
                               .arg(group, digitsCount(group.size()), QString(mark),
                                       dot ? Tr::tr("four") : Tr::tr("two"));
            return {};
        }
        if (wholeWithShortGroups)
            digits += QString(width - group.size(), u'0');
        digits += group;
    }
    return digits;
}

} // namespace

quint64 MacAddressText::value() const
{
    quint64 result = 0;
    for (const QChar c : digits)
        result = (result << 4) | quint64(hexValue(c));
    return result;
}

MacReading readMacAddress(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].isSpace())
        ++start;
    while (end > start && text[end - 1].isSpace())
        --end;
    if (start == end)
        return refused(Tr::tr(
                "Type a MAC address (00:00:0C:12:34:56) or its first six digits (00:00:0C)."));

    MacSeparator separator = MacSeparator::None;
    QChar mark;
    bool upper = false;
    bool lower = false;
    QList<QStringView> groups;
    qsizetype groupStart = start;
    for (qsizetype i = start; i <= end; ++i) {
        const bool atEnd = i == end;
        if (!atEnd && hexValue(text[i]) >= 0) {
            upper = upper || (text[i] >= u'A' && text[i] <= u'F');
            lower = lower || (text[i] >= u'a' && text[i] <= u'f');
            continue;
        }
        if (!atEnd) {
            const MacSeparator kind = separatorOf(text[i]);
            if (kind == MacSeparator::None)
                return refused(Tr::tr(
                        "Character %1 (\"%2\") is neither a hexadecimal digit nor a separator "
                        "(\":\", \"-\" or \".\").")
                                       .arg(i + 1)
                                       .arg(text[i]));
            if (separator == MacSeparator::None) {
                separator = kind;
                mark = text[i];
            } else if (kind != separator) {
                return refused(
                        Tr::tr("The text mixes the separators \"%1\" and \"%2\"; use one kind.")
                                .arg(QString(mark), QString(text[i])));
            }
        }
        if (i == groupStart && (separator != MacSeparator::None))
            return refused(Tr::tr("A separator must stand between two groups of digits."));
        groups.append(text.sliced(groupStart, i - groupStart));
        groupStart = i + 1;
    }

    QString digits;
    if (separator == MacSeparator::None) {
        digits = groups.constFirst().toString();
    } else {
        QString refusal;
        digits = joinGroups(groups, separator, mark, &refusal);
        if (!refusal.isEmpty())
            return refused(refusal);
    }
    if (digits.size() < PrefixDigits)
        return refused(Tr::tr(
                "Only %1: a vendor prefix has at least six (00:00:0C), a MAC address twelve.")
                               .arg(digitsCount(digits.size())));
    if (digits.size() > AddressDigits)
        return refused(Tr::tr("%1: a MAC address has twelve.").arg(digitsCount(digits.size())));
    return {MacAddressText{digits.toUpper(), separator,
                    lower && !upper ? LetterCase::Lower : LetterCase::Upper},
            QString()};
}

QString formatMacDigits(QStringView digits, MacSeparator separator, LetterCase letterCase)
{
    QString out;
    const QString cased = letterCase == LetterCase::Lower ? digits.toString().toLower()
                                                          : digits.toString().toUpper();
    if (separator == MacSeparator::None)
        return cased;
    const qsizetype width = separator == MacSeparator::Dot ? 4 : 2;
    const QChar mark = separator == MacSeparator::Dot ? u'.'
            : separator == MacSeparator::Colon        ? u':'
                                                      : u'-';
    for (qsizetype i = 0; i < cased.size(); i += width) {
        if (i > 0)
            out += mark;
        out += QStringView(cased).mid(i, width);
    }
    return out;
}

QString formatMacAddress(quint64 value, MacSeparator separator, LetterCase letterCase)
{
    const QString digits =
            QStringLiteral("%1").arg(value & 0xFFFFFFFFFFFFull, AddressDigits, 16, QChar(u'0'));
    return formatMacDigits(digits, separator, letterCase);
}

QString formatMacPrefix(QStringView digits, MacSeparator separator, LetterCase letterCase)
{
    if (digits.size() == PrefixDigits || digits.size() >= AddressDigits)
        return formatMacDigits(digits, separator, letterCase);
    const QString filled = digits.toString() + QString(AddressDigits - digits.size(), u'0');
    return formatMacDigits(filled, separator, letterCase)
            + QStringLiteral("/%1").arg(digits.size() * 4);
}

} // namespace corvane::common
