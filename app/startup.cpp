#include "app/startup.h"

#include "app/language.h"
#include "app/mainwindow.h"
#include "app/plandocuments.h"
#include "app/shellsettings.h"
#include "app/splashwindow.h"
#include "app/tools.h"
#include "common/formcontrols.h"

#include <QApplication>

namespace corvane::app {

SplashWindow *start(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("corvane"));
    // No display name: the platform would add it to every window's title, and the main window's
    // title is its caption alone.
    QApplication::setDesktopFileName(QStringLiteral("corvane"));
    common::applyApplicationLook(app);
    // Before any window, so that every text is made in the chosen language.
    installTranslations(app, ShellSettings().language());

    // A plan file named on the command line opens in the planner once the main window shows; the
    // planner holds one plan, so the first one named is the one.
    const QStringList plans = planArguments(app.arguments().mid(1));
    auto *splash = new SplashWindow([plans] {
        auto *main = new MainWindow;
        plugInTools(*main);
        main->load();
        main->show();
        if (!plans.isEmpty())
            openPlanFile(*main, plans.constFirst());
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return splash;
}

} // namespace corvane::app
