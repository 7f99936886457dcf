#include "classless/splitrequest.h"

#include "ip/prefixinput.h"
#include <QCoreApplication>

namespace corvane::classless {

ip::SplitReading readSplit(const ip::Prefix &prefix, SplitBy by, QStringView text)
{
    ip::SplitReading reading;
    if (by == SplitBy::Length) {
        // The new length in any form a mask is written in: 26, /26 or 255.255.255.192.
        const ip::MaskReading length = ip::readMask(text, prefix.family());
        if (length.ok())
            reading = ip::splitByLength(prefix, length.length);
        else
            reading.error = length.error;
        return reading;
    }
    const std::optional<ip::ExactCount> number = ip::ExactCount::fromText(text.trimmed());
    if (!number)
        reading.error = by == SplitBy::Subnets
                ? QCoreApplication::translate(
                        "corvane::classless::Splitrequest", "Type a number of subnets as digits.")
                : QCoreApplication::translate(
                        "corvane::classless::Splitrequest", "Type a number of hosts as digits.");
    else if (by == SplitBy::Subnets)
        reading = ip::splitIntoAtLeast(prefix, *number);
    else
        reading = ip::splitForHosts(prefix, *number);
    return reading;
}

} // namespace corvane::classless
