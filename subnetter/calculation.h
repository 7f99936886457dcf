#pragma once

#include "subnetter/addresscheck.h"
#include "subnetter/maskselection.h"

namespace corvane::subnetter {

// What "Calculate Mask" finds from the Subnetter's inputs: the address checks, then, when they
// pass, the mask selection for the address's class.
struct Calculation
{
    AddressCheck check;
    MaskSelection selection; // only when the checks passed

    bool ok() const { return check.ok && selection.ok(); }
    // The box the window shows when there is no plan.
    const common::Message &message() const { return check.ok ? selection.error : check.message; }
};

Calculation calculateMask(
        const QStringList &octetTexts, const QString &subnetsText, const QString &hostsText);

} // namespace corvane::subnetter
