#pragma once

#include "app/commands.h"
#include "common/toolopener.h"

#include <QMainWindow>
#include <functional>

class QAbstractButton;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

namespace corvane::common {
class ChildForm;
class CommonDialog;
} // namespace corvane::common

namespace corvane::app {

// The main window: a frame for the tool windows, with the toolbar of picture buttons, the
// help-text panel under it, the status bar with time and date, and the menus File, Window, Help.
// Toolbar buttons and menu entries are the program's commands (commands.h).
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load step: puts the window where the last run left it (on a first start: large enough
    // for the largest tool window where the screen allows, centred on the screen) and opens the
    // Getting Started window unless the user turned it off. Runs once, before the window is first
    // shown.
    void load();

    // Plugs a tool window into the command that opens it.
    void plugInTool(Command command, const QString &formName, common::ToolOpener::Factory factory,
            QList<common::GeometryStep> geometry = {});
    // Gives a command what it does.
    void setCommand(Command command, std::function<void()> handler);

    // The command's action, shared by its toolbar button, its menu entry and its key.
    QAction *action(Command command) const { return m_commands->action(command); }
    // The command's toolbar button, or null for a command without one.
    QAbstractButton *button(Command command) const;

    common::ToolOpener &opener() { return *m_opener; }
    common::CommonDialog &commonDialog() { return *m_commonDialog; }
    QMdiArea *mdiArea() const { return m_area; }
    QLabel *helpPanel() const { return m_helpPanel; }

    // The window hosted by the active child window (whatever its class), or null when there is none.
    QWidget *activeChild() const;
    // The active child window as a tool window, or null.
    common::ChildForm *activeForm() const;
    // Its name (such as "Form5"), or an empty text when there is none.
    QString activeFormName() const;

    // The show/hide command of the help-text panel.
    void toggleHelpPanel();
    // The help-panel flag: untouched until the toggle is first used, then whether it shows the panel.
    enum class HelpPanelFlag { Untouched, Shown, Hidden };
    HelpPanelFlag helpPanelFlag() const { return m_helpPanelFlag; }

    // Ends the active child window as its own closing button does (Done; OK in About): Esc and
    // Ctrl+F4 in a tool window that none of its controls took. A window without such a button is
    // closed.
    void closeActiveChild();

    // Scrolls the client area so that as much of the child window shows as fits, its top left
    // corner first.
    void scrollIntoView(QMdiSubWindow *sub);

    // The outer size of the largest tool window as it opens, in pixels.
    QSize largestToolSize() const;

    // The Window menu's arrangements.
    void cascade();
    void tileHorizontally();
    void tileVertically();
    void arrangeIcons();

    // Asks every child window that keeps a document to settle its unsaved changes, as closing it
    // would; false as soon as one of them is not settled (the user cancelled, or saving failed).
    bool settleDocuments();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void buildMenus();
    void buildStatusBar();
    void refreshClock();
    void fillWindowList();
    void fitFirstStart();
    void openTool(const QString &formName);

    Commands *m_commands = nullptr;
    QMdiArea *m_area = nullptr;
    QLabel *m_helpPanel = nullptr;
    QMenu *m_windowMenu = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_date = nullptr;
    QTimer *m_clock = nullptr;
    common::CommonDialog *m_commonDialog = nullptr;
    common::ToolOpener *m_opener = nullptr;
    struct PluggedTool
    {
        common::ToolOpener::Factory factory;
        QList<common::GeometryStep> geometry;
    };
    QList<PluggedTool> m_plugged;
    bool m_loaded = false;
    std::array<QAbstractButton *, commandCount> m_buttons{};
    HelpPanelFlag m_helpPanelFlag = HelpPanelFlag::Untouched;
};

// Centres a top-level window on its screen: left = (screen width - window width) / 2, and so on.
void centreOnScreen(QWidget *window);

} // namespace corvane::app
