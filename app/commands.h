#pragma once

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QWidget;

namespace corvane::app {

// The program's commands. Each is one action, which its toolbar button, its menu entry and its
// key share. A new command is a name here and one line in the table of commands.cpp.
enum class Command {
    Exit,
    Calculator,
    Subnetter,
    Vlsm,
    MacConverter,
    BinDecHex,
    CommonLists,
    LookUp,
    Planner,
    PrefixLists,
    Interfaces,
    Save,
    Print,
    OpenPlan,
    About,
    Help,
    WebHelp,
    HelpPanel,
    Classless,
    Cascade,
    TileHorizontally,
    TileVertically,
    Arrange,
    ExportCsv,
    PrintPreview,
    ExportPdf,
    SavePlanAs,
    ImportPlanCsv,
    ExportNetBox,
    Settings,
};
inline constexpr int commandCount = int(Command::Settings) + 1;

// Where a command's toolbar button sits on the strip, in twips; the button is 375 twips wide.
struct ToolbarPlace
{
    const char *name = nullptr; // its object name; null for a command without a button
    int left = 0;
    int height = 0;
};

// The actions of the commands, each made once with its text, icon, key, tool tip and help-panel
// text. Triggering an action runs what the command was given to do; a command that was given
// nothing does nothing.
class Commands : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Commands)
public:
    // The actions belong to the window, where their keys work.
    explicit Commands(QWidget *window);

    QAction *action(Command command) const { return m_actions[std::size_t(command)]; }
    // The command's toolbar button, if it has one.
    static ToolbarPlace toolbarPlace(Command command);
    // Every command with a toolbar button, left to right.
    static QList<Command> toolbar();
    // Every command that opens a tool window, in the order of the toolbar.
    static QList<Command> tools();
    // The command's label, as its toolbar button's tool tip names it.
    static QString label(Command command);

    // Gives a command what it does, in place of what it did before.
    void setHandler(Command command, std::function<void()> handler);

private:
    std::array<QAction *, commandCount> m_actions{};
    std::array<std::function<void()>, commandCount> m_handlers{};
};

} // namespace corvane::app
