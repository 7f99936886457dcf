#include "cli/listinput.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>

namespace corvane::cli {

namespace {

// The whole of a file, or of standard input for "-".
bool readWhole(const QString &path, QString &text, QString &refusal)
{
    QFile file;
    const bool standardInput = path == u"-";
    const QString name =
            standardInput ? QCoreApplication::translate("corvane-cli", "standard input") : path;
    if (standardInput)
        file.open(stdin, QIODevice::ReadOnly);
    else
        file.setFileName(path);
    if ((!standardInput && !file.open(QIODevice::ReadOnly)) || !file.isOpen()) {
        refusal = QCoreApplication::translate("corvane-cli", "%1 cannot be read: %2")
                          .arg(name, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        refusal = QCoreApplication::translate("corvane-cli", "%1 cannot be read: %2")
                          .arg(name, file.errorString());
        return false;
    }
    text = QString::fromUtf8(bytes);
    return true;
}

} // namespace

ListInput readListInput(const QStringList &arguments, const QStringList &files)
{
    ListInput input;
    QStringList parts;
    // Standard input is read once, however often it is named.
    std::optional<QString> standardInput;
    const auto take = [&](const QString &path) {
        if (path == u"-" && standardInput) {
            parts << *standardInput;
            return true;
        }
        QString text;
        if (!readWhole(path, text, input.refusal))
            return false;
        if (path == u"-")
            standardInput = text;
        parts << text;
        return true;
    };
    for (const QString &argument : arguments) {
        if (argument == u"-") {
            if (!take(argument))
                return input;
        } else {
            parts << argument;
        }
    }
    for (const QString &file : files)
        if (!take(file))
            return input;
    input.text = parts.join(u'\n');
    return input;
}

} // namespace corvane::cli
