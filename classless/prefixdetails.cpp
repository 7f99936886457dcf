#include "classless/prefixdetails.h"

#include "ip/interfaceid.h"
#include "ip/reversedns.h"
#include "ip/uniquelocal.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace corvane::classless {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::classless)
};
} // namespace

namespace {

constexpr char16_t hexDigits[] = u"0123456789abcdef";

// A row labelled with `english` (marked for translation in this file's context), shown translated.
ResultRow row(const char *english, const QString &value, const QString &note = {},
        const QString &help = {})
{
    return {Tr::tr(english), value, note, help, QString::fromLatin1(english)};
}

constexpr int firstSubnetsShown = 4;

// The rows of the reverse zones: one zone, or the fewest that cover the prefix, and the names
// for delegating a part of a /24.
void addReverseRows(QList<ResultRow> &rows, const PrefixDetails &d)
{
    const bool v4 = d.prefix.family() == Family::IPv4;
    if (d.reverseZones.size() > 1) {
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Reverse DNS zones"),
                d.reverseZones.join(u' '),
                Tr::tr("%1 zones cover this /%2 exactly")
                        .arg(d.reverseZones.size())
                        .arg(d.prefix.length()),
                Tr::tr("The fewest reverse-DNS zones that together cover the prefix exactly"));
    } else {
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Reverse DNS zone"), d.reverse.name,
                d.reverse.exact
                        ? QString()
                        : Tr::tr("the zone that holds this /") % QString::number(d.prefix.length())
                                % (v4 ? Tr::tr(" (off the octet boundaries)")
                                      : Tr::tr(" (off the nibble boundaries)")));
    }
    if (!d.rfc2317Name.isEmpty()) {
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "RFC 2317 delegation"), d.rfc2317Name,
                Tr::tr("the name its /24's zone delegates it under"),
                Tr::tr("The name under which the /24's zone delegates this block (RFC 2317: "
                       "first address, \"/\", prefix length)"));
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "RFC 4183 delegation"), d.rfc4183Name,
                Tr::tr("the same without a \"/\""),
                Tr::tr("The delegation name with \"-\" in place of \"/\" (RFC 4183)"));
    }
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "PTR name"), d.ptrName,
            Tr::tr("of the address typed"),
            Tr::tr("The name under in-addr.arpa or ip6.arpa that holds the address's reverse "
                   "record"));
}

// The rows of what an IPv6 address carries, and of a unique local prefix.
void addIPv6Rows(QList<ResultRow> &rows, const PrefixDetails &d)
{
    for (qsizetype i = 0; i < d.embedded.size(); ++i) {
        const ip::EmbeddedIPv4 &e = d.embedded[i];
        const QString label =
                i == 0 ? Tr::tr("Embedded IPv4") : Tr::tr("Embedded IPv4 (%1)").arg(i + 1);
        const QString key = i == 0 ? QStringLiteral("Embedded IPv4")
                                   : QStringLiteral("Embedded IPv4 (%1)").arg(i + 1);
        rows << ResultRow{label, ip::ipv4Text(e.ipv4),
                e.detail.isEmpty() ? e.how : e.how + QStringLiteral(": ") + e.detail,
                Tr::tr("The IPv4 address inside the IPv6 address: NAT64, 6to4, mapped, compatible "
                       "or Teredo"),
                key};
    }
    if (d.eui64Mac)
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "EUI-64 MAC"), ip::macText(*d.eui64Mac),
                Tr::tr("behind the modified EUI-64 interface identifier"),
                Tr::tr("The MAC address the interface identifier was made from (ff:fe in its "
                       "middle, the universal/local bit inverted)"));
    if (d.solicitedNode)
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Solicited-node group"),
                d.solicitedNode->toText(), Tr::tr("of the address typed (RFC 4291)"),
                Tr::tr("The multicast group a host joins for the address: ff02::1:ff00:0/104 and "
                       "its last 24 bits"));
    if (d.ulaGlobalId) {
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Global ID"),
                QStringLiteral("%1").arg(*d.ulaGlobalId, 10, 16, QChar(u'0')),
                d.ulaDoubts.isEmpty() ? Tr::tr("looks random, as RFC 4193 asks")
                                      : d.ulaDoubts.join(QStringLiteral("; ")),
                Tr::tr("The 40-bit global ID of the unique local prefix, which RFC 4193 asks to be "
                       "random"));
    }
    if (!d.firstSubnets.isEmpty()) {
        QStringList texts;
        for (const Prefix &p : d.firstSubnets)
            texts << p.toText();
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "First subnets"), texts.join(u' '),
                Tr::tr("its first /64s"),
                Tr::tr("The first /64s of the prefix, one for each link"));
    }
}

} // namespace

BinaryForm binaryForm(Address address, int prefixLength)
{
    const int bits = address.bitCount();
    const int group = address.isIPv4() ? 8 : 16;
    const char16_t separator = address.isIPv4() ? u'.' : u':';
    BinaryForm form;
    form.text.resize(bits + bits / group - 1);
    QChar *out = form.text.data();
    for (int i = 0; i < bits; ++i) {
        if (i > 0 && i % group == 0)
            *out++ = separator;
        *out++ = QChar((address.value() >> (bits - 1 - i)) & 1 ? u'1' : u'0');
    }
    form.boundary =
            prefixLength >= bits ? int(form.text.size()) : prefixLength + prefixLength / group;
    return form;
}

QString describeBinary(const BinaryForm &form)
{
    const auto groups = [](QString bits) {
        bits.replace(u'.', u' ').replace(u':', u' ');
        return bits.simplified();
    };
    const QString network = groups(form.text.left(form.boundary));
    const QString host = groups(form.text.mid(form.boundary));
    QStringList parts;
    if (!network.isEmpty())
        parts << Tr::tr("network bits %1").arg(network);
    if (!host.isEmpty())
        parts << Tr::tr("host bits %1").arg(host);
    return parts.join(QStringLiteral("; "));
}

ReverseZone reverseZone(const Prefix &prefix)
{
    const bool v4 = prefix.family() == Family::IPv4;
    const int step = v4 ? 8 : 4;
    ReverseZone zone;
    zone.zoneLength = prefix.length() - prefix.length() % step;
    zone.exact = zone.zoneLength == prefix.length();
    const int bits = prefix.network().bitCount();
    const Uint128 value = prefix.network().value();
    for (int i = zone.zoneLength / step - 1; i >= 0; --i) {
        const unsigned part = unsigned(value >> (bits - step * (i + 1))) & (v4 ? 0xff : 0xf);
        zone.name += v4 ? QString::number(part) : QString(QChar(hexDigits[part]));
        zone.name += u'.';
    }
    zone.name += v4 ? QStringLiteral("in-addr.arpa") : QStringLiteral("ip6.arpa");
    return zone;
}

std::optional<QChar> classfulClass(Address address)
{
    if (!address.isIPv4())
        return std::nullopt;
    const unsigned top = unsigned(address.value() >> 28);
    if (top < 0x8)
        return QChar(u'A');
    if (top < 0xc)
        return QChar(u'B');
    if (top < 0xe)
        return QChar(u'C');
    return QChar(top == 0xe ? u'D' : u'E');
}

PrefixDetails detailsOf(Address address, const Prefix &prefix)
{
    PrefixDetails d;
    d.address = address;
    d.prefix = prefix;
    d.netmask = prefix.netmask();
    d.wildcard = prefix.wildcard();
    d.lastAddress = prefix.last();
    d.broadcast = broadcastOf(prefix);
    d.hosts = usableHosts(prefix);
    d.addressCount = prefix.size();
    d.kind = kindOf(prefix);
    d.addressClass = classfulClass(address);
    d.binary = binaryForm(address, prefix.length());
    d.reverse = reverseZone(prefix);
    const ip::ReverseZones zones = ip::reverseZonesOf(prefix);
    d.reverseZones = zones.names;
    d.rfc2317Name = zones.rfc2317Name;
    d.rfc4183Name = zones.rfc4183Name;
    d.ptrName = ip::ptrName(address);
    if (!address.isIPv4()) {
        d.embedded = ip::embeddedIPv4(address);
        d.eui64Mac = ip::macFromInterfaceId(address);
        d.solicitedNode = ip::solicitedNodeAddress(address);
        const Prefix ula = Prefix::containing(Address::ipv6(Uint128(0xfc) << 120), 7);
        if (ula.contains(prefix) && prefix.length() >= 48) {
            d.ulaGlobalId = ip::globalId(prefix);
            d.ulaDoubts = ip::uniqueLocalDoubts(prefix);
            if (prefix.length() < 64)
                d.firstSubnets = ip::firstSubnets(prefix, 64, firstSubnetsShown);
        }
    }
    return d;
}

QList<ResultRow> resultRows(const PrefixDetails &d)
{
    const bool v4 = d.prefix.family() == Family::IPv4;
    QList<ResultRow> rows;
    rows.reserve(16);
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Address"), d.address.toText());
    if (!v4)
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Expanded address"),
                d.address.toExpandedText());
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Network"), d.prefix.toText());
    if (!v4)
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Expanded network"),
                d.prefix.network().toExpandedText());
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Prefix length"),
            QString::number(d.prefix.length()));
    if (v4) {
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Netmask"), d.netmask.toText());
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Wildcard mask"), d.wildcard.toText());
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Broadcast"),
                d.broadcast ? d.broadcast->toText() : QString(),
                d.broadcast ? QString()
                            : Tr::tr("none in a /") % QString::number(d.prefix.length())
                                % Tr::tr(" (RFC 3021)"));
    } else {
        rows << row(
                QT_TRANSLATE_NOOP("corvane::classless", "Last address"), d.lastAddress.toText());
    }
    QString hostNote;
    if (!v4)
        hostNote = Tr::tr("IPv6 has no broadcast: every address counts");
    else if (d.prefix.hostBits() == 1)
        hostNote = Tr::tr("a point-to-point link (RFC 3021)");
    else if (d.prefix.hostBits() == 0)
        hostNote = Tr::tr("a single host");
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "First host"), d.hosts.first.toText());
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Last host"), d.hosts.last.toText());
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Addresses"), d.addressCount.toText());
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Usable hosts"), d.hosts.count.toText(),
            hostNote);
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Kind"), d.kind.text());
    if (d.addressClass)
        rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Classful class"),
                QString(*d.addressClass), Tr::tr("for reference"));
    rows << row(QT_TRANSLATE_NOOP("corvane::classless", "Binary"), d.binary.text);
    addReverseRows(rows, d);
    if (!v4)
        addIPv6Rows(rows, d);
    return rows;
}

} // namespace corvane::classless
