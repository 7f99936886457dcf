#include "ip/uniquelocal.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSet>

namespace corvane::ip {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::ip)
};
} // namespace

namespace {

constexpr Uint128 fdPrefix = Uint128(0xfd) << 120;

// The ten hex digits of a global ID, the first one first.
QList<int> digitsOf(quint64 id)
{
    QList<int> digits;
    for (int i = 9; i >= 0; --i)
        digits << int((id >> (4 * i)) & 0xf);
    return digits;
}

bool isRun(const QList<int> &d, int step)
{
    for (qsizetype i = 1; i < d.size(); ++i)
        if (d[i] != (d[i - 1] + step + 16) % 16)
            return false;
    return true;
}

bool repeatsEvery(const QList<int> &d, int period)
{
    for (qsizetype i = period; i < d.size(); ++i)
        if (d[i] != d[i - period])
            return false;
    return true;
}

} // namespace

Prefix generateUniqueLocal(QRandomGenerator &random)
{
    const quint64 id = random.generate64() & ((quint64(1) << 40) - 1);
    return Prefix::containing(Address::ipv6(fdPrefix | (Uint128(id) << 80)), 48);
}

quint64 globalId(const Prefix &prefix)
{
    return quint64(prefix.network().value() >> 80) & ((quint64(1) << 40) - 1);
}

QStringList uniqueLocalDoubts(const Prefix &prefix)
{
    QStringList doubts;
    const Prefix fc = Prefix::containing(Address::ipv6(Uint128(0xfc) << 120), 7);
    if (prefix.family() != Family::IPv6 || !fc.contains(prefix))
        return {Tr::tr("%1 is not a unique local prefix: those lie in fc00::/7")
                        .arg(prefix.toText())};
    if ((prefix.network().value() >> 120) == 0xfc || prefix.length() < 8)
        doubts << Tr::tr("fc00::/8 has no rules for its use yet: locally assigned prefixes lie in "
                         "fd00::/8 (RFC 4193 section 3.1)");
    if (prefix.length() < 48) {
        doubts << Tr::tr("a /%1 is more than one site's /48: its global ID is not whole")
                          .arg(prefix.length());
        return doubts;
    }
    const QList<int> d = digitsOf(globalId(prefix));
    const QSet<int> distinct(d.cbegin(), d.cend());
    const qsizetype zeros = d.count(0);
    QString pattern;
    if (zeros == d.size())
        pattern = Tr::tr("all zero");
    else if (distinct.size() == 1)
        pattern = Tr::tr("one digit repeated");
    else if (isRun(d, 1) || isRun(d, -1))
        pattern = Tr::tr("a run of digits");
    else if (repeatsEvery(d, 2) || repeatsEvery(d, 4) || repeatsEvery(d, 5))
        pattern = Tr::tr("a repeated pattern");
    else if (zeros >= 7)
        pattern = Tr::tr("mostly zeros");
    else if (distinct.size() <= 3)
        pattern = Tr::tr("only %1 different digits").arg(distinct.size());
    if (!pattern.isEmpty())
        doubts << Tr::tr("its global ID %1 is %2, not random: RFC 4193 asks for 40 random bits, so "
                         "that two sites' prefixes do not clash when they are joined")
                          .arg(QStringLiteral("%1").arg(globalId(prefix), 10, 16, QChar(u'0')),
                                  pattern);
    return doubts;
}

QList<Prefix> firstSubnets(const Prefix &prefix, int length, int count)
{
    QList<Prefix> subnets;
    if (length < prefix.length() || length > prefix.network().bitCount())
        return subnets;
    const int bits = prefix.network().bitCount();
    const int spare = length - prefix.length();
    const Uint128 available = spare >= 64 ? ~Uint128(0) : Uint128(1) << spare;
    for (Uint128 i = 0; i < Uint128(count) && i < available; ++i)
        subnets << Prefix::containing(
                Address(prefix.family(), prefix.network().value() | (i << (bits - length))),
                length);
    return subnets;
}

RandomNetwork randomPrivateIPv4(int length, QRandomGenerator &random)
{
    if (length < 8 || length > 32)
        return {{},
                Tr::tr("a private IPv4 network is 8 to 32 bits long, not %1: the largest RFC 1918 "
                       "block is 10.0.0.0/8")
                        .arg(length)};
    struct Block
    {
        quint32 network;
        int length;
    };
    const Block blocks[] = {{0x0a000000, 8}, {0xac100000, 12}, {0xc0a80000, 16}};
    quint64 total = 0;
    for (const Block &b : blocks)
        if (length >= b.length)
            total += quint64(1) << (length - b.length);
    quint64 pick = random.bounded(quint64(0), total);
    for (const Block &b : blocks) {
        if (length < b.length)
            continue;
        const quint64 inBlock = quint64(1) << (length - b.length);
        if (pick < inBlock) {
            const quint32 network =
                    b.network | (length == 32 ? quint32(pick) : quint32(pick << (32 - length)));
            return {Prefix::containing(Address::ipv4(network), length), {}};
        }
        pick -= inBlock;
    }
    return {}; // not reached: pick is below the total
}

} // namespace corvane::ip
