#include "common/numbertext.h"

#include <cmath>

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
    double value = 0.0;
    double scale = 0.0; // 0 while reading the whole part, then 0.1, 0.01, ...
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            const int d = c.unicode() - u'0';
            if (scale == 0.0) {
                value = value * 10.0 + d;
            } else {
                value += d * scale;
                scale /= 10.0;
            }
        } else if (c == u'.' && scale == 0.0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return sign * value;
}

} // namespace corvane::common
