#include "classless/prefixdetails.h"
#include "ip/prefixinput.h"

#include <QtTest>

using namespace corvane::ip;
using namespace corvane::classless;

class ClasslessInputTest : public QObject
{
    Q_OBJECT
private slots:
    void readings_data();
    void readings();
    void errors_data();
    void errors();
    void masks_data();
    void masks();
    void details_data();
    void details();
    void kinds_data();
    void kinds();
    void binaryBoundary_data();
    void binaryBoundary();
    void reverseZones_data();
    void reverseZones();
    void resultRowsOfV4();
    void resultRowsOfV6();
};

void ClasslessInputTest::readings_data()
{
    using Form = PrefixReading::Form;
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("description");
    QTest::newRow("slash") << "10.20.30.40/14"
                           << "10.20.0.0/14" << int(Form::Length)
                           << "10.20.30.40/14: host 10.20.30.40 in network 10.20.0.0/14";
    QTest::newRow("network itself")
            << "10.20.0.0/14"
            << "10.20.0.0/14" << int(Form::Length) << "10.20.0.0/14: network 10.20.0.0/14";
    QTest::newRow("blanks around") << "  10.20.30.40 / 14 "
                                   << "10.20.0.0/14" << int(Form::Length)
                                   << "10.20.30.40 / 14: host 10.20.30.40 in network 10.20.0.0/14";
    QTest::newRow("netmask") << "10.20.30.40 255.252.0.0"
                             << "10.20.0.0/14" << int(Form::Netmask)
                             << "10.20.30.40 255.252.0.0: mask 255.252.0.0 is netmask 255.252.0.0, "
                                "/14; host 10.20.30.40 "
                                "in network 10.20.0.0/14";
    QTest::newRow("netmask after slash")
            << "10.20.30.40/255.252.0.0"
            << "10.20.0.0/14" << int(Form::Netmask)
            << "10.20.30.40/255.252.0.0: mask 255.252.0.0 is netmask 255.252.0.0, /14; host "
               "10.20.30.40 in network 10.20.0.0/14";
    QTest::newRow("wildcard") << "10.20.30.40 0.3.255.255"
                              << "10.20.0.0/14" << int(Form::Wildcard)
                              << "10.20.30.40 0.3.255.255: read mask 0.3.255.255 as a wildcard "
                                 "mask: netmask 255.252.0.0, "
                                 "/14; host 10.20.30.40 in network 10.20.0.0/14";
    QTest::newRow("hex netmask")
            << "10.20.30.40 0xfffc0000"
            << "10.20.0.0/14" << int(Form::HexNetmask)
            << "10.20.30.40 0xfffc0000: hex mask 0xfffc0000 is netmask 255.252.0.0, /14; host "
               "10.20.30.40 in network 10.20.0.0/14";
    QTest::newRow("hex wildcard")
            << "10.20.30.40 0X0003FFFF"
            << "10.20.0.0/14" << int(Form::HexWildcard)
            << "10.20.30.40 0X0003FFFF: read hex mask 0X0003FFFF as a wildcard mask: netmask "
               "255.252.0.0, /14; host 10.20.30.40 in network 10.20.0.0/14";
    QTest::newRow("mask of zeros")
            << "10.0.0.1 0.0.0.0"
            << "0.0.0.0/0" << int(Form::Netmask)
            << "10.0.0.1 0.0.0.0: mask 0.0.0.0 is netmask 0.0.0.0, /0 (read as a netmask; as a "
               "wildcard mask it would be /32); host 10.0.0.1 in network 0.0.0.0/0";
    QTest::newRow("mask of ones")
            << "10.0.0.1 255.255.255.255"
            << "10.0.0.1/32" << int(Form::Netmask)
            << "10.0.0.1 255.255.255.255: mask 255.255.255.255 is netmask 255.255.255.255, /32 "
               "(read "
               "as a netmask; as a wildcard mask it would be /0); a single host, 10.0.0.1/32";
    QTest::newRow("bare v4") << "10.20.30.40"
                             << "10.20.30.40/32" << int(Form::Address)
                             << "10.20.30.40: a single host, 10.20.30.40/32";
    QTest::newRow("v4 /0") << "0.0.0.0/0"
                           << "0.0.0.0/0" << int(Form::Length) << "0.0.0.0/0: network 0.0.0.0/0";
    QTest::newRow("v4 /31") << "192.0.2.1/31"
                            << "192.0.2.0/31" << int(Form::Length)
                            << "192.0.2.1/31: host 192.0.2.1 in network 192.0.2.0/31";
    QTest::newRow("broadcast /32") << "255.255.255.255/32"
                                   << "255.255.255.255/32" << int(Form::Length)
                                   << "255.255.255.255/32: a single host, 255.255.255.255/32";
    QTest::newRow("v6") << "2001:DB8::1/48"
                        << "2001:db8::/48" << int(Form::Length)
                        << "2001:DB8::1/48: host 2001:db8::1 in network 2001:db8::/48";
    QTest::newRow("bare v6") << "2001:db8::1"
                             << "2001:db8::1/128" << int(Form::Address)
                             << "2001:db8::1: a single host, 2001:db8::1/128";
    QTest::newRow("unspecified") << "::"
                                 << "::/128" << int(Form::Address) << "::: a single host, ::/128";
    QTest::newRow("v6 /0") << "::/0"
                           << "::/0" << int(Form::Length) << "::/0: network ::/0";
    QTest::newRow("v4-mapped")
            << "::ffff:192.0.2.1/96"
            << "::ffff:0.0.0.0/96" << int(Form::Length)
            << "::ffff:192.0.2.1/96: host ::ffff:192.0.2.1 in network ::ffff:0.0.0.0/96";
    QTest::newRow("v6 /127") << "2001:db8::1/127"
                             << "2001:db8::/127" << int(Form::Length)
                             << "2001:db8::1/127: host 2001:db8::1 in network 2001:db8::/127";
    QTest::newRow("length with leading zero")
            << "10.0.0.0/08"
            << "10.0.0.0/8" << int(Form::Length) << "10.0.0.0/08: network 10.0.0.0/8";
}

void ClasslessInputTest::readings()
{
    QFETCH(QString, input);
    const PrefixReading r = readPrefix(input);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QTEST(r.prefix.toText(), "prefix");
    QTEST(int(r.form), "form");
    QTEST(r.description, "description");
}

void ClasslessInputTest::errors_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << "  "
                           << "type an address, with a prefix length or a mask for a network";
    QTest::newRow("shorthand")
            << "10.11.192"
            << "\"10.11.192\" has 3 octets; an IPv4 address has 4 (shorthand is not read)";
    QTest::newRow("shorthand with length")
            << "10.11.192/24"
            << "\"10.11.192\" has 3 octets; an IPv4 address has 4 (shorthand is not read)";
    QTest::newRow("octet out of range") << "10.256.0.0/16"
                                        << "octet 2 is 256, over 255";
    QTest::newRow("v4 length over 32") << "10.0.0.0/33"
                                       << "prefix length 33 is over 32, the most for IPv4";
    QTest::newRow("v4 huge length") << "10.0.0.0/99999999999"
                                    << "prefix length 99999999999 is over 32, the most for IPv4";
    QTest::newRow("v6 length over 128") << "2001:db8::/129"
                                        << "prefix length 129 is over 128, the most for IPv6";
    QTest::newRow("nothing after slash") << "10.0.0.0/"
                                         << "nothing after \"/\"; give a prefix length";
    QTest::newRow("nothing before slash") << "/24"
                                          << "no address before \"/\"";
    QTest::newRow("two slashes") << "10.0.0.0/8/9"
                                 << "more than one \"/\"";
    QTest::newRow("junk after length") << "10.0.0.0/24x"
                                       << "\"24x\" is not a prefix length (0 to 32) or a mask";
    QTest::newRow("word after length") << "10.0.0.0/24 foo"
                                       << "unexpected \"foo\" after 24";
    QTest::newRow("word after mask") << "10.0.0.0 255.0.0.0 foo"
                                     << "unexpected \"foo\" after the mask";
    QTest::newRow("length after blank") << "10.20.30.40 14"
                                        << "a prefix length is written after \"/\": 10.20.30.40/14";
    QTest::newRow("v6 length after blank")
            << "2001:db8:: 32"
            << "a prefix length is written after \"/\": 2001:db8::/32";
    QTest::newRow("netmask gap")
            << "10.0.0.0 255.0.255.0"
            << "mask 255.0.255.0 is not contiguous: bit 17 (in octet 3) is 1, but bit 9 before it "
               "is 0; a netmask is ones, then zeros";
    QTest::newRow("wildcard gap")
            << "10.0.0.0 0.255.0.255"
            << "mask 0.255.0.255 is not contiguous: bit 17 (in octet 3) is 0, but bit 9 before it "
               "is 1; a wildcard mask is zeros, then ones";
    QTest::newRow("last bit off") << "10.0.0.0 255.255.255.253"
                                  << "mask 255.255.255.253 is not contiguous: bit 32 (in octet 4) "
                                     "is 1, but bit 31 before "
                                     "it is 0; a netmask is ones, then zeros";
    QTest::newRow("hex gap") << "10.0.0.0 0xff00ff00"
                             << "hex mask 0xff00ff00 is not contiguous: bit 17 (in octet 3) is 1, "
                                "but bit 9 before it is "
                                "0; a netmask is ones, then zeros";
    QTest::newRow("short hex")
            << "10.0.0.0 0xffff"
            << "hex mask \"0xffff\" has 4 hex digits; a hex mask has exactly 8, as in 0xfffc0000";
    QTest::newRow("long hex") << "10.0.0.0 0xffffff000"
                              << "hex mask \"0xffffff000\" has 9 hex digits; a hex mask has "
                                 "exactly 8, as in 0xfffc0000";
    QTest::newRow("bad hex digit") << "10.0.0.0 0xfffg0000"
                                   << "hex mask \"0xfffg0000\": \"g\" is not a hex digit";
    QTest::newRow("mask octet out of range") << "10.0.0.0 255.256.0.0"
                                             << "in the mask, octet 2 is 256, over 255";
    QTest::newRow("short mask") << "10.0.0.0 255.255.0"
                                << "in the mask, \"255.255.0\" has 3 octets; an IPv4 address has 4 "
                                   "(shorthand is not read)";
    QTest::newRow("word for mask")
            << "10.0.0.0 mask"
            << "\"mask\" is not a mask (dotted, or eight hex digits after 0x)";
    QTest::newRow("v6 with mask")
            << "2001:db8:: ffff:ffff::"
            << "an IPv6 prefix takes a length after \"/\" (0 to 128), not \"ffff:ffff::\"";
    QTest::newRow("v6 with slash mask")
            << "2001:db8::/ffff::"
            << "an IPv6 prefix takes a length after \"/\" (0 to 128), not \"ffff::\"";
    QTest::newRow("v6 bad group") << "2001:db8:xyz::/48"
                                  << "group 3 \"xyz\": \"x\" is not a hex digit";
    QTest::newRow("zone id")
            << "fe80::1%eth0/64"
            << "the zone id \"%eth0\" names a link, not part of an address; leave it out";
    QTest::newRow("blank inside address") << "10.0. 0.0/8"
                                          << "unexpected blank inside the address \"10.0. 0.0\"";
}

void ClasslessInputTest::errors()
{
    QFETCH(QString, input);
    const PrefixReading r = readPrefix(input);
    QVERIFY(!r.ok());
    QTEST(r.error, "reason");
    QVERIFY(r.description.isEmpty());
}

// A mask on its own, in every form it is written in; a length is the same bare or after "/".
void ClasslessInputTest::masks_data()
{
    using Form = PrefixReading::Form;
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("length"); // -1: refused
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text"); // the note when read, the reason when not

    const int v4 = int(Family::IPv4);
    const int v6 = int(Family::IPv6);
    const int length = int(Form::Length);
    QTest::newRow("bare length") << "24" << v4 << 24 << length << "";
    QTest::newRow("length after slash") << " / 30 " << v4 << 30 << length << "";
    QTest::newRow("zero length") << "0" << v4 << 0 << length << "";
    QTest::newRow("netmask") << "255.252.0.0" << v4 << 14 << int(Form::Netmask)
                             << "mask 255.252.0.0 is netmask 255.252.0.0, /14";
    QTest::newRow("netmask after slash") << "/255.255.255.0" << v4 << 24 << int(Form::Netmask)
                                         << "mask 255.255.255.0 is netmask 255.255.255.0, /24";
    QTest::newRow("wildcard")
            << "0.0.15.255" << v4 << 20 << int(Form::Wildcard)
            << "read mask 0.0.15.255 as a wildcard mask: netmask 255.255.240.0, /20";
    QTest::newRow("hex netmask") << "0xFFFFFF00" << v4 << 24 << int(Form::HexNetmask)
                                 << "hex mask 0xFFFFFF00 is netmask 255.255.255.0, /24";
    QTest::newRow("hex wildcard")
            << "0x000000ff" << v4 << 24 << int(Form::HexWildcard)
            << "read hex mask 0x000000ff as a wildcard mask: netmask 255.255.255.0, /24";
    QTest::newRow("v6 bare length") << "64" << v6 << 64 << length << "";
    QTest::newRow("v6 after slash") << "/128" << v6 << 128 << length << "";

    QTest::newRow("v4 length too long")
            << "/33" << v4 << -1 << length << "prefix length 33 is over 32, the most for IPv4";
    QTest::newRow("huge length") << "99999999999999999999" << v4 << -1 << length
                                 << "prefix length 99999999999999999999 is over 32, the most "
                                    "for IPv4";
    QTest::newRow("v6 length too long")
            << "129" << v6 << -1 << length << "prefix length 129 is over 128, the most for IPv6";
    QTest::newRow("v6 takes no netmask")
            << "ffff:ffff::" << v6 << -1 << length
            << "an IPv6 prefix takes a length after \"/\" (0 to 128), not \"ffff:ffff::\"";
    QTest::newRow("not contiguous")
            << "255.0.255.0" << v4 << -1 << length
            << "mask 255.0.255.0 is not contiguous: bit 17 (in octet 3) is 1, but bit 9 before "
               "it is 0; a netmask is ones, then zeros";
    QTest::newRow("short hex") << "0xfff" << v4 << -1 << length
                               << "hex mask \"0xfff\" has 3 hex digits; a hex mask has exactly 8, "
                                  "as in 0xfffc0000";
    QTest::newRow("word") << "many" << v4 << -1 << length
                          << "\"many\" is not a prefix length (0 to 32) or a mask";
    QTest::newRow("nothing after slash")
            << "/ " << v4 << -1 << length << "nothing after \"/\"; give a prefix length";
    QTest::newRow("empty") << "  " << v4 << -1 << length
                           << "type a mask or a prefix length, such as 255.255.255.0 or /24";
    QTest::newRow("two words") << "255.255.0.0 8" << v4 << -1 << length
                               << "unexpected blank in \"255.255.0.0 8\"";
}

void ClasslessInputTest::masks()
{
    QFETCH(QString, input);
    QFETCH(int, family);
    QFETCH(int, length);
    QFETCH(int, form);
    QFETCH(QString, text);
    const MaskReading m = readMask(input, Family(family));
    QCOMPARE(m.ok(), length >= 0);
    QCOMPARE(m.ok() ? m.note : m.error, text);
    if (!m.ok())
        return;
    QCOMPARE(m.length, length);
    QCOMPARE(int(m.form), form);
    // The same mask after an address reads the same.
    const QString address = family == int(Family::IPv4) ? "10.1.2.3" : "2001:db8::1";
    QString size = input.trimmed();
    if (!size.startsWith(u'/'))
        size.prepend(u'/');
    QCOMPARE(readPrefix(address + size).prefix.length(), length);
}

void ClasslessInputTest::details_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("addresses");
    QTest::addColumn<QString>("usable");
    QTest::addColumn<QString>("addressClass");
    QTest::newRow("/14") << "10.20.30.40/14"
                         << "10.23.255.255"
                         << "10.20.0.1"
                         << "10.23.255.254"
                         << "262144"
                         << "262142"
                         << "A";
    QTest::newRow("/31") << "192.0.2.1/31"
                         << ""
                         << "192.0.2.0"
                         << "192.0.2.1"
                         << "2"
                         << "2"
                         << "C";
    QTest::newRow("/32") << "192.0.2.1"
                         << ""
                         << "192.0.2.1"
                         << "192.0.2.1"
                         << "1"
                         << "1"
                         << "C";
    QTest::newRow("/0") << "0.0.0.0/0"
                        << "255.255.255.255"
                        << "0.0.0.1"
                        << "255.255.255.254"
                        << "4294967296"
                        << "4294967294"
                        << "A";
    QTest::newRow("class B") << "172.16.5.4/12"
                             << "172.31.255.255"
                             << "172.16.0.1"
                             << "172.31.255.254"
                             << "1048576"
                             << "1048574"
                             << "B";
    QTest::newRow("class D") << "224.0.0.1/4"
                             << "239.255.255.255"
                             << "224.0.0.1"
                             << "239.255.255.254"
                             << "268435456"
                             << "268435454"
                             << "D";
    QTest::newRow("class E") << "255.255.255.255"
                             << ""
                             << "255.255.255.255"
                             << "255.255.255.255"
                             << "1"
                             << "1"
                             << "E";
    QTest::newRow("v6 /64") << "2001:db8::1/64"
                            << ""
                            << "2001:db8::"
                            << "2001:db8::ffff:ffff:ffff:ffff"
                            << "18446744073709551616"
                            << "18446744073709551616"
                            << "";
    QTest::newRow("v6 /0") << "::/0"
                           << ""
                           << "::"
                           << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                           << "340282366920938463463374607431768211456"
                           << "340282366920938463463374607431768211456"
                           << "";
    QTest::newRow("v6 /127") << "::/127"
                             << ""
                             << "::"
                             << "::1"
                             << "2"
                             << "2"
                             << "";
}

void ClasslessInputTest::details()
{
    QFETCH(QString, input);
    const PrefixReading r = readPrefix(input);
    QVERIFY2(r.ok(), qPrintable(r.error));
    const PrefixDetails d = detailsOf(r.address, r.prefix);
    QTEST(d.broadcast ? d.broadcast->toText() : QString(), "broadcast");
    QTEST(d.hosts.first.toText(), "first");
    QTEST(d.hosts.last.toText(), "last");
    QTEST(d.addressCount.toText(), "addresses");
    QTEST(d.hosts.count.toText(), "usable");
    QTEST(d.addressClass ? QString(*d.addressClass) : QString(), "addressClass");
}

void ClasslessInputTest::kinds_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("kind");
    QTest::newRow("this network") << "0.1.2.3"
                                  << "This network";
    QTest::newRow("private 10") << "10.1.2.3"
                                << "Private (RFC 1918)";
    QTest::newRow("private 172.31") << "172.31.255.255"
                                    << "Private (RFC 1918)";
    QTest::newRow("just past 172.16/12") << "172.32.0.0"
                                         << "Global";
    QTest::newRow("private 192.168") << "192.168.1.0/24"
                                     << "Private (RFC 1918)";
    QTest::newRow("shared") << "100.64.0.1"
                            << "Shared address space (RFC 6598)";
    QTest::newRow("loopback") << "127.0.0.1"
                              << "Loopback";
    QTest::newRow("link-local") << "169.254.1.1"
                                << "Link-local";
    QTest::newRow("documentation") << "198.51.100.7"
                                   << "Documentation (RFC 5737)";
    QTest::newRow("benchmarking") << "198.19.255.255"
                                  << "Benchmarking (RFC 2544)";
    QTest::newRow("multicast") << "239.1.1.1"
                               << "Multicast";
    QTest::newRow("reserved") << "250.0.0.1"
                              << "Reserved";
    QTest::newRow("reserved block holds broadcast") << "240.0.0.0/4"
                                                    << "Reserved, with special blocks inside";
    QTest::newRow("limited broadcast") << "255.255.255.255"
                                       << "Limited broadcast";
    QTest::newRow("global") << "8.8.8.8"
                            << "Global";
    QTest::newRow("spans private and global") << "10.0.0.0/7"
                                              << "Several kinds";
    QTest::newRow("whole v4") << "0.0.0.0/0"
                              << "Several kinds";
    QTest::newRow("unspecified") << "::"
                                 << "Unspecified";
    QTest::newRow("v6 loopback") << "::1"
                                 << "Loopback";
    QTest::newRow("v4-mapped") << "::ffff:192.0.2.1"
                               << "IPv4-mapped";
    QTest::newRow("translation") << "64:ff9b::192.0.2.1"
                                 << "IPv4/IPv6 translation (RFC 6052)";
    QTest::newRow("discard") << "100::1"
                             << "Discard-only (RFC 6666)";
    QTest::newRow("global unicast") << "2a00:1450::1"
                                    << "Global unicast";
    QTest::newRow("global unicast block") << "2000::/3"
                                          << "Global unicast, with special blocks inside";
    QTest::newRow("v6 documentation") << "2001:db8:1::/48"
                                      << "Documentation (RFC 3849)";
    QTest::newRow("v6 documentation 3fff") << "3fff:fff::1"
                                           << "Documentation (RFC 9637)";
    QTest::newRow("teredo") << "2001:0:1::1"
                            << "Teredo";
    QTest::newRow("6to4") << "2002:c000:201::1"
                          << "6to4";
    QTest::newRow("unique local") << "fd12:3456::/48"
                                  << "Unique local (RFC 4193)";
    QTest::newRow("v6 link-local") << "fe80::1/64"
                                   << "Link-local";
    QTest::newRow("v6 multicast") << "ff02::1"
                                  << "Multicast";
    QTest::newRow("unassigned") << "4000::1"
                                << "Reserved by the IETF";
    QTest::newRow("whole v6") << "::/0"
                              << "Several kinds";
}

void ClasslessInputTest::kinds()
{
    QFETCH(QString, input);
    const PrefixReading r = readPrefix(input);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QTEST(kindOf(r.prefix).text(), "kind");
}

void ClasslessInputTest::binaryBoundary_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("binary");
    QTest::addColumn<int>("boundary");
    QTest::newRow("/14") << "10.20.30.40/14"
                         << "00001010.00010100.00011110.00101000" << 15;
    QTest::newRow("/8 just after a dot") << "10.20.30.40/8"
                                         << "00001010.00010100.00011110.00101000" << 9;
    QTest::newRow("/0") << "255.255.255.255/0"
                        << "11111111.11111111.11111111.11111111" << 0;
    QTest::newRow("/32") << "0.0.0.1/32"
                         << "00000000.00000000.00000000.00000001" << 35;
    QTest::newRow("v6 /20")
            << "3fff:f000::/20"
            << "0011111111111111:1111000000000000:0000000000000000:0000000000000000:"
               "0000000000000000:0000000000000000:0000000000000000:0000000000000000"
            << 21;
    QTest::newRow("v6 /128")
            << "::1"
            << "0000000000000000:0000000000000000:0000000000000000:0000000000000000:"
               "0000000000000000:0000000000000000:0000000000000000:0000000000000001"
            << 135;
}

void ClasslessInputTest::binaryBoundary()
{
    QFETCH(QString, input);
    const PrefixReading r = readPrefix(input);
    const BinaryForm b = binaryForm(r.address, r.prefix.length());
    QTEST(b.text, "binary");
    QTEST(b.boundary, "boundary");
}

void ClasslessInputTest::reverseZones_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("exact");
    QTest::newRow("/24") << "192.0.2.0/24"
                         << "2.0.192.in-addr.arpa" << true;
    QTest::newRow("/16") << "10.20.0.0/16"
                         << "20.10.in-addr.arpa" << true;
    QTest::newRow("/22 in its /16") << "10.20.4.0/22"
                                    << "20.10.in-addr.arpa" << false;
    QTest::newRow("/26 in its /24") << "192.0.2.64/26"
                                    << "2.0.192.in-addr.arpa" << false;
    QTest::newRow("/32") << "192.0.2.1"
                         << "1.2.0.192.in-addr.arpa" << true;
    QTest::newRow("/0") << "0.0.0.0/0"
                        << "in-addr.arpa" << true;
    QTest::newRow("/7") << "10.0.0.0/7"
                        << "in-addr.arpa" << false;
    QTest::newRow("v6 /32") << "2001:db8::/32"
                            << "8.b.d.0.1.0.0.2.ip6.arpa" << true;
    QTest::newRow("v6 /48") << "2001:db8:abcd::/48"
                            << "d.c.b.a.8.b.d.0.1.0.0.2.ip6.arpa" << true;
    QTest::newRow("v6 /50 in its /48") << "2001:db8:abcd:4000::/50"
                                       << "d.c.b.a.8.b.d.0.1.0.0.2.ip6.arpa" << false;
    QTest::newRow("v6 /0") << "::/0"
                           << "ip6.arpa" << true;
    QTest::newRow("v6 /128")
            << "2001:db8::1"
            << "1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.8.b.d.0.1.0.0.2.ip6.arpa" << true;
}

void ClasslessInputTest::reverseZones()
{
    QFETCH(QString, input);
    const ReverseZone z = reverseZone(readPrefix(input).prefix);
    QTEST(z.name, "zone");
    QTEST(z.exact, "exact");
}

namespace {

QString rowsText(const QList<ResultRow> &rows)
{
    QStringList lines;
    for (const ResultRow &r : rows)
        lines << r.label + u'=' + r.value
                        + (r.note.isEmpty() ? QString() : QStringLiteral(" [") + r.note + u']');
    return lines.join(u'\n');
}

} // namespace

void ClasslessInputTest::resultRowsOfV4()
{
    const PrefixReading r = readPrefix(u"192.0.2.1/31");
    QCOMPARE(rowsText(resultRows(detailsOf(r.address, r.prefix))),
            QStringLiteral("Address=192.0.2.1\n"
                           "Network=192.0.2.0/31\n"
                           "Prefix length=31\n"
                           "Netmask=255.255.255.254\n"
                           "Wildcard mask=0.0.0.1\n"
                           "Broadcast= [none in a /31 (RFC 3021)]\n"
                           "First host=192.0.2.0\n"
                           "Last host=192.0.2.1\n"
                           "Addresses=2\n"
                           "Usable hosts=2 [a point-to-point link (RFC 3021)]\n"
                           "Kind=Documentation (RFC 5737)\n"
                           "Classful class=C [for reference]\n"
                           "Binary=11000000.00000000.00000010.00000001\n"
                           "Reverse DNS zone=2.0.192.in-addr.arpa [the zone that holds this /31 "
                           "(off the octet boundaries)]\n"
                           "RFC 2317 delegation=0/31.2.0.192.in-addr.arpa [the name its /24's "
                           "zone delegates it under]\n"
                           "RFC 4183 delegation=0-31.2.0.192.in-addr.arpa [the same without a "
                           "\"/\"]\n"
                           "PTR name=1.2.0.192.in-addr.arpa [of the address typed]"));
}

void ClasslessInputTest::resultRowsOfV6()
{
    const PrefixReading r = readPrefix(u"::ffff:192.0.2.1/128");
    QCOMPARE(rowsText(resultRows(detailsOf(r.address, r.prefix))),
            QStringLiteral(
                    "Address=::ffff:192.0.2.1\n"
                    "Expanded address=0000:0000:0000:0000:0000:ffff:c000:0201\n"
                    "Network=::ffff:192.0.2.1/128\n"
                    "Expanded network=0000:0000:0000:0000:0000:ffff:c000:0201\n"
                    "Prefix length=128\n"
                    "Last address=::ffff:192.0.2.1\n"
                    "First host=::ffff:192.0.2.1\n"
                    "Last host=::ffff:192.0.2.1\n"
                    "Addresses=1\n"
                    "Usable hosts=1 [IPv6 has no broadcast: every address counts]\n"
                    "Kind=IPv4-mapped\n"
                    "Binary=0000000000000000:0000000000000000:0000000000000000:0000000000000000:"
                    "0000000000000000:1111111111111111:1100000000000000:0000001000000001\n"
                    "Reverse DNS "
                    "zone=1.0.2.0.0.0.0.c.f.f.f.f.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.ip6."
                    "arpa\n"
                    "PTR name=1.0.2.0.0.0.0.c.f.f.f.f.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.ip6."
                    "arpa [of the address typed]\n"
                    "Embedded IPv4=192.0.2.1 [IPv4-mapped (::ffff:0:0/96)]\n"
                    "Solicited-node group=ff02::1:ff00:201 [of the address typed (RFC 4291)]"));
}

QTEST_GUILESS_MAIN(ClasslessInputTest)
#include "tst_ipinput.moc"
