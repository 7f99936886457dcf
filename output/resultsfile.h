#pragma once

#include "common/message.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace corvane::output {

// Writing results into a text file.
namespace ResultsFile {

struct WriteResult
{
    bool written = false;
    QString error; // why the file could not be written, when it was not
};

// Writes the lines (CR LF, Latin-1) into the file, creating it or replacing it whole. The file is
// written beside its final place and only then put there, so a write that fails leaves an earlier
// file of that name as it was.
WriteResult writeLines(const QString &path, const QStringList &lines);
// The same for bytes as they stand.
WriteResult writeBytes(const QString &path, const QByteArray &bytes);
// The same for bytes made a piece at a time, too many to hold at once: each call of `next`
// appends the next piece and says whether there was one.
using Pieces = std::function<bool(QByteArray &next)>;
WriteResult writePieces(const QString &path, const Pieces &next);

// Reads the results as they are at this moment: the lines to write, or nothing when there are no
// results.
using Composer = std::function<std::optional<QStringList>()>;

// A save into the named file: "Nothing to Write" when there are no results (no file is touched),
// otherwise the file is written. After an error the whole run is made once more, from reading the
// results on; when that fails too, the message says what could not be written and why.
// Returns the message to show.
common::Message save(const QString &path, const Composer &compose);

// The same save for a file of other bytes (a table, a document): what they are is read at each
// run, as the lines are above.
using BytesComposer = std::function<std::optional<QByteArray>()>;
common::Message saveBytes(const QString &path, const BytesComposer &compose);
// And for bytes made a piece at a time.
using PiecesComposer = std::function<std::optional<Pieces>()>;
common::Message savePieces(const QString &path, const PiecesComposer &compose);

// The message shown when a save has failed twice.
common::Message writeFailed(const QString &path, const QString &reason);

} // namespace ResultsFile

} // namespace corvane::output
