#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// MAC addresses and their vendor prefixes as people type and paste them:
//   00-00-0C-12-34-56   00:00:0c:12:34:56   0000.0c12.3456   00000c123456
// and prefixes of at least six digits (00:00:0C, 00-00-0c, 00000C, 70B3D5F2F). Reading keeps the
// separator and the letter case it saw, so that an answer can be written back in the same style.
namespace corvane::common {

enum class MacSeparator {
    None, // 00000C123456
    Colon, // 00:00:0C:12:34:56, two digits a group
    Hyphen, // 00-00-0C-12-34-56, two digits a group
    Dot, // 0000.0C12.3456, four digits a group
};

enum class LetterCase { Upper, Lower };

// The digits of an address (12) or of a prefix (6 to 11), upper case, without separators.
struct MacAddressText
{
    QString digits;
    MacSeparator separator = MacSeparator::None;
    LetterCase letterCase = LetterCase::Upper;

    bool isAddress() const { return digits.size() == 12; }
    // The digits as a number: 4 bits a digit, the last digit lowest.
    quint64 value() const;

    bool operator==(const MacAddressText &) const = default;
};

// What reading a text gave: the digits, or the reason the text is no MAC address or prefix.
struct MacReading
{
    MacAddressText text;
    QString refusal; // empty when the text was read

    bool ok() const { return refusal.isEmpty(); }
};

// Reads a MAC address or a prefix of one. Blanks around the text are ignored. Colon and hyphen
// groups have two digits; six groups of one or two digits also read (0:0:c:12:34:56, leading
// zeros dropped), and in a prefix the last group may be a single digit (70:B3:D5:0). Dot groups
// have four digits, the last group of a prefix fewer. One kind of separator only.
MacReading readMacAddress(QStringView text);

// The digits (hexadecimal, any case) grouped in the given style: pairs for colon and hyphen, fours
// for the dot; a short last group when the digits do not fill it.
QString formatMacDigits(
        QStringView digits, MacSeparator separator, LetterCase letterCase = LetterCase::Upper);

// The low 48 bits of a value as a MAC address in the given style.
QString formatMacAddress(
        quint64 value, MacSeparator separator, LetterCase letterCase = LetterCase::Upper);

// A prefix in the given style: an OUI of six digits as it stands (00:00:0C); any other length
// filled up with zeros to a whole address and followed by its length in bits (70:B3:D5:F2:F0:00/36).
QString formatMacPrefix(
        QStringView digits, MacSeparator separator, LetterCase letterCase = LetterCase::Upper);

} // namespace corvane::common
