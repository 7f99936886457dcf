// corvane-cli run as a script runs it: its output in each format, its exit statuses and messages,
// its listings' memory, its manual page and its bash completion.
#include "testsupport/csvrecords.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

using corvane::testsupport::ipv4;
using corvane::testsupport::parseCsv;

namespace {

const QString program = QStringLiteral(CORVANE_CLI);
const QString fixtures = QStringLiteral(CORVANE_LIST_FIXTURES);
const QString sourceFolder = QStringLiteral(CORVANE_CLI_SOURCE);

struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run cli(const QStringList &args,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(300000))
        process.kill();
    Run run;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

QStringList services()
{
    return {QStringLiteral("--services"), fixtures + QStringLiteral("/services")};
}

QStringList ieeeData()
{
    return {QStringLiteral("--ieee-data"), fixtures + QStringLiteral("/ieee-data")};
}

// The largest resident size of one run, in kilobytes, from the kernel's account of the child.
long maxResidentKb(const QStringList &args)
{
    QList<QByteArray> owned{program.toLocal8Bit()};
    for (const QString &arg : args)
        owned << arg.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &arg : owned)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    struct rusage usage
    {
    };
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

// The words bash completes for a command line typed up to its end.
QStringList completions(const QString &line)
{
    const QString script = QStringLiteral(
            "source \"$1\"; read -ra COMP_WORDS <<< \"$2\"; [[ $2 == *' ' ]] && COMP_WORDS+=(''); "
            "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _corvane_cli; printf '%s\\n' "
            "\"${COMPREPLY[@]}\"");
    QProcess bash;
    bash.start(QStringLiteral("bash"),
            {QStringLiteral("-c"), script, QStringLiteral("bash"),
                    sourceFolder + QStringLiteral("/corvane-cli.bash"), line});
    bash.waitForFinished(30000);
    return QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A run of every command that answers in JSON.
QList<QStringList> everyCommand()
{
    return {words("subnet 192.168.1.0 --subnets 6 --list"), words("subnet 10.0.0.0 --hosts 100"),
            words("calc 192.168.10.77 255.255.255.224"), words("vlsm 192.168.1.0 50 20"),
            words("vlsm 192.168.1.0 62 62 62 2"), words("convert 10"), words("mac 123456abcdef"),
            words("list ports"), QStringList{"lookup", "port", "www"} + services(),
            QStringList{"lookup", "mac", "00:00:0c"} + ieeeData(),
            words("cidr 10.0.0.0/30 --split 31"),
            words("cidr 2001:db8::/32 --split 48 --find 2001:db8:ffff::1"),
            words("cidr 2001:db8::/32 --split 34 --find 2001:db8::1"),
            words("plan 10.0.0.0/24 A=20"),
            QStringList{"free", "10.0.0.0/24", "--used", sourceFolder + "/tests/inuse.txt",
                    "--length", "28"},
            QStringList{"overlaps", sourceFolder + "/tests/inuse.txt"},
            words("summarise 10.0.0.0/24"), words("range 10.0.0.1 10.0.0.2")};
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT
private slots:
    void plansKeepTheirBlocksFreeSpaceAndOverlaps();
    void statusesAndReasons_data();
    void statusesAndReasons();
    void jsonDocuments_data();
    void jsonDocuments();
    void csvTables();
    void csvQuotesWhereNeeded();
    void listingsByClass_data();
    void listingsByClass();
    void jsonFieldsHaveOneTypeEach();
    void shortListIsTheStartOfTheFullList_data();
    void shortListIsTheStartOfTheFullList();
    void splitTableAsTheWindowWritesIt();
    void listsFromStandardInputAndFiles();
    void longListingsStreamWithFlatMemory();
    void closedPipeEndsTheRunQuietly_data();
    void closedPipeEndsTheRunQuietly();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
    void colourOnlyOnATerminal();
    void helpAndVersion();
    void manualPageRendersAndNamesEveryField();
    void manualExamplesRun();
    void completionCompletesCommandsAndOptions_data();
    void completionCompletesCommandsAndOptions();
};

// Every exit status, with the windows' reason for each kind of refused input and nothing on
// standard output when the input is refused or the command line is wrong.
void CliTest::statusesAndReasons_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason"); // the first line on standard error
    QTest::addColumn<QString>("shown"); // a line of standard output

    const auto row = [](const char *name, const QStringList &args, int status,
                             const QString &reason, const QString &shown = {}) {
        QTest::newRow(name) << args << status << reason << shown;
    };
    // The Subnetter.
    row("subnet by subnets", words("subnet 192.168.1.0 --subnets 6"), 0, {},
            "Subnet Mask Required: 255.255.255.224");
    row("subnet by hosts, not subnetted", words("subnet 192.168.1.0 --hosts 100"), 0, {},
            "Total Number of Subnets available: None");
    row("subnet range", words("subnet 192.168.1.0 --subnets 63"), 1,
            "A Class C address cannot handle that number of  subnets; Please enter a value between "
            "2 and 62");
    // As in the window: no subnets asked for is a network without subnets; one is refused.
    row("subnet none", words("subnet 195.194.250.0 --subnets 0"), 0, {},
            "Subnet Mask Required: 255.255.255.0");
    row("subnet one, class C", words("subnet 195.194.250.0 --subnets 1"), 1,
            "A Class C address cannot handle that number of  subnets; Please enter a value between "
            "2 and 62");
    row("subnet one", words("subnet 172.16.0.0 --subnets 1"), 1,
            "A Class B address cannot handle that number of  subnets; Please enter a value between "
            "2 and 16382");
    row("low hosts", words("subnet 192.168.1.0 --hosts 1"), 1,
            "Please enter a host value between 2 and 62");
    row("high hosts", words("subnet 10.0.0.0 --hosts 16777215"), 1,
            "A Class A address cannot handle that number of hosts; Please enter a value between 2 "
            "and 16,777214");
    row("twenty digits of hosts", words("subnet 10.0.0.0 --hosts 99999999999999999999"), 1,
            "A Class A address cannot handle that number of hosts; Please enter a value between 2 "
            "and 16,777214");
    row("first octet 0", words("subnet 0.0.0.0 --hosts 5"), 1,
            "Invalid TCP/IP Address; Address byte 1 outside range 1 to 223");
    row("first octet 224", words("subnet 224.0.0.0 --hosts 5"), 1,
            "Invalid TCP/IP Address; Address byte 1 outside range 1 to 223");
    row("octet 256", words("subnet 172.256.0.0 --hosts 5"), 1,
            "Invalid TCP/IP Address; Address field must be between 0 and 255");
    row("loopback", words("subnet 127.0.0.0 --hosts 5"), 1,
            "Address used for loopback - invalid as address");
    row("empty octet", words("subnet 192..1.0 --hosts 5"), 1, "Please enter IP Network Address");
    row("letters in an octet", words("subnet 1a.0.0.0 --hosts 5"), 1,
            "Invalid TCP/IP Address; Address field 1 must hold the digits 0 to 9 only");
    row("letters in a count", words("subnet 10.0.0.0 --subnets 5x"), 1,
            "The number of subnets must be written with the digits 0 to 9 only");
    row("empty count", {"subnet", "10.0.0.0", "--subnets", ""}, 1,
            "Please enter number of subnets; OR number of hosts required");
    row("three octets", words("subnet 10.0.0 --hosts 5"), 1,
            "\"10.0.0\" is not a network address of four octets separated by dots");
    row("host bits in a class C network", words("subnet 192.168.1.5 --subnets 6"), 1,
            "192.168.1.5 is not a class C network address: use 192.168.1.0");
    row("host bits in a class A network", words("subnet 10.1.0.0 --subnets 6"), 1,
            "10.1.0.0 is not a class A network address: use 10.0.0.0");
    row("refused, never a partial JSON document",
            words("subnet 192.168.1.0 --subnets 63 --format json"), 1,
            "A Class C address cannot handle that number of  subnets; Please enter a value between "
            "2 and 62");
    row("no count", words("subnet 10.0.0.0"), 2,
            "give the number of subnets (--subnets N) or of hosts (--hosts N)");
    row("both counts", words("subnet 10.0.0.0 --subnets 4 --hosts 5"), 2,
            "give --subnets or --hosts, not both");
    row("unknown option", words("subnet 10.0.0.0 --subnets 4 --bogus"), 2,
            "Unknown option 'bogus'.");
    row("no address", words("subnet --subnets 4"), 2, "missing arguments");
    row("two addresses", words("subnet 10.0.0.0 11.0.0.0 --subnets 4"), 2, "too many arguments");

    // The Calculator.
    row("calc", words("calc 192.168.10.77 255.255.255.224"), 0, {},
            "Broadcast address    192.168.10.95");
    row("calc subnet zero allowed", words("calc 192.168.1.5 255.255.255.192 --subnet-zero"), 0, {},
            "Last host            192.168.1.62");
    row("calc subnet zero", words("calc 192.168.1.5 255.255.255.192"), 1,
            "Invalid IP Address - Reason: Using subnet zero");
    row("calc aligned subnet zero", words("calc 172.16.0.9 255.255.255.0"), 1,
            "Invalid IP Address - Reason: Using Subnet Zero");
    row("calc broadcast subnet", words("calc 192.168.1.200 255.255.255.192"), 1,
            "Invalid IP Address - Reason: Subnet is broadcast subnet");
    row("calc broadcast host", words("calc 192.168.1.127 255.255.255.192"), 1,
            "Invalid IP Address - Reason: Host is broadcast address");
    row("calc host zeros", words("calc 192.168.1.64 255.255.255.192"), 1,
            "Invalid IP Address - Reason: Host address is all binary zeroes");
    row("calc host mask", words("calc 192.168.1.1 255.255.255.255"), 1,
            "Invalid mask - Reason: This program doesnt support host subnet masks");
    row("calc class C mask", words("calc 192.168.1.1 255.255.0.0"), 1,
            "Incorrect Subnet Mask  - Reason: Class C subnet mask must start with 255.255.255.x");
    row("calc mask values", words("calc 192.168.1.1 255.255.255.100"), 1,
            "Invalid subnet mask - Reason: Values can only be 0, 192, 224, 240, 248, 252 and 255. "
            "128 and 254 can also be "
            "used by Class A and B addresses");
    row("calc first octet", words("calc 224.1.1.1 255.0.0.0"), 1,
            "Invalid IP Address - Reason: Address must start in range 1 to 223");
    row("calc octet range", words("calc 10.300.1.1 255.0.0.0"), 1,
            "Invalid IP Address - Reason: Address and/or mask fields must be between 0 and 255");
    row("calc loopback", words("calc 127.0.0.1 255.0.0.0"), 1,
            "Invalid IP Address - Reason: Address used for loopback");
    row("calc empty field", words("calc 10..1.1 255.0.0.0"), 1, "Please enter data in all fields");
    row("calc five octets", words("calc 10.1.1.1.1 255.0.0.0"), 1,
            "\"10.1.1.1.1\" is not an address of four octets separated by dots");
    row("calc, control characters typed", {"calc", "10\n\x1b[31m1.1.1", "255.0.0.0"}, 1,
            "\"10\\n\\x1b[31m1.1.1\" is not an address of four octets separated by dots");
    row("calc, a long argument echoed short", {"calc", QString(40000, u'7'), "255.0.0.0"}, 1,
            QStringLiteral("\"%1...\" is not an address of four octets separated by dots")
                    .arg(QString(57, u'7')));
    row("a long unknown option echoed short", {"calc", "--" + QString(500, u'o')}, 2,
            QStringLiteral("Unknown option '%1...'.").arg(QString(57, u'o')));
    row("calc refused as JSON", words("calc 192.168.1.5 255.255.255.192 --format json"), 1,
            "Invalid IP Address - Reason: Using subnet zero");
    row("calc one argument", words("calc 10.1.1.1"), 2, "missing arguments");

    // The VLSM Assistant.
    row("vlsm", words("vlsm 192.168.1.0 50 20 20"), 0, {},
            "Subnet 3 lower address is 192.168.1.65");
    row("vlsm no room", words("vlsm 192.168.1.0 62 62 62 2"), 3, {},
            "Cannot assign a subnet mask to subnet 3");
    row("vlsm no room as JSON", words("vlsm 192.168.1.0 62 62 62 2 --format json"), 3, {},
            "  \"all_allocated\": false,");
    row("vlsm 63 hosts", words("vlsm 192.168.1.0 10 63"), 1,
            "Class C segment cant handle 63; hosts in a subnet; Please enter a number between 1 "
            "and 62");
    row("vlsm no hosts", {"vlsm", "192.168.1.0", "5", ""}, 1, "Please enter data in all fields");
    row("vlsm 31 segments", QStringList{"vlsm", "192.168.1.0"} + QStringList(31, "2"), 1,
            "Number of subnets mudt be 1 to 30 - Try again");
    row("vlsm class B", words("vlsm 172.16.1.0 5"), 1, "Please enter a class C address");
    row("vlsm octet 256", words("vlsm 192.256.1.0 5"), 1,
            "Entered number must be between 0 and 255");
    row("vlsm host part", words("vlsm 192.168.1.5 5"), 1,
            "192.168.1.5 is not a class C network address: use 192.168.1.0");
    row("vlsm no segments", words("vlsm 192.168.1.0"), 2, "missing arguments");
    for (const char *typed : {"1e5", "5abc", "1.2.3", "+5", " 5"})
        row(qPrintable(QStringLiteral("vlsm hosts %1").arg(QLatin1String(typed))),
                {"vlsm", "192.168.1.0", "20", typed}, 1,
                QStringLiteral("segment 2: \"%1\" is not a number of hosts; write it with the "
                               "digits 0 to 9 only")
                        .arg(QLatin1String(typed)));

    // The converters and the lists.
    row("convert decimal", words("convert 10"), 0, {}, "Binary       00001010");
    row("convert hex", words("convert 0a --from hex"), 0, {}, "Hexadecimal  A");
    row("convert binary", words("convert 1 --from bin"), 0, {}, "Binary       1");
    row("convert 256", words("convert 256"), 1, "Plese enter a decimal number between 0 and 255");
    row("convert ff0 hex", words("convert ff0 --from hex"), 1,
            "Plese enter a decimal number between 0 and 255");
    row("convert binary 2", words("convert 102 --from bin"), 1,
            "Binary number not entered. Please use 0 and 1's");
    row("convert nine bits", words("convert 101010101 --from bin"), 1,
            "Enter a Binary number up to eight (8) digits in length");
    row("convert signed", words("convert +5"), 1, "Please enter a numeric number");
    row("convert g", words("convert g --from hex"), 1, "Please enter a hexidecimal number");
    row("convert nothing", {"convert", ""}, 1, "Please enter data in any of the three fields");
    row("convert octal", words("convert 7 --from oct"), 2, "unknown base \"oct\": bin, dec or hex");
    row("mac", words("mac 123456abcdef"), 0, {}, "NonCanonical Address  482c6ad5b3f7");
    row("mac with colons", words("mac 00:00:0c:12:34:56"), 0, {},
            "NonCanonical Address  00:00:30:48:2c:6a");
    row("mac back", words("mac 482c6ad5b3f7 --non-canonical"), 0, {},
            "Canonical Address     123456abcdef");
    row("mac prefix", words("mac 00:00:0c"), 1, "Please type in 12 characters");
    row("mac letter g", words("mac 123456abcdeg"), 1,
            "Character 12 (\"g\") is neither a hexadecimal digit nor a separator (\":\", \"-\" or "
            "\".\").");
    row("ports", words("list ports"), 0, {}, "0        Reserved");
    row("multicast", words("list multicast"), 0, {}, "232.x.x.x  VMTP transient groups");
    row("vendors", words("list vendors"), 0, {}, "AA0004       DEC; Local logical address ");
    row("unknown list", words("list routers"), 2,
            "unknown list \"routers\": ports, multicast or vendors");

    // The look-ups.
    row("port", QStringList{"lookup", "port", "22"} + services(), 0, {}, "ssh  22/tcp");
    row("service name", QStringList{"lookup", "port", "www"} + services(), 0, {},
            "http  80/tcp  aliases: www");
    row("port query", QStringList{"lookup", "port", "99999"} + services(), 1,
            "Port numbers run from 0 to 65535.");
    row("no services file", QStringList{"lookup", "port", "22", "--services", fixtures + "/none"},
            1, fixtures + "/none is missing; package netbase provides it.");
    row("vendor", QStringList{"lookup", "mac", "00-00-0c-12-34-56"} + ieeeData(), 0, {},
            "Source: IEEE registry (MA-L)");
    row("vendor query", QStringList{"lookup", "mac", "00:00"} + ieeeData(), 1,
            "Only 4 digits: a vendor prefix has at least six (00:00:0C), a MAC address twelve.");
    row("port of dots", QStringList{"lookup", "port", "1.2.3"} + services(), 1,
            "\"1.2.3\" is neither a port number (0 to 65535) nor a service name");
    row("unknown look-up", words("lookup host example.org"), 2,
            "unknown look-up \"host\": port or mac");

    // The classless engines.
    row("cidr", words("cidr 10.20.30.40/14"), 0, {}, "Broadcast          10.23.255.255");
    row("cidr split", words("cidr 10.0.0.0/30 --split 31"), 0, {},
            "2       10.0.0.2/31          10.0.0.2         10.0.0.3");
    row("cidr find", words("cidr 10.0.0.0/8 --split 24 --find 10.1.2.3"), 0, {},
            "259     10.1.2.0/24          10.1.2.1         10.1.2.254       10.1.2.255");
    row("cidr length", words("cidr 10.0.0.0/33"), 1,
            "prefix length 33 is over 32, the most for IPv4");
    row("cidr shorter split", words("cidr 10.0.0.0/8 --split 7"), 1,
            "the new prefix length 7 is shorter than the /8 being split");
    row("cidr find outside", words("cidr 10.0.0.0/8 --find 11.0.0.1"), 1,
            "11.0.0.1 is not in 10.0.0.0/8");
    row("cidr split of letters", words("cidr 10.0.0.0/8 --split x"), 1,
            "\"x\" is not a prefix length (0 to 32) or a mask");
    row("cidr split past the family", words("cidr 10.0.0.0/8 --split 300"), 1,
            "prefix length 300 is over 32, the most for IPv4");
    row("cidr split past 16 bits", words("cidr 10.0.0.0/8 --split 99999"), 1,
            "prefix length 99999 is over 32, the most for IPv4");
    row("cidr subnets of letters", words("cidr 10.0.0.0/8 --subnets 4x"), 1,
            "Type a number of subnets as digits.");
    row("cidr address and mask", words("cidr 172.16.5.77 255.255.240.0"), 0, {},
            "Network            172.16.0.0/20");
    row("cidr address and wildcard", words("cidr 172.16.5.77 0.0.15.255"), 0, {},
            "Network            172.16.0.0/20");
    row("cidr two splits", words("cidr 10.0.0.0/8 --split 9 --subnets 4"), 2,
            "give one of --split, --subnets and --hosts");
    row("plan", words("plan 10.0.0.0/22 Users=500 Servers=/27 Links=2"), 0, {},
            "All allocated         yes");
    row("plan no room", words("plan 10.0.0.0/24 A=200 B=100"), 3, {}, "All allocated         no");
    row("plan size", words("plan 10.0.0.0/24 A=five"), 1,
            "segment 1 \"A=five\": \"five\" is not a number of hosts or a prefix length such as "
            "/24");
    row("plan size of two words", {"plan", "10.0.0.0/8", "A=/ 24"}, 1,
            "segment 1 \"A=/ 24\": \"/ 24\" is not one word; write a number or a prefix length "
            "such as /24");
    row("plan all /64s of IPv6", words("plan ::/0 A=18446744073709551616"), 0, {},
            "All allocated         yes");
    row("plan more /64s than IPv6", words("plan ::/0 A=18446744073709551617"), 1,
            "segment 1 \"A\": 18446744073709551617 /64s; IPv6 holds no more than 2^64 "
            "(18446744073709551616)");
    row("free without used", words("free 10.0.0.0/24"), 2, "free needs --used FILE");
    row("plan no size", words("plan 10.0.0.0/24 Users"), 1,
            "segment 1 \"Users\": not NAME=SIZE, such as Users=500 or Servers=/27");
    row("plan host bits", words("plan 10.0.0.1/24 A=5"), 1,
            "\"10.0.0.1/24\": host bits are set; the network is 10.0.0.0/24");
    row("summarise", words("summarise 10.0.0.0/24 10.0.1.0/24"), 0, {},
            "10.0.0.0/23          10.0.0.0         10.0.1.255       512");
    row("summarise host bits", words("summarise 10.0.0.1/24"), 1,
            "item 1 \"10.0.0.1/24\": host bits are set; the network is 10.0.0.0/24");
    row("range", words("range 10.0.0.5 10.0.0.17"), 0, {}, "Addresses  13");
    row("range in one argument", words("range 10.0.0.5-10.0.0.77"), 0, {}, "Addresses  73");
    row("range in three arguments", words("range 10.0.0.5 - 10.0.0.77"), 0, {}, "Addresses  73");
    row("ranges in a list", words("range 10.0.0.0-10.0.0.3 10.0.1.0-10.0.1.1 10.0.2.0-10.0.2.0"), 0,
            {}, "Ranges     3");
    row("summarise nothing", {"summarise", ""}, 1, "no prefix, address or range given");
    row("summarise missing file", words("summarise --file /nonexistent/list"), 1,
            "/nonexistent/list cannot be read: No such file or directory");
    row("range backwards", words("range 10.0.0.5 10.0.0.1"), 1,
            "the range ends at 10.0.0.1, before it starts at 10.0.0.5");

    // The command line itself.
    row("no command", {}, 2, "no command given");
    row("unknown command", words("route 10.0.0.0"), 2, "unknown command \"route\"");
    row("unknown format", words("--format xml calc 10.1.1.1 255.0.0.0"), 2,
            "unknown format \"xml\": text, json or csv");
}

void CliTest::statusesAndReasons()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(QString, shown);
    const Run run = cli(args);
    QCOMPARE(run.status, status);
    const QStringList err = QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
    switch (status) {
    case 1:
        QCOMPARE(err, QStringList{QStringLiteral("corvane-cli: ") + reason});
        QCOMPARE(run.out, QByteArray());
        break;
    case 2:
        QCOMPARE(err.size(), 2);
        QCOMPARE(err.first(), QStringLiteral("corvane-cli: ") + reason);
        QVERIFY2(err.last().startsWith(QLatin1String("Usage: corvane-cli ")),
                qPrintable(err.last()));
        QCOMPARE(run.out, QByteArray());
        break;
    default:
        QCOMPARE(run.err, QByteArray());
        QVERIFY2(QString::fromUtf8(run.out).split(u'\n').contains(shown), run.out.constData());
    }
}

// One parsed JSON document per run, with the values of the engines, and tables whose rows all
// carry the same keys.
void CliTest::jsonDocuments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");

    QTest::newRow("subnet") << words("subnet 192.168.1.0 --subnets 6 --list")
                            << QVariantMap{{"class", "C"}, {"mask", "255.255.255.224"},
                                       {"subnets_wanted", "6"},
                                       {"hosts_wanted", QVariant::fromValue(nullptr)},
                                       {"subnets", "6"}, {"hosts_per_subnet", "30"},
                                       {"total_hosts", "180"}, {"hosts_wasted", "74"},
                                       {"subnet_bits", 3}, {"listing_complete", true}}
                            << "listing" << 6;
    QTest::newRow("subnet, window's long listing")
            << words("subnet 10.0.0.0 --subnets 100000 --list")
            << QVariantMap{{"mask", "255.255.255.128"}, {"subnets", "131070"},
                       {"listing_complete", false}}
            << "listing" << 1528;
    QTest::newRow("subnet, all") << words("subnet 172.16.0.0 --hosts 500 --list --all")
                                 << QVariantMap{{"mask", "255.255.254.0"},
                                            {"listing_complete", true}}
                                 << "listing" << 126;
    QTest::newRow("subnet, not subnetted")
            << words("subnet 192.168.1.0 --subnets 0")
            << QVariantMap{{"mask", "255.255.255.0"}, {"subnets", QVariant::fromValue(nullptr)},
                       {"hosts_wasted", QVariant::fromValue(nullptr)}, {"hosts_per_subnet", "254"}}
            << QString() << -1;
    QTest::newRow("calc") << words("calc 172.16.5.70 255.255.255.192")
                          << QVariantMap{{"class", "B"}, {"network_component", "172.16"},
                                     {"subnet_component", "5.64"}, {"host_component", "6"},
                                     {"subnet_address", "172.16.5.64"},
                                     {"first_host", "172.16.5.65"}, {"broadcast", "172.16.5.127"},
                                     {"network_bits", 16}, {"subnet_bits", 10}, {"host_bits", 6},
                                     {"subnet_zero", false}}
                          << QString() << -1;
    QTest::newRow("calc, natural mask")
            << words("calc 172.16.5.0 255.255.0.0")
            << QVariantMap{{"subnet_component", QVariant::fromValue(nullptr)},
                       {"host_component", "5.0"}, {"subnet_bits", 0}}
            << QString() << -1;
    QTest::newRow("vlsm, no room") << words("vlsm 192.168.1.0 62 62 62 2")
                                   << QVariantMap{{"network", "192.168.1.0"}, {"segment_count", 4},
                                              {"all_allocated", false}}
                                   << "segments" << 4;
    QTest::newRow("convert") << words("convert 0a --from hex")
                             << QVariantMap{{"binary", "00001010"}, {"decimal", "10"},
                                        {"hexadecimal", "A"}, {"value", 10}}
                             << QString() << -1;
    QTest::newRow("mac") << words("mac 0000.0c12.3456")
                         << QVariantMap{{"canonical", "0000.0c12.3456"},
                                    {"non_canonical", "0000.3048.2c6a"}}
                         << QString() << -1;
    QTest::newRow("ports") << words("list ports")
                           << QVariantMap{{"list", "ports"},
                                      {"header",
                                              QStringList{"Port Numbers not shown are unassigned",
                                                      "", "This list is by no means complete!!",
                                                      ""}}}
                           << "entries" << 233;
    QTest::newRow("vendors") << words("list vendors") << QVariantMap{{"header", QStringList()}}
                             << "entries" << 115;
    QTest::newRow("service") << QStringList{"lookup", "port", "kerberos", "--format", "json"}
                    + services()
                             << QVariantMap{{"query", "kerberos"}, {"database_read", true}}
                             << "services" << 2;
    QTest::newRow("vendor") << QStringList{"lookup", "mac", "70:B3:D5:F2:F1:23"} + ieeeData()
                            << QVariantMap{{"source", "IEEE registry (MA-S)"},
                                       {"prefix", "70:B3:D5:F2:F0:00/36"}}
                            << "vendors" << 1;
    QTest::newRow("cidr") << words("cidr 192.0.2.77/31")
                          << QVariantMap{{"network", "192.0.2.76/31"},
                                     {"broadcast", QVariant::fromValue(nullptr)},
                                     {"usable_hosts", "2"}, {"prefix_length", 31}}
                          << QString() << -1;
    // The reverse zones and names the window shows, under keys of their own.
    QTest::newRow("cidr reverse zones")
            << words("cidr 192.0.2.33/23")
            << QVariantMap{{"reverse_dns_zones",
                                   QStringList{"2.0.192.in-addr.arpa", "3.0.192.in-addr.arpa"}},
                       {"ptr_name", "33.2.0.192.in-addr.arpa"},
                       {"rfc2317_name", QVariant::fromValue(nullptr)}}
            << QString() << -1;
    QTest::newRow("cidr delegation")
            << words("cidr 192.0.2.130/26")
            << QVariantMap{{"reverse_dns_zones", QStringList{"2.0.192.in-addr.arpa"}},
                       {"rfc2317_name", "128/26.2.0.192.in-addr.arpa"},
                       {"rfc4183_name", "128-26.2.0.192.in-addr.arpa"}}
            << QString() << -1;
    QTest::newRow("cidr split") << words("cidr 2001:db8::/48 --subnets 3")
                                << QVariantMap{{"family", "IPv6"}, {"split_length", 50},
                                           {"subnet_count", "4"},
                                           {"netmask", QVariant::fromValue(nullptr)}}
                                << "listing" << 4;
    QTest::newRow("cidr find") << words("cidr 10.0.0.0/8 --split 24 --find 10.1.2.3")
                               << QVariantMap{{"subnet", "259"}, {"subnet_count", "65536"}}
                               << "listing" << 1;
    QTest::newRow("range of a list") << words("range 10.0.0.0-10.0.0.3 10.0.1.0-10.0.1.1")
                                     << QVariantMap{{"ranges", 2}, {"first", "10.0.0.0"},
                                                {"last", "10.0.1.1"}, {"addresses", "6"}}
                                     << "prefixes" << 2;
    QTest::newRow("plan") << words("plan 10.0.0.0/24 A=200 B=100")
                          << QVariantMap{{"all_allocated", false}, {"used_addresses", "256"},
                                     {"free_blocks", QStringList()}}
                          << "segments" << 2;
    QTest::newRow("summarise")
            << words("summarise 10.0.0.0/24 10.0.1.0/24 2001:db8::/33 2001:db8:8000::/33")
            << QVariantMap{{"items", 4}, {"supernets", QStringList{"10.0.0.0/23", "2001:db8::/32"}}}
            << "prefixes" << 2;
    // A range is one item as typed, whatever number of prefixes it becomes.
    QTest::newRow("summarise a range")
            << words("summarise 10.0.0.5-10.0.0.9") << QVariantMap{{"items", 1}} << "prefixes" << 3;
    QTest::newRow("range") << words("range 10.0.0.5 10.0.0.17") << QVariantMap{{"addresses", "13"}}
                           << "prefixes" << 4;
}

void CliTest::jsonDocuments()
{
    QFETCH(QStringList, args);
    QFETCH(QVariantMap, values);
    QFETCH(QString, table);
    QFETCH(int, rows);
    const Run run = cli(args + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
    QVERIFY2(run.status == 0 || run.status == 3, run.err.constData());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QVERIFY(document.isObject());
    const QJsonObject object = document.object();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        QVERIFY2(object.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(object.value(it.key()), QJsonValue::fromVariant(it.value()));
    }
    if (table.isEmpty())
        return;
    const QJsonArray array = object.value(table).toArray();
    QCOMPARE(array.size(), rows);
    const QStringList keys = array.first().toObject().keys();
    for (const QJsonValue &row : array)
        QCOMPARE(row.toObject().keys(), keys);
}

// The CSV of a plan read back: every subnet, every field consistent with the others.
void CliTest::csvTables()
{
    // As many subnets of 10.0.0.0 with 17 subnet bits as the window lists (1528), from the first,
    // then the record that says the list is cut.
    const Run subnets = cli(words("subnet 10.0.0.0 --subnets 100000 --format csv"));
    QCOMPARE(subnets.status, 0);
    std::optional<QList<QStringList>> listing = parseCsv(subnets.out);
    QVERIFY(listing);
    QCOMPARE(listing->first(), words("subnet network first_host last_host broadcast mask"));
    QCOMPARE(listing->size(), 1 + 1528 + 1);
    QCOMPARE(listing->takeLast(), (QStringList{"...", "", "", "", "", ""}));
    QSet<quint32> networks;
    for (qsizetype i = 1; i < listing->size(); ++i) {
        const QStringList &r = listing->at(i);
        QCOMPARE(r.size(), 6);
        QCOMPARE(r[0].toInt(), int(i));
        QCOMPARE(r[5], QStringLiteral("255.255.255.128"));
        const quint32 network = ipv4(r[1]);
        QCOMPARE(network & 0xffffff80, network);
        QCOMPARE(ipv4(r[2]), network + 1);
        QCOMPARE(ipv4(r[3]), network + 126);
        QCOMPARE(ipv4(r[4]), network + 127);
        QCOMPARE(network, ipv4(QStringLiteral("10.0.0.0")) + quint32(i) * 128);
        networks.insert(network);
    }
    QCOMPARE(networks.size(), 1528);

    // Every subnet of a plan the window lists only the start of, in order.
    const Run all = cli(words("subnet 172.16.0.0 --subnets 16000 --all --format csv"));
    const std::optional<QList<QStringList>> everything = parseCsv(all.out);
    QVERIFY(everything);
    QCOMPARE(everything->size(), 1 + 16382);
    for (qsizetype i = 1; i < everything->size(); ++i)
        QCOMPARE(ipv4(everything->at(i)[1]), ipv4(QStringLiteral("172.16.0.0")) + quint32(i) * 4);

    // Thirty segments in the order they were given; the thirty-first gets no room.
    const Run vlsm = cli(QStringList{"vlsm", "192.168.1.0"} + QStringList(30, QStringLiteral("2"))
            + words("--format csv"));
    QCOMPARE(vlsm.status, 0);
    const std::optional<QList<QStringList>> segments = parseCsv(vlsm.out);
    QVERIFY(segments);
    QCOMPARE(segments->first(),
            words("segment hosts_wanted hosts_usable network prefix mask first_host last_host "
                  "broadcast status"));
    QCOMPARE(segments->size(), 31);
    QSet<QString> blocks;
    for (qsizetype i = 1; i < segments->size(); ++i) {
        const QStringList &r = segments->at(i);
        QCOMPARE(r[0], QString::number(i));
        QCOMPARE(r.mid(1, 2), (QStringList{"2", "2"}));
        QCOMPARE(r.mid(4, 2), (QStringList{"30", "255.255.255.252"}));
        QCOMPARE(ipv4(r[6]), ipv4(r[3]) + 1);
        QCOMPARE(ipv4(r[8]), ipv4(r[3]) + 3);
        QCOMPARE(r[9], QStringLiteral("allocated"));
        blocks.insert(r[3]);
    }
    QCOMPARE(blocks.size(), 30);
    QCOMPARE(segments->at(1)[3], QStringLiteral("192.168.1.128"));

    const Run full = cli(words("vlsm 192.168.1.0 62 62 62 2 --format csv"));
    QCOMPARE(full.status, 3);
    const std::optional<QList<QStringList>> rows = parseCsv(full.out);
    QVERIFY(rows);
    QCOMPARE(rows->at(3), (QStringList{"3", "62", "", "", "", "", "", "", "", "no room"}));
    QCOMPARE(rows->at(4)[3], QStringLiteral("192.168.1.192"));

    // Commands without a table give their fields as one row.
    const Run calc = cli(words("calc 192.168.10.77 255.255.255.224 --format csv"));
    const std::optional<QList<QStringList>> record = parseCsv(calc.out);
    QVERIFY(record);
    QCOMPARE(record->size(), 2);
    QCOMPARE(record->at(1).at(record->at(0).indexOf(QStringLiteral("broadcast"))),
            QStringLiteral("192.168.10.95"));
}

void CliTest::csvQuotesWhereNeeded()
{
    // Names with commas and double quotes, from the registry and from the command line.
    const Run vendor =
            cli(QStringList{"lookup", "mac", "00:1E:FC", "--format", "csv"} + ieeeData());
    QCOMPARE(vendor.status, 0);
    QVERIFY2(vendor.out.contains("\"JSC \"\"MASSA-K\"\"\",\"15, A, Pirogovskaya"),
            vendor.out.constData());
    std::optional<QList<QStringList>> rows = parseCsv(vendor.out);
    QVERIFY(rows);
    QCOMPARE(rows->at(1).first(), QStringLiteral("JSC \"MASSA-K\""));

    const Run plan =
            cli({"plan", "10.0.0.0/24", "Sales, East=50", "\"Lab\"=/28", "--format", "csv"});
    rows = parseCsv(plan.out);
    QVERIFY(rows);
    QCOMPARE(rows->at(1).mid(0, 3), (QStringList{"Sales, East", "10.0.0.0", "/26"}));
    QCOMPARE(rows->at(2).mid(0, 3), (QStringList{"\"Lab\"", "10.0.0.64", "/28"}));
    QVERIFY(plan.out.contains("\"Sales, East\",10.0.0.0,"));
}

// The listing's lines as the window makes them, in each class's forms, and the complete lists.
void CliTest::listingsByClass_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("C") << words("subnet 192.168.1.0 --subnets 62 --list") << 62
                       << "Subnet 1 - Address Range => 192.168.1.5 to 192.168.1.6 - Broadcast "
                          "Address is => 192.168.1.7"
                       << "Subnet 62 - Address Range => 192.168.1.249 to 192.168.1.250 - Broadcast "
                          "Address is => 192.168.1.251";
    QTest::newRow("B 9") << words("subnet 172.16.0.0 --subnets 500 --list") << 510
                         << "Subnet  1 - Address Range => 172.16.0.129 to 172.16.0.254 - Broadcast "
                            "Address is => 172.16.0.255"
                         << "Subnet 510 - Address Range => 172.16.255.1 to 172.16.255.126 - "
                            "Broadcast Address is => 172.16.255.127";
    QTest::newRow("B 9, all") << words("subnet 172.16.0.0 --subnets 500 --all") << 510
                              << "Subnet  1 - Address Range => 172.16.0.129 to 172.16.0.254 - "
                                 "Broadcast Address is => 172.16.0.255"
                              << "Subnet 510 - Address Range => 172.16.255.1 to 172.16.255.126 - "
                                 "Broadcast Address is => 172.16.255.127";
    QTest::newRow("B 10") << words("subnet 172.16.0.0 --subnets 1000 --list") << 14
                          << "This subnet mask can generate a big list"
                          << "Phew,..That was hard work,..I'll stop here now thanks!!!";
    QTest::newRow("B 10, all") << words("subnet 172.16.0.0 --subnets 1000 --all") << 1022
                               << "Subnet 1 - Address Range => 172.16.0.65 to 172.16.0.126 - "
                                  "Broadcast Address is => 172.16.0.127"
                               << "Subnet 1022 - Address Range => 172.16.255.129 to 172.16.255.190 "
                                  "- Broadcast Address is => 172.16.255.191";
    QTest::newRow("A unsubnetted") << words("subnet 010.0.0.0 --hosts 5000000 --list") << 1
                                   << "No subnets - Address range is 010.0.0.1 to 010.255.255.254  "
                                      " - Broadcast Address is => 010.255.255.255"
                                   << "No subnets - Address range is 010.0.0.1 to 010.255.255.254  "
                                      " - Broadcast Address is => 010.255.255.255";
    QTest::newRow("A 17") << words("subnet 10.0.0.0 --subnets 131070 --list") << 1534
                          << "This subnet mask can generate a big list"
                          << "Phew,..That was hard work,..I'll stop here now thanks!!!";
    QTest::newRow("A 17, all") << words("subnet 10.0.0.0 --subnets 131070 --list --all") << 131070
                               << "Subnet 1 - Address Range => 10.0.0.129 to 10.0.0.254 - "
                                  "Broadcast Address is => 10.0.0.255"
                               << "Subnet 131070 - Address Range => 10.255.255.1 to 10.255.255.126 "
                                  "- Broadcast Address is => 10.255.255.127";
}

void CliTest::listingsByClass()
{
    QFETCH(QStringList, args);
    QFETCH(int, lines);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const Run run = cli(args);
    QCOMPARE(run.status, 0);
    QStringList out = QString::fromUtf8(run.out).split(u'\n');
    QCOMPARE(out.takeLast(), QString()); // the last line ends in a line feed too
    // The 20 lines of the saved file come first.
    QCOMPARE(out.at(18), QStringLiteral("Subnet Range for calculated subnet mask is as follows:"));
    const QStringList listing = out.mid(20);
    QCOMPARE(listing.size(), lines);
    QCOMPARE(listing.first(), first);
    QCOMPARE(listing.last(), last);
}

// A field of one name has one JSON type in every command and every row (null aside): a count of
// addresses, hosts or subnets is a string of digits wherever it stands.
void CliTest::jsonFieldsHaveOneTypeEach()
{
    QHash<QString, QJsonValue::Type> types;
    QHash<QString, QString> seenIn;
    const auto check = [&](const QString &key, const QJsonValue &value, const QString &where) {
        if (value.isNull())
            return true;
        const auto known = types.constFind(key);
        if (known == types.cend()) {
            types.insert(key, value.type());
            seenIn.insert(key, where);
            return true;
        }
        if (*known == value.type())
            return true;
        qWarning("%s: %s differs in type from %s", qPrintable(key), qPrintable(where),
                qPrintable(seenIn.value(key)));
        return false;
    };
    for (const QStringList &args : everyCommand()) {
        const Run run = cli(args + words("--format json"));
        const QJsonObject object = QJsonDocument::fromJson(run.out).object();
        const QString where = args.join(u' ');
        QVERIFY2(!object.isEmpty(), qPrintable(where));
        for (auto it = object.begin(); it != object.end(); ++it) {
            QVERIFY(check(it.key(), *it, where));
            if (!it->isArray())
                continue;
            for (const QJsonValue &row : it->toArray()) {
                const QJsonObject cells = row.toObject();
                for (auto cell = cells.begin(); cell != cells.end(); ++cell)
                    QVERIFY(check(cell.key(), *cell, where));
            }
        }
    }
    QCOMPARE(types.value(QStringLiteral("subnets")), QJsonValue::String);
    QCOMPARE(types.value(QStringLiteral("subnet")), QJsonValue::String);
    QCOMPARE(types.value(QStringLiteral("prefix_length")), QJsonValue::Double);
}

// Where the window lists only part of a long plan, the table (JSON, CSV) holds the first subnets
// of the full list, in order, and says that it is cut.
void CliTest::shortListIsTheStartOfTheFullList_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("cut");

    QTest::newRow("A, 10 subnet bits")
            << words("subnet 10.0.0.0 --subnets 1000 --list") << 22 << true;
    QTest::newRow("B, 10 subnet bits")
            << words("subnet 172.16.0.0 --subnets 1000 --list") << 8 << true;
    QTest::newRow("B, 9 subnet bits, whole")
            << words("subnet 172.16.0.0 --subnets 500 --list") << 510 << false;
}

void CliTest::shortListIsTheStartOfTheFullList()
{
    QFETCH(QStringList, args);
    QFETCH(int, rows);
    QFETCH(bool, cut);
    const std::optional<QList<QStringList>> full =
            parseCsv(cli(args + words("--all --format csv")).out);
    QVERIFY(full);
    QVERIFY(full->size() > rows);

    const Run csv = cli(args + words("--format csv"));
    QCOMPARE(csv.status, 0);
    std::optional<QList<QStringList>> records = parseCsv(csv.out);
    QVERIFY(records);
    QCOMPARE(records->size(), 1 + rows + int(cut));
    if (cut)
        QCOMPARE(records->takeLast(), (QStringList{"...", "", "", "", "", ""}));
    QCOMPARE(*records, full->mid(0, 1 + rows));

    const QJsonObject json =
            QJsonDocument::fromJson(cli(args + words("--format json")).out).object();
    QCOMPARE(json.value(QStringLiteral("listing_complete")), QJsonValue(!cut));
    const QJsonArray listing = json.value(QStringLiteral("listing")).toArray();
    QCOMPARE(listing.size(), rows);
    QCOMPARE(listing.at(2).toObject().value(QStringLiteral("network")).toString(),
            full->at(3).at(1));
}

// The classless split's table as the Classless Calculator writes its CSV file: its columns, its
// subnets counted from 1; "Go to" by --find names the same number.
void CliTest::splitTableAsTheWindowWritesIt()
{
    const Run csv = cli(words("cidr 10.0.0.0/30 --split 31 --format csv"));
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.out,
            QByteArray("subnet,network,first_host,last_host,broadcast\n"
                       "1,10.0.0.0/31,10.0.0.0,10.0.0.1,\n"
                       "2,10.0.0.2/31,10.0.0.2,10.0.0.3,\n"));
    const Run found = cli(words("cidr 10.0.0.0/8 --split 24 --find 10.1.2.3 --format csv"));
    QCOMPARE(found.out,
            QByteArray("subnet,network,first_host,last_host,broadcast\n"
                       "259,10.1.2.0/24,10.1.2.1,10.1.2.254,10.1.2.255\n"));
    // The last of 2^128 subnets: its number does not wrap.
    const QJsonObject last = QJsonDocument::fromJson(
            cli(words("cidr ::/0 --split 128 --find ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff "
                      "--format json"))
                    .out)
                                     .object();
    QCOMPARE(last.value(QStringLiteral("subnet")).toString(),
            QStringLiteral("340282366920938463463374607431768211456"));
}

// Lists come from the arguments, from standard input ("-") and from files, in one piece.
void CliTest::listsFromStandardInputAndFiles()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("list")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("10.0.2.0/24\n\n10.0.3.0/24\n");
    file.close();
    const auto withInput = [](const QStringList &args, const QByteArray &input) {
        QProcess process;
        process.start(program, args);
        process.write(input);
        process.closeWriteChannel();
        process.waitForFinished(30000);
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    };
    QJsonObject summary = withInput(QStringList{"summarise", "10.0.0.0/24", "-", "--file",
                                            file.fileName(), "--format", "json"},
            "10.0.1.0/24, 10.0.4.0/24\n");
    QCOMPARE(summary.value(QStringLiteral("items")), QJsonValue(5));
    QCOMPARE(summary.value(QStringLiteral("supernets")).toArray().first().toString(),
            QStringLiteral("10.0.0.0/21"));
    const QJsonObject ranges =
            withInput(words("range - --format json"), "10.0.0.5-10.0.0.9\n10.0.1.0 - 10.0.1.255\n");
    QCOMPARE(ranges.value(QStringLiteral("ranges")), QJsonValue(2));
    QCOMPARE(ranges.value(QStringLiteral("addresses")), QJsonValue(QStringLiteral("261")));
    const QJsonArray prefixes = ranges.value(QStringLiteral("prefixes")).toArray();
    QCOMPARE(prefixes.last().toObject().value(QStringLiteral("range")), QJsonValue(2));
    QCOMPARE(prefixes.last().toObject().value(QStringLiteral("prefix")),
            QJsonValue(QStringLiteral("10.0.1.0/24")));
}

// A million subnets in each format in no more memory than two: nothing is kept. And the first
// lines of 4,194,302 come out long before the last are made.
void CliTest::longListingsStreamWithFlatMemory()
{
    // The sanitizers' quarantine of freed memory would grow with the run; it plays no part here.
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "quarantine_size_mb=1");
    const auto restore = qScopeGuard([&] { qputenv("ASAN_OPTIONS", sanitizer); });
    const long small =
            maxResidentKb(words("subnet 10.0.0.0 --subnets 2 --list --all --format json"));
    QVERIFY(small > 0);
    for (const char *format : {"text", "json", "csv"}) {
        const long large =
                maxResidentKb(words("subnet 10.0.0.0 --subnets 1048574 --all --format") << format);
        QVERIFY2(large > 0, format);
        QVERIFY2(large < small + 16 * 1024,
                qPrintable(QStringLiteral("%1: %2 kB against %3 kB")
                                   .arg(format)
                                   .arg(large)
                                   .arg(small)));
    }

    QProcess process;
    process.start(program, words("subnet 10.0.0.0 --subnets 4194302 --list --all --format json"));
    QVERIFY(process.waitForReadyRead(30000));
    QVERIFY(process.readAll().startsWith("{\n  \"network_address\": \"10.0.0.0\""));
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished();
}

// A reader that goes away ends the run at once and without a word, whether SIGPIPE ends the
// program or is ignored (as by a parent that ignores it) and the write fails instead.
void CliTest::closedPipeEndsTheRunQuietly_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("ignored");
    for (const char *format : {"text", "json", "csv"}) {
        QTest::addRow("%s, SIGPIPE ignored", format) << format << true;
        QTest::addRow("%s", format) << format << false;
    }
}

void CliTest::closedPipeEndsTheRunQuietly()
{
    QFETCH(QString, format);
    QFETCH(bool, ignored);
    // 2^32 subnets: had the program gone on after head left, it would not end for minutes.
    const QString script =
            QStringLiteral("%1 \"$0\" cidr 0.0.0.0/0 --split 32 --format %2 | head -n 3 "
                           ">/dev/null; echo \"${PIPESTATUS[0]}\"")
                    .arg(ignored ? QStringLiteral("trap '' PIPE;") : QString(), format);
    QProcess bash;
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), script, program});
    QVERIFY(bash.waitForFinished(60000));
    QCOMPARE(bash.readAllStandardError(), QByteArray());
    // Ended by SIGPIPE (128 + 13), or by the failed write with its status.
    QCOMPARE(bash.readAllStandardOutput().trimmed(), ignored ? QByteArray("4") : QByteArray("141"));
}

// An answer that could not be written out is never reported as success: the one-line reason at
// once, and exit status 4.
void CliTest::failedWriteIsReported_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("list") << words("list ports");
    QTest::newRow("help") << words("--help");
    QTest::newRow("version") << words("--version");
    QTest::newRow("a command's help") << words("cidr --help");
    QTest::newRow("2^32 rows") << words("cidr 0.0.0.0/0 --split 32 --format csv");
}

void CliTest::failedWriteIsReported()
{
    QFETCH(QStringList, args);
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(program, args);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 4);
    QCOMPARE(process.readAllStandardError(),
            QByteArray("corvane-cli: the output could not be written: No space left on device\n"));
}

void CliTest::colourOnlyOnATerminal()
{
    const QString calc = program + QStringLiteral(" calc 10.1.2.70 255.255.255.192");
    QVERIFY(!cli(words("calc 10.1.2.70 255.255.255.192")).out.contains('\x1b'));
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        QSKIP("script (util-linux) gives the program a terminal; it is not installed");
    // script runs the command on a pseudo-terminal.
    const auto onTerminal = [&](const QByteArray &noColor) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("NO_COLOR"));
        if (!noColor.isNull())
            env.insert(QStringLiteral("NO_COLOR"), QString::fromLatin1(noColor));
        QProcess script;
        script.setProcessEnvironment(env);
        script.start(QStringLiteral("script"),
                {QStringLiteral("-qec"), calc, QStringLiteral("/dev/null")});
        script.waitForFinished(30000);
        return script.readAllStandardOutput();
    };
    const QByteArray coloured = onTerminal(QByteArray());
    // The address's network bits red, its subnet bits blue, its host bits dark yellow.
    QVERIFY2(coloured.contains("\x1b[31m00001010   \x1b[0m\x1b[34m00000001   00000010   "
                               "01\x1b[0m\x1b[33m000110\x1b[0m"),
            coloured.constData());
    QVERIFY(!onTerminal("1").contains('\x1b'));
    QVERIFY(onTerminal("").contains('\x1b')); // an empty NO_COLOR does not count
}

void CliTest::helpAndVersion()
{
    const Run version = cli({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QByteArray("corvane-cli " CORVANE_VERSION "\n"));
    const Run help = cli({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    for (const char *command : {"subnet", "calc", "vlsm", "convert", "mac", "list", "lookup",
                 "cidr", "plan", "free", "overlaps", "summarise", "range"}) {
        QVERIFY2(help.out.contains(QByteArray("\n  ") + command + ' '), command);
        const Run own = cli({QString::fromLatin1(command), QStringLiteral("--help")});
        QCOMPARE(own.status, 0);
        QVERIFY2(own.out.startsWith(QByteArray("Usage: corvane-cli ") + command + ' '),
                own.out.constData());
        QVERIFY2(own.out.contains("--format <format>"), command);
    }
}

// The manual page renders without a warning, and names every field and column the JSON output has.
void CliTest::manualPageRendersAndNamesEveryField()
{
    const QString page = sourceFolder + QStringLiteral("/corvane-cli.1");
    if (QStandardPaths::findExecutable(QStringLiteral("man")).isEmpty())
        QSKIP("man is not installed");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("100"));
    env.insert(QStringLiteral("MAN_KEEP_FORMATTING"), QString());
    QProcess man;
    man.setProcessEnvironment(env);
    man.start(QStringLiteral("man"),
            {QStringLiteral("--warnings"), QStringLiteral("--nh"), QStringLiteral("--nj"),
                    QStringLiteral("-P"), QStringLiteral("cat"), QStringLiteral("-l"), page});
    QVERIFY(man.waitForFinished(30000));
    QCOMPARE(man.exitCode(), 0);
    QCOMPARE(man.readAllStandardError(), QByteArray());
    const QString text = QString::fromUtf8(man.readAllStandardOutput());
    for (const char *section : {"NAME", "SYNOPSIS", "COMMANDS", "JSON FIELDS", "CSV COLUMNS",
                 "EXIT STATUS", "ENVIRONMENT"})
        QVERIFY2(text.contains(QLatin1String(section)), section);

    QSet<QString> keys;
    for (const QStringList &args : everyCommand()) {
        const QJsonObject object =
                QJsonDocument::fromJson(cli(args + words("--format json")).out).object();
        QVERIFY2(!object.isEmpty(), qPrintable(args.join(u' ')));
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys.insert(it.key());
            if (it->isArray() && it->toArray().first().isObject())
                for (const QString &column : it->toArray().first().toObject().keys())
                    keys.insert(column);
        }
    }
    for (const QString &key : keys) {
        const QRegularExpression named(QStringLiteral("(^|[^a-z_])%1([^a-z_]|$)").arg(key));
        QVERIFY2(text.contains(named), qPrintable(key));
    }
}

// Every example of the manual page runs as shown and succeeds.
void CliTest::manualExamplesRun()
{
    QFile page(sourceFolder + QStringLiteral("/corvane-cli.1"));
    QVERIFY(page.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(page.readAll());
    const qsizetype from = text.indexOf(QStringLiteral(".SH EXAMPLES\n.nf\n"));
    QVERIFY(from >= 0);
    const qsizetype start = text.indexOf(u'\n', text.indexOf(QStringLiteral(".nf"), from)) + 1;
    const QStringList examples =
            text.mid(start, text.indexOf(QStringLiteral("\n.fi"), start) - start).split(u'\n');
    QVERIFY(examples.size() > 5);
    QTemporaryDir dir;
    // The files the examples read: prefixes in use, and a NetBox prefix export.
    QVERIFY(QFile::copy(sourceFolder + QStringLiteral("/tests/inuse.txt"),
            dir.filePath(QStringLiteral("in-use.txt"))));
    QFile netbox(dir.filePath(QStringLiteral("netbox-prefixes.csv")));
    QVERIFY(netbox.open(QIODevice::WriteOnly));
    netbox.write("prefix,status,description\n10.40.8.0/24,active,Branch A\n"
                 "10.40.9.0/24,reserved,Branch B\n");
    netbox.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"),
            QFileInfo(program).absolutePath() + u':' + env.value(QStringLiteral("PATH")));
    for (QString example : examples) {
        example.replace(QStringLiteral("\\-"), QStringLiteral("-"))
                .replace(QStringLiteral("\\e"), QStringLiteral("\\"));
        QProcess shell;
        shell.setProcessEnvironment(env);
        shell.setWorkingDirectory(dir.path());
        shell.start(QStringLiteral("bash"),
                {QStringLiteral("-o"), QStringLiteral("pipefail"), QStringLiteral("-c"), example});
        QVERIFY(shell.waitForFinished(60000));
        QVERIFY2(shell.exitCode() == 0,
                qPrintable(example + QStringLiteral(": ")
                        + QString::fromUtf8(shell.readAllStandardError())));
    }
}

void CliTest::completionCompletesCommandsAndOptions_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("commands")
            << "corvane-cli "
            << words("subnet calc vlsm convert mac list lookup cidr plan free overlaps summarise "
                     "range merge exclude intersect compare contains eui64 embed extract rdns ula "
                     "interfaces");
    QTest::newRow("a command begun") << "corvane-cli su" << words("subnet summarise");
    QTest::newRow("top options") << "corvane-cli --" << words("--format --help --version");
    QTest::newRow("after the format")
            << "corvane-cli --format json c" << words("calc convert cidr compare contains");
    QTest::newRow("formats") << "corvane-cli subnet 10.0.0.0 --format " << words("text json csv");
    QTest::newRow("subnet options") << "corvane-cli subnet 10.0.0.0 --"
                                    << words("--format --help --subnets --hosts --list --all");
    QTest::newRow("cidr options") << "corvane-cli cidr 10.0.0.0/8 --s"
                                  << words("--split --subnets");
    QTest::newRow("bases") << "corvane-cli convert 10 --from " << words("bin dec hex");
    QTest::newRow("list options") << "corvane-cli range --" << words("--format --help --file");
    QTest::newRow("lists") << "corvane-cli list " << words("ports multicast vendors");
    QTest::newRow("look-ups") << "corvane-cli lookup m" << words("mac");
    QTest::newRow("nothing after a list") << "corvane-cli list ports " << QStringList();
    QTest::newRow("a value is not a command")
            << "corvane-cli subnet 10.0.0.0 --subnets " << QStringList();
}

void CliTest::completionCompletesCommandsAndOptions()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    QCOMPARE(completions(line), expected);
}

// A saved plan reopened with one more segment: the blocks it had stay, the new one takes free
// space. The free space and the overlaps of a list of prefixes in use.
void CliTest::plansKeepTheirBlocksFreeSpaceAndOverlaps()
{
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("branch.json"));
    const QString used = sourceFolder + QStringLiteral("/tests/inuse.txt");
    Run run = cli({"plan", "10.0.0.0/22", "Users=100", "Printers=20", "--used", used, "--save",
            plan, "--format", "csv"});
    QCOMPARE(run.status, 0);
    std::optional<QList<QStringList>> rows = parseCsv(run.out);
    QVERIFY(rows);
    const QStringList users = rows->at(1), printers = rows->at(2);
    QCOMPARE(users.mid(0, 3), (QStringList{"Users", "10.0.1.0", "/25"}));
    QCOMPARE(printers.mid(0, 3), (QStringList{"Printers", "10.0.0.64", "/27"}));

    run = cli({"plan", plan, "Phones=200", "--format", "csv"});
    QCOMPARE(run.status, 0);
    rows = parseCsv(run.out);
    QVERIFY(rows);
    QCOMPARE(rows->at(1), users);
    QCOMPARE(rows->at(2), printers);
    QCOMPARE(rows->at(3).mid(0, 3), (QStringList{"Phones", "10.0.2.0", "/24"}));

    run = cli({"free", "10.0.0.0/23", "--used", used, "--length", "27", "--count", "2",
            "--best-fit", "--format", "csv"});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains("\n10.0.0.64/27,") && run.out.contains("\n10.0.0.96/27,"),
            run.out.constData());
    run = cli({"free", "10.0.0.0/23", "--used", used, "--length", "23"});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("the largest free block is 10.0.1.0/24"), run.err.constData());

    run = cli({"overlaps", used, "--format", "csv"});
    QCOMPARE(run.status, 3);
    QCOMPARE(run.out,
            QByteArray("prefix,name,other_prefix,other_name,kind\n"
                       "10.0.0.0/26,Core,10.0.0.32/27,Lab,overlap\n"));

    QFile bad(dir.filePath(QStringLiteral("bad.txt")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("10.0.0.0/24\n10.0.0.300/24 Oops\n");
    bad.close();
    run = cli({"plan", "10.0.0.0/22", "A=5", "--used", bad.fileName()});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("bad.txt line 2: "), run.err.constData());
}

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
