#include "ip/interfaceid.h"

#include "common/macaddresstext.h"

#include <QCoreApplication>

namespace corvane::ip {

namespace {

constexpr quint64 lowBits64(int n)
{
    return n >= 64 ? ~quint64(0) : (quint64(1) << n) - 1;
}

} // namespace

MacReading48 readMac48(QStringView text)
{
    const common::MacReading reading = common::readMacAddress(text);
    if (!reading.ok())
        return {0, reading.refusal};
    if (!reading.text.isAddress())
        return {0,
                QCoreApplication::translate("corvane::ip",
                        "\"%1\" is a MAC prefix; a MAC address has 12 hexadecimal digits")
                        .arg(text.trimmed())};
    return {reading.text.value(), {}};
}

QString macText(quint64 mac)
{
    QString text;
    for (int byte = 5; byte >= 0; --byte) {
        text += QStringLiteral("%1").arg(unsigned(mac >> (8 * byte)) & 0xff, 2, 16, QChar(u'0'));
        if (byte > 0)
            text += u':';
    }
    return text;
}

quint64 modifiedEui64(quint64 mac)
{
    const quint64 upper = (mac >> 24) & lowBits64(24);
    const quint64 lower = mac & lowBits64(24);
    const quint64 eui64 = (upper << 40) | (quint64(0xfffe) << 24) | lower;
    return eui64 ^ (quint64(0x02) << 56);
}

QString interfaceIdText(quint64 interfaceId)
{
    QStringList groups;
    for (int g = 3; g >= 0; --g)
        groups << QStringLiteral("%1").arg(
                unsigned(interfaceId >> (16 * g)) & 0xffff, 4, 16, QChar(u'0'));
    return groups.join(u':');
}

Address linkLocalAddress(quint64 mac)
{
    return Address::ipv6((Uint128(0xfe80) << 112) | modifiedEui64(mac));
}

SlaacAddress slaacAddress(const Prefix &prefix, quint64 mac)
{
    if (prefix.family() != Family::IPv6)
        return {{},
                QCoreApplication::translate(
                        "corvane::ip", "%1 is an IPv4 prefix; SLAAC needs an IPv6 /64")
                        .arg(prefix.toText())};
    if (prefix.length() != 64)
        return {{},
                QCoreApplication::translate("corvane::ip",
                        "%1 is a /%2; SLAAC forms addresses only in a /64 (RFC 4862)")
                        .arg(prefix.toText())
                        .arg(prefix.length())};
    return {Address::ipv6(prefix.network().value() | modifiedEui64(mac)), {}};
}

std::optional<quint64> macFromInterfaceId(Address address)
{
    if (address.isIPv4())
        return std::nullopt;
    const quint64 iid = quint64(address.value() & lowBits(64));
    if (((iid >> 24) & 0xffff) != 0xfffe)
        return std::nullopt;
    const quint64 eui64 = iid ^ (quint64(0x02) << 56);
    return ((eui64 >> 40) << 24) | (eui64 & lowBits64(24));
}

Address solicitedNodeAddress(Address address)
{
    const Uint128 base = (Uint128(0xff02) << 112) | (Uint128(1) << 32) | (Uint128(0xff) << 24);
    return Address::ipv6(base | (address.value() & lowBits(24)));
}

} // namespace corvane::ip
