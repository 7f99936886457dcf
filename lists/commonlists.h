#pragma once

#include <QString>
#include <QStringList>

namespace corvane::lists {

// The three reference lists of the Common Lists window. Each line already holds its own layout:
// a key column (address, port or vendor code), blanks, and the description.
namespace CommonLists {

// IPv4 multicast addresses: 29 lines, no header.
QStringList multicastLines();

// Well-known TCP/UDP ports: four header lines, then one row for each port key.
QStringList portLines();

// Ethernet vendor codes: one row for each code, no header.
QStringList vendorLines();

// One port row: the key, blanks to the key column's width, then the description. The column is
// 9 characters wide; 152, 560 and 996 have 8, and 512/tcp, 512/udp, 520/tcp and 520/udp are
// followed by a fixed number of blanks (6, 4, 4, 4) instead.
QString portRow(const QString &key, const QString &description);

// One vendor row: the six-digit code, seven blanks, then the vendor.
QString vendorRow(const QString &code, const QString &description);

} // namespace CommonLists

} // namespace corvane::lists
