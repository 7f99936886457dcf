#pragma once

#include "calculator/binaryruns.h"
#include "common/addressclass.h"
#include "common/message.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace corvane::calculator {

// The eight octet fields of the Calculator as typed: address 0..3, mask 4..7.
using OctetTexts = std::array<QString, 8>;

// What the result panels of the Calculator show. An empty validity reason after a completed
// check means the address is valid with the mask.
struct ResultPanels
{
    QString validity; // validity reason (red)
    QString classLetter; // "A", "B" or "C"
    QString networkComponent; // red
    QString subnetComponent; // blue
    QString hostComponent; // dark yellow
    QString networkAddress; // red
    QString subnetAddress; // blue
    QString hostAddress; // dark yellow
    QString rangeStart; // green
    QString rangeEnd; // green
    QString broadcastAddress; // green

    bool operator==(const ResultPanels &) const = default;
};

// What a class breakdown finds: the panels it writes (the validity reason included), the octet
// bit strings and the subnet bit count for the binary lines, and whether the mask is a host
// mask, which turns the binary option off.
struct Breakdown
{
    ResultPanels panels;
    QStringList octetBits; // eight strings of 8 "0"/"1", in field order
    int networkOctets = 0; // 1 for class A, 2 for B, 3 for C
    int subnetBits = 0;
    bool hostMask = false;
};

// The splits of an address under its mask, by class. subnetZero is whether the all-zeros subnet
// is allowed. The fields have passed the address check: values in range, the mask starts
// with the class's 255 octets and every mask octet is an allowed text.
Breakdown BreakDownClassA(const OctetTexts &fields, bool subnetZero);
Breakdown BreakDownClassB(const OctetTexts &fields, bool subnetZero);
Breakdown BreakDownClassC(const OctetTexts &fields, bool subnetZero);

// The input of the "Validate Address" action.
struct AddressCheckInput
{
    OctetTexts fields;
    bool subnetZero = false; // the "Enable Subnet Zero" option
    bool showBinary = false; // the "Show Address/Mask in Binary " option
};

// Everything the "Validate Address" action changes.
struct AddressCheck
{
    ResultPanels panels;
    std::optional<common::Message> message; // the box to show, if any
    OctetTexts fields; // the fields afterwards: a wrong mask start rewrites the mask
    common::AddressClass addressClass =
            common::AddressClass::None; // A, B or C once the class is decided
    bool showBinary = false; // the option afterwards (a host mask turns it off)
    std::optional<BinaryLines> binary; // the lines to draw; none leaves both lines empty
};

// Checks an address and mask pair in its fixed order and, when the pair passes, breaks the
// address down by its class.
AddressCheck ValidateAddress(const AddressCheckInput &input);

} // namespace corvane::calculator
