#include "ip/addressparsing.h"
#include "ip/prefix.h"

#include <QtTest>

using namespace corvane::ip;

class ClasslessAddressTest : public QObject
{
    Q_OBJECT
private slots:
    void countText_data();
    void countText();
    void countArithmetic();
    void countFromText_data();
    void countFromText();
    void addressRoundTrip_data();
    void addressRoundTrip();
    void addressErrors_data();
    void addressErrors();
    void ordering();
    void prefixArithmetic_data();
    void prefixArithmetic();
    void containment();
    void hostRules_data();
    void hostRules();
};

void ClasslessAddressTest::countText_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("text");
    QTest::newRow("2^0") << 0 << "1";
    QTest::newRow("2^32") << 32 << "4294967296";
    QTest::newRow("2^63") << 63 << "9223372036854775808";
    QTest::newRow("2^64") << 64 << "18446744073709551616";
    QTest::newRow("2^100") << 100 << "1267650600228229401496703205376";
    QTest::newRow("2^127") << 127 << "170141183460469231731687303715884105728";
    QTest::newRow("2^128") << 128 << "340282366920938463463374607431768211456";
}

void ClasslessAddressTest::countText()
{
    QFETCH(int, power);
    QFETCH(QString, text);
    QCOMPARE(ExactCount::powerOfTwo(power).toText(), text);
    QCOMPARE(ExactCount::fromText(text), ExactCount::powerOfTwo(power));
}

void ClasslessAddressTest::countArithmetic()
{
    const ExactCount all = ExactCount::powerOfTwo(128);
    const ExactCount max128(~Uint128(0));
    QCOMPARE(max128.toText(), QStringLiteral("340282366920938463463374607431768211455"));
    QCOMPARE(max128 + ExactCount(1), all);
    QCOMPARE(all - ExactCount(1), max128);
    QCOMPARE(all - ExactCount(2), max128 - ExactCount(1));
    QCOMPARE(all - all, ExactCount());
    QVERIFY(max128 < all);
    QVERIFY(ExactCount(5) < ExactCount(6));
    QVERIFY(ExactCount::powerOfTwo(64) > ExactCount(~quint64(0)));
    QVERIFY(ExactCount(~quint64(0)).fitsIn(64));
    QVERIFY(!ExactCount::powerOfTwo(64).fitsIn(64));
    QVERIFY(!all.fitsIn(128));
    QCOMPARE(ExactCount(0).toText(), QStringLiteral("0"));
    QCOMPARE(ExactCount(10000000000000000000ULL).toText(), QStringLiteral("10000000000000000000"));
    QCOMPARE(ExactCount(Uint128(10000000000000000000ULL) * 10000000000000000000ULL).toText(),
            QStringLiteral("100000000000000000000000000000000000000"));
}

void ClasslessAddressTest::countFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("leading zeros") << "007" << true;
    QTest::newRow("one over 2^128") << "340282366920938463463374607431768211457" << false;
    QTest::newRow("far over") << "3402823669209384634633746074317682114560" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign") << "+5" << false;
    QTest::newRow("blank") << "5 " << false;
    QTest::newRow("separator") << "1,000" << false;
}

void ClasslessAddressTest::countFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    const std::optional<ExactCount> count = ExactCount::fromText(text);
    QCOMPARE(count.has_value(), read);
    if (read)
        QCOMPARE(count->toText(), QString::number(text.toULongLong()));
}

void ClasslessAddressTest::addressRoundTrip_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("compressed");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("v4 zero") << "0.0.0.0"
                             << "0.0.0.0"
                             << "0.0.0.0";
    QTest::newRow("v4 all ones") << "255.255.255.255"
                                 << "255.255.255.255"
                                 << "255.255.255.255";
    QTest::newRow("v4") << "10.20.30.40"
                        << "10.20.30.40"
                        << "10.20.30.40";
    QTest::newRow("unspecified") << "::"
                                 << "::"
                                 << "0000:0000:0000:0000:0000:0000:0000:0000";
    QTest::newRow("loopback") << "::1"
                              << "::1"
                              << "0000:0000:0000:0000:0000:0000:0000:0001";
    QTest::newRow("all ones") << "FFFF:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                              << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                              << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff";
    QTest::newRow("leading zeros dropped") << "2001:0db8:0000:0000:0000:0000:0000:0001"
                                           << "2001:db8::1"
                                           << "2001:0db8:0000:0000:0000:0000:0000:0001";
    QTest::newRow("single zero group kept") << "2001:db8:0:1:1:1:1:1"
                                            << "2001:db8:0:1:1:1:1:1"
                                            << "2001:0db8:0000:0001:0001:0001:0001:0001";
    QTest::newRow("longest run wins") << "2001:0:0:1:0:0:0:1"
                                      << "2001:0:0:1::1"
                                      << "2001:0000:0000:0001:0000:0000:0000:0001";
    QTest::newRow("first of equal runs") << "2001:db8:0:0:1:0:0:1"
                                         << "2001:db8::1:0:0:1"
                                         << "2001:0db8:0000:0000:0001:0000:0000:0001";
    QTest::newRow("trailing run") << "fe80:1::"
                                  << "fe80:1::"
                                  << "fe80:0001:0000:0000:0000:0000:0000:0000";
    QTest::newRow("gap for one group") << "1:2:3:4::6:7:8"
                                       << "1:2:3:4:0:6:7:8"
                                       << "0001:0002:0003:0004:0000:0006:0007:0008";
    QTest::newRow("v4-mapped") << "::ffff:192.0.2.1"
                               << "::ffff:192.0.2.1"
                               << "0000:0000:0000:0000:0000:ffff:c000:0201";
    QTest::newRow("v4-mapped from hex") << "::ffff:c000:201"
                                        << "::ffff:192.0.2.1"
                                        << "0000:0000:0000:0000:0000:ffff:c000:0201";
    QTest::newRow("embedded v4 elsewhere") << "64:ff9b::192.0.2.33"
                                           << "64:ff9b::c000:221"
                                           << "0064:ff9b:0000:0000:0000:0000:c000:0221";
    QTest::newRow("embedded v4 full form") << "1:2:3:4:5:6:1.2.3.4"
                                           << "1:2:3:4:5:6:102:304"
                                           << "0001:0002:0003:0004:0005:0006:0102:0304";
    // A field's blanks around the address are not part of it.
    QTest::newRow("v4 with blanks around") << " \t10.20.30.40  "
                                           << "10.20.30.40"
                                           << "10.20.30.40";
    QTest::newRow("v6 with blanks around") << "  2001:db8::1 "
                                           << "2001:db8::1"
                                           << "2001:0db8:0000:0000:0000:0000:0000:0001";
}

void ClasslessAddressTest::addressRoundTrip()
{
    QFETCH(QString, input);
    QFETCH(QString, compressed);
    QFETCH(QString, expanded);
    const AddressReading r = readAddress(input);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.address.toText(), compressed);
    QCOMPARE(r.address.toExpandedText(), expanded);
    // Both forms read back to the same address.
    QCOMPARE(readAddress(compressed).address, r.address);
    QCOMPARE(readAddress(expanded).address, r.address);
}

void ClasslessAddressTest::addressErrors_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("reason");
    QTest::newRow("shorthand three octets")
            << "10.11.192"
            << "\"10.11.192\" has 3 octets; an IPv4 address has 4 (shorthand is not read)";
    QTest::newRow("one number")
            << "10"
            << "\"10\" has 1 octet; an IPv4 address has 4 (shorthand is not read)";
    QTest::newRow("five octets")
            << "1.2.3.4.5"
            << "\"1.2.3.4.5\" has 5 octets; an IPv4 address has 4 (shorthand is not read)";
    QTest::newRow("octet over 255") << "10.20.300.40"
                                    << "octet 3 is 300, over 255";
    QTest::newRow("long octet") << "10.20.30.0040"
                                << "octet 4 \"0040\" has a leading zero, which some tools read as "
                                   "octal; write it without";
    QTest::newRow("four digits") << "1000.0.0.1"
                                 << "octet 1 is 1000, over 255";
    QTest::newRow("leading zero") << "10.010.0.1"
                                  << "octet 2 \"010\" has a leading zero, which some tools read as "
                                     "octal; write it without";
    QTest::newRow("double zero") << "10.00.0.1"
                                 << "octet 2 \"00\" has a leading zero, which some tools read as "
                                    "octal; write it without";
    QTest::newRow("empty octet") << "10..0.1"
                                 << "octet 2 is empty";
    QTest::newRow("trailing dot") << "10.0.0."
                                  << "octet 4 is empty";
    QTest::newRow("letter") << "10.0.0.1x"
                            << "octet 4 \"1x\" is not a decimal number";
    QTest::newRow("sign") << "10.0.-1.1"
                          << "octet 3 \"-1\" is not a decimal number";
    QTest::newRow("empty") << ""
                           << "the address is empty";
    QTest::newRow("group too long") << "2001:db8::12345"
                                    << "group 3 \"12345\" has more than 4 hex digits";
    QTest::newRow("not hex") << "2001:dg8::1"
                             << "group 2 \"dg8\": \"g\" is not a hex digit";
    QTest::newRow("two gaps")
            << "2001::db8::1"
            << "\"::\" appears more than once; it may stand for one run of zero groups only";
    QTest::newRow("triple colon") << "2001:::1"
                                  << "\":::\" is not an IPv6 separator";
    QTest::newRow("nine groups") << "1:2:3:4:5:6:7:8:9"
                                 << "\"1:2:3:4:5:6:7:8:9\" has 9 groups; an IPv6 address has 8, or "
                                    "\"::\" for a run of zero groups";
    QTest::newRow("seven groups") << "1:2:3:4:5:6:7"
                                  << "\"1:2:3:4:5:6:7\" has 7 groups; an IPv6 address has 8, or "
                                     "\"::\" for a run of zero groups";
    QTest::newRow("gap with eight groups")
            << "1:2:3:4::5:6:7:8"
            << "\"1:2:3:4::5:6:7:8\" has 8 groups besides \"::\", which stands for at least one; "
               "at most 7 may be written with it";
    QTest::newRow("single leading colon")
            << ":1:2:3:4:5:6:7"
            << "a single \":\" at the start; a leading run of zero groups is written \"::\"";
    QTest::newRow("single trailing colon")
            << "1:2:3:4:5:6:7:"
            << "a single \":\" at the end; a trailing run of zero groups is written \"::\"";
    QTest::newRow("empty group")
            << "1:2::3::"
            << "\"::\" appears more than once; it may stand for one run of zero groups only";
    QTest::newRow("lone colon")
            << ":"
            << "a single \":\" at the start; a leading run of zero groups is written \"::\"";
    QTest::newRow("zone id")
            << "fe80::1%eth0"
            << "the zone id \"%eth0\" names a link, not part of an address; leave it out";
    QTest::newRow("v4 part not last")
            << "::1.2.3.4:5"
            << "the IPv4 part \"1.2.3.4\" can only stand for the last 32 bits, at the end";
    QTest::newRow("v4 part before gap")
            << "1.2.3.4::"
            << "the IPv4 part \"1.2.3.4\" can only stand for the last 32 bits, at the end";
    QTest::newRow("bad v4 part") << "::ffff:192.0.2.256"
                                 << "in the IPv4 part \"192.0.2.256\", octet 4 is 256, over 255";
    QTest::newRow("short v4 part") << "::ffff:192.0.2"
                                   << "in the IPv4 part \"192.0.2\", \"192.0.2\" has 3 octets; an "
                                      "IPv4 address has 4 (shorthand is not read)";
    QTest::newRow("v4 part with too many groups")
            << "1:2:3:4:5:6:7:1.2.3.4"
            << "\"1:2:3:4:5:6:7:1.2.3.4\" has 9 groups; an IPv6 address has 8, or \"::\" for a run "
               "of zero groups";
    QTest::newRow("brackets") << "[2001:db8::1]"
                              << "group 1 \"[2001\": \"[\" is not a hex digit";
}

void ClasslessAddressTest::addressErrors()
{
    QFETCH(QString, input);
    QFETCH(QString, reason);
    const AddressReading r = readAddress(input);
    QCOMPARE(r.error, reason);
}

void ClasslessAddressTest::ordering()
{
    const Address v4max = Address::ipv4(0xffffffff);
    const Address v6zero = Address::ipv6(0);
    QVERIFY(v4max < v6zero); // every IPv4 address sorts before every IPv6 one
    QVERIFY(Address::ipv4(1) < Address::ipv4(2));
    QVERIFY(Address::ipv4(0) != Address::ipv6(0));
    // An IPv4 value is kept to 32 bits.
    QCOMPARE(Address(Family::IPv4, (Uint128(1) << 40) | 7).value(), Uint128(7));
}

void ClasslessAddressTest::prefixArithmetic_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<QString>("wildcard");
    QTest::addColumn<QString>("size");
    QTest::newRow("/14") << "10.20.30.40" << 14 << "10.20.0.0/14"
                         << "10.23.255.255"
                         << "255.252.0.0"
                         << "0.3.255.255"
                         << "262144";
    QTest::newRow("/0") << "10.20.30.40" << 0 << "0.0.0.0/0"
                        << "255.255.255.255"
                        << "0.0.0.0"
                        << "255.255.255.255"
                        << "4294967296";
    QTest::newRow("/31") << "192.0.2.7" << 31 << "192.0.2.6/31"
                         << "192.0.2.7"
                         << "255.255.255.254"
                         << "0.0.0.1"
                         << "2";
    QTest::newRow("/32") << "192.0.2.7" << 32 << "192.0.2.7/32"
                         << "192.0.2.7"
                         << "255.255.255.255"
                         << "0.0.0.0"
                         << "1";
    QTest::newRow("v6 /48") << "2001:db8:1:2::1" << 48 << "2001:db8:1::/48"
                            << "2001:db8:1:ffff:ffff:ffff:ffff:ffff"
                            << "ffff:ffff:ffff::"
                            << "::ffff:ffff:ffff:ffff:ffff"
                            << "1208925819614629174706176";
    QTest::newRow("v6 /0") << "2001:db8::1" << 0 << "::/0"
                           << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                           << "::"
                           << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                           << "340282366920938463463374607431768211456";
    QTest::newRow("v6 /127") << "2001:db8::3" << 127 << "2001:db8::2/127"
                             << "2001:db8::3"
                             << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe"
                             << "::1"
                             << "2";
    QTest::newRow("v6 /128") << "::" << 128 << "::/128"
                             << "::"
                             << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                             << "::"
                             << "1";
    QTest::newRow("v6 /64") << "fe80::1:2:3:4" << 64 << "fe80::/64"
                            << "fe80::ffff:ffff:ffff:ffff"
                            << "ffff:ffff:ffff:ffff::"
                            << "::ffff:ffff:ffff:ffff"
                            << "18446744073709551616";
}

void ClasslessAddressTest::prefixArithmetic()
{
    QFETCH(QString, address);
    QFETCH(int, length);
    const Prefix p = Prefix::containing(readAddress(address).address, length);
    QTEST(p.toText(), "network");
    QTEST(p.last().toText(), "last");
    QTEST(p.netmask().toText(), "netmask");
    QTEST(p.wildcard().toText(), "wildcard");
    QTEST(p.size().toText(), "size");
    QVERIFY(p.contains(p.network()));
    QVERIFY(p.contains(p.last()));
}

void ClasslessAddressTest::containment()
{
    const Prefix p = Prefix::containing(Address::ipv4(0x0a000000), 8); // 10.0.0.0/8
    QVERIFY(p.contains(Address::ipv4(0x0affffff)));
    QVERIFY(!p.contains(Address::ipv4(0x0b000000)));
    QVERIFY(!p.contains(Address::ipv4(0x09ffffff)));
    QVERIFY(!p.contains(Address::ipv6(0x0a000001))); // ::a00:1 is another family
    QVERIFY(p.contains(Prefix::containing(Address::ipv4(0x0a010000), 16)));
    QVERIFY(p.contains(p));
    QVERIFY(!Prefix::containing(Address::ipv4(0x0a010000), 16).contains(p));
    const Prefix everything = Prefix::containing(Address::ipv6(5), 0);
    QVERIFY(everything.contains(Address::ipv6(~Uint128(0))));
    QVERIFY(!everything.contains(Address::ipv4(0)));
    // The same network with a shorter length sorts first.
    QVERIFY(Prefix::containing(Address::ipv4(0x0a000000), 8)
            < Prefix::containing(Address::ipv4(0x0a000000), 9));
}

void ClasslessAddressTest::hostRules_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("pointToPoint");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("/24") << "192.0.2.0/24" << true << "254"
                         << "192.0.2.1"
                         << "192.0.2.254";
    QTest::newRow("/30") << "192.0.2.4/30" << true << "2"
                         << "192.0.2.5"
                         << "192.0.2.6";
    QTest::newRow("/31 RFC 3021") << "192.0.2.4/31" << true << "2"
                                  << "192.0.2.4"
                                  << "192.0.2.5";
    QTest::newRow("/32 RFC 3021") << "192.0.2.4/32" << true << "1"
                                  << "192.0.2.4"
                                  << "192.0.2.4";
    QTest::newRow("/31 classic") << "192.0.2.4/31" << false << "0"
                                 << ""
                                 << "";
    QTest::newRow("/32 classic") << "192.0.2.4/32" << false << "0"
                                 << ""
                                 << "";
    QTest::newRow("/0") << "0.0.0.0/0" << true << "4294967294"
                        << "0.0.0.1"
                        << "255.255.255.254";
    QTest::newRow("v6 /64 all usable") << "2001:db8::/64" << true << "18446744073709551616"
                                       << "2001:db8::"
                                       << "2001:db8::ffff:ffff:ffff:ffff";
    QTest::newRow("v6 /127") << "2001:db8::/127" << false << "2"
                             << "2001:db8::"
                             << "2001:db8::1";
    QTest::newRow("v6 /128") << "::1/128" << false << "1"
                             << "::1"
                             << "::1";
    QTest::newRow("v6 /0") << "::/0" << true << "340282366920938463463374607431768211456"
                           << "::"
                           << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff";
}

void ClasslessAddressTest::hostRules()
{
    QFETCH(QString, prefix);
    QFETCH(bool, pointToPoint);
    const qsizetype slash = prefix.indexOf(u'/');
    const Prefix p = Prefix::containing(
            readAddress(prefix.left(slash)).address, prefix.mid(slash + 1).toInt());
    const HostRange hosts = usableHosts(
            p, pointToPoint ? HostRule::PointToPointLinks : HostRule::NetworkAndBroadcast);
    QTEST(hosts.count.toText(), "count");
    if (!hosts.count.isZero()) {
        QTEST(hosts.first.toText(), "first");
        QTEST(hosts.last.toText(), "last");
    }
}

QTEST_GUILESS_MAIN(ClasslessAddressTest)
#include "tst_ipaddress.moc"
