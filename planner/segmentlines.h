#pragma once

#include "planner/segmentplan.h"

namespace corvane::planner {

using ip::ExactCount;
using ip::Family;

// Segments pasted as text, one a line: a name, then the size as the line's last word. For an
// IPv4 parent the size is a number of hosts ("Users 500") or a prefix length ("Servers /27"); for
// an IPv6 parent a prefix length ("Building 1 /56") or a number of /64s ("VLANs 40"). The name may
// hold blanks and may be left out; blank lines are skipped. Every line that is not a segment gets
// a reason, and then no segments are given.
struct SegmentLines
{
    QList<SegmentRequest> requests;
    QStringList errors;

    bool ok() const { return errors.isEmpty(); }
};
SegmentLines readSegmentLines(QStringView text, Family family);

} // namespace corvane::planner
