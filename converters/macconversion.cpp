#include "converters/macconversion.h"

#include "common/keycodes.h"
#include "common/macaddresstext.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane::converters {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::converters::Fields)
};
} // namespace

using namespace common;

namespace MacConversion {

namespace {

QString errorTitle()
{
    return Tr::tr("Error");
}

// The digit of each value 0 to 15 with its four bits reversed.
constexpr char16_t reversed[16] = {u'0', u'8', u'4', u'c', u'2', u'a', u'6', u'e', u'1', u'9', u'5',
        u'd', u'3', u'b', u'7', u'f'};

} // namespace

Message tooShort()
{
    return Message{Tr::tr("Please type in 12 characters"), Message::Plain, errorTitle()};
}

Message notHexDigits()
{
    return keyRefused();
}

std::optional<QChar> reverseNibble(QChar digit)
{
    const char16_t c = digit.toLower().unicode();
    int value = -1;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = 10 + (c - u'a');
    if (value < 0)
        return std::nullopt;
    return QChar(reversed[value]);
}

Reversal reverseBitOrder(QStringView source)
{
    if (source.size() < AddressLength)
        return {QString(), tooShort()};
    QString output;
    output.reserve(AddressLength);
    for (int byte = 0; byte < AddressLength / 2; ++byte) {
        const std::optional<QChar> high = reverseNibble(source[2 * byte]);
        const std::optional<QChar> low = reverseNibble(source[2 * byte + 1]);
        if (!high || !low)
            return {QString(), notHexDigits()};
        output += *low;
        output += *high;
    }
    return {output, std::nullopt};
}

bool isSeparator(QChar c)
{
    return c == u':' || c == u'-' || c == u'.';
}

qsizetype hexDigits(QStringView text)
{
    return std::count_if(
            text.begin(), text.end(), [](QChar c) { return reverseNibble(c).has_value(); });
}

bool holdsAddressCharacters(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
            [](QChar c) { return reverseNibble(c).has_value() || isSeparator(c) || c.isSpace(); });
}

Reversal convertAddress(QStringView source)
{
    const QStringView text = source.trimmed();
    // Twelve digits as the keypad writes them. More than twelve only come from a paste, which
    // is not cut short without a word.
    if (std::none_of(text.begin(), text.end(), isSeparator))
        return text.size() > AddressLength ? Reversal{QString(), tooShort()}
                                           : reverseBitOrder(text);
    // Written with separators: the characters first, then the groups. Too few digits is an
    // address not typed in full, whatever its groups.
    if (!std::all_of(text.begin(), text.end(),
                [](QChar c) { return reverseNibble(c) || isSeparator(c); }))
        return {QString(), notHexDigits()};
    const MacReading read = readMacAddress(text);
    if (read.ok() ? !read.text.isAddress() : hexDigits(text) < AddressLength)
        return {QString(), tooShort()};
    if (!read.ok())
        return {QString(), Message{read.refusal, Message::Plain, errorTitle()}};
    const Reversal reversed = reverseBitOrder(read.text.digits);
    return {formatMacDigits(reversed.address, read.text.separator, LetterCase::Lower),
            std::nullopt};
}

Outcome convert(const Fields &fields)
{
    const bool fromCanonical = !fields.canonical.isEmpty();
    const Reversal converted =
            convertAddress(fromCanonical ? fields.canonical : fields.nonCanonical);
    if (converted.message)
        return {fields, converted.message};
    Fields written = fields;
    (fromCanonical ? written.nonCanonical : written.canonical) = converted.address;
    return {written, std::nullopt};
}

bool fieldAccepts(int code)
{
    return KeyCodes::isHexKey(code);
}

Message keyRefused()
{
    return Message{Tr::tr("Please enter a hexidecimal number"), Message::Plain, errorTitle()};
}

} // namespace MacConversion

} // namespace corvane::converters
