#pragma once

#include <array>

namespace corvane::common {

// The mask octet table: position p holds the value of a mask octet whose p leftmost bits are
// set (0, 128, 192, ... 255). The main window fills it when it loads; the Calculator's slider
// reads it.
namespace MaskOctets {

constexpr int Size = 9;

// Fills positions 1 to 8, then position 0, as the main window's load step does.
void fill();
bool isFilled();

// The octet with p leading one bits; p must be 0..8.
int at(int p);

// The number of leading one bits of a valid mask octet, or -1 when the value is not one.
int leadingOnes(int octet);

} // namespace MaskOctets

} // namespace corvane::common
