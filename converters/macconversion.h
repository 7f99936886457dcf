#pragma once

#include "common/message.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace corvane::converters {

// The MAC Converter's rules: a 48-bit MAC address of 12 hexadecimal digits between canonical bit
// order (Ethernet) and non-canonical bit order (Token Ring), by reversing the bits of each byte.
namespace MacConversion {

// The digits of an address, and the most characters each field holds.
constexpr int AddressLength = 12;

// The two bit orders, one a field; the mode of the window is one of them.
enum class BitOrder { Canonical, NonCanonical };

// The two fields of the window.
struct Fields {
    QString canonical;
    QString nonCanonical;

    bool operator==(const Fields &) const = default;
};

struct Outcome {
    Fields fields;
    std::optional<common::Message> message;
};

common::Message tooShort();     // fewer than 12 characters in the source
common::Message notHexDigits(); // a character other than a hexadecimal digit in the source

// The hexadecimal digit whose four bits are those of the given digit in reverse order, in small
// letters; either case is read. Empty for a character that is no hexadecimal digit.
std::optional<QChar> reverseNibble(QChar digit);

// Each byte of the first 12 digits with its eight bits reversed: the two digits of a byte change
// places and each becomes its nibble's reversal. Small letters, no separators; the conversion is
// its own inverse. Gives the message instead when the text is too short or holds a character that
// is no hexadecimal digit.
struct Reversal {
    QString address;
    std::optional<common::Message> message;
};
Reversal reverseBitOrder(QStringView source);

// Convert MAC: the canonical field is the source unless it is empty; the result goes into the
// other field and the source keeps its text. On a message no field changes.
Outcome convert(const Fields &fields);

// The key codes the fields accept when a key is released in them.
bool fieldAccepts(int code);
common::Message keyRefused();

} // namespace MacConversion

} // namespace corvane::converters
