#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The system's services database (/etc/services, from package netbase): one service a line,
//   name  port/protocol  [aliases...]  [# comment]
// looked up by port ("443"), port and protocol ("8080/tcp") or name or alias ("https").
namespace corvane::lists {

inline constexpr char16_t ServicesPath[] = u"/etc/services";
inline constexpr char16_t ServicesPackage[] = u"netbase";

struct ServiceEntry
{
    QString name;
    int port = 0;
    QString protocol;
    QStringList aliases;

    bool operator==(const ServiceEntry &) const = default;
};

class ServicesDatabase
{
public:
    // The file's entries; a missing, unreadable or damaged file gives a database without entries
    // and a note saying so.
    static ServicesDatabase read(const QString &path = QString::fromUtf16(ServicesPath));
    // The entries of text in the file's format, read from the named file. Blank and comment lines
    // are passed over; malformed lines (a missing field, a port that is no number from 0 to 65535,
    // no protocol) are skipped and counted.
    static ServicesDatabase parse(QByteArrayView content, const QString &path);

    const QString &path() const { return m_path; }
    const QList<ServiceEntry> &entries() const { return m_entries; }
    int skippedLines() const { return m_skipped; }
    // Lines for the user: the file missing, unreadable or damaged, malformed lines skipped.
    QStringList notes() const;

    // The entries for a port, for one protocol or (empty) any, in the file's order.
    QList<ServiceEntry> byPort(int port, QStringView protocol = {}) const;
    // The entries whose name or an alias is the given one in any letter case.
    QList<ServiceEntry> byName(QStringView name, QStringView protocol = {}) const;

private:
    QString m_path;
    QString m_problem;
    QList<ServiceEntry> m_entries;
    int m_skipped = 0;
};

// A look-up as typed by the user: a port, a port and protocol, or a name with or without protocol.
struct ServiceQuery
{
    QString refusal; // the text is none of these: why
    QString asked; // what is looked for, for the answer's text ("port 8080/tcp", "\"https\"")
    int port = -1; // -1: look up the name
    QString name;
    QString protocol; // empty: any
};

ServiceQuery readServiceQuery(QStringView text);

// The answer to a look-up typed by the user.
struct ServiceAnswer
{
    QString refusal; // the query is no port, port/protocol or name: why
    QString asked; // ServiceQuery::asked
    QString databasePath; // the file that answered
    bool databaseRead = false; // the file gave entries (else its notes say why not)
    QList<ServiceEntry> services;
    QStringList builtInLines; // the built-in port list's lines for the ports answered
    QStringList notes; // the database's notes
};

ServiceAnswer lookUpService(const ServicesDatabase &database, const ServiceQuery &query);
ServiceAnswer lookUpService(const ServicesDatabase &database, QStringView query);

// The answer as lines of text: each service, the built-in lines, "nothing found" where that is the
// answer, then the database's notes.
QStringList serviceAnswerLines(const ServiceAnswer &answer);

} // namespace corvane::lists
