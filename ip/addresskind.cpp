#include "ip/addresskind.h"

#include "ip/addressparsing.h"

#include <QList>

namespace corvane::ip {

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
    return {Prefix::containing(address, length), kind, QString::fromLatin1(name)};
}

const QList<SpecialBlock> &specialBlocks()
{
    using K = AddressKind;
    static const QList<SpecialBlock> blocks = {
            entry("0.0.0.0", 8, K::ThisNetwork, "This network"),
            entry("10.0.0.0", 8, K::Private, "Private (RFC 1918)"),
            entry("172.16.0.0", 12, K::Private, "Private (RFC 1918)"),
            entry("192.168.0.0", 16, K::Private, "Private (RFC 1918)"),
            entry("100.64.0.0", 10, K::SharedAddressSpace, "Shared address space (RFC 6598)"),
            entry("127.0.0.0", 8, K::Loopback, "Loopback"),
            entry("169.254.0.0", 16, K::LinkLocal, "Link-local"),
            entry("192.0.0.0", 24, K::ProtocolAssignments, "IETF protocol assignments"),
            entry("192.0.2.0", 24, K::Documentation, "Documentation (RFC 5737)"),
            entry("198.51.100.0", 24, K::Documentation, "Documentation (RFC 5737)"),
            entry("203.0.113.0", 24, K::Documentation, "Documentation (RFC 5737)"),
            entry("198.18.0.0", 15, K::Benchmarking, "Benchmarking (RFC 2544)"),
            entry("224.0.0.0", 4, K::Multicast, "Multicast"),
            entry("240.0.0.0", 4, K::Reserved, "Reserved"),
            entry("255.255.255.255", 32, K::LimitedBroadcast, "Limited broadcast"),
            entry("::", 128, K::Unspecified, "Unspecified"),
            entry("::1", 128, K::Loopback, "Loopback"),
            entry("::ffff:0:0", 96, K::IPv4Mapped, "IPv4-mapped"),
            entry("64:ff9b::", 96, K::Translation, "IPv4/IPv6 translation (RFC 6052)"),
            entry("100::", 64, K::DiscardOnly, "Discard-only (RFC 6666)"),
            entry("2000::", 3, K::GlobalUnicast, "Global unicast"),
            entry("2001::", 32, K::Teredo, "Teredo"),
            entry("2001:db8::", 32, K::Documentation, "Documentation (RFC 3849)"),
            entry("3fff::", 20, K::Documentation, "Documentation (RFC 9637)"),
            entry("2002::", 16, K::SixToFour, "6to4"),
            entry("fc00::", 7, K::UniqueLocal, "Unique local (RFC 4193)"),
            entry("fe80::", 10, K::LinkLocal, "Link-local"),
            entry("ff00::", 8, K::Multicast, "Multicast"),
    };
    return blocks;
}

KindInfo outsideEveryBlock(Family family)
{
    if (family == Family::IPv4)
        return {AddressKind::Global, QStringLiteral("Global"), false};
    return {AddressKind::Reserved, QStringLiteral("Reserved by the IETF"), false};
}

} // namespace

QString KindInfo::text() const
{
    return containsOtherKinds ? name + QStringLiteral(", with special blocks inside") : name;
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
            return {AddressKind::Mixed, QStringLiteral("Several kinds"), false};
        return outsideEveryBlock(prefix.family());
    }
    return {holder->kind, holder->name, holdsOthers};
}

} // namespace corvane::ip
