#pragma once

#include "planner/plantable.h"

#include <QString>
#include <QStringList>

namespace corvane::planner {

// The plan bar in words, for a screen reader and for anyone who cannot tell its colours apart:
// its stretches from the parent's first address to its last, each with the segment's name (or
// "free", or "in use" for a used prefix) and its share of the parent, "Users 50%; free 25%;
// Servers 25%". Empty when the bar shows nothing.
QString describeBar(const QList<BarShare> &shares, const QStringList &names);

} // namespace corvane::planner
