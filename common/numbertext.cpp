#include "common/numbertext.h"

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

double leadingNumberValue(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    double sign = 1.0;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            sign = -1.0;
        ++i;
    }
    // The digits and the point are gathered as they stand and converted once, so that the value
    // is the nearest double to the whole run, however many digits it has.
    std::string run;
    bool point = false;
    bool wholeDigit = false; // a digit other than 0 before the point
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            wholeDigit = wholeDigit || (!point && c != u'0');
            run += char(c);
        } else if (c == u'.' && !point) {
            point = true;
            run += '.';
        } else {
            break;
        }
    }
    double value = 0.0;
    const std::from_chars_result read =
        std::from_chars(run.data(), run.data() + run.size(), value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range)
        value = wholeDigit ? HUGE_VAL : 0.0; // too large for a double, or too small to tell from 0
    else if (read.ec != std::errc())
        value = 0.0; // no digit at all: "", "." or a sign alone
    return sign * value;
}

} // namespace corvane::common
