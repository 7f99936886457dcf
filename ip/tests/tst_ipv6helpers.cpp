#include "ip/addresskind.h"
#include "ip/addressparsing.h"
#include "ip/embeddedipv4.h"
#include "ip/interfaceid.h"
#include "ip/reversedns.h"
#include "ip/uniquelocal.h"

#include "iptesthelpers.h"
#include <QRandomGenerator>

#include <QtTest>

using namespace corvane::ip;
using namespace corvane::ip::tests;

// Interface identifiers, IPv4 inside IPv6, reverse zones, unique local prefixes and the kinds of
// the special-purpose registries, against the RFCs' own examples.
class Ipv6HelpersTest : public QObject
{
    Q_OBJECT
private slots:
    void nat64_data();
    void nat64();
    void nat64Refusals_data();
    void nat64Refusals();
    void wellKnownPrefixWarnsOfPrivateAddresses();
    void embeddedForms_data();
    void embeddedForms();
    void teredoFlags();
    void interfaceIds_data();
    void interfaceIds();
    void macFromAddress_data();
    void macFromAddress();
    void slaacNeedsA64();
    void solicitedNode_data();
    void solicitedNode();
    void reverseZones_data();
    void reverseZones();
    void ptrNames_data();
    void ptrNames();
    void generatedUniqueLocalHasRfc4193Layout();
    void uniqueLocalDoubts_data();
    void uniqueLocalDoubts();
    void randomPrivateNetworks();
    void registryKinds_data();
    void registryKinds();
};

namespace {

Address addressOf(const QString &text)
{
    const AddressReading r = readAddress(text);
    if (!r.ok())
        qFatal("fixture %s: %s", qPrintable(text), qPrintable(r.error));
    return r.address;
}

quint32 ipv4Of(const QString &text)
{
    return quint32(addressOf(text).value());
}

} // namespace

void Ipv6HelpersTest::nat64_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("ipv4");
    QTest::addColumn<QString>("ipv6");
    // RFC 6052 section 2.4, the table for 192.0.2.33.
    QTest::newRow("/32") << "2001:db8::/32"
                         << "192.0.2.33"
                         << "2001:db8:c000:221::";
    QTest::newRow("/40") << "2001:db8:100::/40"
                         << "192.0.2.33"
                         << "2001:db8:1c0:2:21::";
    QTest::newRow("/48") << "2001:db8:122::/48"
                         << "192.0.2.33"
                         << "2001:db8:122:c000:2:2100::";
    QTest::newRow("/56") << "2001:db8:122:300::/56"
                         << "192.0.2.33"
                         << "2001:db8:122:3c0:0:221::";
    QTest::newRow("/64") << "2001:db8:122:344::/64"
                         << "192.0.2.33"
                         << "2001:db8:122:344:c0:2:2100:0";
    QTest::newRow("/96") << "2001:db8:122:344::/96"
                         << "192.0.2.33"
                         << "2001:db8:122:344::c000:221";
    QTest::newRow("well-known") << "64:ff9b::/96"
                                << "192.0.2.33"
                                << "64:ff9b::c000:221";
    QTest::newRow("all ones at /40") << "2001:db8:100::/40"
                                     << "255.255.255.255"
                                     << "2001:db8:1ff:ffff:ff::";
}

void Ipv6HelpersTest::nat64()
{
    QFETCH(QString, prefix);
    QFETCH(QString, ipv4);
    QFETCH(QString, ipv6);
    const Nat64Embedding e = embedNat64(prefixOf(prefix), ipv4Of(ipv4));
    QVERIFY2(e.ok(), qPrintable(e.error));
    QCOMPARE(e.address.toText(), ipv6);
    const Nat64Extraction x = extractNat64(prefixOf(prefix), addressOf(ipv6));
    QVERIFY2(x.ok(), qPrintable(x.error));
    QCOMPARE(ipv4Text(x.ipv4), ipv4);
}

void Ipv6HelpersTest::nat64Refusals_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("address"); // empty: embedding is refused already
    QTest::addColumn<QString>("reason");
    QTest::newRow("length 80") << "2001:db8::/80"
                               << ""
                               << "not 80";
    QTest::newRow("length 33") << "2001:db8::/33"
                               << ""
                               << "not 33";
    QTest::newRow("IPv4 prefix") << "10.0.0.0/8"
                                 << ""
                                 << "IPv4 prefix";
    QTest::newRow("u octet set") << "2001:db8::/32"
                                 << "2001:db8:c000:221:100::"
                                 << "bits 64 to 71";
    QTest::newRow("outside the prefix") << "64:ff9b::/96"
                                        << "2001:db8::1"
                                        << "not in";
}

void Ipv6HelpersTest::nat64Refusals()
{
    QFETCH(QString, prefix);
    QFETCH(QString, address);
    QFETCH(QString, reason);
    const QString error = address.isEmpty()
            ? embedNat64(prefixOf(prefix), 0xc0000221).error
            : extractNat64(prefixOf(prefix), addressOf(address)).error;
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void Ipv6HelpersTest::wellKnownPrefixWarnsOfPrivateAddresses()
{
    QVERIFY(!embedNat64(nat64WellKnownPrefix(), ipv4Of(u"10.1.2.3"_qs)).warning.isEmpty());
    QVERIFY(embedNat64(nat64WellKnownPrefix(), ipv4Of(u"8.8.8.8"_qs)).warning.isEmpty());
    // Only the well-known prefix has the rule; a network's own prefix may carry any address.
    QVERIFY(embedNat64(prefixOf(u"2001:db8::/96"_qs), ipv4Of(u"10.1.2.3"_qs)).warning.isEmpty());
}

void Ipv6HelpersTest::embeddedForms_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("found"); // "how=ipv4" joined by "; "
    QTest::newRow("well-known NAT64") << "64:ff9b::808:808"
                                      << "NAT64 in 64:ff9b::/96=8.8.8.8";
    QTest::newRow("6to4") << "2002:c000:221::1"
                          << "6to4 (2002::/16)=192.0.2.33";
    QTest::newRow("mapped") << "::ffff:192.0.2.1"
                            << "IPv4-mapped (::ffff:0:0/96)=192.0.2.1";
    QTest::newRow("compatible") << "::192.0.2.1"
                                << "IPv4-compatible (::/96)=192.0.2.1";
    QTest::newRow("loopback is no compatible form") << "::1"
                                                    << "";
    // RFC 4380 section 4's example: server 65.54.227.120, client 192.0.2.45 behind port 40000.
    QTest::newRow("teredo") << "2001:0:4136:e378:8000:63bf:3fff:fdd2"
                            << "Teredo client (2001::/32)=192.0.2.45";
    QTest::newRow("nothing") << "2001:db8::1"
                             << "";
}

void Ipv6HelpersTest::embeddedForms()
{
    QFETCH(QString, address);
    QStringList found;
    for (const EmbeddedIPv4 &e : embeddedIPv4(addressOf(address)))
        found << e.how + u'=' + ipv4Text(e.ipv4);
    QTEST(found.join(u"; "), "found");
}

void Ipv6HelpersTest::teredoFlags()
{
    const auto t = teredoParts(addressOf(u"2001:0:4136:e378:8000:63bf:3fff:fdd2"_qs));
    QVERIFY(t);
    QCOMPARE(ipv4Text(t->server), u"65.54.227.120"_qs);
    QCOMPARE(t->port, quint16(40000));
    QVERIFY(t->cone());
    // RFC 5991: C R A A A A U G A A A A A A A A
    const auto r = teredoParts(addressOf(u"2001:0:4136:e378:3e5a:63bf:3fff:fdd2"_qs));
    QVERIFY(r && !r->cone());
    QCOMPARE(r->flagsText(), u"0x3e5a (restricted NAT, U bit set, random bits f5a)"_qs);
    QVERIFY(!teredoParts(addressOf(u"2001:1::1"_qs)));
}

void Ipv6HelpersTest::interfaceIds_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("interfaceId");
    QTest::addColumn<QString>("linkLocal");
    QTest::newRow("universal, colons") << "00:00:0c:12:34:56"
                                       << "0200:0cff:fe12:3456"
                                       << "fe80::200:cff:fe12:3456";
    QTest::newRow("local bit set, hyphens") << "02-00-5E-10-00-01"
                                            << "0000:5eff:fe10:0001"
                                            << "fe80::5eff:fe10:1";
    QTest::newRow("dots") << "0011.2233.4455"
                          << "0211:22ff:fe33:4455"
                          << "fe80::211:22ff:fe33:4455";
    QTest::newRow("all ones") << "ffffffffffff"
                              << "fdff:ffff:feff:ffff"
                              << "fe80::fdff:ffff:feff:ffff";
}

void Ipv6HelpersTest::interfaceIds()
{
    QFETCH(QString, mac);
    const MacReading48 m = readMac48(mac);
    QVERIFY2(m.ok(), qPrintable(m.error));
    QTEST(interfaceIdText(modifiedEui64(m.mac)), "interfaceId");
    QTEST(linkLocalAddress(m.mac).toText(), "linkLocal");
    QCOMPARE(macFromInterfaceId(linkLocalAddress(m.mac)), m.mac);
}

void Ipv6HelpersTest::macFromAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mac"); // empty: not an EUI-64 identifier
    QTest::newRow("RFC 4291 example") << "fe80::2aa:ff:fe28:9c5a"
                                      << "00:aa:00:28:9c:5a";
    QTest::newRow("privacy address") << "2001:db8::8d3c:a1b2:44e0:7f01"
                                     << "";
    QTest::newRow("ff:fe in the wrong place") << "2001:db8::fffe:0:0"
                                              << "";
}

void Ipv6HelpersTest::macFromAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, mac);
    const auto found = macFromInterfaceId(addressOf(address));
    QCOMPARE(found ? macText(*found) : QString(), mac);
}

void Ipv6HelpersTest::slaacNeedsA64()
{
    const quint64 mac = readMac48(u"00:00:0c:12:34:56"_qs).mac;
    const SlaacAddress a = slaacAddress(prefixOf(u"2001:db8:1:2::/64"_qs), mac);
    QVERIFY2(a.ok(), qPrintable(a.error));
    QCOMPARE(a.address.toText(), u"2001:db8:1:2:200:cff:fe12:3456"_qs);
    QVERIFY(slaacAddress(prefixOf(u"2001:db8::/48"_qs), mac).error.contains(u"/64"));
    QVERIFY(!readMac48(u"00:00:0c"_qs).ok());
    QVERIFY(!readMac48(u"00:00:0c:12:34:5g"_qs).ok());
}

void Ipv6HelpersTest::solicitedNode_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("group");
    QTest::newRow("RFC 4291 example") << "4037::01:800:200e:8c6c"
                                      << "ff02::1:ff0e:8c6c";
    QTest::newRow("low bits only") << "2001:db8::1:2:3"
                                   << "ff02::1:ff02:3";
    QTest::newRow("all ones") << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                              << "ff02::1:ffff:ffff";
}

void Ipv6HelpersTest::solicitedNode()
{
    QFETCH(QString, address);
    QTEST(solicitedNodeAddress(addressOf(address)).toText(), "group");
}

void Ipv6HelpersTest::reverseZones_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("zones");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("rfc2317");
    QTest::newRow("/24") << "192.0.2.0/24" << 1 << "2.0.192.in-addr.arpa"
                         << "2.0.192.in-addr.arpa"
                         << "";
    QTest::newRow("/23 is two") << "192.0.2.0/23" << 2 << "2.0.192.in-addr.arpa"
                                << "3.0.192.in-addr.arpa"
                                << "";
    QTest::newRow("shared /10 is 64") << "100.64.0.0/10" << 64 << "64.100.in-addr.arpa"
                                      << "127.100.in-addr.arpa"
                                      << "";
    QTest::newRow("/17 is 128") << "10.128.0.0/17" << 128 << "0.128.10.in-addr.arpa"
                                << "127.128.10.in-addr.arpa"
                                << "";
    QTest::newRow("whole v4") << "0.0.0.0/0" << 1 << "in-addr.arpa"
                              << "in-addr.arpa"
                              << "";
    QTest::newRow("/26 inside its /24") << "192.0.2.128/26" << 1 << "2.0.192.in-addr.arpa"
                                        << "2.0.192.in-addr.arpa"
                                        << "128/26.2.0.192.in-addr.arpa";
    QTest::newRow("/31") << "198.51.100.254/31" << 1 << "100.51.198.in-addr.arpa"
                         << "100.51.198.in-addr.arpa"
                         << "254/31.100.51.198.in-addr.arpa";
    QTest::newRow("host") << "192.0.2.33/32" << 1 << "33.2.0.192.in-addr.arpa"
                          << "33.2.0.192.in-addr.arpa"
                          << "";
    QTest::newRow("RFC 3849 /32") << "2001:db8::/32" << 1 << "8.b.d.0.1.0.0.2.ip6.arpa"
                                  << "8.b.d.0.1.0.0.2.ip6.arpa"
                                  << "";
    QTest::newRow("fc00::/7 is two") << "fc00::/7" << 2 << "c.f.ip6.arpa"
                                     << "d.f.ip6.arpa"
                                     << "";
    QTest::newRow("/61 is eight") << "2001:db8:0:8::/61" << 8
                                  << "8.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"
                                  << "f.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa"
                                  << "";
}

void Ipv6HelpersTest::reverseZones()
{
    QFETCH(QString, prefix);
    QFETCH(QString, rfc2317);
    const ReverseZones z = reverseZonesOf(prefixOf(prefix));
    QTEST(int(z.names.size()), "zones");
    QTEST(z.names.constFirst(), "first");
    QTEST(z.names.constLast(), "last");
    QCOMPARE(z.rfc2317Name, rfc2317);
    QCOMPARE(z.exact, rfc2317.isEmpty());
    if (!rfc2317.isEmpty())
        QCOMPARE(z.rfc4183Name, QString(rfc2317).replace(u'/', u'-'));
}

void Ipv6HelpersTest::ptrNames_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::newRow("v4") << "192.0.2.33"
                        << "33.2.0.192.in-addr.arpa";
    QTest::newRow("v6")
            << "2001:db8::567:89ab"
            << "b.a.9.8.7.6.5.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa";
}

void Ipv6HelpersTest::ptrNames()
{
    QFETCH(QString, address);
    QTEST(ptrName(addressOf(address)), "name");
}

void Ipv6HelpersTest::generatedUniqueLocalHasRfc4193Layout()
{
    // RFC 4193 section 3.1: fc00::/7, L = 1, a 40-bit global ID, then the 16-bit subnet ID.
    QRandomGenerator random(4193);
    QSet<quint64> ids;
    for (int i = 0; i < 64; ++i) {
        const Prefix p = generateUniqueLocal(random);
        QCOMPARE(p.length(), 48);
        QCOMPARE(unsigned(p.network().value() >> 120), 0xfdu);
        ids.insert(globalId(p));
    }
    QCOMPARE(ids.size(), 64);
    quint64 seen = 0;
    for (quint64 id : ids)
        seen |= id;
    QCOMPARE(seen, (quint64(1) << 40) - 1); // every one of the 40 bits is drawn
    const QList<Prefix> s = firstSubnets(prefixOf(u"fd12:3456:789a::/48"_qs), 64, 3);
    QCOMPARE(joined(s), u"fd12:3456:789a::/64 fd12:3456:789a:1::/64 fd12:3456:789a:2::/64"_qs);
}

void Ipv6HelpersTest::uniqueLocalDoubts_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("doubt"); // empty: none
    QTest::newRow("random") << "fd3c:9a41:7be2::/48"
                            << "";
    QTest::newRow("a /64 in a random /48") << "fd3c:9a41:7be2:12::/64"
                                           << "";
    QTest::newRow("all zero") << "fd00::/48"
                              << "all zero";
    QTest::newRow("one digit") << "fd11:1111:1111::/48"
                               << "one digit repeated";
    QTest::newRow("a run") << "fd12:3456:789a::/48"
                           << "a run of digits";
    QTest::newRow("pattern") << "fdab:abab:abab::/48"
                             << "a repeated pattern";
    QTest::newRow("mostly zeros") << "fd00:0:1::/48"
                                  << "mostly zeros";
    QTest::newRow("fc00::/8") << "fc3c:9a41:7be2::/48"
                              << "fc00::/8";
    QTest::newRow("too short") << "fd3c::/16"
                               << "not whole";
    QTest::newRow("not ULA") << "2001:db8::/48"
                             << "fc00::/7";
}

void Ipv6HelpersTest::uniqueLocalDoubts()
{
    QFETCH(QString, prefix);
    QFETCH(QString, doubt);
    const QString doubts = corvane::ip::uniqueLocalDoubts(prefixOf(prefix)).join(u' ');
    if (doubt.isEmpty())
        QVERIFY2(doubts.isEmpty(), qPrintable(doubts));
    else
        QVERIFY2(doubts.contains(doubt), qPrintable(doubts));
}

void Ipv6HelpersTest::randomPrivateNetworks()
{
    const QList<Prefix> blocks = {prefixOf(u"10.0.0.0/8"_qs), prefixOf(u"172.16.0.0/12"_qs),
            prefixOf(u"192.168.0.0/16"_qs)};
    QRandomGenerator random(1918);
    QSet<int> blocksSeen;
    for (int length = 8; length <= 32; ++length) {
        for (int i = 0; i < 40; ++i) {
            const RandomNetwork n = randomPrivateIPv4(length, random);
            QVERIFY2(n.ok(), qPrintable(n.error));
            QCOMPARE(n.prefix.length(), length);
            qsizetype holder = -1;
            for (qsizetype b = 0; b < blocks.size(); ++b)
                if (blocks[b].contains(n.prefix))
                    holder = b;
            QVERIFY2(holder >= 0, qPrintable(n.prefix.toText()));
            if (length == 24)
                blocksSeen.insert(int(holder));
        }
    }
    QCOMPARE(blocksSeen.size(), 3);
    QCOMPARE(randomPrivateIPv4(8, random).prefix.toText(), u"10.0.0.0/8"_qs);
    QVERIFY(randomPrivateIPv4(7, random).error.contains(u"not 7"));
    QVERIFY(!randomPrivateIPv4(33, random).ok());
}

void Ipv6HelpersTest::registryKinds_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kind");
    QTest::newRow("v6 benchmarking") << "2001:2::/48"
                                     << "Benchmarking (RFC 5180)";
    QTest::newRow("ORCHIDv2") << "2001:20::1"
                              << "ORCHIDv2 (RFC 7343)";
    QTest::newRow("IETF protocol assignments") << "2001:100::/24"
                                               << "IETF protocol assignments (RFC 2928)";
    QTest::newRow("local-use translation") << "64:ff9b:1::1"
                                           << "Local-use IPv4/IPv6 translation (RFC 8215)";
    QTest::newRow("SRv6 SIDs") << "5f00:1::/32"
                               << "Segment routing SIDs (RFC 9602)";
    QTest::newRow("AMT v4") << "192.52.193.1"
                            << "AMT (RFC 7450)";
    QTest::newRow("dummy v4") << "192.0.0.8"
                              << "IPv4 dummy address (RFC 7600)";
    QTest::newRow("this host") << "0.0.0.0"
                               << "This host on this network";
    QTest::newRow("AS112 v6") << "2620:4f:8000::/48"
                              << "AS112 direct delegation (RFC 7534)";
    QTest::newRow("/23 holds Teredo and more") << "2001::/23"
                                               << "IETF protocol assignments (RFC 2928), with "
                                                  "special blocks inside";
    QTest::newRow("service continuity holds the dummy") << "192.0.0.0/28"
                                                        << "IETF protocol assignments, with "
                                                           "special blocks inside";
    QTest::newRow("global just past the assignments") << "2001:200::1"
                                                      << "Global unicast";
}

void Ipv6HelpersTest::registryKinds()
{
    QFETCH(QString, input);
    QTEST(kindOf(prefixOf(input)).text(), "kind");
}

QTEST_GUILESS_MAIN(Ipv6HelpersTest)
#include "tst_ipv6helpers.moc"
