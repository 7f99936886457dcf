#include "output/resultsfile.h"

#include "output/resultslayout.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace corvane::output {

using namespace common;

namespace ResultsFile {

namespace {

// A reason a user can act on: the folder first, then what the file system said.
QString failureReason(const QString &path, const QString &systemError)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (file.isDir())
        return QStringLiteral("A folder of that name exists.");
    if (!folder.exists() || !folder.isDir())
        return QStringLiteral("The folder ") + folderName + QStringLiteral(" does not exist.");
    if (!folder.isWritable())
        return QStringLiteral("The folder ") + folderName + QStringLiteral(" cannot be written to.");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("The file is read-only.");
    return systemError;
}

} // namespace

WriteResult writeLines(const QString &path, const QStringList &lines)
{
    return writeBytes(path, ResultsLayout::fileBytes(lines));
}

WriteResult writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, failureReason(path, file.errorString())};
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, failureReason(path, error)};
    }
    if (!file.commit())
        return {false, failureReason(path, file.errorString())};
    return {true, QString()};
}

Message writeFailed(const QString &path, const QString &reason)
{
    QString text = QStringLiteral("The results could not be written to the file") + QString::fromUtf16(crlf)
                   + QDir::toNativeSeparators(path);
    if (!reason.isEmpty())
        text += QString::fromUtf16(crlf) + reason;
    return Message{text, Message::Plain, QString()};
}

Message save(const QString &path, const Composer &compose)
{
    return saveBytes(path, [&compose]() -> std::optional<QByteArray> {
        const std::optional<QStringList> lines = compose();
        if (!lines)
            return std::nullopt;
        return ResultsLayout::fileBytes(*lines);
    });
}

Message saveBytes(const QString &path, const BytesComposer &compose)
{
    QString reason;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<QByteArray> bytes = compose();
        if (!bytes)
            return ResultsLayout::nothingToWrite();
        const WriteResult result = writeBytes(path, *bytes);
        if (result.written)
            return ResultsLayout::fileWritten();
        reason = result.error;
    }
    return writeFailed(path, reason);
}

} // namespace ResultsFile

} // namespace corvane::output
