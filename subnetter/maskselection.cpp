#include "subnetter/maskselection.h"

#include "common/numbertext.h"

#include <QStringList>

namespace corvane::subnetter {

using namespace common;

namespace {

constexpr qint64 beyondEveryLimit = Q_INT64_C(1000000000000);

qint64 usable(int bits)
{
    return (qint64(1) << bits) - 2;
}

QString twoLines(const QString &first, const QString &second)
{
    return first + QString::fromUtf16(crlf) + second;
}

Message subnetRangeBox(QStringView c)
{
    if (c == u"C")
        return {twoLines(QStringLiteral("A Class C address cannot handle that number of  subnets"),
                         QStringLiteral("Please enter a value between 2 and 62")),
                Message::Plain, {}};
    if (c == u"B")
        return {twoLines(QStringLiteral("A Class B address cannot handle that number of  subnets"),
                         QStringLiteral("Please enter a value between 2 and 16382")),
                Message::Plain, {}};
    return {twoLines(QStringLiteral("A Class A address cannot handle that number of subnets"),
                     QStringLiteral("Please enter a value between 2 and 4194302")),
            Message::Plain, {}};
}

Message lowHostBox(QStringView c)
{
    const QString limit = c == u"C" ? QStringLiteral("62") : c == u"B" ? QStringLiteral("16382") : QStringLiteral("16777214");
    return {QStringLiteral("Please enter a host value between 2 and ") + limit, Message::Plain, QStringLiteral("Error")};
}

Message highHostBox(QStringView c)
{
    if (c == u"C")
        return {twoLines(QStringLiteral("A Class C address cannot handle that number of hosts"),
                         QStringLiteral("Please enter a value between 2 and 254")),
                Message::Plain, {}};
    if (c == u"B")
        return {twoLines(QStringLiteral("A Class B address cannot handle that number of hosts"),
                         QStringLiteral("Please enter a value between 2 and 65534")),
                Message::Plain, {}};
    return {twoLines(QStringLiteral("A Class A address cannot handle that number of hosts"),
                     QStringLiteral("Please enter a value between 2 and 16,777214")),
            Message::Plain, {}};
}

} // namespace

std::optional<ClassLimits> classLimits(QStringView classLetter)
{
    int b = 0;
    if (classLetter == u"C")
        b = 8;
    else if (classLetter == u"B")
        b = 16;
    else if (classLetter == u"A")
        b = 24;
    else
        return std::nullopt;
    return ClassLimits{b, usable(b - 2), usable(b - 2), usable(b)};
}

bool isDecimalText(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

qint64 decimalValue(QStringView digits)
{
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value >= beyondEveryLimit)
            return beyondEveryLimit;
    }
    return value;
}

std::optional<SubnetPlan> planFor(QStringView classLetter, int subnetBits)
{
    const std::optional<ClassLimits> found = classLimits(classLetter);
    if (!found)
        return std::nullopt;
    const ClassLimits &limits = *found;
    const int b = limits.hostBits;
    if (subnetBits != 0 && (subnetBits < 2 || subnetBits > b - 2))
        return std::nullopt;
    SubnetPlan plan;
    plan.classLetter = classLetter.toString();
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
        plan.subnets = QStringLiteral("None");
        plan.hostsPerSubnet = plainNumber(limits.classHostMax);
        plan.totalHosts = plan.hostsPerSubnet;
        plan.hostsWasted = QStringLiteral("None");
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

MaskSelection selectMask(QStringView classLetter, QStringView subnetsText, QStringView hostsText)
{
    const std::optional<ClassLimits> limits = classLimits(classLetter);
    if (!limits)
        return {};
    const int b = limits->hostBits;

    if (!subnetsText.isEmpty()) {
        const qint64 n = decimalValue(subnetsText);
        if (n == 0)
            return {planFor(classLetter, 0), {}};
        if (n < 2 || n > limits->subnetLimit)
            return {std::nullopt, subnetRangeBox(classLetter)};
        int i = 2;
        while (usable(i) < n)
            ++i;
        return {planFor(classLetter, i), {}};
    }

    const qint64 h = decimalValue(hostsText);
    if (h < 2)
        return {std::nullopt, lowHostBox(classLetter)};
    if (h > limits->hostLimit) {
        if (h <= limits->classHostMax)
            return {planFor(classLetter, 0), {}};
        return {std::nullopt, highHostBox(classLetter)};
    }
    int i = b - 2;
    while (usable(b - i) < h)
        --i;
    return {planFor(classLetter, i), {}};
}

} // namespace corvane::subnetter
