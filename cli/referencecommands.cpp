// The converters, the Common Lists and the look-ups in the system's databases.
#include "cli/commands.h"

#include "common/entrytext.h"
#include "common/macaddresstext.h"
#include "converters/macconversion.h"
#include "converters/numberconversion.h"
#include "lists/commonlists.h"
#include "lists/ieeeregistry.h"
#include "lists/listdata.h"
#include "lists/servicesdatabase.h"

#include <QCoreApplication>

#include <algorithm>

namespace corvane::cli {

namespace {

using namespace converters;
using common::EntryText::Chars;
using common::EntryText::takesAll;

Outcome runConvert(const Invocation &inv)
{
    const QString from = inv.valueOr(QStringLiteral("from"), QStringLiteral("dec"));
    const QString value = inv.args[0];
    NumberConversion::Fields fields;
    // Each field takes the digits of its base only, and no more than it holds.
    if (from == u"bin") {
        if (!takesAll(value, Chars::BinaryDigits))
            return Outcome::refused(NumberConversion::binaryKeyRefused().text);
        if (value.size() > NumberConversion::BinaryLength)
            return Outcome::refused(
                    QStringLiteral("Enter a Binary number up to eight (8) digits in length"));
        fields.binary = value;
    } else if (from == u"dec") {
        if (!takesAll(value, Chars::Digits))
            return Outcome::refused(NumberConversion::decimalKeyRefused().text);
        fields.decimal = value;
    } else if (from == u"hex") {
        if (!takesAll(value, Chars::HexDigits))
            return Outcome::refused(NumberConversion::hexKeyRefused().text);
        fields.hex = value;
    } else {
        return Outcome::wrongUsage(
                QStringLiteral("unknown base \"%1\": bin, dec or hex").arg(from));
    }
    const NumberConversion::Outcome outcome = NumberConversion::convert(fields);
    if (outcome.message)
        return Outcome::refused(oneLine(outcome.message->text));
    const NumberConversion::Fields &f = outcome.fields;
    Report report;
    report.fields = {
            {QStringLiteral("from"), {}, from},
            {QStringLiteral("binary"), QStringLiteral("Binary"), f.binary},
            {QStringLiteral("decimal"), QStringLiteral("Decimal"), f.decimal},
            {QStringLiteral("hexadecimal"), QStringLiteral("Hexadecimal"), f.hex},
            {QStringLiteral("value"), {},
                    qint64(common::readNumber(f.decimal, NumberConversion::decimalNumber)
                                    .value_or(0))},
    };
    return Outcome::done(report);
}

Outcome runMac(const Invocation &inv)
{
    const common::MacReading reading = common::readMacAddress(inv.args[0]);
    if (!reading.ok())
        return Outcome::refused(reading.refusal);
    if (!reading.text.isAddress())
        return Outcome::refused(oneLine(MacConversion::tooShort().text));
    const MacConversion::Reversal reversal = MacConversion::reverseBitOrder(reading.text.digits);
    if (reversal.message)
        return Outcome::refused(oneLine(reversal.message->text));
    // Both forms are written in the style the address was typed in.
    const common::MacAddressText &typed = reading.text;
    const QString given = common::formatMacDigits(typed.digits, typed.separator, typed.letterCase);
    const QString other =
            common::formatMacDigits(reversal.address, typed.separator, typed.letterCase);
    const bool fromNonCanonical = inv.isSet(QStringLiteral("non-canonical"));
    Report report;
    report.fields = {
            {QStringLiteral("canonical"), QStringLiteral("Canonical Address"),
                    fromNonCanonical ? other : given},
            {QStringLiteral("non_canonical"), QStringLiteral("NonCanonical Address"),
                    fromNonCanonical ? given : other},
    };
    return Outcome::done(report);
}

// The key column of a list line: the text up to its first blank.
std::pair<QString, QString> splitListLine(const QString &line)
{
    const qsizetype blank = line.indexOf(u' ');
    if (blank < 0)
        return {line, QString()};
    qsizetype rest = blank;
    while (rest < line.size() && line[rest] == u' ')
        ++rest;
    return {line.left(blank), line.mid(rest)};
}

Outcome runList(const Invocation &inv)
{
    const QString name = inv.args[0];
    QStringList lines, header;
    QList<QStringList> entries;
    const auto keyed = [&entries](const lists::ListData::KeyedText *rows, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            entries.append({QString::fromLatin1(rows[i].key), QString::fromLatin1(rows[i].text)});
    };
    if (name == u"ports") {
        lines = lists::CommonLists::portLines();
        header = lines.mid(0, 4);
        keyed(lists::ListData::ports, lists::ListData::portsCount);
    } else if (name == u"vendors") {
        lines = lists::CommonLists::vendorLines();
        keyed(lists::ListData::vendors, lists::ListData::vendorsCount);
    } else if (name == u"multicast") {
        lines = lists::CommonLists::multicastLines();
        for (const QString &line : std::as_const(lines)) {
            const auto [key, description] = splitListLine(line);
            entries.append({key, description});
        }
    } else {
        return Outcome::wrongUsage(
                QStringLiteral("unknown list \"%1\": ports, multicast or vendors").arg(name));
    }
    Report report;
    report.fields = {{QStringLiteral("list"), {}, name}, {QStringLiteral("header"), {}, header}};
    report.table = Table::of(QStringLiteral("entries"),
            {{QStringLiteral("key"), QStringLiteral("Key")},
                    {QStringLiteral("description"), QStringLiteral("Description")}},
            entries);
    report.setTextLines(lines);
    return Outcome::done(report);
}

Outcome lookUpPort(const Invocation &inv, const QString &query)
{
    // A service name holds a letter ("x11", "kerberos-adm"); a text of digits and marks alone
    // ("1.2.3") is a mistyped port, not a name to look for.
    const QString key = query.trimmed().section(u'/', 0, 0);
    if (!key.isEmpty() && std::none_of(key.begin(), key.end(), [](QChar c) { return c.isLetter(); })
            && std::any_of(key.begin(), key.end(), [](QChar c) { return !c.isDigit(); }))
        return Outcome::refused(QCoreApplication::translate(
                "corvane-cli", "\"%1\" is neither a port number (0 to 65535) nor a service name")
                                        .arg(query));
    const lists::ServicesDatabase database = lists::ServicesDatabase::read(
            inv.valueOr(QStringLiteral("services"), QString::fromUtf16(lists::ServicesPath)));
    const lists::ServiceAnswer answer = lists::lookUpService(database, query);
    if (!answer.refusal.isEmpty())
        return Outcome::refused(answer.refusal);
    // With the database unread and no built-in line, there is no answer, only the reason why.
    if (!answer.databaseRead && answer.services.isEmpty() && answer.builtInLines.isEmpty())
        return Outcome::refused(answer.notes.join(QStringLiteral("; ")));
    Report report;
    report.fields = {
            {QStringLiteral("query"), {}, query},
            {QStringLiteral("database"), {}, answer.databasePath},
            {QStringLiteral("database_read"), {}, answer.databaseRead},
            {QStringLiteral("built_in"), {}, answer.builtInLines},
            {QStringLiteral("notes"), {}, answer.notes},
    };
    QList<QStringList> rows;
    for (const lists::ServiceEntry &entry : answer.services)
        rows.append({entry.name, QString::number(entry.port), entry.protocol,
                entry.aliases.join(u' ')});
    report.table = Table::of(QStringLiteral("services"),
            {{QStringLiteral("name"), QStringLiteral("Name")},
                    {QStringLiteral("port"), QStringLiteral("Port"), Column::Kind::Number},
                    {QStringLiteral("protocol"), QStringLiteral("Protocol")},
                    {QStringLiteral("aliases"), QStringLiteral("Aliases"), Column::Kind::Words}},
            rows);
    const QStringList lines = lists::serviceAnswerLines(answer);
    report.setTextLines(lines);
    return Outcome::done(report);
}

Outcome lookUpMac(const Invocation &inv, const QString &query)
{
    const lists::IeeeRegistries registries = lists::IeeeRegistries::read(
            inv.valueOr(QStringLiteral("ieee-data"), QString::fromUtf16(lists::IeeeDataFolder)));
    const lists::VendorAnswer answer = lists::lookUpVendor(registries, query);
    if (!answer.refusal.isEmpty())
        return Outcome::refused(answer.refusal);
    if (answer.source.isEmpty() && registries.isEmpty())
        return Outcome::refused(answer.notes.join(QStringLiteral("; ")));
    const common::MacAddressText &asked = answer.asked;
    Report report;
    report.fields = {
            {QStringLiteral("query"), {}, query},
            {QStringLiteral("source"), {}, Value::textOrNull(answer.source)},
            {QStringLiteral("prefix"), {},
                    answer.prefix.isEmpty() ? Value()
                                            : Value(common::formatMacPrefix(answer.prefix,
                                                    asked.separator, asked.letterCase))},
            // Lines, as for a port: none, or the one line of the built-in list.
            {QStringLiteral("built_in"), {},
                    answer.builtInLine.isEmpty() ? QStringList() : QStringList{answer.builtInLine}},
            {QStringLiteral("notes"), {}, answer.notes},
    };
    QList<QStringList> rows;
    for (const lists::Vendor &vendor : answer.vendors)
        rows.append({vendor.organization, vendor.address, vendor.remark});
    report.table = Table::of(QStringLiteral("vendors"),
            {{QStringLiteral("organization"), QStringLiteral("Organization")},
                    {QStringLiteral("address"), QStringLiteral("Address")},
                    {QStringLiteral("remark"), QStringLiteral("Remark")}},
            rows);
    const QStringList lines = lists::vendorAnswerLines(answer);
    report.setTextLines(lines);
    return Outcome::done(report);
}

Outcome runLookup(const Invocation &inv)
{
    const QString kind = inv.args[0];
    if (kind == u"port")
        return lookUpPort(inv, inv.args[1]);
    if (kind == u"mac")
        return lookUpMac(inv, inv.args[1]);
    return Outcome::wrongUsage(QStringLiteral("unknown look-up \"%1\": port or mac").arg(kind));
}

} // namespace

QList<Subcommand> referenceSubcommands()
{
    return {
            {QStringLiteral("convert"),
                    QStringLiteral("VALUE [--from bin|dec|hex] [--format FORMAT]"),
                    QStringLiteral("The Bin/Dec/Hex converter: a number from 0 to 255 in binary, "
                                   "decimal and hexadecimal."),
                    {QCommandLineOption(QStringLiteral("from"),
                            QStringLiteral(
                                    "The base VALUE is written in: bin, dec (the default) or hex."),
                            QStringLiteral("base"))},
                    {{QStringLiteral("VALUE"),
                            QStringLiteral("The number, such as 10, 00001010 or 0a.")}},
                    1, 1, &runConvert},
            {QStringLiteral("mac"), QStringLiteral("ADDRESS [--non-canonical] [--format FORMAT]"),
                    QStringLiteral("The MAC Converter: a MAC address between canonical and "
                                   "non-canonical bit order."),
                    {QCommandLineOption(QStringLiteral("non-canonical"),
                            QStringLiteral("ADDRESS is in non-canonical (Token Ring) bit order; by "
                                           "default it is canonical."))},
                    {{QStringLiteral("ADDRESS"),
                            QStringLiteral(
                                    "The address, such as 123456abcdef or 00:00:0c:12:34:56.")}},
                    1, 1, &runMac},
            {QStringLiteral("list"), QStringLiteral("ports|multicast|vendors [--format FORMAT]"),
                    QStringLiteral("The Common Lists: ports, multicast addresses or Ethernet "
                                   "vendor codes."),
                    {}, {{QStringLiteral("LIST"), QStringLiteral("ports, multicast or vendors.")}},
                    1, 1, &runList},
            {QStringLiteral("lookup"),
                    QStringLiteral("port|mac QUERY [--services FILE] [--ieee-data FOLDER] "
                                   "[--format FORMAT]"),
                    QStringLiteral("Looks up a port or service name, or a MAC address's vendor, in "
                                   "the system's databases."),
                    {QCommandLineOption(QStringLiteral("services"),
                             QStringLiteral(
                                     "The services database to read (default /etc/services)."),
                             QStringLiteral("file")),
                            QCommandLineOption(QStringLiteral("ieee-data"),
                                    QStringLiteral("The folder of the IEEE registries (default "
                                                   "/usr/share/ieee-data)."),
                                    QStringLiteral("folder"))},
                    {{QStringLiteral("KIND"), QStringLiteral("port or mac.")},
                            {QStringLiteral("QUERY"),
                                    QStringLiteral("A port, port/protocol or service name (443, "
                                                   "8080/tcp, https), or a MAC address "
                                                   "or prefix (00:00:0C, 00-00-0c-12-34-56, "
                                                   "0000.0c12.3456).")}},
                    2, 2, &runLookup},
    };
}

} // namespace corvane::cli
