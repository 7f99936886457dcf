#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace corvane::common {
class CommonDialog;
} // namespace corvane::common

namespace corvane::help {

class HelpWindow;

// The main window's two help commands.
namespace HelpCommands {

// Opens the program's help window on its contents page (toolbar help button, Help menu's
// "Help (Windows format)"). There is one help window, owned by `owner` (the main window); asking
// again brings it to the front.
HelpWindow *showHelpWindow(QWidget *owner);

// Opens frame.htm from the program's folder in the user's web browser (toolbar web-help button,
// Help menu's "Help (WWW format)"), asking for the browser in the common dialog the first time.
void showWebHelp(common::CommonDialog &dialog);

// The filter of the file-open dialog that asks for the browser.
QString browserFilter();

// Starts a program without a shell and without waiting. Tests put a recorder in its place;
// an empty function restores the real start.
using Launcher = std::function<bool(
        const QString &program, const QStringList &arguments, const QString &folder)>;
void setTestLauncher(Launcher launcher);

} // namespace HelpCommands

} // namespace corvane::help
