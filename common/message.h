#pragma once

#include <QString>

namespace corvane::common {

// A message box as the logic describes it: its text, its style and its title. The windows
// show it through showMessage() (common/messagebox.h).
struct Message
{
    enum Style { Plain = 0, Information = 64 };

    QString text;
    int style = Plain;
    QString title; // empty: the application title

    bool operator==(const Message &) const = default;
};

// The title of every message box that has none of its own.
inline const QString &applicationTitle()
{
    static const QString title = QStringLiteral("TCP/IP Corvane for Win95");
    return title;
}

// The line break of two-line message texts.
inline constexpr char16_t crlf[] = u"\r\n";

} // namespace corvane::common
