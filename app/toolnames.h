#pragma once

#include "app/commands.h"
#include "app/startarguments.h"

#include <optional>

namespace corvane::app {

// The stable names by which the command line opens the tool windows (`corvane --tool vlsm`):
// every command that opens a tool has one, and a name never changes once given.
QString toolName(Command command);
// The command of the tool with this name, or nothing for a name no tool has.
std::optional<Command> toolNamed(const QString &name);
// Every tool's name with its caption, in the order of the toolbar.
QList<ToolName> toolNames();

} // namespace corvane::app
