#include "app/toolnames.h"

#include <algorithm>

namespace corvane::app {

namespace {

struct NamedTool
{
    Command command;
    const char *name;
};

const NamedTool namedTools[] = {
        {Command::Calculator, "calculator"},
        {Command::Subnetter, "subnetter"},
        {Command::Vlsm, "vlsm"},
        {Command::MacConverter, "mac"},
        {Command::BinDecHex, "bindechex"},
        {Command::CommonLists, "lists"},
        {Command::LookUp, "lookup"},
        {Command::Classless, "classless"},
        {Command::Planner, "planner"},
        {Command::PrefixLists, "prefix-lists"},
        {Command::Interfaces, "interfaces"},
};

} // namespace

QString toolName(Command command)
{
    const auto it = std::find_if(std::cbegin(namedTools), std::cend(namedTools),
            [command](const NamedTool &tool) { return tool.command == command; });
    return it == std::cend(namedTools) ? QString() : QString::fromLatin1(it->name);
}

std::optional<Command> toolNamed(const QString &name)
{
    for (const NamedTool &tool : namedTools)
        if (name == QLatin1String(tool.name))
            return tool.command;
    return std::nullopt;
}

QList<ToolName> toolNames()
{
    QList<ToolName> names;
    for (Command command : Commands::tools())
        if (const QString name = toolName(command); !name.isEmpty())
            names.append({name, Commands::label(command)});
    return names;
}

} // namespace corvane::app
