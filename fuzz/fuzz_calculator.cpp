// The Calculator: the address check of "Validate Address", the class breakdowns and the binary
// lines behind it, and the rules of the mask entry.

#include "calculator/addresscheck.h"
#include "calculator/maskentry.h"
#include "common/maskoctets.h"
#include "fuzz/fuzzinput.h"

#include <algorithm>

using namespace corvane::calculator;
using corvane::common::AddressClass;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

const QStringList allowedMaskTexts{QStringLiteral("0"), QStringLiteral("128"),
        QStringLiteral("192"), QStringLiteral("224"), QStringLiteral("240"), QStringLiteral("248"),
        QStringLiteral("252"), QStringLiteral("254"), QStringLiteral("255")};

OctetTexts octetTexts(const QStringList &fields)
{
    OctetTexts texts;
    for (int i = 0; i < 8; ++i)
        texts[i] = fields[i];
    return texts;
}

// A dotted address written by a breakdown, or nothing when it is not four numbers 0 to 255.
std::optional<quint32> addressValue(const QString &text)
{
    const QStringList parts = text.trimmed().split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint octet = part.trimmed().toUInt(&ok);
        if (!ok || octet > 255)
            return std::nullopt;
        value = value << 8 | octet;
    }
    return value;
}

// The two binary lines spell the eight octets, address then mask, each with the separator between
// its octets, whatever the split into runs.
void checkBinary(const BinaryLines &binary, const QStringList &octetBits)
{
    const QString separator = QString::fromUtf16(binarySeparator);
    expect(binary.address.size() == 3 && binary.mask.size() == 3,
            "each binary line has three runs");
    QString address, mask;
    for (const BinaryRun &run : binary.address)
        address += run.text;
    for (const BinaryRun &run : binary.mask)
        mask += run.text;
    expect(address == octetBits.mid(0, 4).join(separator),
            "the address line spells the address octets");
    expect(mask == octetBits.mid(4, 4).join(separator), "the mask line spells the mask octets");
}

// A breakdown that finds the address valid writes its subnet's range around it.
void checkRange(const ResultPanels &panels, const OctetTexts &fields)
{
    if (!panels.validity.isEmpty())
        return;
    const auto host =
            addressValue(QStringList{fields[0], fields[1], fields[2], fields[3]}.join(u'.'));
    const auto subnet = addressValue(panels.subnetAddress);
    const auto first = addressValue(panels.rangeStart);
    const auto last = addressValue(panels.rangeEnd);
    const auto broadcast = addressValue(panels.broadcastAddress);
    expect(host && subnet && first && last && broadcast,
            "a valid address gets its subnet's addresses");
    expect(*subnet + 1 == *first && *first <= *last && *last + 1 == *broadcast,
            "the range runs from the subnet address to the broadcast address");
    expect(*subnet <= *host && *host <= *broadcast, "the address lies in its subnet");
}

void validate(const QStringList &fields)
{
    AddressCheckInput input;
    input.fields = octetTexts(fields);
    input.subnetZero = fields[8] == u"yes";
    input.showBinary = fields[9] == u"1";
    const AddressCheck check = ValidateAddress(input);
    if (check.addressClass == AddressClass::None)
        return;
    expect(check.addressClass == AddressClass::A || check.addressClass == AddressClass::B
                    || check.addressClass == AddressClass::C,
            "a broken-down address is of class A, B or C");
    checkRange(check.panels, check.fields);
    if (check.binary) {
        QStringList bits;
        for (const QString &field : check.fields)
            bits << octetBits(field.toInt());
        checkBinary(*check.binary, bits);
    }
}

// A breakdown fed directly, with fields that passed the address check: values 0 to 255, the mask
// starting with the class's 255 octets and every mask octet an allowed text.
void breakDown(const QStringList &fields)
{
    const int networkOctets = 1 + int(fields[8].toUInt() % 3);
    const OctetTexts texts = octetTexts(fields);
    for (int i = 0; i < 4; ++i) {
        const QString &t = texts[i];
        if (t.isEmpty() || t.size() > 3 || t.toUInt() > 255
                || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return;
    }
    for (int i = 4; i < 8; ++i) {
        if (!allowedMaskTexts.contains(texts[i]) || (i < 4 + networkOctets && texts[i] != u"255"))
            return;
    }
    const bool subnetZero = fields[9] == u"yes";
    const Breakdown b = networkOctets == 1 ? BreakDownClassA(texts, subnetZero)
            : networkOctets == 2           ? BreakDownClassB(texts, subnetZero)
                                           : BreakDownClassC(texts, subnetZero);
    expect(b.octetBits.size() == 8, "a breakdown gives the bits of eight octets");
    expect(b.networkOctets == networkOctets, "a breakdown keeps its class's network octets");
    expect(b.subnetBits >= 0 && b.subnetBits <= 32 - 8 * networkOctets,
            "the subnet bits lie in the host part");
    if (!b.hostMask)
        checkRange(b.panels, texts);
    checkBinary(ShowBinary(b.octetBits, b.networkOctets, b.subnetBits), b.octetBits);
}

// The slider and the natural mask of the mask entry.
void maskEntry(const QStringList &fields)
{
    const QString &firstField = fields[0];
    const int lowest = MaskEntry::sliderLowerBound(firstField);
    expect(lowest == 0 || lowest == 8 || lowest == 16, "the slider starts at a class boundary");
    if (const auto mask = MaskEntry::naturalMask(firstField))
        expect((*mask)[0] == u"255" && (*mask)[3] == u"0", "a natural mask is of class A, B or C");

    const int position = int(fields[1].toUInt() % (MaskEntry::SliderMaximum + 1));
    int ones = 0;
    bool contiguous = true;
    bool ended = false; // an octet with a zero bit has been seen
    for (const QString &octet : MaskEntry::sliderMask(position)) {
        const int leading = corvane::common::MaskOctets::leadingOnes(octet.toInt());
        contiguous = contiguous && leading >= 0 && (!ended || leading == 0);
        ended = ended || leading < 8;
        ones += leading;
    }
    expect(contiguous && ones == 8 + position,
            "slider position v writes a mask of 8 + v leading ones");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { validate(in.fields(10)); },
                    [](const Input &in) { breakDown(in.fields(10)); },
                    [](const Input &in) { maskEntry(in.fields(2)); },
            });
}
