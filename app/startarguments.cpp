#include "app/startarguments.h"

#include "ip/prefixinput.h"
#include "planner/planfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace corvane::app {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("corvane::app", text);
}

QString programName()
{
    return QCoreApplication::applicationName();
}

StartArguments refused(const QString &reason)
{
    StartArguments outcome;
    outcome.action = StartArguments::Action::Refuse;
    outcome.status = ExitWrongUsage;
    outcome.text = programName() + QStringLiteral(": ") + reason + u'\n' + startUsage() + u'\n'
            + tr("Run '%1 --help' for the options and the names of the tools.").arg(programName())
            + u'\n';
    return outcome;
}

StartArguments printed(const QString &text)
{
    StartArguments outcome;
    outcome.action = StartArguments::Action::Print;
    outcome.text = text;
    return outcome;
}

QString helpText(QCommandLineParser &parser, const QList<ToolName> &tools)
{
    QString help = parser.helpText();
    // Qt's first line names the program by the path it was started with.
    help.replace(0, help.indexOf(u'\n'), startUsage());
    help += u'\n' + tr("Tools (--tool NAME):") + u'\n';
    qsizetype width = 0;
    for (const ToolName &tool : tools)
        width = std::max(width, tool.name.size());
    for (const ToolName &tool : tools)
        help += QStringLiteral("  ") + tool.name.leftJustified(width + 2) + tool.caption + u'\n';
    help += u'\n'
            + tr("A program that runs already opens what a later start names and comes to the\n"
                 "front, and the later start ends, unless the settings allow several instances.\n"
                 "Exit status: 0 success, 2 wrong usage, 4 the output could not be written.\n");
    return help;
}

// The plan file an argument names, or the reason it is none.
struct PlanArgument
{
    QString path;
    QString error;
};

PlanArgument readPlanArgument(const QString &argument)
{
    const QFileInfo info(argument);
    PlanArgument plan{info.absoluteFilePath(), {}};
    // Only a plain file: a device or a pipe (/dev/zero, /dev/stdin) would never end.
    QString notReadable;
    QFile file(plan.path);
    if (info.isDir())
        notReadable = tr("it is a folder");
    else if (info.exists() && !info.isFile())
        notReadable = tr("it is not a plain file");
    else if (!file.open(QIODevice::ReadOnly))
        notReadable = file.errorString();
    if (!notReadable.isEmpty()) {
        plan.error = tr("%1 could not be read: %2").arg(argument, notReadable);
        return plan;
    }
    const planner::PlanReading reading = planner::planFromJson(file.readAll());
    if (!reading.ok())
        plan.error = tr("%1 cannot be opened as a plan: %2").arg(argument, reading.error);
    return plan;
}

} // namespace

QString startUsage()
{
    return tr("Usage: %1 [--tool NAME]... [ADDRESS | PREFIX | PLAN]").arg(programName());
}

StartArguments readStartArguments(const QStringList &arguments, const QList<ToolName> &tools)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
            tr("TCP/IP Corvane: subnets, addresses and address plans for IPv4 and IPv6 networks."));
    const QCommandLineOption help(
            {QStringLiteral("h"), QStringLiteral("help")}, tr("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
            tr("Shows the program's version and ends."));
    const QCommandLineOption tool(QStringLiteral("tool"),
            tr("Opens the tool of this name (see Tools below); may be given more than once."),
            tr("name"));
    parser.addOptions({help, version, tool});
    parser.addPositionalArgument(tr("ADDRESS"),
            tr("An IPv4 or IPv6 address or prefix, such as 10.0.0.0/8, 2001:db8::/32 or "
               "192.168.1.7 255.255.255.0 (one argument or two), opened in the Classless "
               "Calculator."));
    parser.addPositionalArgument(
            tr("PLAN"), tr("A plan file saved by the Address Planner, opened in the planner."));

    if (!parser.parse(arguments.isEmpty() ? QStringList{programName()} : arguments))
        return refused(parser.errorText());
    if (parser.isSet(help))
        return printed(helpText(parser, tools));
    if (parser.isSet(version))
        return printed(programName() + u' ' + QCoreApplication::applicationVersion() + u'\n');

    StartArguments start;
    for (const QString &name : parser.values(tool)) {
        const bool known = std::any_of(tools.cbegin(), tools.cend(),
                [&name](const ToolName &t) { return t.name == name; });
        if (!known) {
            QStringList names;
            for (const ToolName &t : tools)
                names << t.name;
            return refused(tr("unknown tool \"%1\"; the tools are %2")
                                   .arg(name, names.join(QStringLiteral(", "))));
        }
        start.request.tools << name;
    }

    const QStringList words = parser.positionalArguments();
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words[i];
        const ip::PrefixReading reading = ip::readPrefix(word);
        if (reading.ok()) {
            QString prefix = word;
            // An address and its mask as two arguments, as in "10.1.2.3 255.255.0.0".
            if (reading.form == ip::PrefixReading::Form::Address && i + 1 < words.size()) {
                const QString pair = word + u' ' + words[i + 1];
                if (ip::readPrefix(pair).ok()) {
                    prefix = pair;
                    ++i;
                }
            }
            if (start.request.prefix.isEmpty())
                start.request.prefix = prefix;
            continue;
        }
        // A word that is no file and does not look like a plan's name was meant as an address:
        // the prefix reader's reason says what is wrong with it.
        if (!QFileInfo::exists(word)
                && !word.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
            return refused(tr("\"%1\" is not an address, a prefix or a plan file: %2")
                                   .arg(word, reading.error));
        const PlanArgument plan = readPlanArgument(word);
        if (!plan.error.isEmpty())
            return refused(plan.error);
        if (start.request.plan.isEmpty())
            start.request.plan = plan.path;
    }
    return start;
}

} // namespace corvane::app
