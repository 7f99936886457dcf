#include "ip/reversedns.h"

namespace corvane::ip {

namespace {

constexpr char16_t hexDigits[] = u"0123456789abcdef";

// The labels of the first `parts` octets or nibbles of the value, the last one first.
QString labels(Address address, int parts)
{
    const bool v4 = address.isIPv4();
    const int step = v4 ? 8 : 4;
    const int bits = address.bitCount();
    QString name;
    for (int i = parts - 1; i >= 0; --i) {
        const unsigned part =
                unsigned(address.value() >> (bits - step * (i + 1))) & (v4 ? 0xff : 0xf);
        name += v4 ? QString::number(part) : QString(QChar(hexDigits[part]));
        name += u'.';
    }
    name += v4 ? QStringLiteral("in-addr.arpa") : QStringLiteral("ip6.arpa");
    return name;
}

int stepOf(Family family)
{
    return family == Family::IPv4 ? 8 : 4;
}

} // namespace

QString ptrName(Address address)
{
    return labels(address, address.bitCount() / stepOf(address.family()));
}

QString zoneName(const Prefix &prefix)
{
    return labels(prefix.network(), prefix.length() / stepOf(prefix.family()));
}

ReverseZones reverseZonesOf(const Prefix &prefix)
{
    const int step = stepOf(prefix.family());
    ReverseZones result;
    if (prefix.family() == Family::IPv4 && prefix.length() > 24 && prefix.length() < 32) {
        const Prefix holder = Prefix::containing(prefix.network(), 24);
        result.zones << holder;
        result.names << zoneName(holder);
        result.exact = false;
        const QString first = QString::number(unsigned(prefix.network().value() & 0xff));
        const QString length = QString::number(prefix.length());
        const QString parent = zoneName(holder);
        result.rfc2317Name = first + u'/' + length + u'.' + parent;
        result.rfc4183Name = first + u'-' + length + u'.' + parent;
        return result;
    }
    const int zoneLength = (prefix.length() + step - 1) / step * step;
    const int extraBits = zoneLength - prefix.length();
    const Uint128 count = Uint128(1) << extraBits; // at most 2^7
    for (Uint128 i = 0; i < count; ++i) {
        // A zone as long as the whole address space (a /0) has no bits below it to shift into.
        const int shift = prefix.network().bitCount() - zoneLength;
        const Address start(
                prefix.family(), prefix.network().value() | (shift >= 128 ? 0 : i << shift));
        const Prefix zone = Prefix::containing(start, zoneLength);
        result.zones << zone;
        result.names << zoneName(zone);
    }
    return result;
}

} // namespace corvane::ip
