#pragma once

namespace corvane::planner {

// What a new plan starts with, kept in the program's settings file (corvane.conf in the
// configuration folder): whether links of 2 hosts get a /31 (RFC 3021). Off unless chosen.
namespace PlannerDefaults {

bool pointToPointLinks();
void setPointToPointLinks(bool on);

} // namespace PlannerDefaults

} // namespace corvane::planner
