#pragma once

// The steps that fill each tool window with the captions, results and messages a user meets
// after the window first opens, shared by the tests and the screenshot tool that look at them.

#include "app/commands.h"

#include <QList>
#include <QStringList>

namespace corvane::app {

struct ToolSteps
{
    const char *name;
    Command command;
    QStringList steps;
};

// Each button's check says what is missing, in a message box; other steps show results.
inline QList<ToolSteps> filledToolWindows()
{
    return {
            {"Subnetter, empty", Command::Subnetter, {"click SSCommand1"}},
            {"Subnetter, listed", Command::Subnetter,
                    {"type Text1(0) 10", "type Text2 4", "click SSCommand1", "click SSCommand4"}},
            {"Calculator, empty", Command::Calculator, {"click SSCommand1"}},
            {"Calculator, checked", Command::Calculator,
                    {"type Text1(0) 172", "type Text1(1) 16", "type Text1(2) 5", "type Text1(3) 70",
                            "type Text1(4) 255", "type Text1(5) 255", "type Text1(6) 255",
                            "type Text1(7) 192", "click SSCommand1"}},
            {"VLSM Assistant, empty", Command::Vlsm, {"click SSCommand1"}},
            {"VLSM Assistant, segments", Command::Vlsm,
                    {"type Text1(0) 192", "type Text1(1) 168", "type Text1(2) 1",
                            "click SSCommand1"}},
            {"MAC Converter, empty", Command::MacConverter, {"click SSCommand1"}},
            {"Bin/Dec/Hex, empty", Command::BinDecHex, {"click SSCommand4"}},
            {"Common Lists, ports", Command::CommonLists, {"click SSCommand2"}},
            {"Classless Calculator, wrong", Command::Classless, {"type prefixInput 10.0.0.300/8"}},
            {"Classless Calculator, read", Command::Classless, {"type prefixInput 2001:db8::1/48"}},
            {"Address Planner, parent", Command::Planner, {"type ParentPrefix 10.1.4.0/22"}},
    };
}

} // namespace corvane::app
