#pragma once

#include "common/addressclass.h"
#include "common/message.h"
#include "common/numbertext.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace corvane::subnetter {

// The subnet plan: the mask chosen for a network and the counts it gives. Subnet zero and the
// all-ones subnet are never counted. Counts are kept as the texts the result panels show.
struct SubnetPlan
{
    common::AddressClass addressClass = common::AddressClass::None; // A, B or C
    QString maskText; // dotted decimal, e.g. 255.255.255.192
    int subnetBits = 0; // bits taken from the host part; 0 when the network is not subnetted
    int maskOctet = 0; // the last non-zero octet of the mask; 0 when the network is not subnetted
    QString subnets; // 2^i - 2, or "None"
    QString hostsPerSubnet; // 2^(b-i) - 2
    QString totalHosts; // subnets x hosts per subnet
    QString hostsWasted; // (2^b - 2) - total hosts, or "None"

    bool operator==(const SubnetPlan &) const = default;
};

// Either a plan, or the box that says why there is none.
struct MaskSelection
{
    std::optional<SubnetPlan> plan;
    common::Message error;

    bool ok() const { return plan.has_value(); }
};

// The limits of one address class.
struct ClassLimits
{
    int hostBits = 0; // b: host bits of the class's network before subnetting
    qint64 subnetLimit = 0; // 2^(b-2) - 2, the most subnets any mask gives
    qint64 hostLimit = 0; // the most hosts per subnet any subnetted mask gives (the same number)
    qint64 classHostMax = 0; // 2^b - 2
};

// The limits of class A, B or C; nullopt for anything else.
std::optional<ClassLimits> classLimits(common::AddressClass addressClass);

// How the Subnetter reads the numbers of its fields: one or more of the digits 0 to 9 and nothing
// else, of any length; values too large for any count of the program read as a number beyond
// every limit instead of overflowing.
inline constexpr common::NumberRules subnetterDigits{.cap = 1e12};

// The plan for i subnet bits of class A, B or C (0: the network is not subnetted). None for any
// other class, or for an i outside 0 and the class's range of 2 to b - 2.
std::optional<SubnetPlan> planFor(common::AddressClass addressClass, int subnetBits);

// Chooses the mask for a network of the class from the wanted number of subnets (when that text
// is non-empty) or else the wanted number of hosts per subnet. Both texts hold decimal digits
// only, and at least one of them is non-empty; a text that is not a number reads as 0.
MaskSelection selectMask(
        common::AddressClass addressClass, QStringView subnetsText, QStringView hostsText);

} // namespace corvane::subnetter
