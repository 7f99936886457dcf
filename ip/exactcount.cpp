#include "ip/exactcount.h"

namespace corvane::ip {

ExactCount ExactCount::operator+(ExactCount other) const
{
    ExactCount sum;
    sum.m_low = m_low + other.m_low;
    sum.m_top = m_top || other.m_top || sum.m_low < m_low;
    Q_ASSERT(!sum.m_top || sum.m_low == 0);
    return sum;
}

ExactCount ExactCount::operator-(ExactCount other) const
{
    Q_ASSERT(other <= *this);
    ExactCount difference;
    difference.m_low = m_low - other.m_low; // wraps correctly when this is 2^128
    difference.m_top = m_top && !other.m_top && other.m_low == 0;
    return difference;
}

QString decimalText(Uint128 value)
{
    char16_t digits[40];
    int i = 40;
    // Two 64-bit divisions per 19 digits rather than one 128-bit division per digit.
    constexpr quint64 chunk = 10000000000000000000ULL; // 10^19
    while (true) {
        quint64 part = quint64(value % chunk);
        value /= chunk;
        const int width = value == 0 ? 0 : 19;
        int written = 0;
        do {
            digits[--i] = char16_t(u'0' + part % 10);
            part /= 10;
            ++written;
        } while (part != 0 || written < width);
        if (value == 0)
            break;
    }
    return QString(reinterpret_cast<const QChar *>(digits + i), 40 - i);
}

QString ExactCount::toText() const
{
    if (!m_top)
        return decimalText(m_low);
    // 2^128 is (2^128 - 1) + 1; the last digit of 2^128 - 1 is 5, so adding one carries nowhere.
    QString text = decimalText(~Uint128(0));
    text.back() = QChar(text.back().unicode() + 1);
    return text;
}

std::optional<ExactCount> ExactCount::fromText(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    constexpr Uint128 max = ~Uint128(0);
    ExactCount value;
    for (QChar c : text) {
        if (c < u'0' || c > u'9' || value.m_top || value.m_low > max / 10)
            return std::nullopt;
        const Uint128 tenTimes = value.m_low * 10;
        const unsigned digit = c.unicode() - u'0';
        if (tenTimes > max - digit) {
            // At least 2^128: only 2^128 itself is a count.
            if (tenTimes - (max - digit) != 1)
                return std::nullopt;
            value = powerOfTwo(128);
        } else {
            value = ExactCount(tenTimes + digit);
        }
    }
    return value;
}

} // namespace corvane::ip
