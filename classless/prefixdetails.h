#pragma once

#include "ip/addresskind.h"
#include "ip/embeddedipv4.h"
#include "ip/prefix.h"

#include <QList>
#include <QStringList>

namespace corvane::classless {

using ip::Address;
using ip::broadcastOf;
using ip::ExactCount;
using ip::Family;
using ip::HostRange;
using ip::KindInfo;
using ip::kindOf;
using ip::Prefix;
using ip::Uint128;

// The bits of an address, grouped as the address is written (octets joined by ".", 16-bit groups
// by ":"), and where the host part starts, so that a window can colour the two parts.
struct BinaryForm
{
    QString text; // "00001010.00010100.00011110.00101000"
    int boundary = 0; // index in text of the first host bit; text.size() when there is none
};
BinaryForm binaryForm(Address address, int prefixLength);
// The two colours of the binary form in words, for a screen reader: "network bits 00001010
// 000101; host bits 00 00011110 00101000", the groups apart.
QString describeBinary(const BinaryForm &form);

// The reverse-DNS zone of a prefix: octet boundaries under in-addr.arpa, nibble boundaries
// under ip6.arpa. A prefix off those boundaries gets the smallest zone that holds it (a /22 the
// zone of its /16; delegating its own part needs the zone's operator, as in RFC 2317).
struct ReverseZone
{
    QString name; // "2.0.192.in-addr.arpa", "8.b.d.0.1.0.0.2.ip6.arpa"
    bool exact = false; // the prefix is exactly the zone
    int zoneLength = 0; // the prefix length the zone stands for
};
ReverseZone reverseZone(const Prefix &prefix);

// The class an IPv4 address would have in classful addressing, shown for reference only: 'A'
// (first bit 0), 'B' (10), 'C' (110), 'D' (1110, multicast), 'E' (1111); nothing for IPv6.
// Unlike the classic tools, 0 and 127 count as class A here: the class is the leading bits alone.
std::optional<QChar> classfulClass(Address address);

// Everything about one prefix and the address typed in it.
struct PrefixDetails
{
    Address address; // as typed; may have host bits set
    Prefix prefix;
    Address netmask;
    Address wildcard;
    std::optional<Address> broadcast; // IPv4 only, and not for /31 and /32 (RFC 3021)
    Address lastAddress;
    HostRange hosts; // RFC 3021 for IPv4; every address for IPv6
    ExactCount addressCount;
    KindInfo kind; // of the prefix
    std::optional<QChar> addressClass;
    BinaryForm binary; // of the address typed
    ReverseZone reverse;
    QStringList reverseZones; // the fewest zones that cover the prefix exactly
    QString rfc2317Name, rfc4183Name; // delegation names for an IPv4 /25 to /31
    QString ptrName; // of the address typed
    // IPv6 only: what the address typed carries, and its solicited-node multicast group.
    QList<ip::EmbeddedIPv4> embedded;
    std::optional<quint64> eui64Mac; // the MAC behind a modified EUI-64 interface identifier
    std::optional<Address> solicitedNode;
    // A prefix in fc00::/7 of /48 or longer: its global ID, what makes it look not random, and
    // (up to a /64) its first /64s.
    std::optional<quint64> ulaGlobalId;
    QStringList ulaDoubts;
    QList<Prefix> firstSubnets;
};
PrefixDetails detailsOf(Address address, const Prefix &prefix);

// One line of the results: a label, the value as it is copied, and an optional note on it.
struct ResultRow
{
    QString label;
    QString value;
    QString note;
    QString help = {}; // what the help panel says about it; empty: the window's own text
    QString key = {}; // the label in English, which names the row whatever the language
};
// The results as label and value rows, in the order a window or a report lists them.
QList<ResultRow> resultRows(const PrefixDetails &details);

} // namespace corvane::classless
