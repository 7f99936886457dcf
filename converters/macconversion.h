#pragma once

#include "common/message.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace corvane::converters {

// The MAC Converter's rules: a 48-bit MAC address of 12 hexadecimal digits between canonical bit
// order (Ethernet) and non-canonical bit order (Token Ring), by reversing the bits of each byte.
namespace MacConversion {

// The digits of an address.
constexpr int AddressLength = 12;
// The most characters a field holds: an address written with a separator between its bytes
// (00-00-0c-12-34-56). Written without separators, it holds 12 digits at most.
constexpr int LongestText = 17;

// The two bit orders, one a field; the mode of the window is one of them.
enum class BitOrder { Canonical, NonCanonical };

// The two fields of the window.
struct Fields
{
    QString canonical;
    QString nonCanonical;

    bool operator==(const Fields &) const = default;
};

struct Outcome
{
    Fields fields;
    std::optional<common::Message> message;
};

common::Message tooShort(); // fewer than 12 characters in the source
common::Message notHexDigits(); // a character other than a hexadecimal digit in the source

// The hexadecimal digit whose four bits are those of the given digit in reverse order, in small
// letters; either case is read. Empty for a character that is no hexadecimal digit.
std::optional<QChar> reverseNibble(QChar digit);

// Each byte of the first 12 digits with its eight bits reversed: the two digits of a byte change
// places and each becomes its nibble's reversal. Small letters, no separators; the conversion is
// its own inverse. Gives the message instead when the text is too short or holds a character that
// is no hexadecimal digit.
struct Reversal
{
    QString address;
    std::optional<common::Message> message;
};
Reversal reverseBitOrder(QStringView source);

// The bit-order image of an address as a field holds it: 12 digits without separators, as
// reverseBitOrder() reads them, or written in a common form (00-00-0C-12-34-56, 00:00:0c:12:34:56,
// 0000.0c12.3456), whose image is written with the same separators. Blanks around the text do
// not count. Gives a message when the text is too short, holds a character that is no
// hexadecimal digit or separator, or its groups are no address.
Reversal convertAddress(QStringView source);

// The separators an address can be written with.
bool isSeparator(QChar c);
// The number of hexadecimal digits in a text.
qsizetype hexDigits(QStringView text);
// Whether a text holds nothing but hexadecimal digits, separators and blanks: what a field can
// take from a paste.
bool holdsAddressCharacters(QStringView text);

// Convert MAC: the canonical field is the source unless it is empty; the result goes into the
// other field and the source keeps its text. On a message no field changes.
Outcome convert(const Fields &fields);

// The key codes the fields accept when a key is released in them.
bool fieldAccepts(int code);
common::Message keyRefused();

} // namespace MacConversion

} // namespace corvane::converters
