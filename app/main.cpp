#include "app/launch.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (const std::optional<int> status = corvane::app::launch(app, QApplication::arguments()))
        return *status;
    return app.exec();
}
