// The IPv6 and DNS helpers: interface identifiers, IPv4 inside IPv6, reverse zones, unique local
// prefixes, and this computer's interfaces (which --iface NAME puts where a prefix is taken).
#include "cli/commands.h"

#include "interfaces/interfacetable.h"
#include "interfaces/networkinterfaces.h"
#include "ip/addressparsing.h"
#include "ip/embeddedipv4.h"
#include "ip/interfaceid.h"
#include "ip/prefixinput.h"
#include "ip/reversedns.h"
#include "ip/uniquelocal.h"
#include "lists/ieeeregistry.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace corvane::cli {

namespace {

using namespace ip;

constexpr int defaultUlaSubnets = 4;
constexpr int mostUlaSubnets = 65536; // every /64 of a /48

// The vendor line of a MAC from the system's IEEE registries or the built-in list.
QString vendorOf(const Invocation &inv, quint64 mac)
{
    const lists::IeeeRegistries registries = lists::IeeeRegistries::read(
            inv.valueOr(QStringLiteral("ieee-data"), QString::fromUtf16(lists::IeeeDataFolder)));
    QString line = lists::vendorLine(lists::lookUpVendor(registries, macText(mac)));
    // The line is the window's, which starts with its own caption.
    const QString caption = QStringLiteral("Vendor: ");
    return line.startsWith(caption) ? line.mid(caption.size()) : line;
}

QCommandLineOption ieeeDataOption()
{
    return QCommandLineOption(QStringLiteral("ieee-data"),
            tr("Reads the IEEE registries from this folder (default /usr/share/ieee-data)."),
            tr("FOLDER"));
}

// A prefix argument, or the reason it is none.
std::optional<Prefix> prefixArgument(const QString &text, QString &refusal)
{
    const PrefixReading r = readPrefix(text);
    if (!r.ok()) {
        refusal = r.error;
        return std::nullopt;
    }
    return r.prefix;
}

Outcome runEui64(const Invocation &inv)
{
    const MacReading48 mac = readMac48(inv.args[0]);
    if (!mac.ok())
        return Outcome::refused(mac.error);
    const Address linkLocal = linkLocalAddress(mac.mac);
    std::optional<Address> slaac;
    QString prefixText;
    if (inv.args.size() > 1) {
        QString refusal;
        const auto prefix = prefixArgument(inv.args[1], refusal);
        if (!prefix)
            return Outcome::refused(refusal);
        const SlaacAddress s = slaacAddress(*prefix, mac.mac);
        if (!s.ok())
            return Outcome::refused(s.error);
        slaac = s.address;
        prefixText = prefix->toText();
    }
    Report report;
    report.fields = {
            {QStringLiteral("mac"), tr("MAC"), macText(mac.mac)},
            {QStringLiteral("vendor"), tr("Vendor"), vendorOf(inv, mac.mac)},
            {QStringLiteral("interface_id"), tr("Interface ID"),
                    interfaceIdText(modifiedEui64(mac.mac)), tr("modified EUI-64")},
            {QStringLiteral("link_local"), tr("Link-local"), linkLocal.toText()},
            {QStringLiteral("prefix"), slaac ? tr("Prefix") : QString(),
                    Value::textOrNull(prefixText)},
            {QStringLiteral("slaac_address"), slaac ? tr("SLAAC address") : QString(),
                    slaac ? Value(slaac->toText()) : Value()},
            {QStringLiteral("solicited_node"), tr("Solicited-node group"),
                    solicitedNodeAddress(linkLocal).toText(),
                    tr("of both: they share the low 24 bits")},
    };
    return Outcome::done(report);
}

Outcome runEmbed(const Invocation &inv)
{
    const AddressReading v4 = readIPv4Address(inv.args[0]);
    if (!v4.ok())
        return Outcome::refused(v4.error);
    const quint32 ipv4 = quint32(v4.address.value());
    Prefix nat64 = nat64WellKnownPrefix();
    if (inv.args.size() > 1) {
        QString refusal;
        const auto prefix = prefixArgument(inv.args[1], refusal);
        if (!prefix)
            return Outcome::refused(refusal);
        nat64 = *prefix;
    }
    const Nat64Embedding e = embedNat64(nat64, ipv4);
    if (!e.ok())
        return Outcome::refused(e.error);
    Report report;
    report.fields = {
            {QStringLiteral("ipv4"), tr("IPv4"), ipv4Text(ipv4)},
            {QStringLiteral("nat64_prefix"), tr("NAT64 prefix"), nat64.toText()},
            {QStringLiteral("nat64_address"), tr("NAT64 address"), e.address.toText(), e.warning},
            {QStringLiteral("sixtofour_prefix"), tr("6to4 prefix"), sixToFourPrefix(ipv4).toText()},
            {QStringLiteral("ipv4_mapped"), tr("IPv4-mapped"), ipv4Mapped(ipv4).toText()},
            {QStringLiteral("ipv4_compatible"), tr("IPv4-compatible"),
                    ipv4Compatible(ipv4).toText(), tr("deprecated by RFC 4291")},
    };
    return Outcome::done(report);
}

Outcome runExtract(const Invocation &inv)
{
    const AddressReading v6 = readIPv6Address(inv.args[0]);
    if (!v6.ok())
        return Outcome::refused(v6.error);
    std::optional<Prefix> nat64;
    QString nat64Refusal;
    if (inv.args.size() > 1) {
        QString refusal;
        nat64 = prefixArgument(inv.args[1], refusal);
        if (!nat64)
            return Outcome::refused(refusal);
        if (const auto why = nat64PrefixRefusal(*nat64))
            return Outcome::refused(*why);
        const Nat64Extraction x = extractNat64(*nat64, v6.address);
        if (!x.ok())
            nat64Refusal = x.error;
    }
    const QList<EmbeddedIPv4> found = embeddedIPv4(v6.address, nat64);
    const std::optional<quint64> mac = macFromInterfaceId(v6.address);
    Report report;
    report.fields = {
            {QStringLiteral("address"), tr("Address"), v6.address.toText()},
            {QStringLiteral("nat64_refusal"), nat64Refusal.isEmpty() ? QString() : tr("NAT64"),
                    Value::textOrNull(nat64Refusal)},
            {QStringLiteral("mac"), tr("EUI-64 MAC"), mac ? Value(macText(*mac)) : Value(),
                    mac ? vendorOf(inv, *mac)
                        : tr("none: the interface identifier is not a modified EUI-64")},
            {QStringLiteral("solicited_node"), tr("Solicited-node group"),
                    solicitedNodeAddress(v6.address).toText()},
    };
    QList<QStringList> rows;
    for (const EmbeddedIPv4 &e : found)
        rows << QStringList{ipv4Text(e.ipv4), e.how, e.detail};
    report.tableCaption = found.isEmpty() ? tr("It carries no IPv4 address.")
                                          : tr("The IPv4 addresses it carries:");
    report.table = Table::of(QStringLiteral("embedded_ipv4"),
            {{QStringLiteral("ipv4"), tr("IPv4")}, {QStringLiteral("form"), tr("Form")},
                    {QStringLiteral("detail"), tr("Detail")}},
            rows);
    return Outcome::done(report);
}

Outcome runRdns(const Invocation &inv)
{
    const PrefixReading r = readPrefix(inv.args[0]);
    if (!r.ok())
        return Outcome::refused(r.error);
    const ReverseZones z = reverseZonesOf(r.prefix);
    Report report;
    report.fields = {
            {QStringLiteral("prefix"), tr("Prefix"), r.prefix.toText()},
            {QStringLiteral("ptr_name"), tr("PTR name"), ptrName(r.address),
                    tr("of %1").arg(r.address.toText())},
            {QStringLiteral("exact"), {}, z.exact},
            {QStringLiteral("rfc2317_name"), z.exact ? QString() : tr("RFC 2317 delegation"),
                    Value::textOrNull(z.rfc2317Name)},
            {QStringLiteral("rfc4183_name"), z.exact ? QString() : tr("RFC 4183 delegation"),
                    Value::textOrNull(z.rfc4183Name)},
    };
    QList<QStringList> rows;
    for (qsizetype i = 0; i < z.zones.size(); ++i)
        rows << QStringList{z.names[i], z.zones[i].toText()};
    if (!z.exact)
        report.tableCaption =
                tr("%1 lies inside this zone, which delegates it:").arg(r.prefix.toText());
    else if (z.zones.size() == 1)
        report.tableCaption = tr("One zone covers %1 exactly:").arg(r.prefix.toText());
    else
        report.tableCaption =
                tr("%1 zones cover %2 exactly:").arg(z.zones.size()).arg(r.prefix.toText());
    report.table = Table::of(QStringLiteral("zones"),
            {{QStringLiteral("zone"), tr("Zone")}, {QStringLiteral("prefix"), tr("Prefix")}}, rows);
    return Outcome::done(report);
}

Outcome runUla(const Invocation &inv)
{
    if (inv.isSet(QStringLiteral("ipv4"))) {
        if (!inv.args.isEmpty())
            return Outcome::wrongUsage(tr("--ipv4 takes no prefix"));
        bool number = false;
        const int length = inv.value(QStringLiteral("ipv4")).trimmed().remove(u'/').toInt(&number);
        if (!number)
            return Outcome::refused(
                    tr("\"%1\" is not a prefix length").arg(inv.value(QStringLiteral("ipv4"))));
        const RandomNetwork n = randomPrivateIPv4(length, *QRandomGenerator::system());
        if (!n.ok())
            return Outcome::refused(n.error);
        Report report;
        report.fields = {{QStringLiteral("network"), tr("Private network"), n.prefix.toText(),
                tr("drawn at random from the RFC 1918 blocks")}};
        return Outcome::done(report);
    }
    int subnets = defaultUlaSubnets;
    if (inv.isSet(QStringLiteral("subnets"))) {
        bool number = false;
        subnets = inv.value(QStringLiteral("subnets")).toInt(&number);
        if (!number || subnets < 0 || subnets > mostUlaSubnets)
            return Outcome::refused(tr("\"%1\" is not a number of /64s from 0 to %2")
                                            .arg(inv.value(QStringLiteral("subnets")))
                                            .arg(mostUlaSubnets));
    }
    Prefix ula;
    QStringList doubts;
    if (inv.args.isEmpty()) {
        ula = generateUniqueLocal(*QRandomGenerator::system());
    } else {
        QString refusal;
        const auto prefix = prefixArgument(inv.args[0], refusal);
        if (!prefix)
            return Outcome::refused(refusal);
        ula = *prefix;
        doubts = uniqueLocalDoubts(ula);
        const Prefix fc = Prefix::containing(Address::ipv6(Uint128(0xfc) << 120), 7);
        if (ula.family() != Family::IPv6 || !fc.contains(ula))
            return Outcome::refused(doubts.join(QStringLiteral("; ")));
    }
    Report report;
    report.fields = {
            {QStringLiteral("prefix"), tr("Unique local prefix"), ula.toText(),
                    inv.args.isEmpty() ? tr("40 random bits from the system's random source")
                                       : QString()},
            {QStringLiteral("global_id"), ula.length() >= 48 ? tr("Global ID") : QString(),
                    ula.length() >= 48
                            ? Value(QStringLiteral("%1").arg(globalId(ula), 10, 16, QChar(u'0')))
                            : Value()},
            {QStringLiteral("random"), tr("Looks random"), doubts.isEmpty()},
            {QStringLiteral("doubts"), doubts.isEmpty() ? QString() : tr("Doubts"), doubts},
    };
    QList<QStringList> rows;
    for (const Prefix &p : firstSubnets(ula, 64, subnets))
        rows << QStringList{p.toText()};
    if (!rows.isEmpty()) {
        report.tableCaption = tr("Its first /64s:");
        report.table = Table::of(
                QStringLiteral("subnets"), {{QStringLiteral("subnet"), tr("Subnet")}}, rows);
    }
    return Outcome::done(report);
}

Outcome runInterfaces(const Invocation &)
{
    // The rows and columns of the window's table, which owns them.
    const common::ResultsTable table =
            interfaces::interfaceTable(interfaces::interfaceRows(interfaces::systemInterfaces()));
    const QStringList keys = {QStringLiteral("name"), QStringLiteral("state"),
            QStringLiteral("address"), QStringLiteral("prefix"),
            QStringLiteral("hardware_address")};
    QList<Column> columns;
    for (qsizetype i = 0; i < keys.size(); ++i)
        columns << Column{keys[i], table.columns.value(i)};
    Report report;
    report.table = Table::of(QStringLiteral("interfaces"), columns, table.rows);
    return Outcome::done(report);
}

// Where a command takes its prefix, for --iface: first or last among its arguments, and which
// family it wants.
struct PrefixPlace
{
    const char16_t *command;
    bool first;
    std::optional<Family> family;
};
constexpr PrefixPlace prefixPlaces[] = {{u"cidr", true, {}}, {u"plan", true, {}},
        {u"summarise", true, {}}, {u"rdns", true, {}}, {u"ula", true, Family::IPv6},
        {u"eui64", false, Family::IPv6}, {u"embed", false, Family::IPv6},
        {u"extract", false, Family::IPv6}};

} // namespace

std::optional<QString> putInterfacePrefix(const QString &command, QStringList &arguments)
{
    // A command that takes no prefix leaves --iface to its parser, which calls it wrong usage.
    const PrefixPlace *place = nullptr;
    for (const PrefixPlace &p : prefixPlaces)
        if (command == QStringView(p.command))
            place = &p;
    if (!place)
        return std::nullopt;
    qsizetype at = -1;
    QString name;
    for (qsizetype i = 0; i < arguments.size() && at < 0; ++i) {
        if (arguments[i] == u"--iface" && i + 1 < arguments.size()) {
            name = arguments[i + 1];
            arguments.remove(i, 2);
            at = i;
        } else if (arguments[i].startsWith(u"--iface=")) {
            name = arguments[i].mid(8);
            arguments.remove(i);
            at = i;
        }
    }
    if (at < 0)
        return std::nullopt;
    const interfaces::InterfaceLookup found =
            interfaces::interfaceNamed(interfaces::systemInterfaces(), name);
    if (!found.iface)
        return found.error;
    const auto address = interfaces::preferredAddress(*found.iface, place->family);
    if (!address)
        return tr("interface %1 has no %2 address")
                .arg(name, place->family ? familyName(*place->family) : tr("IP"));
    // Options may stand anywhere; the prefix goes before the other arguments or after them.
    if (place->first)
        arguments.prepend(address->text());
    else
        arguments.append(address->text());
    return std::nullopt;
}

QList<Subcommand> ipv6Subcommands()
{
    const QString iface = tr(" PREFIX may be --iface NAME: a prefix of that interface.");
    return {
            {QStringLiteral("eui64"), tr("MAC [PREFIX] [--format FORMAT]"),
                    tr("The modified EUI-64 interface identifier of a MAC, its link-local "
                       "address, and its SLAAC address in a /64."),
                    {ieeeDataOption()},
                    {{tr("MAC"),
                             tr("A MAC address: 00:00:0c:12:34:56, 00-00-0C-12-34-56, "
                                "0000.0c12.3456.")},
                            {tr("PREFIX"), tr("A /64 for the SLAAC address.") + iface}},
                    1, 2, &runEui64},
            {QStringLiteral("embed"), tr("IPV4 [PREFIX] [--format FORMAT]"),
                    tr("An IPv4 address inside IPv6: NAT64 (RFC 6052), 6to4, mapped and "
                       "compatible."),
                    {},
                    {{tr("IPV4"), tr("The IPv4 address.")},
                            {tr("PREFIX"),
                                    tr("The NAT64 prefix: /32, /40, /48, /56, /64 or /96 "
                                       "(default 64:ff9b::/96).")
                                            + iface}},
                    1, 2, &runEmbed},
            {QStringLiteral("extract"), tr("IPV6 [PREFIX] [--format FORMAT]"),
                    tr("All that an IPv6 address carries: IPv4 addresses (NAT64, 6to4, mapped, "
                       "Teredo) and the MAC behind an EUI-64 identifier."),
                    {ieeeDataOption()},
                    {{tr("IPV6"), tr("The IPv6 address.")},
                            {tr("PREFIX"),
                                    tr("A NAT64 prefix to look in besides 64:ff9b::/96.") + iface}},
                    1, 2, &runExtract},
            {QStringLiteral("rdns"), tr("PREFIX [--format FORMAT]"),
                    tr("The PTR name of an address and the fewest reverse zones that cover a "
                       "prefix."),
                    {}, {{tr("PREFIX"), tr("An address or a prefix.") + iface}}, 1, 1, &runRdns},
            {QStringLiteral("ula"), tr("[PREFIX] [--subnets N] [--ipv4 LEN] [--format FORMAT]"),
                    tr("A new unique local /48 (RFC 4193) from the system's random source, or "
                       "the check of a typed one; or a random private IPv4 network."),
                    {QCommandLineOption(QStringLiteral("subnets"),
                             tr("Lists this many of its first /64s (default 4)."), tr("N")),
                            QCommandLineOption(QStringLiteral("ipv4"),
                                    tr("A random RFC 1918 network of this prefix length "
                                       "instead."),
                                    tr("LEN"))},
                    {{tr("PREFIX"),
                            tr("A unique local prefix to check, such as fd00::/48.") + iface}},
                    0, 1, &runUla},
            {QStringLiteral("interfaces"), tr("[--format FORMAT]"),
                    tr("This computer's network interfaces with their addresses and prefixes."), {},
                    {}, 0, 0, &runInterfaces},
    };
}

} // namespace corvane::cli
