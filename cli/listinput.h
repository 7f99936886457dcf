#pragma once

#include <QString>
#include <QStringList>

namespace corvane::cli {

// The text of a list given to a command: its arguments, one a line, where "-" stands for what
// standard input holds, then the files named, in the order given (a file named "-" is standard
// input too); or the reason a file could not be read.
struct ListInput
{
    QString text;
    QString refusal;

    bool ok() const { return refusal.isEmpty(); }
};

ListInput readListInput(const QStringList &arguments, const QStringList &files);

} // namespace corvane::cli
