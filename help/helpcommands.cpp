#include "help/helpcommands.h"

#include "common/commondialog.h"
#include "common/messagebox.h"
#include "help/helpwindow.h"
#include "help/htmlhelp.h"

#include <QCoreApplication>
#include <QProcess>

namespace corvane::help {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::help::Helpcommands)
};
} // namespace

using namespace common;

namespace {
HelpCommands::Launcher testLauncher;
}

namespace HelpCommands {

HelpWindow *showHelpWindow(QWidget *owner)
{
    auto *window = owner->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new HelpWindow(owner);
    else
        window->showContents();
    window->showNormal();
    window->raise();
    window->activateWindow();
    return window;
}

QString browserFilter()
{
    return Tr::tr("Programs (*)");
}

void setTestLauncher(Launcher launcher)
{
    testLauncher = std::move(launcher);
}

void showWebHelp(CommonDialog &dialog)
{
    HtmlHelp::Hooks hooks;
    hooks.show = [](const Message &message) { showMessage(message); };
    hooks.choose = [&dialog]() -> std::optional<QString> {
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
