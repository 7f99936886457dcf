#include "calculator/maskentry.h"

#include "common/addressclass.h"
#include "common/keycodes.h"
#include "common/maskoctets.h"
#include "common/numbertext.h"

namespace corvane::calculator {

using namespace common;

namespace MaskEntry {

int sliderLowerBound(const QString &firstField)
{
    if (firstField.isEmpty())
        return 0;
    const double value = leadingNumberValue(firstField);
    if (value < 127)
        return 0;
    if (value <= 191)
        return 8;
    return 16;
}

std::array<QString, 4> sliderMask(int position)
{
    const auto entry = [](int p) { return QString::number(MaskOctets::at(p)); };
    const QString full = QStringLiteral("255"), zero = QStringLiteral("0");
    if (position <= 8)
        return {full, entry(position), zero, zero};
    if (position <= 16)
        return {full, full, entry(position - 8), zero};
    return {full, full, full, entry(position - 16)};
}

std::optional<std::array<QString, 4>> naturalMask(const QString &firstField)
{
    bool ok = false;
    const int value = firstField.toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QString full = QStringLiteral("255"), zero = QStringLiteral("0");
    switch (addressClassOf(value)) {
    case AddressClass::A:
        return std::array<QString, 4>{full, zero, zero, zero};
    case AddressClass::B:
        return std::array<QString, 4>{full, full, zero, zero};
    case AddressClass::C:
        return std::array<QString, 4>{full, full, full, zero};
    default:
        return std::nullopt;
    }
}

bool acceptsKey(int code, int shift)
{
    return KeyCodes::isNumericKey(code) && shift != KeyCodes::ShiftBit;
}

bool movesOn(int code, int shift, int length)
{
    return code != KeyCodes::Left && code != KeyCodes::Right && length >= 3
        && (shift == 0 || shift == KeyCodes::ShiftBit);
}

} // namespace MaskEntry

} // namespace corvane::calculator
