#pragma once

#include "ip/prefix.h"

#include <QString>
#include <optional>

namespace corvane::planner {

using ip::Address;
using ip::bitCount;
using ip::ExactCount;
using ip::Family;
using ip::HostRule;
using ip::Prefix;
using ip::Uint128;

// Where a segment stands in its life.
enum class SegmentStatus { Planned, Active, Reserved, Deprecated };

// "planned", "active", "reserved", "deprecated": the words the plan file, the tables and the CSV
// write, and that the readers take (in any case; NetBox's "container" reads as reserved).
QString statusName(SegmentStatus status);
std::optional<SegmentStatus> statusFromName(QStringView name);

// A cloud provider's rule for the addresses it keeps in every IPv4 subnet, as each publishes it:
//   AWS (VPC user guide, "Subnet CIDR blocks"): the first four addresses (network, VPC router,
//       DNS, future use) and the last (broadcast) of every subnet; a subnet is /16 to /28.
//   Azure (Virtual Network FAQ): the first four (network, default gateway, two for Azure DNS)
//       and the last (broadcast); the smallest subnet is a /29.
//   Google Cloud (VPC "Subnets", reserved addresses in IPv4 subnet ranges): the first two
//       (network, default gateway) and the last two (one kept for later use, broadcast) of the
//       primary range; the smallest primary range is a /29.
// The presets hold for IPv4 only; the largest subnet sizes are not checked.
enum class CloudRule { None, Aws, Azure, GoogleCloud };

QString cloudRuleName(CloudRule rule); // "", "aws", "azure", "gcp"
std::optional<CloudRule> cloudRuleFromName(QStringView name);

// What a plan says about a segment beyond its size.
struct SegmentDetails
{
    SegmentStatus status = SegmentStatus::Planned;
    int vlan = 0; // 1 to 4094; 0 for none
    QString description;
    // Addresses kept at the start of the block for the gateway and the like, after the network
    // address; not counted as usable hosts. A cloud rule replaces it.
    int reservedAtStart = 0;
    CloudRule cloud = CloudRule::None;

    bool operator==(const SegmentDetails &) const = default;
};

// The usable hosts of a block of this length with these details: the host rule's hosts less the
// reserved addresses, or the block less what the cloud provider keeps.
ExactCount usableHostsWith(Family family, int length, HostRule rule, const SegmentDetails &details);
// The first and last usable host of a block with these details; nothing when it has none.
std::optional<std::pair<Address, Address>> usableRangeWith(
        const Prefix &block, HostRule rule, const SegmentDetails &details);
// The longest prefix length a cloud rule allows (28 for AWS, 29 otherwise), or the family's width.
int longestLengthFor(Family family, const SegmentDetails &details);
// Why these details cannot stand in this family, or nothing.
QString detailsError(Family family, const SegmentDetails &details);

} // namespace corvane::planner
