#pragma once

#include <QStringList>

namespace corvane::planner {

// The plans opened or saved last, newest first, kept in the program's settings file
// (corvane.conf in the configuration folder) from one run to the next.
namespace RecentPlans {

constexpr int kept = 8;

QStringList list();
// Puts the file first; a file named before moves up, and the list keeps `kept` files.
void add(const QString &path);
// Takes a file off the list (one that can no longer be opened).
void remove(const QString &path);

} // namespace RecentPlans

} // namespace corvane::planner
