#pragma once

#include "cli/report.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace corvane::cli {

// A text of the program for people, in the language they read.
inline QString tr(const char *text)
{
    return QCoreApplication::translate("corvane-cli", text);
}

// One run of a subcommand: its arguments and the options given.
struct Invocation
{
    QStringList args;
    const QCommandLineParser *parser = nullptr;
    Format format = Format::Text;

    bool isSet(const QString &option) const { return parser->isSet(option); }
    QString value(const QString &option) const { return parser->value(option); }
    QString valueOr(const QString &option, const QString &fallback) const
    {
        return isSet(option) ? value(option) : fallback;
    }
};

// What a subcommand gives: its report; or the reason the input was refused (exit status 1); or
// the reason the command line is wrong (exit status 2).
struct Outcome
{
    enum class Kind { Done, Refused, WrongUsage };

    Kind kind = Kind::Done;
    Report report;
    QString reason;

    static Outcome done(Report report);
    static Outcome refused(const QString &reason);
    static Outcome wrongUsage(const QString &reason);
};

// A subcommand: its name, the words of its usage line after "corvane-cli NAME", what it does,
// its options and arguments, and how many arguments it takes.
struct Subcommand
{
    QString name;
    QString synopsis;
    QString summary;
    QList<QCommandLineOption> options;
    QList<std::pair<QString, QString>> arguments; // name and description, for the help
    int fewestArguments = 0;
    int mostArguments = 0; // -1: no limit
    Outcome (*run)(const Invocation &) = nullptr;
};

// The subcommands, by group.
QList<Subcommand> classfulSubcommands(); // subnet, calc, vlsm
QList<Subcommand> referenceSubcommands(); // convert, mac, list, lookup
QList<Subcommand> classlessSubcommands(); // cidr, summarise, range
QList<Subcommand> planSubcommands(); // plan, free, overlaps
QList<Subcommand> listSubcommands(); // merge, exclude, intersect, compare, contains
QList<Subcommand> ipv6Subcommands(); // eui64, embed, extract, rdns, ula, interfaces

// Replaces --iface NAME among a command's arguments with a prefix of that interface, where the
// command takes a prefix; gives the reason when it cannot.
std::optional<QString> putInterfacePrefix(const QString &command, QStringList &arguments);

// A message of the windows as one line: its lines (a box's text may have several) joined by "; ".
QString oneLine(const QString &message);

// The four octet texts of a dotted address as typed ("192.168.001.0"), or none when the text does
// not have four parts.
std::optional<QStringList> dottedOctets(const QString &text);

// The reason for a text that is not four octets separated by dots.
QString notFourOctets(const QString &text, const QString &what);

} // namespace corvane::cli
