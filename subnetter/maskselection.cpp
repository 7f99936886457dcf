#include "subnetter/maskselection.h"

#include "common/numbertext.h"

#include <QCoreApplication>
#include <QStringList>

namespace corvane::subnetter {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::subnetter::SubnetPlan)
};
} // namespace

using namespace common;

namespace {

qint64 usable(int bits)
{
    return (qint64(1) << bits) - 2;
}

QString twoLines(const QString &first, const QString &second)
{
    return first + QString::fromUtf16(crlf) + second;
}

Message subnetRangeBox(AddressClass c)
{
    if (c == AddressClass::C)
        return {twoLines(Tr::tr("A Class C address cannot handle that number of  subnets"),
                        Tr::tr("Please enter a value between 2 and 62")),
                Message::Plain, {}};
    if (c == AddressClass::B)
        return {twoLines(Tr::tr("A Class B address cannot handle that number of  subnets"),
                        Tr::tr("Please enter a value between 2 and 16382")),
                Message::Plain, {}};
    return {twoLines(Tr::tr("A Class A address cannot handle that number of subnets"),
                    Tr::tr("Please enter a value between 2 and 4194302")),
            Message::Plain, {}};
}

Message lowHostBox(AddressClass c)
{
    const QString limit = c == AddressClass::C ? QStringLiteral("62")
            : c == AddressClass::B             ? QStringLiteral("16382")
                                               : QStringLiteral("16777214");
    return {Tr::tr("Please enter a host value between 2 and ") + limit, Message::Plain,
            Tr::tr("Error")};
}

Message highHostBox(AddressClass c)
{
    if (c == AddressClass::C)
        return {twoLines(Tr::tr("A Class C address cannot handle that number of hosts"),
                        Tr::tr("Please enter a value between 2 and 254")),
                Message::Plain, {}};
    if (c == AddressClass::B)
        return {twoLines(Tr::tr("A Class B address cannot handle that number of hosts"),
                        Tr::tr("Please enter a value between 2 and 65534")),
                Message::Plain, {}};
    return {twoLines(Tr::tr("A Class A address cannot handle that number of hosts"),
                    Tr::tr("Please enter a value between 2 and 16,777214")),
            Message::Plain, {}};
}

} // namespace

std::optional<ClassLimits> classLimits(AddressClass addressClass)
{
    const int octets = networkOctets(addressClass);
    if (octets == 0)
        return std::nullopt;
    const int b = 32 - 8 * octets;
    return ClassLimits{b, usable(b - 2), usable(b - 2), usable(b)};
}

std::optional<SubnetPlan> planFor(AddressClass addressClass, int subnetBits)
{
    const std::optional<ClassLimits> found = classLimits(addressClass);
    if (!found)
        return std::nullopt;
    const ClassLimits &limits = *found;
    const int b = limits.hostBits;
    if (subnetBits != 0 && (subnetBits < 2 || subnetBits > b - 2))
        return std::nullopt;
    SubnetPlan plan;
    plan.addressClass = addressClass;
    plan.subnetBits = subnetBits;

    const int ones = 32 - b + subnetBits;
    const quint32 mask = ones == 0 ? 0u : ~quint32(0) << (32 - ones);
    QStringList octets;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const int octet = int((mask >> shift) & 0xff);
        octets.append(QString::number(octet));
        if (octet != 0)
            plan.maskOctet = octet;
    }
    plan.maskText = octets.join(u'.');

    if (subnetBits == 0) {
        plan.maskOctet = 0;
        plan.subnets = Tr::tr("None");
        plan.hostsPerSubnet = plainNumber(limits.classHostMax);
        plan.totalHosts = plan.hostsPerSubnet;
        plan.hostsWasted = Tr::tr("None");
        return plan;
    }
    const qint64 subnets = usable(subnetBits);
    const qint64 hosts = usable(b - subnetBits);
    plan.subnets = plainNumber(subnets);
    plan.hostsPerSubnet = plainNumber(hosts);
    plan.totalHosts = plainNumber(subnets * hosts);
    plan.hostsWasted = plainNumber(limits.classHostMax - subnets * hosts);
    return plan;
}

MaskSelection selectMask(AddressClass addressClass, QStringView subnetsText, QStringView hostsText)
{
    const std::optional<ClassLimits> limits = classLimits(addressClass);
    if (!limits)
        return {};
    const int b = limits->hostBits;

    if (!subnetsText.isEmpty()) {
        const auto n = qint64(readNumber(subnetsText, subnetterDigits).value_or(0));
        if (n == 0)
            return {planFor(addressClass, 0), {}};
        if (n < 2 || n > limits->subnetLimit)
            return {std::nullopt, subnetRangeBox(addressClass)};
        int i = 2;
        while (usable(i) < n)
            ++i;
        return {planFor(addressClass, i), {}};
    }

    const auto h = qint64(readNumber(hostsText, subnetterDigits).value_or(0));
    if (h < 2)
        return {std::nullopt, lowHostBox(addressClass)};
    if (h > limits->hostLimit) {
        if (h <= limits->classHostMax)
            return {planFor(addressClass, 0), {}};
        return {std::nullopt, highHostBox(addressClass)};
    }
    int i = b - 2;
    while (usable(b - i) < h)
        --i;
    return {planFor(addressClass, i), {}};
}

} // namespace corvane::subnetter
