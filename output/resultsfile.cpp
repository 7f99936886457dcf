#include "output/resultsfile.h"

#include "output/resultslayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace corvane::output {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::output::WriteResult)
};
} // namespace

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
        return Tr::tr("A folder of that name exists.");
    if (!folder.exists() || !folder.isDir())
        return Tr::tr("The folder ") + folderName + Tr::tr(" does not exist.");
    if (!folder.isWritable())
        return Tr::tr("The folder ") + folderName + Tr::tr(" cannot be written to.");
    if (file.exists() && !file.isWritable())
        return Tr::tr("The file is read-only.");
    return systemError;
}

// Bytes held whole, as one piece.
Pieces onePiece(QByteArray bytes)
{
    return [bytes = std::move(bytes), given = false](QByteArray &next) mutable {
        if (given)
            return false;
        next = bytes;
        given = true;
        return true;
    };
}

} // namespace

WriteResult writeLines(const QString &path, const QStringList &lines)
{
    return writeBytes(path, ResultsLayout::fileBytes(lines));
}

WriteResult writeBytes(const QString &path, const QByteArray &bytes)
{
    return writePieces(path, onePiece(bytes));
}

WriteResult writePieces(const QString &path, const Pieces &next)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, failureReason(path, file.errorString())};
    QByteArray piece;
    while (next(piece)) {
        if (file.write(piece) != piece.size()) {
            const QString error = file.errorString();
            file.cancelWriting();
            return {false, failureReason(path, error)};
        }
        piece.clear();
    }
    if (!file.commit())
        return {false, failureReason(path, file.errorString())};
    return {true, QString()};
}

Message writeFailed(const QString &path, const QString &reason)
{
    QString text = Tr::tr("The results could not be written to the file") + QString::fromUtf16(crlf)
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
    return savePieces(path, [&compose]() -> std::optional<Pieces> {
        std::optional<QByteArray> bytes = compose();
        if (!bytes)
            return std::nullopt;
        return onePiece(std::move(*bytes));
    });
}

Message savePieces(const QString &path, const PiecesComposer &compose)
{
    QString reason;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::optional<Pieces> pieces = compose();
        if (!pieces)
            return ResultsLayout::nothingToWrite();
        const WriteResult result = writePieces(path, *pieces);
        if (result.written)
            return ResultsLayout::fileWritten();
        reason = result.error;
    }
    return writeFailed(path, reason);
}

} // namespace ResultsFile

} // namespace corvane::output
