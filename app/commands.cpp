#include "app/commands.h"

#include "common/helptext.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QWidget>
#include <algorithm>

namespace corvane::app {

using namespace common;

namespace {

// How a command shows itself, wherever it is offered.
struct CommandLook
{
    Command command;
    const char *
            text; // its menu entry's caption, '&' before its access letter; for a command without one, its name
    const char *label; // the tool tip and accessible name of its toolbar button
    const char *icon; // the picture of its toolbar button, in :/icons
    const char *help; // what the help-text panel says about its toolbar button
    const char *keys = nullptr;
    QKeySequence::StandardKey standardKeys = QKeySequence::UnknownKey;
    const char *menuEntry = nullptr; // the object name of its menu entry, if it has one
    ToolbarPlace button = {};
    bool alwaysChecked = false; // its menu entry carries a check mark that choosing it keeps
    bool opensTool = false; // it opens one of the tool windows
};

// Every command of the program; those with a toolbar button first, left to right. A row: the
// command, its text, label and icon; its help-panel text; its key, menu entry and toolbar button.
const CommandLook looks[] = {
        {Command::Exit, QT_TRANSLATE_NOOP("corvane::app::Commands", "E&xit"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Exit"), "exit",
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Click here to quit the application"),
                nullptr, QKeySequence::Quit, "Exit", {"SSCommand1", 0, 375}},
        {Command::Calculator, QT_TRANSLATE_NOOP("corvane::app::Commands", "TCP/IP &Calculator"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "TCP/IP Calculator"), "calculator",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to start the TCP/IP Calculator for validation of an IP address "
                        "against "
                        "a subnet mask"),
                "Ctrl+Shift+C", QKeySequence::UnknownKey, nullptr, {"SSCommand3", 600, 375}, false,
                true},
        {Command::Subnetter, QT_TRANSLATE_NOOP("corvane::app::Commands", "TCP/IP &Subnetter"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "TCP/IP Subnetter"), "subnetter",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to start the TCP/IP Subnetter for calculating the right subnet "
                        "mask to "
                        "use for a given network "
                        "address"),
                "Ctrl+Shift+S", QKeySequence::UnknownKey, nullptr, {"SSCommand4", 960, 375}, false,
                true},
        {Command::Vlsm, QT_TRANSLATE_NOOP("corvane::app::Commands", "Class C &VLSM Assistant"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Class C VLSM Assistant"), "vlsm",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to calculate VLSM for up to 30 subnets for a Class C IP "
                        "Address"),
                "Ctrl+Shift+V", QKeySequence::UnknownKey, nullptr, {"SSCommand5", 1320, 375}, false,
                true},
        {Command::MacConverter, QT_TRANSLATE_NOOP("corvane::app::Commands", "&MAC Converter"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "MAC Converter"), "mac",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here for the MAC address conversion utility"),
                "Ctrl+Shift+M", QKeySequence::UnknownKey, nullptr, {"SSCommand6", 1680, 375}, false,
                true},
        {Command::BinDecHex, QT_TRANSLATE_NOOP("corvane::app::Commands", "&Bin/Dec/Hex"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Bin/Dec/Hex"), "bindechex",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here for a Binary/Decimal/Hexadecimal Calculator"),
                "Ctrl+Shift+B", QKeySequence::UnknownKey, nullptr, {"SSCommand2", 2040, 375}, false,
                true},
        {Command::CommonLists, QT_TRANSLATE_NOOP("corvane::app::Commands", "Common &Lists"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Common Lists"), "lists",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here for commmon listings of TCP/UDP port numbers, TCP/IP Multicast "
                        "addresses and ethernet MAC vendor "
                        "codes"),
                "Ctrl+Shift+L", QKeySequence::UnknownKey, nullptr, {"SSCommand7", 2400, 375}, false,
                true},
        {Command::LookUp, QT_TRANSLATE_NOOP("corvane::app::Commands", "Look Up"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Look Up"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to look up a port, a service or the vendor of a MAC address in "
                        "the "
                        "system's databases"),
                "Ctrl+Shift+U", QKeySequence::UnknownKey, nullptr, {}, false, true},
        {Command::Save, QT_TRANSLATE_NOOP("corvane::app::Commands", "&Save As..."),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Save results"), "save",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to save the results of the Subnetter and VLSM output to an "
                        "ASCII file"),
                nullptr, QKeySequence::Save, "Save", {"SSCommand8", 3000, 375}},
        {Command::Print, QT_TRANSLATE_NOOP("corvane::app::Commands", "&Print"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Print results"), "print",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to print the results of the Subnetter and VLSM output"),
                nullptr, QKeySequence::Print, "Print", {"SSCommand9", 3360, 375}},
        {Command::About, QT_TRANSLATE_NOOP("corvane::app::Commands", "&About"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "About"), "about",
                QT_TRANSLATE_NOOP(
                        "corvane::app::Commands", "Click here to details about the program"),
                nullptr, QKeySequence::UnknownKey, "About", {"SSCommand10", 3960, 375}},
        {Command::Help, QT_TRANSLATE_NOOP("corvane::app::Commands", "&Help (Windows format)"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Help"), "help",
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Click here for Windows Help"), nullptr,
                QKeySequence::HelpContents, "whelp", {"SSCommand12", 4920, 375}},
        {Command::WebHelp, QT_TRANSLATE_NOOP("corvane::app::Commands", "Help (&WWW format)"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Web help"), "webhelp",
                QT_TRANSLATE_NOOP(
                        "corvane::app::Commands", "Click here for help in HTML (web) format"),
                nullptr, QKeySequence::UnknownKey, "hhelp", {"SSCommand13", 5280, 375}},
        {Command::HelpPanel,
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Show or hide the help text"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Show or hide the help text"),
                "helppanel",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here hide/show the help text area immediately below this button"),
                nullptr, QKeySequence::UnknownKey, nullptr, {"SSCommand14", 5880, 360}},
        {Command::Classless, QT_TRANSLATE_NOOP("corvane::app::Commands", "Classless Calculator"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Classless Calculator"), "classless",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here for the classless calculator: IPv4 and IPv6 prefixes, "
                        "splitting into "
                        "subnets and summarising"),
                "Ctrl+Shift+I", QKeySequence::UnknownKey, nullptr, {"SSCommand15", 6600, 375},
                false, true},
        {Command::Planner, QT_TRANSLATE_NOOP("corvane::app::Commands", "Address Planner"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Address Planner"), "planner",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to plan named segments of any size inside an IPv4 or IPv6 "
                        "block"),
                "Ctrl+Shift+P", QKeySequence::UnknownKey, nullptr, {"SSCommand16", 6960, 375},
                false, true},
        {Command::PrefixLists, QT_TRANSLATE_NOOP("corvane::app::Commands", "Prefix Lists"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Prefix Lists"), "prefixlists",
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to merge, subtract, intersect and compare whole lists of IPv4 "
                        "and IPv6 prefixes"),
                "Ctrl+Shift+R", QKeySequence::UnknownKey, nullptr, {"SSCommand17", 7320, 375},
                false, true},
        {Command::Interfaces,
                QT_TRANSLATE_NOOP("corvane::app::Commands", "This Computer's &Networks"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "This Computer's Networks"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to see this computer's networks and fill a tool with one"),
                "Ctrl+Shift+N", QKeySequence::UnknownKey, nullptr, {}, false, true},
        {Command::Cascade, QT_TRANSLATE_NOOP("corvane::app::Commands", "&Cascade"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Cascade"), nullptr, nullptr, nullptr,
                QKeySequence::UnknownKey, "Cas"},
        {Command::TileHorizontally,
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Tile &Horizontally"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Tile Horizontally"), nullptr, nullptr,
                nullptr, QKeySequence::UnknownKey, "th"},
        {Command::TileVertically, QT_TRANSLATE_NOOP("corvane::app::Commands", "Tile &Vertically"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Tile Vertically"), nullptr, nullptr,
                nullptr, QKeySequence::UnknownKey, "tv", {}, true},
        {Command::Arrange, QT_TRANSLATE_NOOP("corvane::app::Commands", "&Arrange"),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Arrange"), nullptr, nullptr, nullptr,
                QKeySequence::UnknownKey, "Arr"},
        {Command::ExportCsv, QT_TRANSLATE_NOOP("corvane::app::Commands", "Export as &CSV..."),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Export as CSV"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to export the results of the Subnetter and VLSM output as a "
                        "table for "
                        "a spreadsheet"),
                nullptr, QKeySequence::UnknownKey, "ExportCsv"},
        {Command::PrintPreview, QT_TRANSLATE_NOOP("corvane::app::Commands", "Print Pre&view..."),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Print Preview"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to see the printout of the results before printing it"),
                nullptr, QKeySequence::UnknownKey, "PrintPreview"},
        {Command::ExportPdf, QT_TRANSLATE_NOOP("corvane::app::Commands", "Export as P&DF..."),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Export as PDF"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to write the printout of the results into a PDF file"),
                nullptr, QKeySequence::UnknownKey, "ExportPdf"},
        {Command::OpenPlan, QT_TRANSLATE_NOOP("corvane::app::Commands", "&Open Plan..."),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Open Plan"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to open an address plan saved by the Address Planner"),
                nullptr, QKeySequence::Open, "OpenPlan"},
        {Command::SavePlanAs, QT_TRANSLATE_NOOP("corvane::app::Commands", "Save Plan &As..."),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Save Plan As"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to save the address plan under a new name"),
                nullptr, QKeySequence::UnknownKey, "SavePlanAs"},
        {Command::ImportPlanCsv,
                QT_TRANSLATE_NOOP("corvane::app::Commands", "&Import CSV into Plan..."),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Import CSV into Plan"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to bring prefixes from a CSV file, such as a NetBox or "
                        "phpIPAM export, into the Address Planner"),
                nullptr, QKeySequence::UnknownKey, "ImportPlanCsv"},
        {Command::ExportNetBox,
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Export Plan for &NetBox..."),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Export Plan for NetBox"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to write the address plan as a CSV file that NetBox's prefix "
                        "import takes"),
                nullptr, QKeySequence::UnknownKey, "ExportNetBox"},
        {Command::Settings, QT_TRANSLATE_NOOP("corvane::app::Commands", "Se&ttings..."),
                QT_TRANSLATE_NOOP("corvane::app::Commands", "Settings"), nullptr,
                QT_TRANSLATE_NOOP("corvane::app::Commands",
                        "Click here to choose the language, the theme, what shows at start-up, "
                        "the web browser and the rule for links in new plans"),
                "Ctrl+,", QKeySequence::UnknownKey, "Settings"},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("corvane::app::Commands", text);
}

const CommandLook &lookOf(Command command)
{
    const auto it = std::find_if(std::cbegin(looks), std::cend(looks),
            [command](const CommandLook &look) { return look.command == command; });
    Q_ASSERT(it != std::cend(looks));
    return *it;
}

} // namespace

Commands::Commands(QWidget *window)
    : QObject(window)
{
    static_assert(std::size(looks) == commandCount, "every command has its look");
    for (const CommandLook &look : looks) {
        auto *action = new QAction(translated(look.text), window);
        if (look.menuEntry)
            action->setObjectName(QString::fromLatin1(look.menuEntry));
        if (look.icon)
            action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(look.icon))));
        if (look.keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(look.keys)));
        else if (look.standardKeys != QKeySequence::UnknownKey)
            action->setShortcut(QKeySequence(look.standardKeys));
        // The label names the command on its toolbar button (which shows its icon alone).
        action->setIconText(translated(look.label));
        // A command without a menu entry shows its key in its tool tip: nowhere else would say it.
        QString tip = action->iconText();
        if (!look.menuEntry && !action->shortcut().isEmpty())
            tip += QStringLiteral(" (%1)").arg(
                    action->shortcut().toString(QKeySequence::NativeText));
        action->setToolTip(tip);
        if (look.help)
            HelpText::set(action, translated(look.help));
        if (look.alwaysChecked) {
            action->setCheckable(true);
            action->setChecked(true);
            connect(action, &QAction::toggled, action, [action] { action->setChecked(true); });
        }
        const Command command = look.command;
        connect(action, &QAction::triggered, this, [this, command] {
            if (const auto &handler = m_handlers[std::size_t(command)])
                handler();
        });
        // The keys work wherever the window is active, whether or not a menu offers the command.
        window->addAction(action);
        m_actions[std::size_t(command)] = action;
    }
}

ToolbarPlace Commands::toolbarPlace(Command command)
{
    return lookOf(command).button;
}

QList<Command> Commands::toolbar()
{
    QList<Command> commands;
    for (const CommandLook &look : looks)
        if (look.button.name)
            commands.append(look.command);
    return commands;
}

QList<Command> Commands::tools()
{
    QList<Command> commands;
    for (const CommandLook &look : looks)
        if (look.opensTool)
            commands.append(look.command);
    return commands;
}

QString Commands::label(Command command)
{
    return translated(lookOf(command).label);
}

void Commands::setHandler(Command command, std::function<void()> handler)
{
    m_handlers[std::size_t(command)] = std::move(handler);
}

} // namespace corvane::app
