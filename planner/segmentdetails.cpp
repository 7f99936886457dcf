#include "planner/segmentdetails.h"

#include <QCoreApplication>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::SegmentDetails)
};
} // namespace

namespace {

struct Kept
{
    int first = 0;
    int last = 0;
};

// The addresses a cloud rule keeps at each end of a subnet.
Kept keptBy(CloudRule rule)
{
    switch (rule) {
    case CloudRule::Aws:
    case CloudRule::Azure:
        return {4, 1};
    case CloudRule::GoogleCloud:
        return {2, 2};
    case CloudRule::None:
        break;
    }
    return {};
}

} // namespace

QString statusName(SegmentStatus status)
{
    switch (status) {
    case SegmentStatus::Planned:
        return QStringLiteral("planned");
    case SegmentStatus::Active:
        return QStringLiteral("active");
    case SegmentStatus::Reserved:
        return QStringLiteral("reserved");
    case SegmentStatus::Deprecated:
        return QStringLiteral("deprecated");
    }
    return {};
}

std::optional<SegmentStatus> statusFromName(QStringView name)
{
    const QString word = name.trimmed().toString().toLower();
    for (SegmentStatus s : {SegmentStatus::Planned, SegmentStatus::Active, SegmentStatus::Reserved,
                 SegmentStatus::Deprecated})
        if (word == statusName(s))
            return s;
    if (word == u"container")
        return SegmentStatus::Reserved;
    return std::nullopt;
}

QString cloudRuleName(CloudRule rule)
{
    switch (rule) {
    case CloudRule::Aws:
        return QStringLiteral("aws");
    case CloudRule::Azure:
        return QStringLiteral("azure");
    case CloudRule::GoogleCloud:
        return QStringLiteral("gcp");
    case CloudRule::None:
        break;
    }
    return {};
}

std::optional<CloudRule> cloudRuleFromName(QStringView name)
{
    const QString word = name.trimmed().toString().toLower();
    for (CloudRule r : {CloudRule::None, CloudRule::Aws, CloudRule::Azure, CloudRule::GoogleCloud})
        if (word == cloudRuleName(r))
            return r;
    return std::nullopt;
}

ExactCount usableHostsWith(Family family, int length, HostRule rule, const SegmentDetails &details)
{
    if (details.cloud != CloudRule::None) {
        const Kept kept = keptBy(details.cloud);
        const ExactCount size = ExactCount::powerOfTwo(bitCount(family) - length);
        const ExactCount gone(kept.first + kept.last);
        return size > gone ? size - gone : ExactCount();
    }
    const ExactCount hosts = ip::usableHostCount(family, length, rule);
    const ExactCount reserved(Uint128(qMax(details.reservedAtStart, 0)));
    return hosts > reserved ? hosts - reserved : ExactCount();
}

std::optional<std::pair<Address, Address>> usableRangeWith(
        const Prefix &block, HostRule rule, const SegmentDetails &details)
{
    if (usableHostsWith(block.family(), block.length(), rule, details).isZero())
        return std::nullopt;
    if (details.cloud != CloudRule::None) {
        const Kept kept = keptBy(details.cloud);
        return std::pair{Address(block.family(), block.network().value() + kept.first),
                Address(block.family(), block.last().value() - kept.last)};
    }
    const ip::HostRange hosts = ip::usableHosts(block, rule);
    return std::pair{
            Address(block.family(), hosts.first.value() + Uint128(details.reservedAtStart)),
            hosts.last};
}

int longestLengthFor(Family family, const SegmentDetails &details)
{
    switch (details.cloud) {
    case CloudRule::Aws:
        return 28;
    case CloudRule::Azure:
    case CloudRule::GoogleCloud:
        return 29;
    case CloudRule::None:
        break;
    }
    return bitCount(family);
}

QString detailsError(Family family, const SegmentDetails &details)
{
    if (details.vlan < 0 || details.vlan > 4094)
        return Tr::tr("VLAN %1 is not 1 to 4094").arg(details.vlan);
    if (details.reservedAtStart < 0)
        return Tr::tr("a negative number of reserved addresses");
    if (details.cloud != CloudRule::None && family == Family::IPv6)
        return Tr::tr("a cloud provider's reserved addresses apply to IPv4 subnets only");
    return {};
}

} // namespace corvane::planner
