#pragma once

#include <QByteArray>
#include <QSettings>

namespace corvane::app {

// What the shell keeps between runs: the main window's place, size and state, and whether the
// Getting Started window opens at start-up, the splash window, the language, the theme and
// whether several programs may run at once. Kept in corvane.conf in the program's configuration
// folder, beside crv.ini, which keeps only the web browser.
class ShellSettings
{
public:
    ShellSettings();

    static QString path();

    // "" is the system's language, else "en", "de", "fr" or "es"; read at start-up.
    QString language() const;
    void setLanguage(const QString &code);
    // "system" (the default), "light" or "dark".
    QString theme() const;
    void setTheme(const QString &name);
    // One program per user: a second start hands its arguments to the first.
    bool singleInstance() const;
    void setSingleInstance(bool on);
    bool showSplash() const;
    void setShowSplash(bool show);

    bool showGettingStarted() const;
    void setShowGettingStarted(bool show);

    // The main window's geometry as QWidget::saveGeometry() gives it; empty before the first run ends.
    QByteArray mainWindowGeometry() const;
    void setMainWindowGeometry(const QByteArray &geometry);

private:
    QSettings m_settings;
};

} // namespace corvane::app
