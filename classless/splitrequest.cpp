#include "classless/splitrequest.h"

#include "ip/address.h"

#include <QCoreApplication>

namespace corvane::classless {

ip::SplitReading readSplit(const ip::Prefix &prefix, SplitBy by, QStringView text)
{
    text = text.trimmed();
    if (by == SplitBy::Length && text.startsWith(u'/'))
        text = text.mid(1).trimmed();
    const std::optional<ip::ExactCount> number = ip::ExactCount::fromText(text);
    ip::SplitReading reading;
    if (!number) {
        static const char *const asked[] = {
                "a prefix length", "a number of subnets", "a number of hosts"};
        reading.error = QStringLiteral("Type %1 as digits.").arg(QLatin1String(asked[int(by)]));
    } else if (by == SplitBy::Length && !number->fitsIn(16)) {
        reading.error = QStringLiteral("the new prefix length %1 is over %2, the most for %3")
                                .arg(number->toText())
                                .arg(prefix.network().bitCount())
                                .arg(ip::familyName(prefix.family()));
    } else if (by == SplitBy::Length) {
        reading = ip::splitByLength(prefix, int(number->value()));
    } else if (by == SplitBy::Subnets) {
        reading = ip::splitIntoAtLeast(prefix, *number);
    } else {
        reading = ip::splitForHosts(prefix, *number);
    }
    return reading;
}

} // namespace corvane::classless
