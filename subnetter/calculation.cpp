#include "subnetter/calculation.h"

namespace corvane::subnetter {

Calculation calculateMask(
        const QStringList &octetTexts, const QString &subnetsText, const QString &hostsText)
{
    Calculation calculation;
    calculation.check = checkSubnetterInput(octetTexts, subnetsText, hostsText);
    if (calculation.check.ok)
        calculation.selection = selectMask(calculation.check.addressClass, subnetsText, hostsText);
    return calculation;
}

} // namespace corvane::subnetter
