#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace corvane::ip {

// The 128-bit unsigned integer that holds an address value (an IPv4 address in its low 32 bits).
__extension__ typedef unsigned __int128 Uint128;

// The value with the n lowest bits set, for n from 0 to 128.
constexpr Uint128 lowBits(int n)
{
    return n >= 128 ? ~Uint128(0) : n <= 0 ? Uint128(0) : (Uint128(1) << n) - 1;
}

// An exact count of addresses, hosts or subnets: a whole number from 0 to 2^128 inclusive, which
// is one more than a 128-bit value holds (the addresses of ::/0). Written in plain decimal, with
// no thousands separators.
class ExactCount
{
public:
    constexpr ExactCount() = default;
    constexpr explicit ExactCount(Uint128 value)
        : m_low(value)
    {
    }

    // 2^n for n from 0 to 128.
    static constexpr ExactCount powerOfTwo(int n)
    {
        ExactCount c;
        if (n >= 128)
            c.m_top = true;
        else
            c.m_low = Uint128(1) << n;
        return c;
    }

    // Whether the count is 2^128, the one value that does not fit in 128 bits.
    constexpr bool isTwoTo128() const { return m_top; }
    // The value; only for counts below 2^128.
    constexpr Uint128 value() const { return m_low; }
    constexpr bool isZero() const { return !m_top && m_low == 0; }
    constexpr bool fitsIn(int bits) const
    {
        return !m_top && (bits >= 128 || m_low <= lowBits(bits));
    }

    // Sum and difference; the caller keeps the result within 0..2^128.
    ExactCount operator+(ExactCount other) const;
    ExactCount operator-(ExactCount other) const;
    ExactCount &operator+=(ExactCount other) { return *this = *this + other; }
    ExactCount &operator-=(ExactCount other) { return *this = *this - other; }

    friend constexpr bool operator==(ExactCount, ExactCount) = default;
    friend constexpr std::strong_ordering operator<=>(ExactCount a, ExactCount b)
    {
        if (a.m_top != b.m_top)
            return a.m_top ? std::strong_ordering::greater : std::strong_ordering::less;
        return a.m_low == b.m_low   ? std::strong_ordering::equal
                : a.m_low < b.m_low ? std::strong_ordering::less
                                    : std::strong_ordering::greater;
    }

    // Plain decimal: "340282366920938463463374607431768211456" for 2^128.
    QString toText() const;
    // Reads plain decimal digits (no sign, blanks or separators); nothing for other text or a
    // value over 2^128.
    static std::optional<ExactCount> fromText(QStringView text);

private:
    Uint128 m_low = 0;
    bool m_top = false; // the 2^128 bit
};

// Plain decimal text of a 128-bit value.
QString decimalText(Uint128 value);

} // namespace corvane::ip
