#include "app/mainwindow.h"
#include "app/splashwindow.h"
#include "app/tools.h"
#include "common/formcontrols.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("TCP/IP Corvane"));
    QApplication::setDesktopFileName(QStringLiteral("corvane"));
    corvane::common::applyApplicationLook(app);

    auto *splash = new corvane::app::SplashWindow([] {
        auto *main = new corvane::app::MainWindow;
        corvane::app::plugInTools(*main);
        main->load();
        main->show();
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return app.exec();
}
