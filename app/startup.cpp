#include "app/startup.h"

#include "app/mainwindow.h"
#include "app/plandocuments.h"
#include "app/shellsettings.h"
#include "app/splashwindow.h"
#include "app/tools.h"
#include "common/formcontrols.h"
#include "common/theme.h"

#include <QApplication>

namespace corvane::app {

SplashWindow *start(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("corvane"));
    // No display name: the platform would add it to every window's title, and the main window's
    // title is its caption alone.
    QApplication::setDesktopFileName(QStringLiteral("corvane"));
    common::applyApplicationLook(app);
    const ShellSettings settings;
    common::applyTheme(app, settings.theme());

    // A plan file named on the command line opens in the planner once the main window shows; the
    // planner holds one plan, so the first one named is the one.
    const QStringList plans = planArguments(app.arguments().mid(1));
    auto openMain = [plans] {
        auto *main = new MainWindow;
        plugInTools(*main);
        main->load();
        main->show();
        if (!plans.isEmpty())
            openPlanFile(*main, plans.constFirst());
    };
    if (!settings.showSplash()) {
        openMain();
        return nullptr;
    }
    auto *splash = new SplashWindow(openMain);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return splash;
}

} // namespace corvane::app
