#include "planner/recentplans.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace corvane::planner::RecentPlans {

namespace {

const QString key = QStringLiteral("Planner/RecentPlans");

QString settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .filePath(QStringLiteral("corvane.conf"));
}

void store(const QStringList &paths)
{
    QSettings(settingsPath(), QSettings::IniFormat).setValue(key, paths);
}

} // namespace

QStringList list()
{
    return QSettings(settingsPath(), QSettings::IniFormat).value(key).toStringList().mid(0, kept);
}

void add(const QString &path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList paths = list();
    paths.removeAll(full);
    paths.prepend(full);
    store(paths.mid(0, kept));
}

void remove(const QString &path)
{
    QStringList paths = list();
    if (paths.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        store(paths);
}

} // namespace corvane::planner::RecentPlans
