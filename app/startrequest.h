#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace corvane::app {

// What a start of the program asks it to open: tools by their names (toolnames.h), an address or
// prefix for the Classless Calculator, a plan file for the Address Planner. A later start hands
// its request to the program that runs already as one line of JSON:
//   {"tools": ["subnetter"], "prefix": "10.0.0.0/8", "plan": "/home/me/site.json"}
struct StartRequest
{
    QStringList tools; // in the order given
    QString prefix; // as typed; empty for none
    QString plan; // the plan file's absolute path; empty for none

    bool isEmpty() const { return tools.isEmpty() && prefix.isEmpty() && plan.isEmpty(); }
    bool operator==(const StartRequest &other) const = default;

    // The request as one line of JSON, with its line feed.
    QByteArray toMessage() const;
    // The request in a line of JSON (without its line feed), or nothing when the line is not one:
    // not a JSON object, or a member of the wrong type. Members it does not know are left alone.
    static std::optional<StartRequest> fromMessage(const QByteArray &line);
};

} // namespace corvane::app
