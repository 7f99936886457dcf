#pragma once

#include <QString>
#include <array>
#include <optional>

namespace corvane::calculator {

// The rules of the Calculator's mask entry: the slider and the octet keys.
namespace MaskEntry {

constexpr int SliderMaximum = 22;

// The slider's lower bound for the text of the first address field: 0 when it is empty or
// below 127, 8 from 127 to 191, 16 above 191.
int sliderLowerBound(const QString &firstField);

// The mask that slider position v (0..22) writes: 8 + v leading one bits. The first octet is
// always "255"; the mask octet table gives the others.
std::array<QString, 4> sliderMask(int position);

// The natural mask of the class of the first address field's number, or none when the field is
// empty, spells no number or has no class.
std::optional<std::array<QString, 4>> naturalMask(const QString &firstField);

// Whether an octet field takes a released key: the numeric key set, without Shift alone.
bool acceptsKey(int code, int shift);

// Whether a key release in a field holding `length` characters moves the focus on: not for the
// Left and Right arrows, and only with no modifier or Shift alone.
bool movesOn(int code, int shift, int length);

} // namespace MaskEntry

} // namespace corvane::calculator
