#pragma once

#include "app/toolopener.h"

#include <QHash>
#include <QMainWindow>
#include <functional>

class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QTimer;

namespace corvane::common {
class ChildForm;
} // namespace corvane::common

namespace corvane::app {

class CommonDialog;

// The main window: a frame for the tool windows, with the toolbar of picture buttons, the
// help-text panel under it, the status bar with time and date, and the menus File, Window, Help.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load step: centres the window on the screen and opens the Getting Started window. Runs
    // once, before the window is first shown.
    void load();

    // Plugs a tool window into the toolbar button that opens it (and the menu item that shares
    // the button's command).
    void plugInTool(const QString &button, const QString &formName, ToolOpener::Factory factory,
                    QList<GeometryStep> geometry = {});
    // Gives a toolbar button (and its menu item) its command.
    void setCommand(const QString &button, std::function<void()> command);
    // Runs the command of a toolbar button; a button without a command does nothing.
    void runCommand(const QString &button);

    ToolOpener &opener() { return *m_opener; }
    CommonDialog &commonDialog() { return *m_commonDialog; }
    QMdiArea *mdiArea() const { return m_area; }
    QLabel *helpPanel() const { return m_helpPanel; }
    QPushButton *button(const QString &name) const;

    // The active child window, or null when there is none.
    common::ChildForm *activeForm() const;
    // Its name (such as "Form5"), or an empty text when there is none.
    QString activeFormName() const;

    // The show/hide command of the help-text panel.
    void toggleHelpPanel();
    // The help-panel flag: "y", "n", or empty while the toggle was never used.
    QString helpPanelFlag() const { return m_helpPanelFlag; }

    // The Window menu's arrangements.
    void cascade();
    void tileHorizontally();
    void tileVertically();
    void arrangeIcons();

private:
    void buildToolbar();
    void buildMenus();
    void buildStatusBar();
    void refreshClock();
    void fillWindowList();

    QMdiArea *m_area = nullptr;
    QLabel *m_helpPanel = nullptr;
    QMenu *m_windowMenu = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_date = nullptr;
    QTimer *m_clock = nullptr;
    CommonDialog *m_commonDialog = nullptr;
    ToolOpener *m_opener = nullptr;
    QHash<QString, QPushButton *> m_buttons;
    QHash<QString, std::function<void()>> m_commands;
    QString m_helpPanelFlag;
};

// Centres a top-level window on its screen: left = (screen width - window width) / 2, and so on.
void centreOnScreen(QWidget *window);

} // namespace corvane::app
