#pragma once

#include <QString>
#include <array>
#include <optional>

namespace corvane::calculator {

// The rules of the Calculator's mask entry: the slider and the natural mask. (Its octet fields
// take keys by the octet key rule, common/keycodes.h.)
namespace MaskEntry {

constexpr int SliderMaximum = 22;

// The slider's lower bound for the text of the first address field: 0 when it is empty or
// below 127, 8 from 127 to 191, 16 above 191.
int sliderLowerBound(const QString &firstField);

// The mask that slider position v (0..22) writes: 8 + v leading one bits. The first octet is
// always "255"; the mask octet table gives the others.
std::array<QString, 4> sliderMask(int position);

// What slider position v stands for, in the words a screen reader speaks for the slider: the mask
// it writes and its prefix length, "255.255.255.0 (/24)".
QString sliderMaskText(int position);

// The slider position that shows a mask (four octet texts): 8 + v contiguous leading one bits,
// v from 0 to 22. None for a mask the slider cannot write, or texts that are no numbers.
std::optional<int> sliderPosition(const std::array<QString, 4> &mask);

// The natural mask of the class of the first address field's number, or none when the field is
// empty, spells no whole number (blanks around it and a sign allowed) or has no class.
std::optional<std::array<QString, 4>> naturalMask(const QString &firstField);

} // namespace MaskEntry

} // namespace corvane::calculator
