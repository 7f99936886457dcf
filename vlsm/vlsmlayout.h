#pragma once

#include "common/resultssource.h"

#include <QList>
#include <QStringList>

namespace corvane::vlsm {

// The layouts in which the VLSM Assistant's results are saved and printed: its result lines, as
// its list shows them, inside the file's and the printout's own heading and ending.
namespace VlsmLayout {

QStringList fileLines(const QStringList &vlsmLines);
QList<common::PrintLine> printLines(const QStringList &vlsmLines);

} // namespace VlsmLayout

} // namespace corvane::vlsm
