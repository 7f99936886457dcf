#include "converters/numberconversion.h"

#include "common/keycodes.h"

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

namespace NumberConversion {

namespace {

QString errorTitle()
{
    return Tr::tr("Error");
}
constexpr int weights[BinaryLength] = {128, 64, 32, 16, 8, 4, 2, 1};

// The value of one character as a decimal digit; anything else reads as 0.
int digitValue(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

} // namespace

Message binaryNotEntered()
{
    return Message{Tr::tr("Binary number not entered"), Message::Plain, QString()};
}

Message decimalOutOfRange()
{
    return Message{
            Tr::tr("Plese enter a decimal number between 0 and 255"), Message::Plain, errorTitle()};
}

Message decimalNotANumber()
{
    return decimalKeyRefused();
}

Message nothingToConvert()
{
    return Message{
            Tr::tr("Please enter data in any of the three fields"), Message::Plain, errorTitle()};
}

QString padBinary(QStringView text)
{
    if (text.size() >= BinaryLength)
        return text.toString();
    return QString(BinaryLength - text.size(), u'0') + text.toString();
}

std::optional<int> binaryValue(QStringView text)
{
    const QString padded = padBinary(text);
    int sum = 0;
    for (int i = 0; i < BinaryLength; ++i) {
        const int digit = digitValue(padded[i]);
        if (digit != 0 && digit != 1)
            return std::nullopt;
        if (digit == 1)
            sum += weights[i];
    }
    return sum;
}

qint64 hexValue(QStringView text)
{
    qint64 value = 0;
    qint64 placeValue = 1;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i].toLower();
        const int digit = c >= u'a' && c <= u'f' ? 10 + (c.unicode() - u'a') : digitValue(c);
        if (placeValue > ValueCap) {
            // Far beyond any octet: only whether it is out of range still matters.
            if (digit != 0)
                return ValueCap;
            continue;
        }
        value = std::min(ValueCap, value + digit * placeValue);
        placeValue *= 16;
    }
    return value;
}

QString binaryText(int value)
{
    QString bits;
    int remaining = value;
    for (int weight : weights) {
        if (remaining >= weight) {
            bits += u'1';
            remaining -= weight;
        } else {
            bits += u'0';
        }
    }
    return bits;
}

QString hexText(int value)
{
    return QString::number(value, 16).toUpper();
}

Outcome convertBinary(const Fields &fields)
{
    const std::optional<int> value = binaryValue(fields.binary);
    if (!value)
        return {fields, binaryNotEntered()};
    return {Fields{fields.binary, plainNumber(qint64(*value)), hexText(*value)}, std::nullopt};
}

Outcome convertDecimal(const Fields &fields)
{
    const std::optional<double> value = readNumber(fields.decimal, decimalNumber);
    if (!value)
        return {fields, decimalNotANumber()};
    if (*value < 0 || *value > 255)
        return {fields, decimalOutOfRange()};
    const int octet = int(*value);
    return {Fields{binaryText(octet), fields.decimal, hexText(octet)}, std::nullopt};
}

Outcome convertHex(const Fields &fields)
{
    Fields written = fields;
    written.decimal = plainNumber(hexValue(fields.hex));
    return convertDecimal(written);
}

Outcome convert(const Fields &fields)
{
    if (fields.binary.isEmpty() && fields.decimal.isEmpty() && fields.hex.isEmpty())
        return {fields, nothingToConvert()};
    if (!fields.binary.isEmpty())
        return convertBinary(fields);
    if (!fields.decimal.isEmpty())
        return convertDecimal(fields);
    return convertHex(fields);
}

bool binaryFieldAccepts(int code)
{
    return KeyCodes::isEditingKey(code) || code == KeyCodes::Enter || code == 48 || code == 49
            || code == 96 || code == 97;
}

bool decimalFieldAccepts(int code)
{
    return KeyCodes::isNumericKey(code);
}

bool hexFieldAccepts(int code)
{
    return KeyCodes::isHexKey(code);
}

Message binaryKeyRefused()
{
    return Message{Tr::tr("Binary number not entered. Please use 0 and 1's"), Message::Plain,
            errorTitle()};
}

Message decimalKeyRefused()
{
    return Message{Tr::tr("Please enter a numeric number"), Message::Plain, errorTitle()};
}

Message hexKeyRefused()
{
    return Message{Tr::tr("Please enter a hexidecimal number"), Message::Plain, errorTitle()};
}

int enabledKeypadKeys(Base mode)
{
    switch (mode) {
    case Base::Decimal:
        return 10;
    case Base::Hex:
        return 16;
    case Base::Binary:
        break;
    }
    return 2;
}

} // namespace NumberConversion

QString keypadCaption(int index)
{
    return QString::number(index, 16);
}

QString appendWithin(const QString &text, const QString &more, int limit)
{
    return (text + more).left(limit);
}

} // namespace corvane::converters
