#pragma once

#include <QString>
#include <QStringView>
#include <limits>
#include <optional>

namespace corvane::common {

// A number in decimal with no blanks, no sign for positive values, no thousands separator and
// no decimal point for whole numbers.
QString plainNumber(qint64 value);
QString plainNumber(double value);

// What a text may hold around and in a number, for readNumber(). Digits are always 0 to 9.
struct NumberRules
{
    // White space before the number, and after it where the whole text is read, is passed over.
    bool blanks = false;
    // A + or - may stand before the digits.
    bool sign = false;
    // A decimal point may stand among the digits (at most one; "3." and ".5" are numbers).
    bool fraction = false;
    // The number at the start of the text is read and whatever follows it is left; otherwise the
    // whole text must be the number.
    bool leading = false;
    // The most digits a number may have; 0 for no limit.
    int mostDigits = 0;
    // A value larger than this (by its size, whatever its sign) reads as this; no text overflows.
    double cap = std::numeric_limits<double>::infinity();
};

// The one number reader of the program: the value a text holds under the rules, or nothing when
// the text is no number under them. A text of many digits gives the nearest double to all of
// them; one too large for a double gives the cap (infinity unless capped).
std::optional<double> readNumber(QStringView text, const NumberRules &rules);

// The number read from the start of a text: leading blanks, an optional sign, digits with at
// most one decimal point. Reading stops at the first other character; an empty or
// non-numeric text reads as 0.
inline constexpr NumberRules leadingNumber{true, true, true, true};
double leadingNumberValue(QStringView text);

// True when the text is one or more of the digits 0 to 9 and nothing else.
bool allDigits(QStringView text);

} // namespace corvane::common
