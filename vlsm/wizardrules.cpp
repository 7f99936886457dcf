#include "vlsm/wizardrules.h"

#include "common/numbertext.h"

#include <QCoreApplication>
#include <cmath>

namespace corvane::vlsm {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::vlsm::AddressCheck)
};
} // namespace

using namespace common;

namespace VlsmWizard {

namespace {

// The value of an octet text taken whole (one to three digits, blanks around them allowed), or -1
// when the text is not such a number.
int octetValue(const QString &text)
{
    static constexpr NumberRules octet{.blanks = true, .mostDigits = 3};
    return int(readNumber(text, octet).value_or(-1));
}

} // namespace

AddressCheck checkAddress(const QStringList &octetTexts)
{
    AddressCheck check;
    for (int i = 0; i < 3; ++i)
        if (octetTexts.value(i).isEmpty())
            return check;
    const int first = octetValue(octetTexts[0]);
    if (first < 192 || first > 223) {
        check.outcome = AddressCheck::Refused;
        check.message = Tr::tr("Please enter a class C address");
        check.focusField = 0;
        return check;
    }
    for (int i = 1; i < 3; ++i) {
        const int value = octetValue(octetTexts[i]);
        if (value < 0 || value > 255) {
            check.outcome = AddressCheck::Refused;
            check.message = Tr::tr("Entered number must be between 0 and 255");
            check.focusField = i;
            return check;
        }
    }
    check.outcome = AddressCheck::Accepted;
    return check;
}

SegmentCountCheck checkSegmentCount(const QString &text)
{
    SegmentCountCheck check;
    check.count = leadingNumberValue(text);
    if (text.isEmpty()) {
        check.message = Tr::tr("Please choose a value");
        return check;
    }
    if (check.count < 1 || check.count > 30) {
        check.message = Tr::tr("Number of subnets mudt be 1 to 30 - Try again");
        check.emptyText = true;
        return check;
    }
    check.accepted = true;
    check.boxes = int(std::floor(check.count));
    return check;
}

QStringList segmentCountLines(double count)
{
    return {QString(), Tr::tr("Number of segments chosen is ") + plainNumber(count), QString()};
}

Pass runPass(const QStringList &octetTexts, const QString &segmentCountText,
        const QStringList &hostTexts)
{
    Pass pass;
    const AddressCheck address = checkAddress(octetTexts);
    if (address.outcome != AddressCheck::Accepted) {
        // An empty field makes the window wait without a word; here it is refused like a wrong one.
        pass.refusal = address.outcome == AddressCheck::Refused
                ? address.message
                : Tr::tr("Please enter a class C address");
        return pass;
    }
    const SegmentCountCheck count = checkSegmentCount(segmentCountText);
    if (!count.accepted) {
        pass.refusal = count.message;
        return pass;
    }
    VlsmAllocation allocation;
    allocation.freeAll();
    // The host boxes shown: one per whole segment; a box without a text is an empty box.
    QStringList boxes = hostTexts.mid(0, count.boxes);
    while (boxes.size() < count.boxes)
        boxes.append(QString());
    pass.allocation = allocation.run(octetTexts, boxes);
    if (pass.allocation.rejected) {
        pass.refusal = pass.allocation.message;
        return pass;
    }
    pass.lines = segmentCountLines(count.count) + pass.allocation.lines;
    return pass;
}

} // namespace VlsmWizard

} // namespace corvane::vlsm
