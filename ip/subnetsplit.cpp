#include "ip/subnetsplit.h"
#include <QCoreApplication>

namespace corvane::ip {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::ip::SubnetSplit)
};
} // namespace

namespace {

SplitReading failure(const QString &reason)
{
    return {std::nullopt, reason};
}

QString plural(const ExactCount &count, const char *one, const char *many)
{
    return count.toText() + u' ' + Tr::tr(count == ExactCount(1) ? one : many);
}

} // namespace

SubnetSplit::SubnetSplit(const Prefix &parent, int newLength)
    : m_parent(parent)
    , m_newLength(newLength)
{
    Q_ASSERT(newLength >= parent.length() && newLength <= parent.network().bitCount());
}

Prefix SubnetSplit::subnet(Uint128 index) const
{
    const int subnetHostBits = m_parent.network().bitCount() - m_newLength;
    const Uint128 offset = subnetHostBits >= 128 ? 0 : index << subnetHostBits;
    return Prefix::containing(
            Address(m_parent.family(), m_parent.network().value() + offset), m_newLength);
}

std::optional<Uint128> SubnetSplit::indexOf(Address address) const
{
    if (!m_parent.contains(address))
        return std::nullopt;
    const int subnetHostBits = m_parent.network().bitCount() - m_newLength;
    const Uint128 offset = address.value() - m_parent.network().value();
    return subnetHostBits >= 128 ? 0 : offset >> subnetHostBits;
}

QString SubnetSplit::summary() const
{
    const Prefix first = subnet(0);
    QString text = m_parent.toText() + Tr::tr(" split into /") + QString::number(m_newLength)
            + QStringLiteral(": ")
            + plural(count(), QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "subnet"),
                    QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "subnets"))
            + Tr::tr(" of ")
            + plural(first.size(), QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "address"),
                    QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "addresses"));
    if (first.family() == Family::IPv4)
        text += QStringLiteral(", ")
                + plural(usableHosts(first).count,
                        QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "usable host"),
                        QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "usable hosts"))
                + Tr::tr(" each");
    else
        text += Tr::tr(" each");
    return text;
}

SplitReading splitByLength(const Prefix &parent, int newLength)
{
    const int bits = parent.network().bitCount();
    if (newLength < parent.length()) {
        return failure(Tr::tr("the new prefix length %1 is shorter than the /%2 being split")
                               .arg(newLength)
                               .arg(parent.length()));
    }
    if (newLength > bits) {
        return failure(Tr::tr("the new prefix length %1 is over %2, the most for %3")
                               .arg(newLength)
                               .arg(bits)
                               .arg(familyName(parent.family())));
    }
    return {SubnetSplit(parent, newLength), {}};
}

SplitReading splitIntoAtLeast(const Prefix &parent, ExactCount subnets)
{
    if (subnets.isZero())
        return failure(Tr::tr("ask for at least 1 subnet"));
    const int spare = parent.hostBits();
    if (subnets > ExactCount::powerOfTwo(spare)) {
        return failure(Tr::tr("a /%1 holds at most %2 (of /%3), not %4")
                               .arg(parent.length())
                               .arg(plural(ExactCount::powerOfTwo(spare),
                                       QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "subnet"),
                                       QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "subnets")))
                               .arg(parent.network().bitCount())
                               .arg(subnets.toText()));
    }
    int extra = 0;
    while (ExactCount::powerOfTwo(extra) < subnets)
        ++extra;
    return {SubnetSplit(parent, parent.length() + extra), {}};
}

SplitReading splitForHosts(const Prefix &parent, ExactCount hosts, HostRule rule)
{
    if (hosts.isZero())
        return failure(Tr::tr("ask for at least 1 host"));
    const Family family = parent.family();
    for (int length = parent.network().bitCount(); length >= parent.length(); --length) {
        if (usableHostCount(family, length, rule) >= hosts)
            return {SubnetSplit(parent, length), {}};
    }
    return failure(Tr::tr("a /%1 holds at most %2, not %3")
                           .arg(parent.length())
                           .arg(plural(usableHostCount(family, parent.length(), rule),
                                   QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "usable host"),
                                   QT_TRANSLATE_NOOP("corvane::ip::SubnetSplit", "usable hosts")))
                           .arg(hosts.toText()));
}

SubnetRow subnetRow(const Prefix &subnet)
{
    const HostRange hosts = usableHosts(subnet);
    SubnetRow row{subnet.toText(), hosts.first.toText(), hosts.last.toText(), {}};
    if (const std::optional<Address> broadcast = broadcastOf(subnet))
        row.broadcast = broadcast->toText();
    return row;
}

} // namespace corvane::ip
