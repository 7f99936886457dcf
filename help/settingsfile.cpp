#include "help/settingsfile.h"

#include "common/version.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace corvane::help {

namespace {

const QString smallName = QStringLiteral("crv.ini");
const QString capitalName = QStringLiteral("CRV.INI");

// Splits file text into lines ended by CR LF (a lone CR or LF ends a line too).
QStringList splitLines(const QString &text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size()
                    && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line.append(c);
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QString SettingsFile::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

SettingsFile::SettingsFile(const QString &folder)
    : m_folder(folder)
{
}

QString SettingsFile::storedName() const
{
    // Look at the names as the folder stores them, so that the test is exact also on a file
    // system that ignores letter case.
    const QStringList names = QDir(m_folder).entryList(
            QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : {smallName, capitalName})
        if (names.contains(name, Qt::CaseSensitive))
            return name;
    return {};
}

QString SettingsFile::path() const
{
    const QString name = storedName();
    return QDir(m_folder).filePath(name.isEmpty() ? smallName : name);
}

QStringList SettingsFile::defaultLines()
{
    return {
            QStringLiteral("[TCP/IP Corvane]"),
            QStringLiteral("Version=") + common::versionText(),
            QStringLiteral("; The web browser for the HTML help is kept in the last line"),
            QString(),
            QStringLiteral("[Web Browser]"),
            QStringLiteral("Browser="),
    };
}

bool SettingsFile::browserChosen(const QString &line6)
{
    return line6.size() > browserKeyLength;
}

QString SettingsFile::browserPathOf(const QString &line6)
{
    return line6.mid(browserKeyLength, browserPathLength);
}

QByteArray SettingsFile::fileContent(const QStringList &lines)
{
    QByteArray content;
    for (const QString &line : lines)
        content += line.toUtf8() + "\r\n";
    return content;
}

bool SettingsFile::create(QString *error) const
{
    if (!QDir().mkpath(m_folder)) {
        setError(error,
                QStringLiteral("The folder %1 could not be created.")
                        .arg(QDir::toNativeSeparators(m_folder)));
        return false;
    }
    return write(defaultLines(), error);
}

bool SettingsFile::read(QStringList *lines, QString *error) const
{
    QStringList read;
    QFile file(path());
    const bool ok = file.open(QIODevice::ReadOnly);
    if (ok)
        read = splitLines(QString::fromUtf8(file.readAll()));
    else
        setError(error, file.errorString());
    read.resize(lineCount);
    *lines = read;
    return ok;
}

bool SettingsFile::storeBrowser(const QString &browserPath, QString *error) const
{
    QStringList lines;
    if (!read(&lines, error))
        return false;
    lines[lineCount - 1] = QStringLiteral("Browser=") + browserPath;
    return write(lines, error);
}

bool SettingsFile::write(const QStringList &lines, QString *error) const
{
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    file.write(fileContent(lines));
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

} // namespace corvane::help
