#include "app/shellsettings.h"

#include <QDir>
#include <QStandardPaths>

namespace corvane::app {

namespace {
const QString gettingStartedKey = QStringLiteral("Start/ShowGettingStarted");
const QString geometryKey = QStringLiteral("MainWindow/Geometry");
const QString languageKey = QStringLiteral("Appearance/Language");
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

bool ShellSettings::showGettingStarted() const
{
    return m_settings.value(gettingStartedKey, true).toBool();
}

void ShellSettings::setShowGettingStarted(bool show)
{
    m_settings.setValue(gettingStartedKey, show);
}

bool ShellSettings::singleInstance() const
{
    return m_settings.value(QStringLiteral("Start/SingleInstance"), true).toBool();
}

void ShellSettings::setSingleInstance(bool on)
{
    m_settings.setValue(QStringLiteral("Start/SingleInstance"), on);
}

QByteArray ShellSettings::mainWindowGeometry() const
{
    return m_settings.value(geometryKey).toByteArray();
}

void ShellSettings::setMainWindowGeometry(const QByteArray &geometry)
{
    m_settings.setValue(geometryKey, geometry);
}

QString ShellSettings::language() const
{
    return m_settings.value(languageKey, QString()).toString();
}

void ShellSettings::setLanguage(const QString &code)
{
    m_settings.setValue(languageKey, code);
}

} // namespace corvane::app
