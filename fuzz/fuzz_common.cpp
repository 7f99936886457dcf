// The shared readers of outside text: MAC addresses and vendor prefixes as people type and paste
// them, and the leading-number reader behind the count boxes.

#include "common/macaddresstext.h"
#include "common/numbertext.h"
#include "fuzz/fuzzinput.h"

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
    expect(read.digits.size() >= 6 && read.digits.size() <= 12, "a MAC text reads as 6 to 12 digits");
    expect(isUpperHex(read.digits), "the digits read are upper-case hexadecimal");

    // Written in the style it was read in, the text reads back as the same address or prefix.
    const QString written = formatMacDigits(read.digits, read.separator, read.letterCase);
    const MacReading again = readMacAddress(written);
    expect(again.ok() && again.text == read, "a MAC text written in its own style reads back the same");
    if (read.isAddress())
        expect(formatMacAddress(read.value(), read.separator, read.letterCase) == written,
               "an address written from its value is the address written from its digits");
    else
        expect(!formatMacPrefix(read.digits, read.separator, read.letterCase).isEmpty(), "a prefix is written");
}

// The digits of the whole part of a plain number text (blanks, a sign, digits, a point...), or -1
// when it has more than 15, beyond what a double holds exactly.
qint64 wholePart(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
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

void leadingNumber(const QString &text)
{
    const double value = leadingNumberValue(text);
    expect(!std::isnan(value), "the leading-number reader never gives NaN");
    expect(leadingNumberValue(text + u'x') == value, "reading stops at the first character that is no number");
    // Digits behind the point add less than one, however many there are.
    if (const qint64 whole = wholePart(text); whole >= 0)
        expect(std::fabs(value) >= double(whole) && std::fabs(value) <= double(whole) + 1,
               "the value read lies between its whole part and the next whole number");
    // A whole number written plainly reads back as itself.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        expect(leadingNumberValue(plainNumber(value)) == value, "a plain whole number reads back as itself");
    else
        expect(!plainNumber(value).isEmpty(), "every value is written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size, {
        [](const Input &in) { macText(in.text()); },
        [](const Input &in) { leadingNumber(in.text()); },
    });
}
