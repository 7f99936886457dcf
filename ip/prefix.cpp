#include "ip/prefix.h"

#include <QStringBuilder>

namespace corvane::ip {

QString Prefix::toText() const
{
    return m_network.toText() % u'/' % QString::number(m_length);
}

ExactCount usableHostCount(Family family, int length, HostRule rule)
{
    const int hostBits = bitCount(family) - length;
    if (family == Family::IPv6)
        return ExactCount::powerOfTwo(hostBits);
    if (hostBits <= 1)
        return ExactCount(rule == HostRule::PointToPointLinks ? Uint128(1) << hostBits : 0);
    return ExactCount((Uint128(1) << hostBits) - 2);
}

HostRange usableHosts(const Prefix &prefix, HostRule rule)
{
    HostRange range;
    range.count = usableHostCount(prefix.family(), prefix.length(), rule);
    if (range.count.isZero())
        return range;
    range.first = prefix.network();
    range.last = prefix.last();
    if (prefix.family() == Family::IPv4 && prefix.hostBits() > 1) {
        range.first = Address::ipv4(quint32(range.first.value()) + 1);
        range.last = Address::ipv4(quint32(range.last.value()) - 1);
    }
    return range;
}

std::optional<Address> broadcastOf(const Prefix &prefix)
{
    if (prefix.family() == Family::IPv4 && prefix.hostBits() > 1)
        return prefix.last();
    return std::nullopt;
}

} // namespace corvane::ip
