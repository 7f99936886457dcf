#include "help/helpcommands.h"

#include "app/commondialog.h"
#include "app/mainwindow.h"
#include "common/messagebox.h"
#include "help/helpwindow.h"
#include "help/htmlhelp.h"

#include <QCoreApplication>
#include <QProcess>

namespace corvane::help {

using namespace common;

namespace {
HelpCommands::Launcher testLauncher;
}

namespace HelpCommands {

HelpWindow *showHelpWindow(app::MainWindow &main)
{
    auto *window = main.findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new HelpWindow(&main);
    else
        window->showContents();
    window->showNormal();
    window->raise();
    window->activateWindow();
    return window;
}

QString browserFilter()
{
    return QStringLiteral("Programs (*)");
}

void setTestLauncher(Launcher launcher)
{
    testLauncher = std::move(launcher);
}

void showWebHelp(app::MainWindow &main)
{
    HtmlHelp::Hooks hooks;
    hooks.show = [](const Message &message) { showMessage(message); };
    hooks.choose = [&main]() -> std::optional<QString> {
        app::CommonDialog &dialog = main.commonDialog();
        if (!dialog.showOpen(browserFilter()))
            return std::nullopt;
        return dialog.fileName();
    };
    hooks.start = [](const QString &program, const QStringList &arguments, const QString &folder) {
        if (testLauncher)
            return testLauncher(program, arguments, folder);
        return QProcess::startDetached(program, arguments, folder);
    };
    HtmlHelp(SettingsFile(), QCoreApplication::applicationDirPath(), std::move(hooks)).run();
}

} // namespace HelpCommands

} // namespace corvane::help
