// The classful engines: the Subnetter, the Calculator and the VLSM Assistant.
#include "cli/commands.h"

#include "calculator/addresscheck.h"
#include "output/resultslayout.h"
#include "subnetter/calculation.h"
#include "subnetter/rangelisting.h"
#include "subnetter/subnettertable.h"
#include "vlsm/vlsmlayout.h"
#include "vlsm/vlsmtable.h"
#include "vlsm/wizardrules.h"

#include <memory>

namespace corvane::cli {

namespace {

using namespace output;

QList<Column> columnsOf(const QStringList &keys, const QStringList &numeric)
{
    QList<Column> columns;
    for (const QString &key : keys)
        columns.append(Column{
                key, key, numeric.contains(key) ? Column::Kind::Number : Column::Kind::Text, 0});
    return columns;
}

// The Subnetter takes network addresses only: the octets after the class's network part are 0.
QString notANetwork(const QStringList &octets, common::AddressClass addressClass)
{
    const int shared = common::networkOctets(addressClass);
    for (int i = shared; i < 4; ++i) {
        if (common::readNumber(octets[i], subnetter::subnetterDigits).value_or(0) != 0) {
            QStringList network = octets.mid(0, shared);
            while (network.size() < 4)
                network << QStringLiteral("0");
            return QStringLiteral("%1 is not a class %2 network address: use %3")
                    .arg(octets.join(u'.'), common::addressClassLetter(addressClass),
                            network.join(u'.'));
        }
    }
    return {};
}

Outcome runSubnet(const Invocation &inv)
{
    const bool bySubnets = inv.isSet(QStringLiteral("subnets"));
    const bool byHosts = inv.isSet(QStringLiteral("hosts"));
    if (bySubnets && byHosts)
        return Outcome::wrongUsage(QStringLiteral("give --subnets or --hosts, not both"));
    if (!bySubnets && !byHosts)
        return Outcome::wrongUsage(
                QStringLiteral("give the number of subnets (--subnets N) or of hosts (--hosts N)"));
    const std::optional<QStringList> octets = dottedOctets(inv.args[0]);
    if (!octets)
        return Outcome::refused(notFourOctets(inv.args[0], QStringLiteral("a network address")));
    const QString subnets = bySubnets ? inv.value(QStringLiteral("subnets")) : QString();
    const QString hosts = byHosts ? inv.value(QStringLiteral("hosts")) : QString();

    const subnetter::Calculation calculation = subnetter::calculateMask(*octets, subnets, hosts);
    if (!calculation.check.ok)
        return Outcome::refused(oneLine(calculation.check.message.text));
    if (const QString reason = notANetwork(*octets, calculation.check.addressClass);
            !reason.isEmpty())
        return Outcome::refused(reason);
    if (!calculation.selection.ok())
        return Outcome::refused(oneLine(calculation.selection.error.text));
    const subnetter::SubnetPlan plan = *calculation.selection.plan;

    Report report;
    report.fields = {
            {QStringLiteral("network_address"), {}, octets->join(u'.')},
            {QStringLiteral("subnets_wanted"), {}, Value::numberOrNull(subnets)},
            {QStringLiteral("hosts_wanted"), {}, Value::numberOrNull(hosts)},
            {QStringLiteral("class"), {}, common::addressClassLetter(plan.addressClass)},
            {QStringLiteral("mask"), {}, plan.maskText},
            {QStringLiteral("subnet_bits"), {}, plan.subnetBits},
            {QStringLiteral("subnets"), {}, Value::numberOrNull(plan.subnets)},
            {QStringLiteral("hosts_per_subnet"), {}, Value::numberOrNull(plan.hostsPerSubnet)},
            {QStringLiteral("total_hosts"), {}, Value::numberOrNull(plan.totalHosts)},
            {QStringLiteral("hosts_wasted"), {}, Value::numberOrNull(plan.hostsWasted)},
    };

    // CSV is the table of subnets, so it lists them without being asked.
    const bool all = inv.isSet(QStringLiteral("all"));
    const bool listed = all || inv.isSet(QStringLiteral("list")) || inv.format == Format::Csv;
    std::shared_ptr<const subnetter::RangeListing> listing;
    if (listed) {
        listing = std::make_shared<const subnetter::RangeListing>(plan, *octets,
                all ? subnetter::ListingExtent::Everything : subnetter::ListingExtent::Window);
        report.fields << Field{QStringLiteral("listing_complete"), {}, listing->isComplete()};
        const QString mask = plan.maskText;
        report.table = Table{QStringLiteral("listing"),
                columnsOf(subnetter::SubnetterTable::columns(), {QStringLiteral("subnet")}),
                [listing, mask](const RowSink &row) {
                    listing->forEachLine([&](const subnetter::ListingLine &line) {
                        if (const std::optional<QStringList> cells =
                                        subnetter::SubnetterTable::row(*listing, line, mask))
                            row(*cells);
                    });
                }};
    }
    // The lines of the saved file, with the listing written out as it is made.
    const subnetter::SubnetterResults results =
            subnetter::SubnetterTable::results(*octets, subnets, hosts, plan);
    report.text = [results, listing](TextWriter &out) {
        out.lines(subnetter::SubnetterLayout::fileLines(results));
        if (!listing)
            return;
        Sink &sink = out.sink();
        listing->forEachLine([&](const subnetter::ListingLine &line) {
            listing->appendLine(sink.block(), line);
            sink.written();
        });
    };
    return Outcome::done(report);
}

// A run of binary digits with each digit replaced by a letter: n, s or h.
QString partLetters(const QString &run, QChar letter)
{
    QString letters = run;
    for (QChar &c : letters)
        if (c == u'0' || c == u'1')
            c = letter;
    return letters;
}

qint64 digitCount(const QString &run)
{
    return run.count(u'0') + run.count(u'1');
}

QList<Span> coloured(const QList<calculator::BinaryRun> &runs)
{
    static const Colour colours[] = {Colour::Red, Colour::Blue, Colour::Yellow};
    QList<Span> spans;
    for (qsizetype i = 0; i < runs.size() && i < 3; ++i)
        spans.append({runs[i].text, colours[i]});
    return spans;
}

QString joined(const QList<calculator::BinaryRun> &runs)
{
    QString text;
    for (const calculator::BinaryRun &run : runs)
        text += run.text;
    return text;
}

Outcome runCalc(const Invocation &inv)
{
    const std::optional<QStringList> address = dottedOctets(inv.args[0]);
    if (!address)
        return Outcome::refused(notFourOctets(inv.args[0], QStringLiteral("an address")));
    const std::optional<QStringList> mask = dottedOctets(inv.args[1]);
    if (!mask)
        return Outcome::refused(notFourOctets(inv.args[1], QStringLiteral("a mask")));
    calculator::AddressCheckInput input;
    for (int i = 0; i < 4; ++i) {
        input.fields[i] = (*address)[i];
        input.fields[4 + i] = (*mask)[i];
    }
    const bool subnetZero = inv.isSet(QStringLiteral("subnet-zero"));
    input.subnetZero = subnetZero;
    input.showBinary = true;
    const calculator::AddressCheck check = calculator::ValidateAddress(input);
    if (check.message)
        return Outcome::refused(oneLine(check.message->text));
    if (!check.panels.validity.isEmpty())
        return Outcome::refused(check.panels.validity);
    if (!check.binary)
        return Outcome::refused(QStringLiteral("The address cannot be broken down with this mask"));

    const calculator::ResultPanels &p = check.panels;
    const calculator::BinaryLines &binary = *check.binary;
    // Components are shown with a blank before a computed number; the value is the number.
    const QString subnetPart = p.subnetComponent.trimmed();
    Field subnetField{QStringLiteral("subnet_component"), QStringLiteral("Subnet part"),
            subnetPart == u"None" ? Value() : Value(subnetPart)};
    if (subnetPart == u"None")
        subnetField.spans = {{subnetPart}};
    QString parts;
    static const QChar letters[] = {u'n', u's', u'h'};
    for (qsizetype i = 0; i < binary.address.size() && i < 3; ++i)
        parts += partLetters(binary.address[i].text, letters[i]);

    Report report;
    report.fields = {
            {QStringLiteral("address"), QStringLiteral("Address"), p.hostAddress},
            {QStringLiteral("mask"), QStringLiteral("Mask"), mask->join(u'.')},
            {QStringLiteral("subnet_zero"), QStringLiteral("Subnet zero allowed"), subnetZero},
            {QStringLiteral("class"), QStringLiteral("Class"), p.classLetter},
            {QStringLiteral("network_component"), QStringLiteral("Network part"),
                    p.networkComponent.trimmed()},
            subnetField,
            {QStringLiteral("host_component"), QStringLiteral("Host part"),
                    p.hostComponent.trimmed()},
            {QStringLiteral("network_address"), QStringLiteral("Network address"),
                    p.networkAddress},
            {QStringLiteral("subnet_address"), QStringLiteral("Subnet address"), p.subnetAddress},
            {QStringLiteral("first_host"), QStringLiteral("First host"), p.rangeStart},
            {QStringLiteral("last_host"), QStringLiteral("Last host"), p.rangeEnd},
            {QStringLiteral("broadcast"), QStringLiteral("Broadcast address"), p.broadcastAddress},
            {QStringLiteral("binary_address"), QStringLiteral("Address in binary"),
                    joined(binary.address), {}, coloured(binary.address)},
            {QStringLiteral("binary_mask"), QStringLiteral("Mask in binary"), joined(binary.mask),
                    {}, coloured(binary.mask)},
            {{}, QStringLiteral("Parts"), parts, QStringLiteral("n network, s subnet, h host")},
            {QStringLiteral("network_bits"), {}, digitCount(binary.address.value(0).text)},
            {QStringLiteral("subnet_bits"), {}, digitCount(binary.address.value(1).text)},
            {QStringLiteral("host_bits"), {}, digitCount(binary.address.value(2).text)},
    };
    return Outcome::done(report);
}

Outcome runVlsm(const Invocation &inv)
{
    const std::optional<QStringList> octets = dottedOctets(inv.args[0]);
    if (!octets)
        return Outcome::refused(notFourOctets(inv.args[0], QStringLiteral("a network address")));
    const QStringList network = octets->mid(0, 3);
    const vlsm::VlsmWizard::AddressCheck address = vlsm::VlsmWizard::checkAddress(network);
    if (address.outcome == vlsm::VlsmWizard::AddressCheck::Refused)
        return Outcome::refused(address.message);
    // The window's fourth octet is always 0.
    const QString last = octets->at(3);
    if (common::readNumber(last, subnetter::subnetterDigits).value_or(-1) != 0)
        return Outcome::refused(QStringLiteral("%1 is not a class C network address: use %2.0")
                                        .arg(inv.args[0], network.join(u'.')));

    const QStringList hosts = inv.args.mid(1);
    const vlsm::VlsmWizard::Pass pass =
            vlsm::VlsmWizard::runPass(network, QString::number(hosts.size()), hosts);
    if (!pass.ok())
        return Outcome::refused(oneLine(pass.refusal));

    Report report;
    report.fields = {
            {QStringLiteral("network"), {}, octets->join(u'.')},
            {QStringLiteral("segment_count"), {}, qint64(hosts.size())},
            {QStringLiteral("all_allocated"), {}, pass.allocation.allPlaced()},
    };
    const QList<QStringList> rows = vlsm::VlsmTable::rows(network, pass.allocation);
    report.table = Table::of(QStringLiteral("segments"),
            columnsOf(vlsm::VlsmTable::columns(),
                    {QStringLiteral("segment"), QStringLiteral("hosts_usable"),
                            QStringLiteral("prefix")}),
            rows);
    const QStringList lines = vlsm::VlsmLayout::fileLines(pass.lines);
    report.setTextLines(lines);
    report.status = pass.allocation.allPlaced() ? 0 : 3;
    return Outcome::done(report);
}

QCommandLineOption valueOption(
        const QString &name, const QString &description, const QString &valueName)
{
    return QCommandLineOption(name, description, valueName);
}

} // namespace

QList<Subcommand> classfulSubcommands()
{
    return {
            {QStringLiteral("subnet"),
                    QStringLiteral(
                            "ADDRESS (--subnets N | --hosts N) [--list [--all]] [--format FORMAT]"),
                    QStringLiteral("The Subnetter: the mask for a class A, B or C network and a "
                                   "number of subnets or hosts."),
                    {valueOption(QStringLiteral("subnets"),
                             QStringLiteral("The number of subnets wanted."), QStringLiteral("N")),
                            valueOption(QStringLiteral("hosts"),
                                    QStringLiteral("The number of hosts wanted in each subnet."),
                                    QStringLiteral("N")),
                            QCommandLineOption(QStringLiteral("list"),
                                    QStringLiteral("Lists the subnets' address ranges as the "
                                                   "window does.")),
                            QCommandLineOption(QStringLiteral("all"),
                                    QStringLiteral("Lists every subnet of the plan, with no stop "
                                                   "(implies --list)."))},
                    {{QStringLiteral("ADDRESS"),
                            QStringLiteral(
                                    "The network address, such as 192.168.1.0 or 10.0.0.0.")}},
                    1, 1, &runSubnet},
            {QStringLiteral("calc"),
                    QStringLiteral("ADDRESS MASK [--subnet-zero] [--format FORMAT]"),
                    QStringLiteral("The Calculator: an address checked with a mask and broken down "
                                   "into its parts."),
                    {QCommandLineOption(QStringLiteral("subnet-zero"),
                            QStringLiteral("Allows the all-zeros subnet."))},
                    {{QStringLiteral("ADDRESS"),
                             QStringLiteral("The address, such as 192.168.10.77.")},
                            {QStringLiteral("MASK"),
                                    QStringLiteral("The subnet mask, such as 255.255.255.224.")}},
                    2, 2, &runCalc},
            {QStringLiteral("vlsm"), QStringLiteral("NETWORK HOSTS... [--format FORMAT]"),
                    QStringLiteral("The VLSM Assistant: blocks of one class C network for 1 to 30 "
                                   "segments."),
                    {},
                    {{QStringLiteral("NETWORK"),
                             QStringLiteral("The class C network, such as 192.168.1.0.")},
                            {QStringLiteral("HOSTS"),
                                    QStringLiteral("The hosts of each segment, 1 to 62, in the "
                                                   "segments' order.")}},
                    2, -1, &runVlsm},
    };
}

} // namespace corvane::cli
