#include "ip/address.h"

namespace corvane::ip {

namespace {

constexpr char16_t hexDigits[] = u"0123456789abcdef";

// Writes the decimal octet at out; returns the position after it.
char16_t *putOctet(char16_t *out, unsigned octet)
{
    if (octet >= 100)
        *out++ = char16_t(u'0' + octet / 100);
    if (octet >= 10)
        *out++ = char16_t(u'0' + octet / 10 % 10);
    *out++ = char16_t(u'0' + octet % 10);
    return out;
}

char16_t *putDottedQuad(char16_t *out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out = putOctet(out, (value >> shift) & 0xff);
        if (shift > 0)
            *out++ = u'.';
    }
    return out;
}

// A hex group without leading zeros.
char16_t *putGroup(char16_t *out, unsigned group)
{
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const unsigned digit = (group >> shift) & 0xf;
        if (digit != 0 || started || shift == 0) {
            *out++ = hexDigits[digit];
            started = true;
        }
    }
    return out;
}

unsigned groupAt(Uint128 value, int index)
{
    return unsigned(value >> (16 * (7 - index))) & 0xffff;
}

QString textOf(const char16_t *begin, const char16_t *end)
{
    return QString(reinterpret_cast<const QChar *>(begin), end - begin);
}

} // namespace

QString familyName(Family family)
{
    return family == Family::IPv4 ? QStringLiteral("IPv4") : QStringLiteral("IPv6");
}

QString Address::toText() const
{
    char16_t buffer[48];
    char16_t *out = buffer;
    if (isIPv4())
        return textOf(buffer, putDottedQuad(out, quint32(m_value)));
    if (isIPv4Mapped()) {
        for (char16_t c : u"::ffff:")
            if (c)
                *out++ = c;
        return textOf(buffer, putDottedQuad(out, quint32(m_value)));
    }
    // The longest run of zero groups, two or more long; the first of equal runs.
    int bestStart = -1, bestLength = 1;
    for (int i = 0; i < 8;) {
        if (groupAt(m_value, i) != 0) {
            ++i;
            continue;
        }
        int j = i;
        while (j < 8 && groupAt(m_value, j) == 0)
            ++j;
        if (j - i > bestLength) {
            bestStart = i;
            bestLength = j - i;
        }
        i = j;
    }
    for (int i = 0; i < 8; ++i) {
        if (i == bestStart) {
            *out++ = u':';
            *out++ = u':';
            i += bestLength - 1;
            continue;
        }
        if (i > 0 && i != bestStart + bestLength)
            *out++ = u':';
        out = putGroup(out, groupAt(m_value, i));
    }
    return textOf(buffer, out);
}

QString Address::toExpandedText() const
{
    if (isIPv4())
        return toText();
    char16_t buffer[40];
    char16_t *out = buffer;
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            *out++ = u':';
        const unsigned group = groupAt(m_value, i);
        for (int shift = 12; shift >= 0; shift -= 4)
            *out++ = hexDigits[(group >> shift) & 0xf];
    }
    return textOf(buffer, out);
}

} // namespace corvane::ip
