#include "app/shellsettings.h"

#include <QDir>
#include <QStandardPaths>

namespace corvane::app {

namespace {
const QString gettingStartedKey = QStringLiteral("Start/ShowGettingStarted");
const QString geometryKey = QStringLiteral("MainWindow/Geometry");
const QString languageKey = QStringLiteral("Appearance/Language");
const QString themeKey = QStringLiteral("Appearance/Theme");
const QString singleInstanceKey = QStringLiteral("Start/SingleInstance");
const QString splashKey = QStringLiteral("Start/ShowSplash");
} // namespace

ShellSettings::ShellSettings()
    : m_settings(path(), QSettings::IniFormat)
{
}

QString ShellSettings::path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .filePath(QStringLiteral("corvane.conf"));
}

QString ShellSettings::language() const
{
    return m_settings.value(languageKey, QString()).toString();
}

void ShellSettings::setLanguage(const QString &code)
{
    m_settings.setValue(languageKey, code);
}

QString ShellSettings::theme() const
{
    return m_settings.value(themeKey, QStringLiteral("system")).toString();
}

void ShellSettings::setTheme(const QString &name)
{
    m_settings.setValue(themeKey, name);
}

bool ShellSettings::singleInstance() const
{
    return m_settings.value(singleInstanceKey, true).toBool();
}

void ShellSettings::setSingleInstance(bool on)
{
    m_settings.setValue(singleInstanceKey, on);
}

bool ShellSettings::showSplash() const
{
    return m_settings.value(splashKey, true).toBool();
}

void ShellSettings::setShowSplash(bool show)
{
    m_settings.setValue(splashKey, show);
}

bool ShellSettings::showGettingStarted() const
{
    return m_settings.value(gettingStartedKey, true).toBool();
}

void ShellSettings::setShowGettingStarted(bool show)
{
    m_settings.setValue(gettingStartedKey, show);
}

QByteArray ShellSettings::mainWindowGeometry() const
{
    return m_settings.value(geometryKey).toByteArray();
}

void ShellSettings::setMainWindowGeometry(const QByteArray &geometry)
{
    m_settings.setValue(geometryKey, geometry);
}

} // namespace corvane::app
