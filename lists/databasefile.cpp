#include "lists/databasefile.h"

#include <QCoreApplication>
#include <QFile>

namespace corvane::lists {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::lists::DatabaseFile)
};
} // namespace

DatabaseFile readDatabaseFile(const QString &path, const QString &package)
{
    QFile file(path);
    if (!file.exists())
        return {{}, Tr::tr("%1 is missing; package %2 provides it.").arg(path, package)};
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                Tr::tr("%1 cannot be read (%2); package %3 provides it.")
                        .arg(path, file.errorString(), package)};
    DatabaseFile read{file.readAll(), QString()};
    if (file.error() != QFileDevice::NoError)
        return {{},
                Tr::tr("%1 cannot be read (%2); package %3 provides it.")
                        .arg(path, file.errorString(), package)};
    return read;
}

QString damagedDatabase(const QString &path, const QString &package)
{
    return Tr::tr("%1 is damaged: none of its lines could be read; package %2 provides it.")
            .arg(path, package);
}

QString skippedLines(const QString &path, int count)
{
    if (count == 0)
        return {};
    return count == 1 ? Tr::tr("%1: 1 malformed line skipped.").arg(path)
                      : Tr::tr("%1: %2 malformed lines skipped.").arg(path, QString::number(count));
}

} // namespace corvane::lists
