#pragma once

#include "common/message.h"
#include "common/numbertext.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace corvane::converters {

// The Bin/Dec/Hex converter's rules: one number from 0 to 255 written in binary (eight digits),
// decimal and hexadecimal, worked on as the texts of the window's three fields.
namespace NumberConversion {

// The most characters each field holds.
constexpr int BinaryLength = 8, DecimalLength = 3, HexLength = 2;

// The three ways of writing the number, one a field; the mode of the window is one of them.
enum class Base { Binary, Decimal, Hex };

// The three fields of the window, as text.
struct Fields
{
    QString binary;
    QString decimal;
    QString hex;

    bool operator==(const Fields &) const = default;
};

// What a conversion leaves: the fields afterwards and the box to show, if any. A conversion that
// fails writes no field.
struct Outcome
{
    Fields fields;
    std::optional<common::Message> message;
};

// The boxes of the converter.
common::Message binaryNotEntered(); // a binary digit other than 0 and 1 at conversion
common::Message decimalOutOfRange(); // a decimal number below 0 or above 255
common::Message decimalNotANumber(); // a decimal field that holds no whole number (pasted text)
common::Message nothingToConvert(); // all three fields empty

// Zeros put in front of a binary text until it is eight characters long.
QString padBinary(QStringView text);

// The value of a binary text of up to eight characters, by the bit weights 128 down to 1; a
// character that is no digit reads as 0. Empty when a digit other than 0 and 1 is in it.
std::optional<int> binaryValue(QStringView text);

// Values read from long texts stop growing here; anything above 255 is out of range alike.
constexpr qint64 ValueCap = 1'000'000'000;

// The value of a hexadecimal text: a to f in either case count 10 to 15, a decimal digit its
// value, any other character 0.
qint64 hexValue(QStringView text);

// A value from 0 to 255 in eight binary digits.
QString binaryText(int value);
// A value in base 16, in capitals, without leading zeros: "0", "A", "FF".
QString hexText(int value);

// How a decimal text is read: a whole number in decimal digits, with blanks around it and a sign
// allowed; values stop growing at the cap.
inline constexpr common::NumberRules decimalNumber{
        .blanks = true, .sign = true, .cap = double(ValueCap)};

// The three conversions, each from its own field; the field converted from keeps its text.
Outcome convertBinary(const Fields &fields);
Outcome convertDecimal(const Fields &fields);
Outcome convertHex(const Fields &fields);

// Convert: the field that holds text decides, binary before decimal before hexadecimal.
Outcome convert(const Fields &fields);

// The key codes each field takes: the digits it writes, of the main keyboard or of the numeric
// keypad, and the editing keys with Enter (which converts).
bool binaryFieldAccepts(int code);
bool decimalFieldAccepts(int code);
bool hexFieldAccepts(int code);

// What each field says about a key it does not accept.
common::Message binaryKeyRefused();
common::Message decimalKeyRefused();
common::Message hexKeyRefused();

// How many keypad keys, counted from key 0, a mode enables.
int enabledKeypadKeys(Base mode);

} // namespace NumberConversion

// The caption of keypad key i (0 to 15): its hexadecimal digit in small letters.
QString keypadCaption(int index);

// A field's text with more text appended, cut to the field's limit.
QString appendWithin(const QString &text, const QString &more, int limit);

} // namespace corvane::converters
