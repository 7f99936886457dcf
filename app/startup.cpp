#include "app/startup.h"

#include "app/mainwindow.h"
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

    auto *splash = new SplashWindow([] {
        auto *main = new MainWindow;
        plugInTools(*main);
        main->load();
        main->show();
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return splash;
}

} // namespace corvane::app
