#pragma once

#include <QString>
#include <QStringList>

namespace corvane::help {

// The settings file crv.ini in the user's configuration folder: six text lines ended by CR LF,
// read and written by position. Lines 1 to 5 are carried along unchanged; line 6 holds
// "Browser=" followed by the program file of the web browser that shows the HTML help.
class SettingsFile
{
public:
    static constexpr int lineCount = 6;
    // Line 6: the first characters that are skipped unchecked, and the longest path read back.
    static constexpr int browserKeyLength = 8;
    static constexpr int browserPathLength = 90;

    // The user's configuration folder (QStandardPaths::AppConfigLocation).
    static QString userFolder();

    explicit SettingsFile(const QString &folder = userFolder());

    QString folder() const { return m_folder; }

    // The name under which the folder lists the file, when it is exactly "crv.ini" or "CRV.INI";
    // an empty text otherwise (any other spelling counts as no settings file).
    QString storedName() const;
    bool exists() const { return !storedName().isEmpty(); }
    // The file that is read and written: the stored one, or crv.ini while there is none.
    QString path() const;

    // Writes a new file of the six default lines, creating the folder when it is missing and
    // replacing any file at that path.
    bool create(QString *error = nullptr) const;
    // Reads lines 1 to 6; a line the file does not have reads as empty. On failure *lines holds
    // six empty lines and *error says why.
    bool read(QStringList *lines, QString *error = nullptr) const;
    // Writes the file anew: lines 1 to 5 as read, then "Browser=" followed by the path. Lines
    // after the sixth are not written again. A failed write leaves the old file as it was.
    bool storeBrowser(const QString &browserPath, QString *error = nullptr) const;

    static QStringList defaultLines();
    // A browser is chosen when line 6 is longer than its key.
    static bool browserChosen(const QString &line6);
    // The path in line 6: what follows the first 8 characters, at most 90 characters of it.
    static QString browserPathOf(const QString &line6);
    // The file's lines, each ended by CR LF, as they are written.
    static QByteArray fileContent(const QStringList &lines);

private:
    bool write(const QStringList &lines, QString *error) const;

    QString m_folder;
};

} // namespace corvane::help
