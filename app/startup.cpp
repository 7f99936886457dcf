#include "app/startup.h"

#include "app/language.h"
#include "app/launch.h"
#include "app/mainwindow.h"
#include "app/shellsettings.h"
#include "app/splashwindow.h"
#include "app/startrequest.h"
#include "app/tools.h"
#include "common/formcontrols.h"
#include "common/theme.h"

#include <QApplication>

namespace corvane::app {

void nameApplication()
{
    QApplication::setApplicationName(QStringLiteral("corvane"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    // No display name: the platform would add it to every window's title, and the main window's
    // title is its caption alone.
    QApplication::setDesktopFileName(QStringLiteral("corvane"));
}

SplashWindow *start(QApplication &app)
{
    return start(app, StartRequest());
}

SplashWindow *start(QApplication &app, const StartRequest &request)
{
    nameApplication();
    common::applyApplicationLook(app);
    const ShellSettings settings;
    common::applyTheme(app, settings.theme());
    // Before any window, so that every text is made in the chosen language.
    installTranslations(app, settings.language());

    auto openMain = [request] {
        auto *main = new MainWindow;
        plugInTools(*main);
        main->load();
        main->show();
        openRequest(*main, request);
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
