#pragma once

#include "common/addressclass.h"
#include "common/message.h"

#include <QString>
#include <QStringList>

namespace corvane::subnetter {

// The checks that "Calculate Mask" runs on the Subnetter's inputs before it chooses a mask, in
// their order. The octet texts are the four octet fields' texts; subnets and hosts the two count
// fields' texts.
struct AddressCheck
{
    bool ok = false;
    common::Message message; // the box to show when a check failed
    int fieldSetToOne = -1; // the octet field (0..3) that a failed range check sets to "1", or -1
    common::AddressClass addressClass =
            common::AddressClass::None; // A, B or C when every check passed
};

AddressCheck checkSubnetterInput(
        const QStringList &octetTexts, const QString &subnetsText, const QString &hostsText);

} // namespace corvane::subnetter
