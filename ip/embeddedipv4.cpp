#include "ip/embeddedipv4.h"

#include "ip/addresskind.h"

#include <QCoreApplication>

namespace corvane::ip {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::ip)
};
} // namespace

namespace {

// The bit positions of RFC 6052's table, counted from the left of the address: an IPv4 address
// after a prefix of the given length fills the bits up to 64, skips bits 64 to 71 (the "u"
// octet) and goes on after them; what is left over is the suffix, which stays zero.
int bitsBeforeU(int prefixLength)
{
    return std::max(0, std::min(32, 64 - prefixLength));
}

Uint128 placeIPv4(int prefixLength, quint32 ipv4)
{
    const int before = bitsBeforeU(prefixLength);
    const int after = 32 - before;
    Uint128 value = 0;
    if (before > 0)
        value |= Uint128(ipv4 >> after) << (128 - prefixLength - before);
    if (after > 0) {
        const int start = prefixLength >= 64 ? prefixLength + (prefixLength == 64 ? 8 : 0) : 72;
        const quint32 low = after == 32 ? ipv4 : ipv4 & ((quint32(1) << after) - 1);
        value |= Uint128(low) << (128 - start - after);
    }
    return value;
}

quint32 takeIPv4(int prefixLength, Uint128 value)
{
    const int before = bitsBeforeU(prefixLength);
    const int after = 32 - before;
    quint64 ipv4 = 0;
    if (before > 0)
        ipv4 = quint64(value >> (128 - prefixLength - before)) & ((quint64(1) << before) - 1);
    if (after > 0) {
        const int start = prefixLength >= 64 ? prefixLength + (prefixLength == 64 ? 8 : 0) : 72;
        ipv4 = (ipv4 << after)
                | (quint64(value >> (128 - start - after)) & ((quint64(1) << after) - 1));
    }
    return quint32(ipv4);
}

bool isGlobalIPv4(quint32 ipv4)
{
    return kindOf(Address::ipv4(ipv4)).kind == AddressKind::Global;
}

} // namespace

QString ipv4Text(quint32 ipv4)
{
    return Address::ipv4(ipv4).toText();
}

Prefix nat64WellKnownPrefix()
{
    return Prefix::containing(Address::ipv6(Uint128(0x0064ff9b) << 96), 96);
}

std::optional<QString> nat64PrefixRefusal(const Prefix &prefix)
{
    if (prefix.family() != Family::IPv6)
        return Tr::tr("%1 is an IPv4 prefix; a NAT64 prefix is IPv6").arg(prefix.toText());
    switch (prefix.length()) {
    case 32:
    case 40:
    case 48:
    case 56:
    case 64:
    case 96:
        return std::nullopt;
    default:
        return Tr::tr(
                "a NAT64 prefix is 32, 40, 48, 56, 64 or 96 bits long (RFC 6052), not %1: only "
                "those lengths place the IPv4 address on octet boundaries around bits 64 to 71, "
                "which stay zero")
                .arg(prefix.length());
    }
}

Nat64Embedding embedNat64(const Prefix &nat64Prefix, quint32 ipv4)
{
    Nat64Embedding result;
    if (const auto refusal = nat64PrefixRefusal(nat64Prefix)) {
        result.error = *refusal;
        return result;
    }
    result.address =
            Address::ipv6(nat64Prefix.network().value() | placeIPv4(nat64Prefix.length(), ipv4));
    if (nat64Prefix == nat64WellKnownPrefix() && !isGlobalIPv4(ipv4))
        result.warning =
                Tr::tr("%1 is not a global IPv4 address: the well-known prefix must not be "
                       "used with it (RFC 6052 section 3.1)")
                        .arg(ipv4Text(ipv4));
    return result;
}

Nat64Extraction extractNat64(const Prefix &nat64Prefix, Address address)
{
    Nat64Extraction result;
    if (const auto refusal = nat64PrefixRefusal(nat64Prefix)) {
        result.error = *refusal;
        return result;
    }
    if (!nat64Prefix.contains(address)) {
        result.error = Tr::tr("%1 is not in %2").arg(address.toText(), nat64Prefix.toText());
        return result;
    }
    if (nat64Prefix.length() < 96 && ((address.value() >> 56) & 0xff) != 0) {
        result.error = Tr::tr("bits 64 to 71 of %1 are not zero, as RFC 6052 asks of an address "
                              "with an IPv4 address inside")
                               .arg(address.toText());
        return result;
    }
    result.ipv4 = takeIPv4(nat64Prefix.length(), address.value());
    return result;
}

Prefix sixToFourPrefix(quint32 ipv4)
{
    return Prefix::containing(Address::ipv6((Uint128(0x2002) << 112) | (Uint128(ipv4) << 80)), 48);
}

Address ipv4Mapped(quint32 ipv4)
{
    return Address::ipv6((Uint128(0xffff) << 32) | ipv4);
}

Address ipv4Compatible(quint32 ipv4)
{
    return Address::ipv6(ipv4);
}

QString TeredoParts::flagsText() const
{
    QStringList words;
    words << (cone() ? Tr::tr("cone NAT") : Tr::tr("restricted NAT"));
    if (flags & 0x0200)
        words << Tr::tr("U bit set");
    if (flags & 0x0100)
        words << Tr::tr("G bit set");
    const unsigned random = ((flags >> 10) & 0xf) << 8 | (flags & 0xff);
    words << Tr::tr("random bits %1").arg(random, 3, 16, QChar(u'0'));
    return QStringLiteral("0x%1 (%2)").arg(flags, 4, 16, QChar(u'0')).arg(words.join(u", "));
}

std::optional<TeredoParts> teredoParts(Address address)
{
    if (address.isIPv4() || (address.value() >> 96) != 0x20010000)
        return std::nullopt;
    const Uint128 v = address.value();
    TeredoParts parts;
    parts.server = quint32(v >> 64);
    parts.flags = quint16(v >> 48);
    parts.port = quint16(~quint16(v >> 32));
    parts.client = ~quint32(v);
    return parts;
}

QList<EmbeddedIPv4> embeddedIPv4(Address address, const std::optional<Prefix> &nat64Prefix)
{
    QList<EmbeddedIPv4> found;
    if (address.isIPv4())
        return found;
    const Uint128 v = address.value();
    using F = EmbeddedIPv4::Form;

    QList<Prefix> nat64 = {nat64WellKnownPrefix()};
    if (nat64Prefix && *nat64Prefix != nat64WellKnownPrefix())
        nat64.prepend(*nat64Prefix);
    for (const Prefix &p : nat64) {
        const Nat64Extraction x = extractNat64(p, address);
        if (!x.ok())
            continue;
        QString warning;
        if (p == nat64WellKnownPrefix() && !isGlobalIPv4(x.ipv4))
            warning = Tr::tr("not a global IPv4 address: the well-known prefix must not carry it");
        found << EmbeddedIPv4{F::Nat64, x.ipv4, Tr::tr("NAT64 in %1").arg(p.toText()), warning};
    }
    if ((v >> 112) == 0x2002)
        found << EmbeddedIPv4{F::SixToFour, quint32(v >> 80), Tr::tr("6to4 (2002::/16)"),
                Tr::tr("the 6to4 router of %1").arg(Prefix::containing(address, 48).toText())};
    if ((v >> 32) == 0xffff)
        found << EmbeddedIPv4{F::Mapped, quint32(v), Tr::tr("IPv4-mapped (::ffff:0:0/96)"), {}};
    if ((v >> 32) == 0 && v > 1)
        found << EmbeddedIPv4{F::Compatible, quint32(v), Tr::tr("IPv4-compatible (::/96)"),
                Tr::tr("deprecated by RFC 4291")};
    if (const auto t = teredoParts(address))
        found << EmbeddedIPv4{F::Teredo, t->client, Tr::tr("Teredo client (2001::/32)"),
                Tr::tr("server %1, port %2, flags %3")
                        .arg(ipv4Text(t->server))
                        .arg(t->port)
                        .arg(t->flagsText())};
    return found;
}

} // namespace corvane::ip
