#include "cli/commandline.h"

#include "cli/commands.h"

#include <QCoreApplication>

#include <cstring>
#include <unistd.h>

namespace corvane::cli {

namespace {

const QString program = QStringLiteral("corvane-cli");

enum Status { Success = 0, Refused = 1, WrongUsage = 2, NotWritten = 4 };

// The longest piece of an argument that a message repeats; a longer one is cut, with "..." after.
constexpr qsizetype longestEcho = 60;

const QList<Subcommand> &subcommands()
{
    static const QList<Subcommand> all = classfulSubcommands() + referenceSubcommands()
            + classlessSubcommands() + planSubcommands() + listSubcommands() + ipv6Subcommands();
    return all;
}

QCommandLineOption formatOption()
{
    return QCommandLineOption(QStringLiteral("format"),
            QStringLiteral("The output: text (the default), json or csv."),
            QStringLiteral("format"));
}

QCommandLineOption helpOption()
{
    return QCommandLineOption(
            {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
}

std::optional<Format> formatNamed(const QString &name)
{
    if (name == u"text")
        return Format::Text;
    if (name == u"json")
        return Format::Json;
    if (name == u"csv")
        return Format::Csv;
    return std::nullopt;
}

void writeTo(int fd, const QString &text)
{
    Sink sink(fd);
    sink.write(text.toUtf8());
    sink.flush();
}

// The arguments of the command line, which a reason may repeat.
QStringList &echoedArguments()
{
    static QStringList arguments;
    return arguments;
}

// The reason with each long argument it repeats cut to its start.
QString withShortEchoes(QString reason)
{
    for (const QString &argument : std::as_const(echoedArguments())) {
        // An unknown option is named without its dashes and its value.
        const QString name = argument.startsWith(u'-')
                ? argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1)
                          .section(u'=', 0, 0)
                : QString();
        for (const QString &echo : {argument, name})
            if (echo.size() > longestEcho)
                reason.replace(echo, echo.left(longestEcho - 3) + QStringLiteral("..."));
    }
    return reason;
}

QString topUsage()
{
    return QStringLiteral("Usage: ") + program
            + QStringLiteral(" [--format text|json|csv] COMMAND [ARGUMENTS...]");
}

QString usageOf(const Subcommand &command)
{
    return QStringLiteral("Usage: ") + program + u' ' + command.name + u' ' + command.synopsis;
}

QString topHelp()
{
    QString help = topUsage()
            + QStringLiteral(
                    "\nThe engines of TCP/IP Corvane for scripts and terminals.\n\nCommands:\n");
    qsizetype width = 0;
    for (const Subcommand &command : subcommands())
        width = std::max(width, command.name.size());
    for (const Subcommand &command : subcommands())
        help += QStringLiteral("  ") + command.name.leftJustified(width + 2) + command.summary
                + u'\n';
    help += QStringLiteral(
            "\nOptions:\n"
            "  --format <format>  The output: text (the default), json or csv.\n"
            "  -h, --help         Shows this help.\n"
            "  --version          Shows the version.\n"
            "\n"
            "Run '%1 COMMAND --help' for a command's arguments and options, and 'man %1' for\n"
            "the output formats. Exit status: 0 success, 1 input refused, 2 wrong usage,\n"
            "3 a plan in which some segment did not fit.\n")
                    .arg(program);
    help += tr("4 the output could not be written.\n");
    return help;
}

// A reason as one line on standard error: control characters that came with the input (line breaks,
// terminal escapes) are written as escapes, never passed to the terminal.
QString reasonLine(const QString &reason)
{
    const QString line = visibleText(withShortEchoes(reason));
    return program + QStringLiteral(": ") + line + u'\n';
}

// The usage line after the reason: what a wrong command line gets on standard error.
int wrongUsage(const QString &reason, const QString &usage)
{
    writeTo(STDERR_FILENO, reasonLine(reason) + usage + u'\n');
    return WrongUsage;
}

int runSubcommand(const Subcommand &command, QStringList rest, std::optional<Format> format)
{
    if (const auto refusal = putInterfacePrefix(command.name, rest)) {
        writeTo(STDERR_FILENO, reasonLine(*refusal));
        return Refused;
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(command.summary);
    parser.addOptions(command.options);
    parser.addOption(formatOption());
    parser.addOption(helpOption());
    for (const auto &[name, description] : command.arguments)
        parser.addPositionalArgument(name, description);
    if (!parser.parse(QStringList{program} + rest))
        return wrongUsage(parser.errorText(), usageOf(command));
    if (parser.isSet(QStringLiteral("help"))) {
        QString help = parser.helpText();
        help.replace(0, help.indexOf(u'\n'), usageOf(command));
        writeTo(STDOUT_FILENO, help);
        return Success;
    }
    if (parser.isSet(QStringLiteral("format"))) {
        format = formatNamed(parser.value(QStringLiteral("format")));
        if (!format)
            return wrongUsage(QStringLiteral("unknown format \"%1\": text, json or csv")
                                      .arg(parser.value(QStringLiteral("format"))),
                    usageOf(command));
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() < command.fewestArguments)
        return wrongUsage(QStringLiteral("missing arguments"), usageOf(command));
    if (command.mostArguments >= 0 && args.size() > command.mostArguments)
        return wrongUsage(QStringLiteral("too many arguments"), usageOf(command));

    const Outcome outcome = command.run(Invocation{args, &parser, format.value_or(Format::Text)});
    if (outcome.kind == Outcome::Kind::WrongUsage)
        return wrongUsage(outcome.reason, usageOf(command));
    if (outcome.kind == Outcome::Kind::Refused) {
        writeTo(STDERR_FILENO, reasonLine(outcome.reason));
        return Refused;
    }
    Sink out(STDOUT_FILENO);
    const bool colour = useColour(out.isTerminal(), qgetenv("NO_COLOR"));
    render(outcome.report, format.value_or(Format::Text), out, colour);
    out.flush();
    return outcome.report.status;
}

int runCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOption(formatOption());
    parser.addOption(helpOption());
    parser.addOption(
            QCommandLineOption(QStringLiteral("version"), QStringLiteral("Shows the version.")));
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run."));
    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments))
        return wrongUsage(parser.errorText(), topUsage());
    if (parser.isSet(QStringLiteral("version"))) {
        writeTo(STDOUT_FILENO, program + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return Success;
    }
    const QStringList words = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("help"))) {
        writeTo(STDOUT_FILENO, topHelp());
        return Success;
    }
    if (words.isEmpty())
        return wrongUsage(QStringLiteral("no command given"), topUsage());
    std::optional<Format> format;
    if (parser.isSet(QStringLiteral("format"))) {
        format = formatNamed(parser.value(QStringLiteral("format")));
        if (!format)
            return wrongUsage(QStringLiteral("unknown format \"%1\": text, json or csv")
                                      .arg(parser.value(QStringLiteral("format"))),
                    topUsage());
    }
    for (const Subcommand &command : subcommands())
        if (command.name == words.first())
            return runSubcommand(command, words.mid(1), format);
    return wrongUsage(QStringLiteral("unknown command \"%1\"").arg(words.first()), topUsage());
}

} // namespace

int run(const QStringList &arguments)
{
    echoedArguments() = arguments.mid(1);
    try {
        return runCommandLine(arguments);
    } catch (const WriteFailed &failure) {
        // A reader that has gone wants nothing more, not even a word why.
        if (!failure.closedPipe()) {
            const QByteArray line =
                    reasonLine(QCoreApplication::translate(
                                       "corvane-cli", "the output could not be written: %1")
                                       .arg(QString::fromLocal8Bit(std::strerror(failure.error))))
                            .toUtf8();
            // Standard error may be the file that failed: then there is no one to tell.
            [[maybe_unused]] const ssize_t written =
                    ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
        }
        return NotWritten;
    }
}

Outcome Outcome::done(Report report)
{
    Outcome outcome;
    outcome.report = std::move(report);
    return outcome;
}

Outcome Outcome::refused(const QString &reason)
{
    Outcome outcome;
    outcome.kind = Kind::Refused;
    outcome.reason = reason;
    return outcome;
}

Outcome Outcome::wrongUsage(const QString &reason)
{
    Outcome outcome;
    outcome.kind = Kind::WrongUsage;
    outcome.reason = reason;
    return outcome;
}

QString oneLine(const QString &message)
{
    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
    text.replace(u'\n', QStringLiteral("; "));
    text.replace(u'\r', QStringLiteral("; "));
    return text;
}

std::optional<QStringList> dottedOctets(const QString &text)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    return parts;
}

QString notFourOctets(const QString &text, const QString &what)
{
    return QStringLiteral("\"%1\" is not %2 of four octets separated by dots").arg(text, what);
}

} // namespace corvane::cli
