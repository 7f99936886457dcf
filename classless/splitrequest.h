#pragma once

#include "ip/subnetsplit.h"

#include <QStringView>

namespace corvane::classless {

// The ways a prefix is split: into subnets of a new prefix length, into at least a number of
// subnets, or into subnets of at least a number of hosts.
enum class SplitBy { Length, Subnets, Hosts };

// The split that a typed value asks for, read by one rule wherever it is typed: digits, blanks
// around them allowed, and for a length an optional "/" before them; or the reason it is none.
ip::SplitReading readSplit(const ip::Prefix &prefix, SplitBy by, QStringView text);

} // namespace corvane::classless
