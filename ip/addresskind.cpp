#include "ip/addresskind.h"

#include "ip/addressparsing.h"

#include <QCoreApplication>
#include <QList>

namespace corvane::ip {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::ip::KindInfo)
};
} // namespace

namespace {

struct SpecialBlock
{
    Prefix block;
    AddressKind kind;
    QString name;
};

SpecialBlock entry(const char *network, int length, AddressKind kind, const char *name)
{
    const Address address = readAddress(QString::fromLatin1(network)).address;
    return {Prefix::containing(address, length), kind,
            QCoreApplication::translate("corvane::ip", name)};
}

const QList<SpecialBlock> &specialBlocks()
{
    using K = AddressKind;
    static const QList<SpecialBlock> blocks = {
            entry("0.0.0.0", 8, K::ThisNetwork, QT_TRANSLATE_NOOP("corvane::ip", "This network")),
            entry("0.0.0.0", 32, K::ThisNetwork,
                    QT_TRANSLATE_NOOP("corvane::ip", "This host on this network")),
            entry("10.0.0.0", 8, K::Private,
                    QT_TRANSLATE_NOOP("corvane::ip", "Private (RFC 1918)")),
            entry("172.16.0.0", 12, K::Private,
                    QT_TRANSLATE_NOOP("corvane::ip", "Private (RFC 1918)")),
            entry("192.168.0.0", 16, K::Private,
                    QT_TRANSLATE_NOOP("corvane::ip", "Private (RFC 1918)")),
            entry("100.64.0.0", 10, K::SharedAddressSpace,
                    QT_TRANSLATE_NOOP("corvane::ip", "Shared address space (RFC 6598)")),
            entry("127.0.0.0", 8, K::Loopback, QT_TRANSLATE_NOOP("corvane::ip", "Loopback")),
            entry("169.254.0.0", 16, K::LinkLocal, QT_TRANSLATE_NOOP("corvane::ip", "Link-local")),
            entry("192.0.0.0", 24, K::ProtocolAssignments,
                    QT_TRANSLATE_NOOP("corvane::ip", "IETF protocol assignments")),
            entry("192.0.0.0", 29, K::ProtocolAssignments,
                    QT_TRANSLATE_NOOP("corvane::ip", "IPv4 service continuity (RFC 7335)")),
            entry("192.0.0.8", 32, K::Dummy,
                    QT_TRANSLATE_NOOP("corvane::ip", "IPv4 dummy address (RFC 7600)")),
            entry("192.0.0.9", 32, K::Anycast,
                    QT_TRANSLATE_NOOP("corvane::ip", "Port Control Protocol anycast (RFC 7723)")),
            entry("192.0.0.10", 32, K::Anycast,
                    QT_TRANSLATE_NOOP("corvane::ip", "TURN anycast (RFC 8155)")),
            entry("192.0.0.170", 32, K::Translation,
                    QT_TRANSLATE_NOOP("corvane::ip", "NAT64/DNS64 discovery (RFC 8880)")),
            entry("192.0.0.171", 32, K::Translation,
                    QT_TRANSLATE_NOOP("corvane::ip", "NAT64/DNS64 discovery (RFC 8880)")),
            entry("192.31.196.0", 24, K::As112,
                    QT_TRANSLATE_NOOP("corvane::ip", "AS112 (RFC 7535)")),
            entry("192.52.193.0", 24, K::Amt, QT_TRANSLATE_NOOP("corvane::ip", "AMT (RFC 7450)")),
            entry("192.88.99.0", 24, K::Deprecated,
                    QT_TRANSLATE_NOOP("corvane::ip", "Deprecated 6to4 relay anycast (RFC 7526)")),
            entry("192.88.99.2", 32, K::Anycast,
                    QT_TRANSLATE_NOOP("corvane::ip", "6a44 relay anycast (RFC 6751)")),
            entry("192.175.48.0", 24, K::As112,
                    QT_TRANSLATE_NOOP("corvane::ip", "AS112 direct delegation (RFC 7534)")),
            entry("192.0.2.0", 24, K::Documentation,
                    QT_TRANSLATE_NOOP("corvane::ip", "Documentation (RFC 5737)")),
            entry("198.51.100.0", 24, K::Documentation,
                    QT_TRANSLATE_NOOP("corvane::ip", "Documentation (RFC 5737)")),
            entry("203.0.113.0", 24, K::Documentation,
                    QT_TRANSLATE_NOOP("corvane::ip", "Documentation (RFC 5737)")),
            entry("198.18.0.0", 15, K::Benchmarking,
                    QT_TRANSLATE_NOOP("corvane::ip", "Benchmarking (RFC 2544)")),
            entry("224.0.0.0", 4, K::Multicast, QT_TRANSLATE_NOOP("corvane::ip", "Multicast")),
            entry("240.0.0.0", 4, K::Reserved, QT_TRANSLATE_NOOP("corvane::ip", "Reserved")),
            entry("255.255.255.255", 32, K::LimitedBroadcast,
                    QT_TRANSLATE_NOOP("corvane::ip", "Limited broadcast")),
            entry("::", 128, K::Unspecified, QT_TRANSLATE_NOOP("corvane::ip", "Unspecified")),
            entry("::1", 128, K::Loopback, QT_TRANSLATE_NOOP("corvane::ip", "Loopback")),
            entry("::ffff:0:0", 96, K::IPv4Mapped, QT_TRANSLATE_NOOP("corvane::ip", "IPv4-mapped")),
            entry("64:ff9b::", 96, K::Translation,
                    QT_TRANSLATE_NOOP("corvane::ip", "IPv4/IPv6 translation (RFC 6052)")),
            entry("64:ff9b:1::", 48, K::Translation,
                    QT_TRANSLATE_NOOP("corvane::ip", "Local-use IPv4/IPv6 translation (RFC 8215)")),
            entry("100::", 64, K::DiscardOnly,
                    QT_TRANSLATE_NOOP("corvane::ip", "Discard-only (RFC 6666)")),
            entry("100:0:0:1::", 64, K::Dummy,
                    QT_TRANSLATE_NOOP("corvane::ip", "Dummy IPv6 prefix (RFC 9780)")),
            entry("2000::", 3, K::GlobalUnicast,
                    QT_TRANSLATE_NOOP("corvane::ip", "Global unicast")),
            entry("2001::", 23, K::ProtocolAssignments,
                    QT_TRANSLATE_NOOP("corvane::ip", "IETF protocol assignments (RFC 2928)")),
            entry("2001::", 32, K::Teredo, QT_TRANSLATE_NOOP("corvane::ip", "Teredo")),
            entry("2001:1::1", 128, K::Anycast,
                    QT_TRANSLATE_NOOP("corvane::ip", "Port Control Protocol anycast (RFC 7723)")),
            entry("2001:1::2", 128, K::Anycast,
                    QT_TRANSLATE_NOOP("corvane::ip", "TURN anycast (RFC 8155)")),
            entry("2001:1::3", 128, K::Anycast,
                    QT_TRANSLATE_NOOP(
                            "corvane::ip", "DNS-SD service registration anycast (RFC 9665)")),
            entry("2001:2::", 48, K::Benchmarking,
                    QT_TRANSLATE_NOOP("corvane::ip", "Benchmarking (RFC 5180)")),
            entry("2001:3::", 32, K::Amt, QT_TRANSLATE_NOOP("corvane::ip", "AMT (RFC 7450)")),
            entry("2001:4:112::", 48, K::As112,
                    QT_TRANSLATE_NOOP("corvane::ip", "AS112 (RFC 7535)")),
            entry("2001:10::", 28, K::Deprecated,
                    QT_TRANSLATE_NOOP("corvane::ip", "Deprecated, formerly ORCHID (RFC 4843)")),
            entry("2001:20::", 28, K::Orchid,
                    QT_TRANSLATE_NOOP("corvane::ip", "ORCHIDv2 (RFC 7343)")),
            entry("2001:30::", 28, K::DroneTags,
                    QT_TRANSLATE_NOOP("corvane::ip", "Drone remote ID entity tags (RFC 9374)")),
            entry("2620:4f:8000::", 48, K::As112,
                    QT_TRANSLATE_NOOP("corvane::ip", "AS112 direct delegation (RFC 7534)")),
            entry("5f00::", 16, K::SegmentRouting,
                    QT_TRANSLATE_NOOP("corvane::ip", "Segment routing SIDs (RFC 9602)")),
            entry("2001:db8::", 32, K::Documentation,
                    QT_TRANSLATE_NOOP("corvane::ip", "Documentation (RFC 3849)")),
            entry("3fff::", 20, K::Documentation,
                    QT_TRANSLATE_NOOP("corvane::ip", "Documentation (RFC 9637)")),
            entry("2002::", 16, K::SixToFour, QT_TRANSLATE_NOOP("corvane::ip", "6to4")),
            entry("fc00::", 7, K::UniqueLocal,
                    QT_TRANSLATE_NOOP("corvane::ip", "Unique local (RFC 4193)")),
            entry("fe80::", 10, K::LinkLocal, QT_TRANSLATE_NOOP("corvane::ip", "Link-local")),
            entry("ff00::", 8, K::Multicast, QT_TRANSLATE_NOOP("corvane::ip", "Multicast")),
    };
    return blocks;
}

KindInfo outsideEveryBlock(Family family)
{
    if (family == Family::IPv4)
        return {AddressKind::Global, Tr::tr("Global"), false};
    return {AddressKind::Reserved, Tr::tr("Reserved by the IETF"), false};
}

} // namespace

QString KindInfo::text() const
{
    return containsOtherKinds ? name + Tr::tr(", with special blocks inside") : name;
}

KindInfo kindOf(Address address)
{
    return kindOf(Prefix::containing(address, address.bitCount()));
}

KindInfo kindOf(const Prefix &prefix)
{
    const SpecialBlock *holder = nullptr;
    bool holdsOthers = false;
    for (const SpecialBlock &b : specialBlocks()) {
        if (b.block.contains(prefix)) {
            if (!holder || b.block.length() > holder->block.length())
                holder = &b;
        } else if (prefix.contains(b.block)) {
            holdsOthers = true;
        }
    }
    if (!holder) {
        if (holdsOthers)
            return {AddressKind::Mixed, Tr::tr("Several kinds"), false};
        return outsideEveryBlock(prefix.family());
    }
    return {holder->kind, holder->name, holdsOthers};
}

} // namespace corvane::ip
