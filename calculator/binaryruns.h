#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane::calculator {

// A colour as red, green and blue components (0..255).
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb &) const = default;
};

// The colours of the Calculator: the three parts of an address and the subnet details.
namespace CalculatorColours {
constexpr Rgb Network{255, 0, 0};
constexpr Rgb Subnet{0, 0, 255};
constexpr Rgb Host{128, 128, 0};
constexpr Rgb Details{0, 128, 0};
constexpr Rgb Heading{64, 64, 64};
} // namespace CalculatorColours

// One piece of a binary line, written in one colour. A run may be empty.
struct BinaryRun
{
    QString text;
    Rgb colour;

    bool operator==(const BinaryRun &) const = default;
};

// The address and the mask in binary, each as three runs: network (red), subnet (blue), host
// (dark yellow).
struct BinaryLines
{
    QList<BinaryRun> address;
    QList<BinaryRun> mask;

    bool operator==(const BinaryLines &) const = default;
};

// A binary line in words, for those who cannot tell its colours apart or do not see them: each
// run that holds bits, named by the part of the address it is ("network bits 10101100 00010000;
// subnet bits 00000101 01; host bits 000110"). The runs are network, subnet and host, in order.
QString describeBinaryLine(const QList<BinaryRun> &runs);

// The separator between the octets of a binary line.
inline constexpr char16_t binarySeparator[] = u"   ";

// The value of an octet as 8 characters "0"/"1", most significant bit first.
QString octetBits(int value);

// Splits the two lines drawn from the eight octet bit strings (address 0..3, mask 4..7) into
// their runs: networkOctets is 1, 2 or 3 (class A, B, C), subnetBits the subnet bit count that
// the breakdown found.
BinaryLines ShowBinary(const QStringList &octetBits, int networkOctets, int subnetBits);

} // namespace corvane::calculator
