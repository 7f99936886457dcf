#include "app/launch.h"

#include "app/language.h"
#include "app/mainwindow.h"
#include "app/plandocuments.h"
#include "app/shellsettings.h"
#include "app/singleinstance.h"
#include "app/splashwindow.h"
#include "app/startarguments.h"
#include "app/startup.h"
#include "app/toolnames.h"
#include "common/childform.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace corvane::app {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("corvane::app", text);
}

// Writes all of the bytes, or returns the error number of the write that failed.
int writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

void note(const QString &line)
{
    // Standard error may be closed: then there is no one to tell.
    writeAll(STDERR_FILENO,
            (QCoreApplication::applicationName() + QStringLiteral(": ") + line + u'\n')
                    .toLocal8Bit());
}

template <typename T>
T *topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<T *>(widget))
            return found;
    return nullptr;
}

} // namespace

std::optional<int> launch(QApplication &app, const QStringList &arguments)
{
    nameApplication();
    // Before the arguments are read, so that --help and the refusals speak the chosen language.
    installTranslations(app, ShellSettings().language());
    const StartArguments read = readStartArguments(arguments, toolNames());
    switch (read.action) {
    case StartArguments::Action::Print:
        if (const int error = writeAll(STDOUT_FILENO, read.text.toLocal8Bit())) {
            note(tr("the output could not be written: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(error))));
            return ExitNotWritten;
        }
        return read.status;
    case StartArguments::Action::Refuse:
        writeAll(STDERR_FILENO, read.text.toLocal8Bit());
        return read.status;
    case StartArguments::Action::Start:
        break;
    }

    if (ShellSettings().singleInstance()) {
        auto *instance = new SingleInstance(SingleInstance::defaultServerName(), &app);
        switch (instance->claim(read.request)) {
        case SingleInstance::Outcome::HandedOver:
            delete instance;
            return ExitSuccess;
        case SingleInstance::Outcome::Serving:
            QObject::connect(instance, &SingleInstance::requestReceived, &app, &openLaterRequest);
            break;
        case SingleInstance::Outcome::Alone:
            note(tr("%1; this start runs on its own").arg(instance->error()));
            delete instance;
            break;
        }
    }
    start(app, read.request);
    return std::nullopt;
}

void openRequest(MainWindow &main, const StartRequest &request)
{
    for (const QString &name : request.tools)
        if (const std::optional<Command> command = toolNamed(name))
            main.action(*command)->trigger();
    if (!request.plan.isEmpty())
        openPlanFile(main, request.plan);
    if (!request.prefix.isEmpty()) {
        main.action(Command::Classless)->trigger();
        if (common::ChildForm *classless = main.opener().loaded(QStringLiteral("ClasslessForm")))
            if (auto *input = classless->findChild<QLineEdit *>(QStringLiteral("prefixInput")))
                input->setText(request.prefix);
    }
}

void openLaterRequest(const StartRequest &request)
{
    MainWindow *main = topLevel<MainWindow>();
    if (!main)
        if (SplashWindow *splash = topLevel<SplashWindow>()) {
            splash->dismiss();
            main = topLevel<MainWindow>();
        }
    if (!main)
        return; // the program is ending
    openRequest(*main, request);
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    main->show();
    main->raise();
    main->activateWindow();
}

} // namespace corvane::app
