#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace corvane::common {

// The rules for text that comes into an input field: typed or pasted, a field takes only the
// characters its keys type and never more than it holds. A row of octet fields also takes a
// whole pasted address, or a mask as a prefix length.
namespace EntryText {

// The characters a field takes.
enum class Chars { Digits, BinaryDigits, HexDigits, Any };

// Whether every character of the text is one the field takes.
bool takesAll(QStringView text, Chars chars);

// Text pasted into a field, checked as typed text is: blanks and line ends around it are
// dropped, every character must be one the field takes, and the field's text afterwards (the
// selection replaced) must fit its limit (0 for none).
struct Paste
{
    enum Refusal { None, WrongCharacters, TooLong };
    QString text; // what goes into the field
    Refusal refusal = None;
};
Paste checkPaste(QStringView pasted, Chars chars, qsizetype fieldLength, qsizetype selectedLength,
        int maxLength);

// What a field says about a character or a paste that would make it longer than it holds.
QString tooLong(int maxLength);

// The dotted mask with the given number of leading one bits (0 to 32).
QStringList maskOfPrefix(int bits);

// What a text pasted into a row of octet fields gives.
struct RowPaste
{
    enum Kind {
        NotForRow, // neither dots nor a slash: the field takes it as typed text
        Refused,
        Filled,
    };
    Kind kind = NotForRow;
    QStringList octets; // the four octet texts of the row
    QStringList mask; // a mask that came with an address ("10.0.0.1/8"): four octet texts, or empty
    QString refusal; // why the text was refused
};

// Reads a pasted text for a row: a dotted address of four numbers of one to three digits
// ("172.16.0.0"), optionally with a prefix length ("192.168.1.5/26"); in a mask row also a
// prefix length alone ("/26"). The numbers are checked by the window's own action, as typed
// numbers are.
RowPaste readRowPaste(QStringView text, bool maskRow);

} // namespace EntryText

} // namespace corvane::common
