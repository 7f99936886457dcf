#pragma once

#include "common/resultssource.h"
#include "interfaces/networkinterfaces.h"

namespace corvane::interfaces {

// The interfaces as the window lists them and as they leave the program: a row for each address
// (an interface without one has a row of its own), with its state.
struct InterfaceRow
{
    QString name;
    QString state;
    std::optional<InterfaceAddress> address;
    QString hardwareAddress;
    bool dimmed = false; // loopback or down
};
QList<InterfaceRow> interfaceRows(const QList<NetworkInterface> &all);

// The rows as a table: Interface, State, Address, Prefix, Hardware address.
common::ResultsTable interfaceTable(const QList<InterfaceRow> &rows);

// The table as lines of text in aligned columns, for Save and Print.
QStringList interfaceLines(const common::ResultsTable &table);

} // namespace corvane::interfaces
