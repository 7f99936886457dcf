#pragma once

#include "ip/subnetsplit.h"

#include <QStringView>

namespace corvane::classless {

// The ways a prefix is split: into subnets of a new prefix length, into at least a number of
// subnets, or into subnets of at least a number of hosts.
enum class SplitBy { Length, Subnets, Hosts };

// The split that a typed value asks for, read by one rule wherever it is typed: a new length in
// any form a mask is written in (26, /26, 255.255.255.192), a number of subnets or hosts in
// digits; or the reason it is none.
ip::SplitReading readSplit(const ip::Prefix &prefix, SplitBy by, QStringView text);

} // namespace corvane::classless
