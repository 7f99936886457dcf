#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace corvane::common {

// Counts and dates as the user's language writes them: what a window, a status-bar
// text, a message or a printed page shows. Addresses, masks, prefix lengths, bit and octet values
// are never formatted here, nor anything written to a file or by the command line, which stay in
// plain digits. The locale is the application's default one (QLocale()), which follows the
// language chosen for the windows.

// A count with the locale's digit grouping ("1,048,576", "1.048.576"); plain digits in the C
// locale.
QString formatCount(qint64 count, const QLocale &locale = QLocale());
QString formatCount(quint64 count, const QLocale &locale = QLocale());
inline QString formatCount(int count, const QLocale &locale = QLocale())
{
    return formatCount(qint64(count), locale);
}
// A count held as decimal digits (counts past 2^64, such as IPv6 address counts), grouped by the
// same rule as a number that fits. A text that is not all digits is returned unchanged.
QString formatCount(const QString &digits, const QLocale &locale = QLocale());

// A date in the locale's short format.
QString formatDate(QDate date, const QLocale &locale = QLocale());

} // namespace corvane::common
