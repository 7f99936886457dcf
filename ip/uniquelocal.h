#pragma once

#include "ip/prefix.h"

#include <QList>
#include <optional>

class QRandomGenerator;

namespace corvane::ip {

// Unique local IPv6 prefixes (RFC 4193) and random private IPv4 networks (RFC 1918).

// A /48 under fd00::/8 with a 40-bit global ID drawn from the generator. The program passes
// QRandomGenerator::system(), the system's random source, as RFC 4193 section 3.2 asks for.
Prefix generateUniqueLocal(QRandomGenerator &random);

// The 40-bit global ID of a prefix in fd00::/8.
quint64 globalId(const Prefix &prefix);

// What a typed unique local prefix is not, as RFC 4193 asks: nothing when it is a /48 or longer
// under fd00::/8 whose global ID looks random; otherwise the reasons (in fc00::/8, which has no
// rules yet; shorter than /48; a global ID that is zero, one digit repeated, a run of digits, a
// repeated pattern or mostly zeros).
QStringList uniqueLocalDoubts(const Prefix &prefix);

// The first `count` /64s of a prefix of 64 bits or shorter.
QList<Prefix> firstSubnets(const Prefix &prefix, int length, int count);

// A private IPv4 network of the given length, drawn evenly from all networks of that length in
// 10.0.0.0/8, 172.16.0.0/12 and 192.168.0.0/16 (those blocks that can hold one), or the reason
// there is none (a length under 8 or over 32).
struct RandomNetwork
{
    Prefix prefix;
    QString error;

    bool ok() const { return error.isEmpty(); }
};
RandomNetwork randomPrivateIPv4(int length, QRandomGenerator &random);

} // namespace corvane::ip
