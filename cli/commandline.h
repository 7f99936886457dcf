#pragma once

#include <QStringList>

namespace corvane::cli {

// Runs corvane-cli on its arguments (the program's name first): writes the answer to standard
// output, a reason to standard error, and returns the exit status.
//   0  success
//   1  the input was refused, or the answer could not be written
//   2  wrong usage
//   3  a plan in which some segment did not fit (the plan is still written)
int run(const QStringList &arguments);

} // namespace corvane::cli
