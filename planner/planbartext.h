#pragma once

#include "planner/plantable.h"

namespace corvane::planner {

// What each share of barShares() is, in the same order: a placed segment by its name and block
// ("Users 10.0.0.0/23"), a prefix in use ("in use 10.0.3.0/26") or a free block
// ("free 10.0.2.0/24").
QStringList barShareTexts(const SegmentPlan &plan);

} // namespace corvane::planner
