#pragma once

#include "ip/prefix.h"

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

// One named segment a plan asks for, and how its size is given.
struct SegmentRequest
{
    enum class Size {
        Hosts, // IPv4: the hosts it must hold
        PrefixLength, // either family: a block of this length
        Subnets64, // IPv6: the number of /64s it must hold
    };

    QString name;
    Size size = Size::Hosts;
    quint64 amount = 0; // hosts, the prefix length, or the number of /64s
};

struct PlanOptions
{
    // Counts hosts by RFC 3021: a /31 point-to-point link holds 2 hosts and a /32 holds 1, so a
    // segment of 2 hosts gets a /31 and one of 1 host a /32. Off, every IPv4 block loses its
    // network and broadcast addresses, and the smallest block given is a /30.
    bool pointToPointLinks = false;
};

// One segment of a plan: the block it needs and where it went, or by how much it missed.
struct PlannedSegment
{
    int index = 0; // in the list of requests
    SegmentRequest request;
    int length = 0; // the prefix length of the block it needs
    ExactCount size; // the addresses of that block
    std::optional<Prefix> block;
    ExactCount
            usableHosts; // of the block: by the plan's host rule for IPv4, every address for IPv6
    ExactCount spareHosts; // usable hosts beyond those asked for (segments sized by hosts)
    // For a segment that did not fit: its block size less the addresses still free in the parent
    // when its turn came. The free addresses then form one run at the top of the parent (see
    // planSegments), so this is exactly how many addresses the run is short of the block.
    ExactCount lacks;

    bool placed() const { return block.has_value(); }
};

struct SegmentPlan
{
    Prefix parent;
    QStringList errors; // a reason per bad request; nothing is planned when any
    QList<PlannedSegment> segments; // in the order of the requests
    QList<Prefix> freeBlocks; // what is left of the parent, lowest first
    ExactCount usedAddresses;
    ExactCount freeAddresses;

    bool ok() const { return errors.isEmpty(); }
    bool allPlaced() const;
    // The placed segments by address, then those that did not fit in the order of the requests.
    QList<PlannedSegment> byAddress() const;
};

// Gives each segment the smallest aligned block that holds it inside the parent. The largest
// blocks go first (equal ones in the order of the requests), each at the lowest free address.
// Because every block is a power of two no larger than the ones before it, the blocks fill the
// parent from its network address upwards without gaps, each aligned to its size; a segment
// whose block is larger than the run left at the top does not fit and takes nothing, and the
// smaller ones after it still get their turn. The run left at the end becomes the free blocks.
// A request that cannot stand in this parent at all is a bad request, and the plan gives a reason
// for each and places nothing: no hosts or no /64s, a prefix length shorter than the parent's or
// over the family's width, more hosts than any IPv4 block holds, or a way of sizing that belongs
// to the other family. A segment sized by hosts or /64s whose block outgrows the parent is not a
// bad request: it does not fit, and says how many addresses it lacks.
SegmentPlan planSegments(
        const Prefix &parent, const QList<SegmentRequest> &requests, PlanOptions options = {});

} // namespace corvane::planner
