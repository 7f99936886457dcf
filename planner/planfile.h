#pragma once

#include "ip/prefixinput.h"
#include "planner/segmentplan.h"

#include <QByteArray>

namespace corvane::planner {

using ip::ExactCount;
using ip::Prefix;
using ip::PrefixReading;
using ip::readPrefix;

// What a plan file holds: the parent, the segments asked for and the options; the plan itself is
// computed again when the file is opened.
struct PlanDocument
{
    Prefix parent;
    QList<SegmentRequest> requests;
    PlanOptions options;
};

// The plan as a small JSON document:
//   {"format": "corvane-segment-plan", "version": 1, "parent": "10.0.0.0/22",
//    "pointToPointLinks": false,
//    "segments": [{"name": "Users", "hosts": 500}, {"name": "Servers", "prefixLength": 27},
//                 {"name": "VLANs", "subnets64": 40}]}
// An amount over 2^53, which a JSON number cannot hold exactly, is written as a string of digits.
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
constexpr int planFormatVersion = 1;

} // namespace corvane::planner
