#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Answers from the lists built into the program, for the look-ups that read the system's databases:
// the built-in line of a port, and the vendor of a code the built-in vendor list knows.
namespace corvane::lists {

// The port list's rows, laid out as the window shows them, whose key covers the port: the port
// itself ("80"), a range holding it ("71 - 74", "154-155"), or the port with a protocol
// ("512/tcp") when no protocol is asked for or the same one is.
QStringList builtInPortLines(int port, QStringView protocol = {});

struct BuiltInVendor
{
    QString line; // the row as the window shows it
    QString organization; // the vendor's name: the description up to its column gap
    QString remark; // what the description says after the gap (machines, usage), if anything
};

// The built-in vendor row of a code: the first six hexadecimal digits, either case.
std::optional<BuiltInVendor> builtInVendor(QStringView digits);

} // namespace corvane::lists
