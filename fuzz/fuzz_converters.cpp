// The converters: Bin/Dec/Hex on the texts of its three fields, and the MAC Converter's bit order.

#include "converters/macconversion.h"
#include "converters/numberconversion.h"
#include "fuzz/fuzzinput.h"

#include <algorithm>

using namespace corvane::converters;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

// A conversion that succeeds writes one value from 0 to 255 in all three fields, and each field
// converts back to that value.
void checkNumber(const NumberConversion::Outcome &outcome, bool fromBinary)
{
    if (outcome.message)
        return;
    const NumberConversion::Fields &f = outcome.fields;
    const std::optional<double> value =
            corvane::common::readNumber(f.decimal, NumberConversion::decimalNumber);
    expect(value && *value >= 0 && *value <= 255, "a conversion gives a value from 0 to 255");
    const int octet = int(*value);
    expect(NumberConversion::hexValue(f.hex) == octet, "the hexadecimal field holds the value");
    if (!fromBinary)
        expect(f.binary == NumberConversion::binaryText(octet), "the binary field holds the value");
    expect(NumberConversion::binaryValue(NumberConversion::binaryText(octet)) == octet,
            "binary round-trips");

    const auto back = [](const NumberConversion::Outcome &o) {
        return o.message ? -1 : o.fields.decimal.toInt();
    };
    expect(back(NumberConversion::convertBinary({NumberConversion::binaryText(octet), {}, {}}))
                    == octet,
            "the binary text converts back to the value");
    expect(back(NumberConversion::convertHex({{}, {}, NumberConversion::hexText(octet)})) == octet,
            "the hexadecimal text converts back to the value");
}

void numbers(const QStringList &texts)
{
    const NumberConversion::Fields fields{texts[0], texts[1], texts[2]};
    checkNumber(NumberConversion::convert(fields), !fields.binary.isEmpty());
    checkNumber(NumberConversion::convertBinary(fields), true);
    checkNumber(NumberConversion::convertDecimal(fields), false);
    checkNumber(NumberConversion::convertHex(fields), false);

    // The fields' key rules, the keypad's captions and the fields' limit.
    const int number = texts[3].toInt();
    NumberConversion::binaryFieldAccepts(number);
    NumberConversion::decimalFieldAccepts(number);
    NumberConversion::hexFieldAccepts(number);
    keypadCaption(number & 15);
    expect(appendWithin(fields.hex, texts[3], NumberConversion::HexLength).size()
                    <= NumberConversion::HexLength,
            "a field never holds more than its limit");
}

void mac(const QStringList &texts)
{
    const MacConversion::Fields fields{texts[0], texts[1]};
    const MacConversion::Outcome outcome = MacConversion::convert(fields);
    if (outcome.message)
        return;
    const bool fromCanonical = !fields.canonical.isEmpty();
    const QString &source = fromCanonical ? fields.canonical : fields.nonCanonical;
    const QString &result = fromCanonical ? outcome.fields.nonCanonical : outcome.fields.canonical;
    expect(MacConversion::hexDigits(result) == MacConversion::AddressLength,
            "a converted address has 12 digits");
    expect((fromCanonical ? outcome.fields.canonical : outcome.fields.nonCanonical) == source,
            "the source field keeps its text");
    // The conversion is its own inverse on what it writes; twelve digits typed come back as they
    // were typed, in small letters.
    const MacConversion::Reversal back = MacConversion::convertAddress(result);
    expect(!back.message && MacConversion::convertAddress(back.address).address == result,
            "converting twice gives the address back");
    if (std::none_of(source.begin(), source.end(), MacConversion::isSeparator))
        expect(back.address == source.trimmed().toLower(),
                "twelve digits convert back to themselves");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { numbers(in.fields(4)); },
                    [](const Input &in) { mac(in.fields(2)); },
            });
}
