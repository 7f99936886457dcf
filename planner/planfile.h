#pragma once

#include "ip/prefixinput.h"
#include "planner/segmentplan.h"

#include <QByteArray>

namespace corvane::planner {

using ip::ExactCount;
using ip::Prefix;
using ip::PrefixReading;
using ip::readPrefix;

// A plan file holds a PlanDocument: the parent, the prefixes in use, the segments with their
// blocks and details, and the options.
//
// The plan as a small JSON document:
//   {"format": "corvane-segment-plan", "version": 2, "parent": "10.0.0.0/22",
//    "pointToPointLinks": false,
//    "used": [{"prefix": "10.0.3.0/26", "name": "Lab", "description": "", "status": "active",
//              "vlan": 30}],
//    "segments": [{"name": "Users", "hosts": 500, "block": "10.0.0.0/23"},
//                 {"name": "Servers", "prefixLength": 27, "block": "10.0.2.0/27", "pinned": true,
//                  "status": "active", "vlan": 20, "description": "Rack 4", "reserved": 3},
//                 {"name": "Cloud", "hosts": 50, "cloud": "aws"}]}
// Keys left out take their defaults (no block, not pinned, planned, no VLAN, no reserved
// addresses, no cloud rule). An amount over 2^53, which a JSON number cannot hold exactly, is
// written as a string of digits. A file of version 1 holds no blocks: its segments get the blocks
// they were given when it was written, which planning them without held blocks gives again.
QByteArray planToJson(const PlanDocument &plan);

// A plan read back, or the reason the bytes are not one this program can open: not JSON, not a
// plan, a plan of a newer format version, or a plan with a part missing or out of shape.
struct PlanReading
{
    std::optional<PlanDocument> plan;
    QString error;

    bool ok() const { return plan.has_value(); }
};
PlanReading planFromJson(const QByteArray &bytes);

// The format version this program writes and the newest it reads.
constexpr int planFormatVersion = 2;

} // namespace corvane::planner
