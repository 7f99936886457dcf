#include "common/localenumbers.h"

#include "common/numbertext.h"

namespace corvane::common {

namespace {

QString ones(int digits)
{
    return QString(digits, u'1');
}

// How the locale groups digits, read from how it writes numbers of ones: the size of the lowest
// group, of the groups above it (3 and 3 for most languages; 3 and 2 where lakhs and crores are
// used), and the fewest digits a number has before it is grouped at all (5 in Spanish, where
// "1000" stays whole but "12.345" is grouped). The grouping is applied here, not by QLocale: Qt
// 6.4 writes 2^20 in Spanish as "1048.576", where the language writes "1.048.576".
struct Grouping
{
    int first = 0; // 0: the locale does not group
    int higher = 0;
    int fewestDigits = 0;
};

Grouping groupingOf(const QLocale &locale)
{
    // The C locale (a system without a language: LANG=C) writes plain digits, as Qt's own C
    // locale does; Qt's system locale for it would group them as American English does.
    const QString separator = locale.groupSeparator();
    if (locale.language() == QLocale::C || separator.isEmpty()
            || (locale.numberOptions() & QLocale::OmitGroupSeparator))
        return {};
    const QString sample = locale.toString(ones(19).toULongLong());
    if (!sample.contains(separator))
        return {};
    const QStringList groups = sample.split(separator);
    Grouping g;
    g.first = int(groups.last().size());
    g.higher = groups.size() > 2 ? int(groups.at(groups.size() - 2).size()) : g.first;
    g.fewestDigits = g.first + 1;
    while (g.fewestDigits < 19
            && !locale.toString(ones(g.fewestDigits).toULongLong()).contains(separator))
        ++g.fewestDigits;
    return g;
}

// The digits in the locale's own digit characters.
QString localDigits(const QString &digits, const QLocale &locale)
{
    const QString zero = locale.zeroDigit();
    if (zero == QStringLiteral("0") || zero.size() != 1)
        return digits;
    QString out = digits;
    for (QChar &c : out)
        c = QChar(zero.at(0).unicode() + (c.unicode() - u'0'));
    return out;
}

} // namespace

QString formatCount(qint64 count, const QLocale &locale)
{
    if (count < 0)
        return locale.negativeSign() + formatCount(quint64(0) - quint64(count), locale);
    return formatCount(quint64(count), locale);
}

QString formatCount(quint64 count, const QLocale &locale)
{
    return formatCount(QString::number(count), locale);
}

QString formatCount(const QString &digits, const QLocale &locale)
{
    if (!allDigits(digits))
        return digits;
    // Leading zeros are no part of a count.
    qsizetype start = 0;
    while (start < digits.size() - 1 && digits.at(start) == u'0')
        ++start;
    const QString trimmed = digits.mid(start);
    const Grouping g = groupingOf(locale);
    if (g.first <= 0 || trimmed.size() < g.fewestDigits)
        return localDigits(trimmed, locale);
    QStringList groups;
    qsizetype end = trimmed.size();
    int size = g.first;
    while (end > 0) {
        const qsizetype begin = std::max<qsizetype>(0, end - size);
        groups.prepend(localDigits(trimmed.mid(begin, end - begin), locale));
        end = begin;
        size = g.higher;
    }
    return groups.join(locale.groupSeparator());
}

QString formatDate(QDate date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace corvane::common
