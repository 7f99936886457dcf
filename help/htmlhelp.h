#pragma once

#include "common/message.h"
#include "help/settingsfile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace corvane::help {

// The HTML help command: opens frame.htm from the program's folder in the web browser that the
// settings file names, and asks the user for the browser's program file while none is stored.
// The messages, the file-open dialog and the start of the browser come in as hooks, so that the
// command runs the same in the program and under test.
class HtmlHelp
{
public:
    struct Hooks
    {
        // Shows a message box.
        std::function<void(const common::Message &)> show;
        // The file-open dialog: the chosen path, or nothing when the user cancels.
        std::function<std::optional<QString>()> choose;
        // Starts a program with its arguments in a working folder, without a shell and without
        // waiting; false when it could not be started.
        std::function<bool(
                const QString &program, const QStringList &arguments, const QString &folder)>
                start;
    };

    enum class Outcome { Launched, Refused, SettingsFailed, LaunchFailed };

    HtmlHelp(SettingsFile settings, QString programFolder, Hooks hooks);

    // The whole command.
    void run();
    // Checks the chosen path, stores it in line 6 and starts the browser; on any failure after
    // the check it runs once more from the check.
    Outcome storeAndLaunch(const QString &browserPath);
    // Starts the browser on the help page, with the program's folder as its working folder.
    bool launch(const QString &browserPath);

    // The page that the browser opens: frame.htm in the program's folder.
    static QString pagePath(const QString &programFolder);
    // A browser's program file is a file that may be executed.
    static bool isProgramFile(const QString &path);

    static common::Message askForBrowser();
    static common::Message browserNotSelected();
    static common::Message browserNotStarted(const QString &browserPath);
    static common::Message settingsNotWritten(const QString &path, const QString &reason);
    static common::Message settingsNotRead(const QString &path, const QString &reason);

private:
    void chooseStoreAndLaunch();

    SettingsFile m_settings;
    QString m_programFolder;
    Hooks m_hooks;
    QString m_lastError;
};

} // namespace corvane::help
