/*
 * Converts between the Calculator's mask controls and the text of its fields. It derives the
 * slider's lower bound from the first address field, turns a slider position into four mask octets
 * and a spoken label, maps four typed octets back to a position, and picks the class-default mask
 * for a first octet. Position v always stands for 8 + v leading one bits, so sliderMask and
 * sliderPosition undo each other over 0..SliderMaximum. Octet values for a partial octet come from
 * MaskOctets.
 */
#include "calculator/maskentry.h"

#include "common/addressclass.h"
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
    // The cut points are 127 and 192. For example, "126" gives 0, "127" and "191" give 8, and
    // "192" or even "999" give 16.
    if (value < 127)
        return 0;
    if (value <= 191)
        return 8;
    return 16;
}

std::array<QString, 4> sliderMask(int position)
{
    // entry turns a count of one bits inside one octet into that octet's mask value. Position 9
    // takes the middle branch with entry(1), giving 255.255.128.0.
    const auto entry = [](int p) { return QString::number(MaskOctets::at(p)); };
    const QString full = QStringLiteral("255"), zero = QStringLiteral("0");
    if (position <= 8)
        return {full, entry(position), zero, zero};
    if (position <= 16)
        return {full, full, entry(position - 8), zero};
    return {full, full, full, entry(position - 16)};
}

QString sliderMaskText(int position)
{
    const std::array<QString, 4> mask = sliderMask(position);
    return QStringLiteral("%1.%2.%3.%4 (/%5)")
            .arg(mask[0], mask[1], mask[2], mask[3])
            .arg(8 + position);
}

std::optional<int> sliderPosition(const std::array<QString, 4> &mask)
{
    static constexpr NumberRules octet{.mostDigits = 3};
    int bits = 0;
    bool ended = false; // a mask octet short of 255 came: only zero octets may follow
    for (const QString &text : mask) {
        const std::optional<double> value = readNumber(text, octet);
        // A missing number or an octet that is not a run of leading ones gives -1 and ends the
        // search. For example, "100" yields no mask, while "00" counts as zero ones.
        const int ones = value ? MaskOctets::leadingOnes(int(*value)) : -1;
        if (ones < 0 || (ended && ones > 0))
            return std::nullopt;
        bits += ones;
        ended = ended || ones < 8;
    }
    const int position = bits - 8;
    if (position < 0 || position > SliderMaximum)
        return std::nullopt;
    return position;
}

std::optional<std::array<QString, 4>> naturalMask(const QString &firstField)
{
    static constexpr NumberRules wholeNumber{.blanks = true, .sign = true, .cap = 1e9};
    const std::optional<double> read = readNumber(firstField, wholeNumber);
    if (!read)
        return std::nullopt;
    const auto value = int(*read);
    const QString full = QStringLiteral("255"), zero = QStringLiteral("0");
    // Only classes A, B and C have a natural mask. Values such as 0, 127 and 224 fall to the
    // default branch and leave the mask alone.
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

} // namespace MaskEntry

} // namespace corvane::calculator
