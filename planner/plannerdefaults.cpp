#include "planner/plannerdefaults.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace corvane::planner::PlannerDefaults {

namespace {

const QString key = QStringLiteral("Planner/PointToPointLinks");

QString settingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
            .filePath(QStringLiteral("corvane.conf"));
}

} // namespace

bool pointToPointLinks()
{
    return QSettings(settingsPath(), QSettings::IniFormat).value(key, false).toBool();
}

void setPointToPointLinks(bool on)
{
    QSettings(settingsPath(), QSettings::IniFormat).setValue(key, on);
}

} // namespace corvane::planner::PlannerDefaults
