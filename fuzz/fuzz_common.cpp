// The shared readers of outside text: MAC addresses and vendor prefixes as people type and paste
// them, the number reader under every set of rules, the leading-number reader behind the count
// boxes, the octet fields' key rule, and text pasted into a field or a row of octet fields.

#include "common/entrytext.h"
#include "common/keycodes.h"
#include "common/macaddresstext.h"
#include "common/maskoctets.h"
#include "common/numbertext.h"
#include "fuzz/fuzzinput.h"

#include <algorithm>
#include <cmath>

using namespace corvane::common;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

bool isUpperHex(QStringView digits)
{
    for (const QChar c : digits)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

void macText(const QString &text)
{
    const MacReading reading = readMacAddress(text);
    if (!reading.ok())
        return;
    const MacAddressText &read = reading.text;
    expect(read.digits.size() >= 6 && read.digits.size() <= 12,
            "a MAC text reads as 6 to 12 digits");
    expect(isUpperHex(read.digits), "the digits read are upper-case hexadecimal");

    // Written in the style it was read in, the text reads back as the same address or prefix.
    const QString written = formatMacDigits(read.digits, read.separator, read.letterCase);
    const MacReading again = readMacAddress(written);
    expect(again.ok() && again.text == read,
            "a MAC text written in its own style reads back the same");
    if (read.isAddress())
        expect(formatMacAddress(read.value(), read.separator, read.letterCase) == written,
                "an address written from its value is the address written from its digits");
    else
        expect(!formatMacPrefix(read.digits, read.separator, read.letterCase).isEmpty(),
                "a prefix is written");
}

// The digits of the whole part of a plain number text (blanks, a sign, digits, a point...), or -1
// when it has more than 15, beyond what a double holds exactly.
qint64 wholePart(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qint64 whole = 0;
    int digits = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        whole = whole * 10 + (text[i].unicode() - u'0');
        if (whole > 0 && ++digits > 15)
            return -1;
    }
    return whole;
}

void leadingNumberText(const QString &text)
{
    const double value = leadingNumberValue(text);
    expect(!std::isnan(value), "the leading-number reader never gives NaN");
    expect(leadingNumberValue(text + u'x') == value,
            "reading stops at the first character that is no number");
    // Digits behind the point add less than one, however many there are.
    if (const qint64 whole = wholePart(text); whole >= 0)
        expect(std::fabs(value) >= double(whole) && std::fabs(value) <= double(whole) + 1,
                "the value read lies between its whole part and the next whole number");
    // A whole number written plainly reads back as itself.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        expect(leadingNumberValue(plainNumber(value)) == value,
                "a plain whole number reads back as itself");
    else
        expect(!plainNumber(value).isEmpty(), "every value is written");
}

// The number reader under rules the first line chooses: "b" allows blanks, "s" a sign, "f" a
// decimal point, "l" reads the leading number, "c" caps values at a million, and its digits give
// the most digits allowed. The second line is the text.
void numberUnderRules(const QStringList &fields)
{
    const QString &choice = fields[0];
    NumberRules rules;
    rules.blanks = choice.contains(u'b');
    rules.sign = choice.contains(u's');
    rules.fraction = choice.contains(u'f');
    rules.leading = choice.contains(u'l');
    if (choice.contains(u'c'))
        rules.cap = 1e6;
    rules.mostDigits = int(std::max<qint64>(0, wholePart(choice)) % 40);
    const QString &text = fields[1];
    const std::optional<double> value = readNumber(text, rules);
    if (!value)
        return;
    expect(!std::isnan(*value) && std::fabs(*value) <= rules.cap,
            "a number read is no NaN and never above the cap");
    expect(rules.sign || *value >= 0, "without a sign no number is negative");
    NumberRules leading = rules;
    leading.leading = true;
    expect(readNumber(text, leading) == value && readNumber(text + u'x', leading) == value,
            "a number read is the text's leading number, whatever follows it");
}

// A key released in an octet field holding the first line's text, with the code and the shift
// state of the next two lines.
void octetKeyRule(const QStringList &fields)
{
    const QString &fieldText = fields[0];
    const int code = fields[1].toInt();
    const int shift = fields[2].toInt();
    for (const KeyCodes::OctetKeyStyle style :
            {KeyCodes::OctetKeyStyle::Checked, KeyCodes::OctetKeyStyle::Eager}) {
        const KeyCodes::OctetKeyVerdict verdict = KeyCodes::octetKey(fieldText, code, shift, style);
        expect(verdict.checked || (!verdict.taken && !verdict.moveOn),
                "a key the rule passes over does nothing");
        expect(!verdict.moveOn || fieldText.size() >= 3, "only a full field moves the focus on");
        expect(!verdict.taken || KeyCodes::isNumericKey(code) || code == KeyCodes::Shift,
                "only the numeric key set is taken");
    }
}

// A paste into a field: the first line chooses the characters the field takes (its first
// character: 0 digits, 1 binary digits, 2 hexadecimal digits, else any), the field's length, the
// length of its selection and its limit, parted by blanks; the rest is the text pasted.
void paste(const QStringList &fields)
{
    const QStringList numbers = fields[0].split(u' ');
    static constexpr EntryText::Chars kinds[] = {EntryText::Chars::Digits,
            EntryText::Chars::BinaryDigits, EntryText::Chars::HexDigits, EntryText::Chars::Any};
    const EntryText::Chars chars = kinds[std::min<uint>(numbers.value(0).toUInt(), 3)];
    const qsizetype fieldLength = numbers.value(1).toUInt() % 40;
    const qsizetype selected = numbers.value(2).toUInt() % (fieldLength + 1);
    const int limit = int(numbers.value(3).toUInt() % 40);
    const EntryText::Paste p =
            EntryText::checkPaste(fields[1], chars, fieldLength, selected, limit);
    expect(p.text == fields[1].trimmed(), "a paste goes in without the blanks around it");
    if (p.refusal == EntryText::Paste::None)
        expect(EntryText::takesAll(p.text, chars)
                        && (limit == 0 || fieldLength - selected + p.text.size() <= limit),
                "a paste taken holds only characters the field takes, and fits it");
}

// The number of leading one bits of a mask of four octet texts, or -1 when they are no mask.
int maskBits(const QStringList &octets)
{
    if (octets.size() != 4)
        return -1;
    int bits = 0;
    bool ended = false; // an octet with a zero bit has been seen
    for (const QString &octet : octets) {
        const int ones = MaskOctets::leadingOnes(octet.toInt());
        if (ones < 0 || (ended && ones > 0))
            return -1;
        ended = ones < 8;
        bits += ones;
    }
    return bits;
}

// Text pasted into a row of octet fields: "m" on the first line for a mask row; the rest is the text.
void rowPaste(const QStringList &fields)
{
    const bool maskRow = fields[0] == u"m";
    const EntryText::RowPaste r = EntryText::readRowPaste(fields[1], maskRow);
    const QString trimmed = fields[1].trimmed();
    expect((r.kind == EntryText::RowPaste::NotForRow)
                    == (!trimmed.contains(u'.') && !trimmed.contains(u'/')),
            "only a text with a dot or a slash is for the row");
    if (r.kind == EntryText::RowPaste::Refused)
        expect(!r.refusal.isEmpty(), "a refused paste says why");
    if (r.kind != EntryText::RowPaste::Filled)
        return;
    expect(r.octets.size() == 4
                    && EntryText::takesAll(r.octets.join(QString()), EntryText::Chars::Digits),
            "a paste fills four octets with digits");
    expect(r.mask.isEmpty() || maskBits(r.mask) >= 0,
            "a mask that comes with an address is a mask");
    // Written back as an address with its prefix length, or as the prefix length alone, the
    // paste fills the row alike.
    const bool prefixOnly = maskRow && trimmed.startsWith(u'/');
    const QString written = prefixOnly ? u'/' + QString::number(maskBits(r.octets))
                                       : r.octets.join(u'.')
                    + (r.mask.isEmpty() ? QString() : u'/' + QString::number(maskBits(r.mask)));
    const EntryText::RowPaste again = EntryText::readRowPaste(written, maskRow);
    expect(again.kind == EntryText::RowPaste::Filled && again.octets == r.octets
                    && again.mask == r.mask,
            "a paste written back fills the row alike");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { macText(in.text()); },
                    [](const Input &in) { leadingNumberText(in.text()); },
                    [](const Input &in) { numberUnderRules(in.fields(2)); },
                    [](const Input &in) { octetKeyRule(in.fields(3)); },
                    [](const Input &in) { paste(in.fields(2)); },
                    [](const Input &in) { rowPaste(in.fields(2)); },
            });
}
