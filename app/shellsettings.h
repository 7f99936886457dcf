#pragma once

#include <QByteArray>
#include <QSettings>

namespace corvane::app {

// What the shell keeps between runs: the main window's place, size and state, and whether the
// Getting Started window opens at start-up. Kept in corvane.conf in the program's configuration
// folder, beside crv.ini, which keeps only the web browser.
class ShellSettings
{
public:
    ShellSettings();

    static QString path();

    bool showGettingStarted() const;
    void setShowGettingStarted(bool show);

    bool singleInstance() const;
    void setSingleInstance(bool on); // "Start/SingleInstance": default true

    // The main window's geometry as QWidget::saveGeometry() gives it; empty before the first run ends.
    QByteArray mainWindowGeometry() const;
    void setMainWindowGeometry(const QByteArray &geometry);

    QString language() const;
    void setLanguage(const QString
                    &code); // "Appearance/Language": "" = the system's, else "en", "de", "fr", "es"

private:
    QSettings m_settings;
};

} // namespace corvane::app
