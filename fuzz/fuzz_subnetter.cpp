// The Subnetter: the checks of its inputs, the choice of a mask and the address range listings of
// the window and of the exports.

#include "fuzz/fuzzinput.h"
#include "subnetter/addresscheck.h"
#include "subnetter/calculation.h"
#include "subnetter/maskselection.h"
#include "subnetter/rangelisting.h"

using namespace corvane::subnetter;
using corvane::common::AddressClass;
using corvane::fuzz::expect;
using corvane::fuzz::Input;

namespace {

const QString subnetWord = QStringLiteral("Subnet ");

// A count field's number as the Subnetter reads it; 0 for a text that is no number.
qint64 countOf(const QString &text)
{
    return qint64(corvane::common::readNumber(text, subnetterDigits).value_or(0));
}

// The address class of the first octet a text names (no class for a text that is no number).
AddressClass classOf(const QString &text)
{
    return corvane::common::addressClassOf(text.toInt());
}

// The listing of a plan the selection chose: one line for a network without subnets; otherwise a
// line for every subnet, numbered from 1, or the start of that list between the big-list header
// and footer.
void checkListing(const SubnetPlan &plan, const QStringList &octets)
{
    const QStringList lines = addressRangeListing(plan, octets);
    if (plan.subnetBits == 0) {
        expect(lines.size() == 1, "a network without subnets lists one line");
        return;
    }
    const bool big = lines.startsWith(bigListHeader().constFirst());
    qint64 subnets = 0;
    for (const QString &line : lines) {
        if (!line.startsWith(subnetWord))
            continue;
        ++subnets;
        const QString number =
                line.mid(subnetWord.size()).section(u' ', 0, 0, QString::SectionSkipEmpty);
        expect(number.toLongLong() == subnets, "the subnets are numbered 1, 2, 3, ... in order");
        expect(line.contains(octets.value(0) + u'.'), "a subnet line holds the network as typed");
    }
    const qint64 planned = plan.subnets.toLongLong();
    if (big) {
        expect(lines.size() == subnets + bigListHeader().size() + bigListFooter().size(),
                "a big list holds its header, its subnet lines and its footer");
        expect(subnets > 0 && subnets < planned, "a big list holds the start of the subnets");
    } else {
        expect(lines.size() == subnets && subnets == planned,
                "a listing has a line for every subnet of the plan");
    }
}

// Every subnet of a plan, as the exports list them: a line for each subnet of the plan, numbered
// in order, each block after the one before it; where the window's listing is whole, the same
// lines. Plans of more than 65534 subnets are left out, to keep each run short.
void checkEverything(const SubnetPlan &plan, const QStringList &octets)
{
    const qint64 planned = plan.subnetBits == 0 ? 1 : plan.subnets.toLongLong();
    if (planned > 65534)
        return;
    const RangeListing everything(plan, octets, ListingExtent::Everything);
    expect(everything.isComplete(), "a listing of everything is complete");
    qint64 lines = 0;
    qint64 previousBroadcast = -1;
    bool ordered = true;
    QByteArray text;
    everything.forEachLine([&](const ListingLine &line) {
        ++lines;
        ordered = ordered && line.isRange() && line.number == (plan.subnetBits == 0 ? 0 : lines)
                && line.first <= line.last && line.last < line.broadcast
                && qint64(line.network()) > previousBroadcast;
        previousBroadcast = line.broadcast;
        everything.appendLine(text, line);
    });
    expect(lines == planned, "a listing of everything has a line for every subnet of the plan");
    expect(ordered,
            "a listing of everything numbers its subnets in order, each block after the one "
            "before");
    const RangeListing window(plan, octets);
    if (window.isComplete()) {
        QByteArray windowText;
        window.forEachLine([&](const ListingLine &line) { window.appendLine(windowText, line); });
        expect(windowText == text,
                "where the window's listing is whole, it is the listing of everything");
    }
}

// The "Calculate Mask" and "Display Address Range" path: the checks, then the mask, then the list.
void calculate(const QStringList &fields)
{
    const QStringList octets = fields.mid(0, 4);
    const QString &subnetsText = fields[4];
    const QString &hostsText = fields[5];
    const Calculation calculation = calculateMask(octets, subnetsText, hostsText);
    const AddressCheck &check = calculation.check;
    if (!calculation.ok()) {
        expect(!calculation.message().text.isEmpty() && check.fieldSetToOne >= -1
                        && check.fieldSetToOne < 4,
                "a refused input says why, and names an octet field if any");
        return;
    }
    expect(check.addressClass == AddressClass::A || check.addressClass == AddressClass::B
                    || check.addressClass == AddressClass::C,
            "an accepted network is of class A, B or C");
    for (int i = 0; i < 4; ++i) {
        const qint64 octet = countOf(octets[i]);
        expect(i == 0 ? octet >= 1 && octet <= 223 && octet != 127 : octet <= 255,
                "an accepted network address has octets 0 to 255, the first 1 to 223 and not 127");
    }
    const SubnetPlan &plan = *calculation.selection.plan;
    // The mask chosen gives at least what was asked for.
    if (!subnetsText.isEmpty()) {
        const qint64 wanted = countOf(subnetsText);
        expect(wanted == 0 || plan.subnets.toLongLong() >= wanted,
                "the mask gives the subnets asked for");
    } else if (plan.subnetBits > 0) {
        expect(plan.hostsPerSubnet.toLongLong() >= countOf(hostsText),
                "the mask gives the hosts asked for");
    }
    checkListing(plan, octets);
    checkEverything(plan, octets);
}

// The selection and the listing fed directly, with texts the windows would never pass.
void selectAndList(const QStringList &fields)
{
    const MaskSelection selection = selectMask(classOf(fields[0]), fields[1], fields[2]);
    if (selection.ok()) {
        checkListing(*selection.plan, fields[3].split(u'.'));
        checkEverything(*selection.plan, fields[3].split(u'.'));
    }
}

// A plan by class and bit count, or else any plan at all, and its listing.
void planAndList(const QStringList &fields)
{
    const QStringList octets = fields[3].split(u'.');
    if (const std::optional<SubnetPlan> plan = planFor(classOf(fields[0]), fields[1].toInt())) {
        checkListing(*plan, octets);
        checkEverything(*plan, octets);
        return;
    }
    SubnetPlan plan;
    plan.addressClass = classOf(fields[0]);
    plan.subnetBits = fields[1].toInt();
    plan.maskOctet = fields[2].toInt();
    addressRangeListing(plan, octets);
    if (plan.subnetBits <= 16) {
        const RangeListing everything(plan, octets, ListingExtent::Everything);
        QByteArray text;
        everything.forEachLine([&](const ListingLine &line) { everything.appendLine(text, line); });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return corvane::fuzz::run(data, size,
            {
                    [](const Input &in) { calculate(in.fields(6)); },
                    [](const Input &in) { selectAndList(in.fields(4)); },
                    [](const Input &in) { planAndList(in.fields(4)); },
            });
}
