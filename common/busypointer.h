#pragma once

#include <QApplication>

namespace corvane::common {

// The busy pointer over all the program's windows while the guard lives; back to normal on
// every way out.
class BusyPointer
{
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

} // namespace corvane::common
