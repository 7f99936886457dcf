#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

namespace corvane::common {

// The mask octet table: position p holds the value of a mask octet whose p leftmost bits are
// set (0, 128, 192, ... 255). It is a constant, complete before any code runs, so that every
// user (the Calculator's slider among them) reads the same values whatever has been loaded.
namespace MaskOctets {

constexpr int Size = 9;

inline constexpr std::array<int, Size> table = [] {
    std::array<int, Size> octets{};
    for (std::size_t p = 1; p < octets.size(); ++p)
        octets[p] = octets[p - 1] | (0x100 >> p);
    return octets;
}();

// The octet with p leading one bits; p must be 0..8.
constexpr int at(int p)
{
    Q_ASSERT(p >= 0 && p < Size);
    return table[static_cast<std::size_t>(p)];
}

// The number of leading one bits of a valid mask octet, or -1 when the value is not one.
constexpr int leadingOnes(int octet)
{
    for (int p = 0; p < Size; ++p)
        if (table[static_cast<std::size_t>(p)] == octet)
            return p;
    return -1;
}

} // namespace MaskOctets

} // namespace corvane::common
