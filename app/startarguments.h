#pragma once

#include "app/startrequest.h"

#include <QList>
#include <QString>

namespace corvane::app {

// The exit statuses of a start that ends at once.
enum ExitStatus { ExitSuccess = 0, ExitWrongUsage = 2, ExitNotWritten = 4 };

// A tool that --tool opens: its stable name and its caption, for the help text.
struct ToolName
{
    QString name;
    QString caption;
};

// What the program's command line asks for: a start with a request, or a text to write and an
// exit status.
struct StartArguments
{
    enum class Action {
        Start, // start (or hand the request to the program that runs already)
        Print, // write `text` to standard output and end: --help, --version
        Refuse, // write `text` to standard error and end: wrong usage
    };
    Action action = Action::Start;
    StartRequest request;
    QString text;
    int status = ExitSuccess;
};

// Reads the command line (the program's name first, the toolkit's own options already taken
// out, as QCoreApplication::arguments() gives it). Options: -h/--help, -v/--version and --tool
// NAME, which may be given more than once. Every other argument is an IPv4 or IPv6 address or
// prefix (10.0.0.0/8; an address and its mask may also come as two arguments) or a plan file,
// read here already, so that nothing that will not open is passed on. Of several addresses or
// plans, the first opens: the Classless Calculator and the Address Planner each show one.
// Anything else is refused with the reason and the usage line, and status 2.
StartArguments readStartArguments(const QStringList &arguments, const QList<ToolName> &tools);

// The first line of the help text, which a refusal repeats.
QString startUsage();

} // namespace corvane::app
