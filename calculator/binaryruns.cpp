#include "calculator/binaryruns.h"

#include <QCoreApplication>
#include <iterator>

namespace corvane::calculator {

QString octetBits(int value)
{
    QString bits(8, u'0');
    for (int i = 0; i < 8; ++i)
        if (value & (0x80 >> i))
            bits[i] = u'1';
    return bits;
}

namespace {

// The three runs of one line: the network octets each with the separator after it, then the
// subnet bits, then the host bits. The separator after the last subnet bit of an octet goes
// with the host run.
QList<BinaryRun> splitLine(const QStringList &octets, int networkOctets, int subnetBits)
{
    const QString separator = QString::fromUtf16(binarySeparator);
    const int firstVariableBit = 8 * networkOctets;
    const int lastSubnetBit =
            firstVariableBit + subnetBits; // bits [firstVariableBit, lastSubnetBit) are subnet
    QString runs[3];
    for (int octet = 0; octet < 4; ++octet) {
        for (int bit = 0; bit < 8; ++bit) {
            const int position = octet * 8 + bit;
            const int run = position < firstVariableBit ? 0 : position < lastSubnetBit ? 1 : 2;
            runs[run] += octets.value(octet).at(bit);
        }
        if (octet == 3)
            break;
        // A network octet keeps its separator; otherwise the separator goes with the bit after it.
        const int nextBit = (octet + 1) * 8;
        const int run = nextBit <= firstVariableBit ? 0 : nextBit < lastSubnetBit ? 1 : 2;
        runs[run] += separator;
    }
    return {BinaryRun{runs[0], CalculatorColours::Network},
            BinaryRun{runs[1], CalculatorColours::Subnet},
            BinaryRun{runs[2], CalculatorColours::Host}};
}

} // namespace

BinaryLines ShowBinary(const QStringList &bits, int networkOctets, int subnetBits)
{
    return BinaryLines{splitLine(bits.mid(0, 4), networkOctets, subnetBits),
            splitLine(bits.mid(4, 4), networkOctets, subnetBits)};
}

QString describeBinaryLine(const QList<BinaryRun> &runs)
{
    const char *const parts[] = {
            QT_TRANSLATE_NOOP("corvane::calculator::BinaryRuns", "network bits %1"),
            QT_TRANSLATE_NOOP("corvane::calculator::BinaryRuns", "subnet bits %1"),
            QT_TRANSLATE_NOOP("corvane::calculator::BinaryRuns", "host bits %1")};
    QStringList words;
    for (qsizetype i = 0; i < runs.size() && i < qsizetype(std::size(parts)); ++i) {
        const QString bits = runs[i].text.simplified();
        if (!bits.isEmpty())
            words << QCoreApplication::translate("corvane::calculator::BinaryRuns", parts[i])
                             .arg(bits);
    }
    return words.join(QStringLiteral("; "));
}

} // namespace corvane::calculator
