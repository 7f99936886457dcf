#pragma once

#include <QByteArray>
#include <QString>

// Reading the system's own database files (the services list, the IEEE registries) and the lines
// that tell the user when one is missing or damaged, naming the package that provides it.
namespace corvane::lists {

struct DatabaseFile
{
    QByteArray content;
    QString problem; // empty when the file was read
};

// The whole file, or a line saying that it is missing or cannot be read.
DatabaseFile readDatabaseFile(const QString &path, const QString &package);

// The line for a file that was read but gave nothing usable.
QString damagedDatabase(const QString &path, const QString &package);

// The line for the malformed lines passed over while reading a file; empty when there were none.
QString skippedLines(const QString &path, int count);

} // namespace corvane::lists
