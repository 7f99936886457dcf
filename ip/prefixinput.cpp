#include "ip/prefixinput.h"

#include "ip/addressparsing.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <QVarLengthArray>

#include <algorithm>

namespace corvane::ip {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::ip::PrefixReading)
};
} // namespace

namespace {

using Form = PrefixReading::Form;

QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

PrefixReading failure(const QString &reason)
{
    PrefixReading r;
    r.error = reason;
    return r;
}

using Words = QVarLengthArray<QStringView, 4>;

Words blankSeparated(QStringView text)
{
    Words words;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !text[i].isSpace())
            ++i;
        if (i > start)
            words.append(text.mid(start, i - start));
    }
    return words;
}

bool allDecimalDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
}

// The first bit (1 = leftmost) at or after position `from` whose value is `bit`, or 0 for none.
int firstBit(quint32 mask, int from, bool bit)
{
    for (int position = from; position <= 32; ++position)
        if (((mask >> (32 - position)) & 1) == quint32(bit))
            return position;
    return 0;
}

QString hostInNetwork(Address address, const Prefix &prefix)
{
    if (prefix.hostBits() == 0)
        return Tr::tr("a single host, ") % prefix.toText();
    if (address == prefix.network())
        return Tr::tr("network ") % prefix.toText();
    return Tr::tr("host ") % address.toText() % Tr::tr(" in network ") % prefix.toText();
}

MaskReading maskFailure(const QString &reason)
{
    MaskReading m;
    m.error = reason;
    return m;
}

// Reads the part after "/" or a blank for an IPv4 address: a length, a dotted mask or a hex mask.
MaskReading readIPv4Size(QStringView size, bool afterSlash)
{
    quint32 mask = 0;
    QString maskText;
    bool hex = false;
    if (allDecimalDigits(size)) {
        if (size.size() > 3 || size.toInt() > 32)
            return maskFailure(Tr::tr("prefix length ") + size.toString()
                    + Tr::tr(" is over 32, the most for IPv4"));
        MaskReading m;
        m.length = size.toInt();
        return m;
    }
    if (size.startsWith(u"0x", Qt::CaseInsensitive)) {
        const QStringView digits = size.mid(2);
        for (QChar c : digits) {
            const bool isHex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')
                    || (c >= u'A' && c <= u'F');
            if (!isHex)
                return maskFailure(Tr::tr("hex mask ") + quoted(size) + QStringLiteral(": ")
                        + quoted(QStringView(&c, 1)) + Tr::tr(" is not a hex digit"));
        }
        if (digits.size() != 8)
            return maskFailure(Tr::tr("hex mask ") + quoted(size)
                    + Tr::tr(" has %1 hex digits; a hex mask has exactly 8, as in 0xfffc0000")
                              .arg(digits.size()));
        mask = digits.toUInt(nullptr, 16);
        maskText = Tr::tr("hex mask ") + size.toString();
        hex = true;
    } else if (size.contains(u'.')) {
        const AddressReading dotted = readIPv4Address(size);
        if (!dotted.ok())
            return maskFailure(Tr::tr("in the mask, ") + dotted.error);
        mask = quint32(dotted.address.value());
        maskText = Tr::tr("mask ") + size.toString();
    } else {
        return maskFailure(quoted(size)
                + (afterSlash ? Tr::tr(" is not a prefix length (0 to 32) or a mask")
                              : Tr::tr(" is not a mask (dotted, or eight hex digits after 0x)")));
    }
    MaskReading m = readIPv4Mask(mask, maskText);
    if (!m.ok())
        return m;
    const QString netmask = Address::ipv4(quint32(netmaskBits(Family::IPv4, m.length))).toText();
    if (m.wildcard) {
        m.form = hex ? Form::HexWildcard : Form::Wildcard;
        m.note = Tr::tr("read ") % maskText % Tr::tr(" as a wildcard mask: netmask ") % netmask
                % QStringLiteral(", /") % QString::number(m.length);
    } else {
        m.form = hex ? Form::HexNetmask : Form::Netmask;
        m.note = maskText % Tr::tr(" is netmask ") % netmask % QStringLiteral(", /")
                % QString::number(m.length);
        if (m.ambiguous)
            m.note += Tr::tr(" (read as a netmask; as a wildcard mask it would be /%1)")
                              .arg(32 - m.length);
    }
    return m;
}

MaskReading readIPv6Size(QStringView size)
{
    if (!allDecimalDigits(size))
        return maskFailure(Tr::tr("an IPv6 prefix takes a length after \"/\" (0 to 128), not ")
                + quoted(size));
    if (size.size() > 3 || size.toInt() > 128)
        return maskFailure(Tr::tr("prefix length ") + size.toString()
                + Tr::tr(" is over 128, the most for IPv6"));
    MaskReading m;
    m.length = size.toInt();
    return m;
}

MaskReading readSize(QStringView size, Family family, bool afterSlash)
{
    return family == Family::IPv4 ? readIPv4Size(size, afterSlash) : readIPv6Size(size);
}

} // namespace

MaskReading readIPv4Mask(quint32 mask, const QString &maskText)
{
    MaskReading m;
    const int ones = qPopulationCount(mask);
    const bool isNetmask = mask == quint32(netmaskBits(Family::IPv4, ones));
    const bool isWildcard = mask == quint32(lowBits(ones));
    if (isNetmask) {
        m.length = ones;
        m.ambiguous = isWildcard;
        return m;
    }
    if (isWildcard) {
        m.length = 32 - ones;
        m.wildcard = true;
        return m;
    }
    // Explain by the reading the mask starts like: ones first is a netmask gone wrong, zeros first
    // a wildcard mask gone wrong.
    const bool startsWithOne = (mask >> 31) != 0;
    const int broken = firstBit(mask, 1, !startsWithOne);
    const int wrong = firstBit(mask, broken + 1, startsWithOne);
    m.error = maskText
            + Tr::tr(" is not contiguous: bit %1 (in octet %2) is %3, but bit %4 before it is %5; ")
                      .arg(wrong)
                      .arg((wrong - 1) / 8 + 1)
                      .arg(startsWithOne ? 1 : 0)
                      .arg(broken)
                      .arg(startsWithOne ? 0 : 1)
            + (startsWithOne ? Tr::tr("a netmask is ones, then zeros")
                             : Tr::tr("a wildcard mask is zeros, then ones"));
    return m;
}

PrefixReading readPrefix(QStringView text)
{
    const QStringView input = text.trimmed();
    if (input.isEmpty())
        return failure(Tr::tr("type an address, with a prefix length or a mask for a network"));

    QStringView addressText, sizeText;
    bool afterSlash = false;
    if (const qsizetype slash = input.indexOf(u'/'); slash >= 0) {
        if (input.indexOf(u'/', slash + 1) >= 0)
            return failure(Tr::tr("more than one \"/\""));
        addressText = input.left(slash).trimmed();
        sizeText = input.mid(slash + 1).trimmed();
        afterSlash = true;
        const Words words = blankSeparated(sizeText);
        if (words.isEmpty())
            return failure(Tr::tr("nothing after \"/\"; give a prefix length"));
        if (words.size() > 1)
            return failure(Tr::tr("unexpected ")
                    + quoted(sizeText.mid(words[1].data() - sizeText.data())) + Tr::tr(" after ")
                    + words[0].toString());
        if (addressText.isEmpty())
            return failure(Tr::tr("no address before \"/\""));
        if (blankSeparated(addressText).size() > 1)
            return failure(Tr::tr("unexpected blank inside the address ") + quoted(addressText));
    } else {
        const Words words = blankSeparated(input);
        if (words.size() > 2)
            return failure(Tr::tr("unexpected ") + quoted(input.mid(words[2].data() - input.data()))
                    + Tr::tr(" after the mask"));
        addressText = words[0];
        if (words.size() == 2)
            sizeText = words[1];
    }

    const AddressReading address = readAddress(addressText);
    if (!address.ok())
        return failure(address.error);

    PrefixReading r;
    r.address = address.address;
    const Family family = r.address.family();
    int length = bitCount(family);
    QString note;
    if (!sizeText.isEmpty()) {
        if (!afterSlash && allDecimalDigits(sizeText)) {
            r.error = Tr::tr("a prefix length is written after \"/\": ") + addressText.toString()
                    + u'/' + sizeText.toString();
            return r;
        }
        const MaskReading size = readSize(sizeText, family, afterSlash);
        if (!size.ok()) {
            r.error = size.error;
            return r;
        }
        length = size.length;
        r.form = size.form;
        note = size.note;
    }
    r.prefix = Prefix::containing(r.address, length);
    if (!note.isEmpty())
        note += QStringLiteral("; ");
    r.description = input % QStringLiteral(": ") % note % hostInNetwork(r.address, r.prefix);
    return r;
}

MaskReading readMask(QStringView text, Family family)
{
    QStringView size = text.trimmed();
    if (size.isEmpty())
        return maskFailure(QCoreApplication::translate(
                "corvane::ip", "type a mask or a prefix length, such as 255.255.255.0 or /24"));
    const bool afterSlash = size.startsWith(u'/');
    if (afterSlash) {
        size = size.mid(1).trimmed();
        if (size.isEmpty())
            return maskFailure(Tr::tr("nothing after \"/\"; give a prefix length"));
    }
    if (std::any_of(size.begin(), size.end(), [](QChar c) { return c.isSpace(); }))
        return maskFailure(QCoreApplication::translate("corvane::ip", "unexpected blank in %1")
                                   .arg(quoted(size)));
    // A bare length is a length wherever it stands; only the address form needs the "/".
    return readSize(size, family, true);
}

} // namespace corvane::ip
