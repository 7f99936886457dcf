#pragma once

#include "ip/prefix.h"

namespace corvane::ip {

// What an address or a block is for, from the special-purpose address registries.
enum class AddressKind {
    Global, // IPv4 outside every special block
    ThisNetwork, // 0.0.0.0/8
    Private, // RFC 1918
    SharedAddressSpace, // 100.64.0.0/10, RFC 6598
    Loopback, // 127.0.0.0/8, ::1
    LinkLocal, // 169.254.0.0/16, fe80::/10
    ProtocolAssignments, // 192.0.0.0/24
    Documentation, // RFC 5737, RFC 3849, RFC 9637
    Benchmarking, // 198.18.0.0/15
    Multicast, // 224.0.0.0/4, ff00::/8
    Reserved, // 240.0.0.0/4; IPv6 space the IETF has not assigned
    LimitedBroadcast, // 255.255.255.255
    Unspecified, // ::
    IPv4Mapped, // ::ffff:0:0/96
    Translation, // 64:ff9b::/96, RFC 6052
    DiscardOnly, // 100::/64, RFC 6666
    GlobalUnicast, // 2000::/3
    Teredo, // 2001::/32
    SixToFour, // 2002::/16
    UniqueLocal, // fc00::/7, RFC 4193
    Anycast, // the anycast addresses of PCP, TURN and DNS-SD SRP
    As112, // 192.31.196.0/24, 192.175.48.0/24, 2001:4:112::/48, 2620:4f:8000::/48
    Amt, // 192.52.193.0/24, 2001:3::/32, RFC 7450
    Orchid, // 2001:20::/28, RFC 7343
    DroneTags, // 2001:30::/28, RFC 9374
    SegmentRouting, // 5f00::/16, RFC 9602
    Dummy, // 192.0.0.8/32, 100:0:0:1::/64
    Deprecated, // 192.88.99.0/24, 2001:10::/28
    Mixed, // a block that spans several kinds
};

struct KindInfo
{
    AddressKind kind = AddressKind::Global;
    QString name; // "Private (RFC 1918)"
    bool containsOtherKinds = false; // a block of this kind with special blocks inside it

    // The name, with a note when other kinds lie inside.
    QString text() const;
};

// The kind of the most specific special block that holds the address.
KindInfo kindOf(Address address);

// The kind of the most specific special block that holds the whole prefix, noting any block of
// another kind inside it ("Reserved" for 240.0.0.0/4, which holds 255.255.255.255). A prefix that
// no special block holds but that holds one is Mixed (10.0.0.0/7, ::/0).
KindInfo kindOf(const Prefix &prefix);

} // namespace corvane::ip
