#pragma once

#include "ip/prefix.h"
#include "planner/segmentdetails.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace corvane::planner {

using ip::Address;
using ip::bitCount;
using ip::ExactCount;
using ip::Family;
using ip::familyName;
using ip::HostRule;
using ip::Prefix;
using ip::usableHostCount;

// One named segment a plan asks for, how its size is given, and the block it holds.
struct SegmentRequest
{
    enum class Size {
        Hosts, // IPv4: the hosts it must hold
        PrefixLength, // either family: a block of this length
        Subnets64, // IPv6: the number of /64s it must hold
    };

    QString name;
    Size size = Size::Hosts;
    ExactCount amount; // hosts, the prefix length, or the number of /64s
    // The block the segment was given. It stays where it is while the segment's size needs a
    // block of its length and the block lies in the parent; otherwise the segment is placed
    // again. A pinned block was typed by hand: it stays whatever the size, and the size is only
    // checked against it.
    std::optional<Prefix> block;
    bool pinned = false;
    SegmentDetails details;
};

// A prefix already in use or reserved in the parent: new segments go only where none is.
struct UsedPrefix
{
    Prefix prefix;
    QString name;
    QString description;
    SegmentStatus status = SegmentStatus::Active;
    int vlan = 0;

    bool operator==(const UsedPrefix &) const = default;
};

struct PlanOptions
{
    // Counts hosts by RFC 3021: a /31 point-to-point link holds 2 hosts and a /32 holds 1, so a
    // segment of 2 hosts gets a /31 and one of 1 host a /32. Off, every IPv4 block loses its
    // network and broadcast addresses, and the smallest block given is a /30.
    bool pointToPointLinks = false;
};

HostRule hostRuleOf(PlanOptions options);

// A whole plan: the parent, the prefixes in use, the segments asked for and the options.
struct PlanDocument
{
    Prefix parent;
    QList<SegmentRequest> requests;
    PlanOptions options;
    QList<UsedPrefix> used;
};

// One segment of a plan: the block it needs and where it went, or by how much it missed.
struct PlannedSegment
{
    int index = 0; // in the list of requests
    SegmentRequest request;
    int length = 0; // the prefix length of the block it needs
    ExactCount size; // the addresses of that block
    std::optional<Prefix> block;
    bool kept = false; // the block is the one the request held
    ExactCount usableHosts; // of the block: by the host rule and the segment's reserved addresses
    ExactCount spareHosts; // usable hosts beyond those asked for (segments sized by hosts)
    // For a segment that did not fit: its block size less the largest block still free when its
    // turn came.
    ExactCount lacks;

    bool placed() const { return block.has_value(); }
};

struct SegmentPlan
{
    Prefix parent;
    QStringList errors; // a reason per bad request; nothing is planned when any
    QList<PlannedSegment> segments; // in the order of the requests
    QList<Prefix> freeBlocks; // what is left of the parent, lowest first, the fewest prefixes
    QList<Prefix> usedInParent; // the used prefixes inside the parent, merged, lowest first
    ExactCount usedAddresses; // by segments and used prefixes
    ExactCount freeAddresses;

    bool ok() const { return errors.isEmpty(); }
    bool allPlaced() const;
    // The placed segments by address, then those that did not fit in the order of the requests.
    QList<PlannedSegment> byAddress() const;
};

// Places the segments of a plan. First the used prefixes, the pinned blocks and the blocks the
// segments hold (see SegmentRequest::block) are taken from the parent, so that none of them moves;
// then each segment without a block gets the smallest aligned block that holds it, the largest
// first (equal ones in the order of the requests), each at the lowest free address that holds it.
// Without used prefixes and held blocks the blocks therefore fill the parent from its network
// address upwards without gaps. A segment whose block is larger than any free block does not fit
// and takes nothing, and the smaller ones after it still get their turn. Held blocks and used
// prefixes that overlap are all kept: conflicts() names them.
// A request that cannot stand in this parent at all is a bad request, and the plan gives a reason
// for each and places nothing: no hosts or no /64s, a prefix length shorter than the parent's or
// over the family's width, more hosts than any IPv4 block holds, a way of sizing that belongs
// to the other family, details that do not hold, or a pinned block outside the parent or too
// small. A segment sized by hosts or /64s whose block outgrows the parent is not a bad request:
// it does not fit, and says how many addresses it lacks.
SegmentPlan planSegments(const PlanDocument &document);
SegmentPlan planSegments(
        const Prefix &parent, const QList<SegmentRequest> &requests, PlanOptions options = {});

// The document with each request holding the block the plan gave it, so that the next plan keeps
// it.
void keepBlocks(PlanDocument &document, const SegmentPlan &plan);
// Lets every segment that is not pinned be placed again, from the bottom of the free space.
void repack(PlanDocument &document);
// Lets one segment be placed again (its pin too).
void placeAgain(PlanDocument &document, int index);
// Pins a segment's block: the text is a prefix such as 10.40.2.0/25 in the plan's parent, with no
// host bits set. The reason when it is not one, or an empty text.
QString pinBlock(PlanDocument &document, int index, QStringView text);

// A block typed by hand, such as 10.40.2.0/25: the prefix, or the reason the text is not one (it
// does not read as a prefix, or it has host bits set).
struct BlockReading
{
    std::optional<Prefix> block;
    QString error;
};
BlockReading readBlock(QStringView text);

} // namespace corvane::planner
