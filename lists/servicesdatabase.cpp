#include "lists/servicesdatabase.h"

#include "common/numbertext.h"
#include "lists/builtinlookup.h"
#include "lists/databasefile.h"

#include <QStringTokenizer>

#include <QCoreApplication>
#include <algorithm>

namespace corvane::lists {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::lists::ServiceEntry)
};
} // namespace

namespace {

constexpr int HighestPort = 65535;

// A port number of at most five digits up to 65535, or -1.
int portNumber(QStringView text)
{
    if (!common::allDigits(text) || text.size() > 5)
        return -1;
    const int port = text.toInt();
    return port <= HighestPort ? port : -1;
}

bool sameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

ServicesDatabase ServicesDatabase::read(const QString &path)
{
    const QString package = QString::fromUtf16(ServicesPackage);
    const DatabaseFile file = readDatabaseFile(path, package);
    if (!file.problem.isEmpty()) {
        ServicesDatabase database;
        database.m_path = path;
        database.m_problem = file.problem;
        return database;
    }
    ServicesDatabase database = parse(file.content, path);
    if (database.m_entries.isEmpty())
        database.m_problem = damagedDatabase(path, package);
    return database;
}

ServicesDatabase ServicesDatabase::parse(QByteArrayView content, const QString &path)
{
    ServicesDatabase database;
    database.m_path = path;
    const QString text = QString::fromUtf8(content);
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        const qsizetype comment = line.indexOf(u'#');
        if (comment >= 0)
            line = line.first(comment);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.toString().simplified().split(u' ');
        const qsizetype slash = fields.size() >= 2 ? fields[1].indexOf(u'/') : -1;
        const int port = slash > 0 ? portNumber(QStringView(fields[1]).first(slash)) : -1;
        const QString protocol = slash > 0 ? fields[1].sliced(slash + 1) : QString();
        if (port < 0 || protocol.isEmpty() || protocol.contains(u'/')) {
            ++database.m_skipped;
            continue;
        }
        database.m_entries.append(ServiceEntry{fields[0], port, protocol, fields.mid(2)});
    }
    return database;
}

QStringList ServicesDatabase::notes() const
{
    QStringList lines;
    if (!m_problem.isEmpty())
        lines << m_problem;
    if (m_skipped > 0)
        lines << corvane::lists::skippedLines(m_path, m_skipped);
    return lines;
}

QList<ServiceEntry> ServicesDatabase::byPort(int port, QStringView protocol) const
{
    QList<ServiceEntry> found;
    for (const ServiceEntry &entry : m_entries) {
        if (entry.port == port && (protocol.isEmpty() || sameText(entry.protocol, protocol)))
            found << entry;
    }
    return found;
}

QList<ServiceEntry> ServicesDatabase::byName(QStringView name, QStringView protocol) const
{
    QList<ServiceEntry> found;
    for (const ServiceEntry &entry : m_entries) {
        if (!protocol.isEmpty() && !sameText(entry.protocol, protocol))
            continue;
        const bool named = sameText(entry.name, name)
                || std::any_of(entry.aliases.cbegin(), entry.aliases.cend(),
                        [name](const QString &alias) { return sameText(alias, name); });
        if (named)
            found << entry;
    }
    return found;
}

ServiceQuery readServiceQuery(QStringView text)
{
    ServiceQuery query;
    text = text.trimmed();
    const qsizetype slash = text.indexOf(u'/');
    const QStringView key = slash < 0 ? text : text.first(slash);
    const QStringView protocol = slash < 0 ? QStringView() : text.sliced(slash + 1);
    if (key.isEmpty()) {
        query.refusal = Tr::tr("Type a port number (443), a port and protocol (8080/tcp) "
                               "or a service name (https).");
    } else if (slash >= 0 && (protocol.isEmpty() || protocol.contains(u'/'))) {
        query.refusal = Tr::tr("Type one protocol after the \"/\", as in 8080/tcp.");
    } else if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); })) {
        query.refusal = Tr::tr("Type one port or name, without blanks.");
    } else if (common::allDigits(key)) {
        query.port = portNumber(key);
        if (query.port < 0)
            query.refusal = Tr::tr("Port numbers run from 0 to 65535.");
        query.asked = Tr::tr("port %1").arg(text);
    } else {
        query.name = key.toString();
        query.asked = QStringLiteral("\"%1\"").arg(text);
    }
    query.protocol = protocol.toString();
    return query;
}

ServiceAnswer lookUpService(const ServicesDatabase &database, const ServiceQuery &query)
{
    ServiceAnswer answer;
    answer.refusal = query.refusal;
    if (!answer.refusal.isEmpty())
        return answer;
    answer.asked = query.asked;
    answer.databasePath = database.path();
    answer.databaseRead = !database.entries().isEmpty();
    if (query.port >= 0) {
        answer.services = database.byPort(query.port, query.protocol);
        answer.builtInLines = builtInPortLines(query.port, query.protocol);
    } else {
        answer.services = database.byName(query.name, query.protocol);
        for (const ServiceEntry &entry : std::as_const(answer.services)) {
            for (const QString &line : builtInPortLines(entry.port, entry.protocol)) {
                if (!answer.builtInLines.contains(line))
                    answer.builtInLines << line;
            }
        }
    }
    answer.notes = database.notes();
    return answer;
}

ServiceAnswer lookUpService(const ServicesDatabase &database, QStringView query)
{
    return lookUpService(database, readServiceQuery(query));
}

QStringList serviceAnswerLines(const ServiceAnswer &answer)
{
    if (!answer.refusal.isEmpty())
        return {answer.refusal};
    QStringList lines;
    for (const ServiceEntry &entry : answer.services) {
        QString line = QStringLiteral("%1  %2/%3")
                               .arg(entry.name, QString::number(entry.port), entry.protocol);
        if (!entry.aliases.isEmpty())
            line += Tr::tr("  aliases: ") + entry.aliases.join(u' ');
        lines << line;
    }
    if (answer.services.isEmpty() && answer.databaseRead)
        lines << Tr::tr("No service for %1 in %2.").arg(answer.asked, answer.databasePath);
    for (const QString &builtIn : answer.builtInLines)
        lines << Tr::tr("Built-in list: ") + builtIn;
    return lines + answer.notes;
}

} // namespace corvane::lists
