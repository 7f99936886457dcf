#include "common/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace corvane::common {

QString plainNumber(qint64 value)
{
    return QString::number(value);
}

QString plainNumber(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

std::optional<double> readNumber(QStringView text, const NumberRules &rules)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipBlanks = [&] {
        while (rules.blanks && i < n && text[i].isSpace())
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (rules.sign && i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The digits and the point are gathered as they stand and converted once, so that the value
    // is the nearest double to the whole run, however many digits it has.
    std::string run;
    int digits = 0;
    bool point = false;
    bool wholeDigit = false; // a digit other than 0 before the point
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            wholeDigit = wholeDigit || (!point && c != u'0');
            run += char(c);
            ++digits;
        } else if (c == u'.' && rules.fraction && !point) {
            point = true;
            run += '.';
        } else {
            break;
        }
    }
    if (digits == 0 || (rules.mostDigits > 0 && digits > rules.mostDigits))
        return std::nullopt;
    if (!rules.leading) {
        skipBlanks();
        if (i < n)
            return std::nullopt;
    }
    double value = 0.0;
    const std::from_chars_result read =
            std::from_chars(run.data(), run.data() + run.size(), value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range)
        value = wholeDigit ? HUGE_VAL : 0.0; // too large for a double, or too small to tell from 0
    value = std::min(value, rules.cap);
    return negative ? -value : value;
}

double leadingNumberValue(QStringView text)
{
    return readNumber(text, leadingNumber).value_or(0.0);
}

bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace corvane::common
