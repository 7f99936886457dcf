#include "help/htmlhelp.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace corvane::help {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::help::HtmlHelp)
};
} // namespace

using namespace common;

namespace {

// The line break of this command's messages: line feed, then carriage return.
QString br()
{
    return QStringLiteral("\n\r");
}

const QString pageName = QStringLiteral("frame.htm");

// A box with an OK button, no icon and the application title.
Message plain(const QString &text)
{
    return Message{text, Message::Plain, QString()};
}

} // namespace

HtmlHelp::HtmlHelp(SettingsFile settings, QString programFolder, Hooks hooks)
    : m_settings(std::move(settings))
    , m_programFolder(std::move(programFolder))
    , m_hooks(std::move(hooks))
{
}

QString HtmlHelp::pagePath(const QString &programFolder)
{
    if (programFolder.endsWith(QLatin1Char('/')) || programFolder.endsWith(QLatin1Char('\\')))
        return programFolder + pageName;
    return programFolder + QLatin1Char('/') + pageName;
}

bool HtmlHelp::isProgramFile(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isExecutable();
}

Message HtmlHelp::askForBrowser()
{
    return plain(Tr::tr("I need to know where your Web browser is") + br()
            + Tr::tr("and what web browser you are using") + br() + br()
            + Tr::tr("Please select your preferred browser"));
}

Message HtmlHelp::browserNotSelected()
{
    return plain(Tr::tr("Web browser not selected") + br() + Tr::tr("Please select a program"));
}

Message HtmlHelp::browserNotStarted(const QString &browserPath)
{
    return plain(Tr::tr("The web browser could not be started:") + br() + browserPath + br() + br()
            + Tr::tr("Please select your preferred browser"));
}

Message HtmlHelp::settingsNotWritten(const QString &path, const QString &reason)
{
    return plain(Tr::tr("The settings file could not be written:") + br() + path + br() + reason);
}

Message HtmlHelp::settingsNotRead(const QString &path, const QString &reason)
{
    return plain(Tr::tr("The settings file could not be read:") + br() + path + br() + reason);
}

void HtmlHelp::run()
{
    QString error;
    if (!m_settings.exists() && !m_settings.create(&error)) {
        m_hooks.show(settingsNotWritten(m_settings.path(), error));
        return;
    }
    QStringList lines;
    if (!m_settings.read(&lines, &error)) {
        m_hooks.show(settingsNotRead(m_settings.path(), error));
        return;
    }
    const QString line6 = lines.at(SettingsFile::lineCount - 1);
    if (SettingsFile::browserChosen(line6)) {
        const QString browser = SettingsFile::browserPathOf(line6);
        if (launch(browser))
            return;
        // The stored browser is gone or broken: say so and let the user pick another one.
        m_hooks.show(browserNotStarted(browser));
    } else {
        m_hooks.show(askForBrowser());
    }
    chooseStoreAndLaunch();
}

void HtmlHelp::chooseStoreAndLaunch()
{
    for (;;) {
        const std::optional<QString> chosen = m_hooks.choose();
        if (!chosen)
            return;
        switch (storeAndLaunch(*chosen)) {
        case Outcome::Launched:
        case Outcome::Refused:
            return;
        case Outcome::SettingsFailed:
            // Another choice cannot mend the file: tell why and stop.
            m_hooks.show(settingsNotWritten(m_settings.path(), m_lastError));
            return;
        case Outcome::LaunchFailed:
            m_hooks.show(browserNotStarted(*chosen));
            break;
        }
    }
}

HtmlHelp::Outcome HtmlHelp::storeAndLaunch(const QString &browserPath)
{
    Outcome failure = Outcome::LaunchFailed;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!isProgramFile(browserPath)) {
            m_hooks.show(browserNotSelected());
            return Outcome::Refused;
        }
        if (!m_settings.storeBrowser(browserPath, &m_lastError)) {
            failure = Outcome::SettingsFailed;
            continue;
        }
        if (!launch(browserPath)) {
            failure = Outcome::LaunchFailed;
            continue;
        }
        return Outcome::Launched;
    }
    return failure;
}

bool HtmlHelp::launch(const QString &browserPath)
{
    return m_hooks.start(browserPath, {pagePath(m_programFolder)}, m_programFolder);
}

} // namespace corvane::help
