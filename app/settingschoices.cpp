#include "app/settingschoices.h"

#include "app/shellsettings.h"
#include "help/settingsfile.h"
#include "planner/plannerdefaults.h"

#include <QStringList>

namespace corvane::app {

SettingsChoices SettingsChoices::load()
{
    SettingsChoices c;
    const ShellSettings shell;
    c.language = shell.language();
    c.theme = shell.theme();
    c.severalInstances = !shell.singleInstance();
    c.showSplash = shell.showSplash();
    c.showGettingStarted = shell.showGettingStarted();
    const help::SettingsFile file;
    QStringList lines;
    if (file.exists() && file.read(&lines) && lines.size() == help::SettingsFile::lineCount
            && help::SettingsFile::browserChosen(lines.constLast()))
        c.browser = help::SettingsFile::browserPathOf(lines.constLast());
    c.pointToPointLinks = planner::PlannerDefaults::pointToPointLinks();
    return c;
}

bool SettingsChoices::store(const SettingsChoices &before, QString *error) const
{
    ShellSettings shell;
    shell.setLanguage(language);
    shell.setTheme(theme);
    shell.setSingleInstance(!severalInstances);
    shell.setShowSplash(showSplash);
    shell.setShowGettingStarted(showGettingStarted);
    planner::PlannerDefaults::setPointToPointLinks(pointToPointLinks);
    if (browser == before.browser)
        return true;
    const help::SettingsFile file;
    if (!file.exists() && !file.create(error))
        return false;
    return file.storeBrowser(browser, error);
}

} // namespace corvane::app
