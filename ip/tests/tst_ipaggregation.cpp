#include "ip/aggregation.h"

#include "iptesthelpers.h"

#include <QtTest>

using namespace corvane::ip;
using namespace corvane::ip::tests;

class ClasslessAggregationTest : public QObject
{
    Q_OBJECT
private slots:
    void summaries_data();
    void summaries();
    void summaryCounts_data();
    void summaryCounts();
    void summaryErrors_data();
    void summaryErrors();
    void ranges_data();
    void ranges();
    void rangeErrors_data();
    void rangeErrors();
};

void ClasslessAggregationTest::summaries_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("supernets");
    QTest::newRow("adjacent pair merges") << "192.0.2.0/25\n192.0.2.128/25"
                                          << "192.0.2.0/24"
                                          << "192.0.2.0/24";
    QTest::newRow("contained block vanishes") << "10.0.0.0/8, 10.1.0.0/16"
                                              << "10.0.0.0/8"
                                              << "10.0.0.0/8";
    QTest::newRow("non-aligned pair stays two") << "192.0.2.128/25 192.0.3.0/25"
                                                << "192.0.2.128/25 192.0.3.0/25"
                                                << "192.0.2.0/23";
    QTest::newRow("four hosts become a /30") << "10.0.0.3 10.0.0.1 10.0.0.2 10.0.0.0"
                                             << "10.0.0.0/30"
                                             << "10.0.0.0/30";
    QTest::newRow("three hosts") << "10.0.0.1,10.0.0.2,10.0.0.3"
                                 << "10.0.0.1/32 10.0.0.2/31"
                                 << "10.0.0.0/30";
    QTest::newRow("duplicates") << "10.0.0.0/24; 10.0.0.0/24"
                                << "10.0.0.0/24"
                                << "10.0.0.0/24";
    QTest::newRow("far apart") << "10.0.0.0/24 192.168.0.0/24"
                               << "10.0.0.0/24 192.168.0.0/24"
                               << "0.0.0.0/0";
    QTest::newRow("top of the space") << "255.255.255.255, 255.255.255.254"
                                      << "255.255.255.254/31"
                                      << "255.255.255.254/31";
    QTest::newRow("whole space from halves") << "0.0.0.0/1 128.0.0.0/1"
                                             << "0.0.0.0/0"
                                             << "0.0.0.0/0";
    QTest::newRow("range item") << "10.0.0.5 - 10.0.0.10"
                                << "10.0.0.5/32 10.0.0.6/31 10.0.0.8/31 10.0.0.10/32"
                                << "10.0.0.0/28";
    QTest::newRow("range item with dash attached") << "10.0.0.0- 10.0.0.3, 10.0.0.4 -10.0.0.7"
                                                   << "10.0.0.0/29"
                                                   << "10.0.0.0/29";
    QTest::newRow("mask after slash") << "10.0.0.0/255.255.255.0 10.0.1.0/24"
                                      << "10.0.0.0/23"
                                      << "10.0.0.0/23";
    QTest::newRow("v6 merge") << "2001:db8::/33 2001:db8:8000::/33"
                              << "2001:db8::/32"
                              << "2001:db8::/32";
    QTest::newRow("v6 top") << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127 "
                               "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffc/127"
                            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffc/126"
                            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffc/126";
    QTest::newRow("v6 whole") << "::/1 8000::/1"
                              << "::/0"
                              << "::/0";
    QTest::newRow("mixed families summarised apart")
            << "2001:db8::/48\n10.0.0.0/9\n2001:db8:1::/48\n10.128.0.0/9"
            << "10.0.0.0/8 2001:db8::/47"
            << "10.0.0.0/8 2001:db8::/47";
    QTest::newRow("mapped is v6") << "::ffff:10.0.0.0/104 10.0.0.0/8"
                                  << "10.0.0.0/8 ::ffff:10.0.0.0/104"
                                  << "10.0.0.0/8 ::ffff:10.0.0.0/104";
    QTest::newRow("netmask on its own line is a host") << "10.0.0.0\n255.255.255.0"
                                                       << "10.0.0.0/32 255.255.255.0/32"
                                                       << "0.0.0.0/0";
    QTest::newRow("nothing") << " \n, "
                             << ""
                             << "";
}

void ClasslessAggregationTest::summaries()
{
    QFETCH(QString, list);
    const Summary s = summariseText(list);
    QVERIFY2(s.errors.isEmpty(), qPrintable(s.errors.join(u'\n')));
    QTEST(joined(s.prefixes), "summary");
    QTEST(joined(s.supernets), "supernets");
}

// The items are counted as typed, a range as one; each supernet knows how many of its addresses
// the list never named.
void ClasslessAggregationTest::summaryCounts_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("extras");
    QTest::newRow("ten with a range") << "10.0.0.0/24 10.0.1.0/24 10.0.2.0/24 10.0.3.0/24\n"
                                         "10.0.4.0/31 10.0.4.10 10.0.4.11 10.0.4.12/30\n"
                                         "10.0.4.16/28 10.0.4.2 - 10.0.4.9"
                                      << 10 << "992";
    QTest::newRow("one range") << "10.0.0.5-10.0.0.9" << 1 << "11";
    QTest::newRow("far apart") << "10.0.0.0/24 192.168.0.0/24" << 2 << "4294966784";
    QTest::newRow("exact") << "192.0.2.0/25 192.0.2.128/25" << 2 << "0";
    QTest::newRow("v6 whole space") << "::/1 8000::/1" << 2 << "0";
    QTest::newRow("mixed families") << "10.0.0.0/24 10.0.2.0/24 2001:db8::/48 2001:db8:2::/48" << 4
                                    << "512 2417851639229258349412352";
}

void ClasslessAggregationTest::summaryCounts()
{
    QFETCH(QString, list);
    const Summary s = summariseText(list);
    QVERIFY2(s.errors.isEmpty(), qPrintable(s.errors.join(u'\n')));
    QTEST(int(s.itemCount), "items");
    QStringList extras;
    for (const ExactCount &extra : s.supernetExtras)
        extras << extra.toText();
    QTEST(extras.join(u' '), "extras");
}

void ClasslessAggregationTest::summaryErrors_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("host bits")
            << "10.0.0.0/24 10.0.1.1/24"
            << QStringList{"item 2 \"10.0.1.1/24\": host bits are set; the network is 10.0.1.0/24"};
    QTest::newRow("each bad item")
            << "10.0.0.0/33, 10.11.192, 10.0.0.0/8"
            << QStringList{"item 1 \"10.0.0.0/33\": prefix length 33 is over 32, the most for IPv4",
                       "item 2 \"10.11.192\": \"10.11.192\" has 3 octets; an IPv4 address has "
                       "4 (shorthand is not read)"};
    QTest::newRow("mask after a blank")
            << "10.0.0.0 255.255.255.0"
            << QStringList{"item 2 \"255.255.255.0\": reads as the netmask of 10.0.0.0; write "
                           "10.0.0.0/255.255.255.0, or part two hosts with a comma or a line "
                           "break"};
    QTest::newRow("backwards range")
            << "10.0.0.9-10.0.0.1"
            << QStringList{"item 1 \"10.0.0.9-10.0.0.1\": the range ends at 10.0.0.1, before it "
                           "starts at 10.0.0.9"};
}

void ClasslessAggregationTest::summaryErrors()
{
    QFETCH(QString, list);
    const Summary s = summariseText(list);
    QTEST(s.errors, "errors");
    QVERIFY(s.prefixes.isEmpty());
    QVERIFY(s.supernets.isEmpty());
}

void ClasslessAggregationTest::ranges_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("prefixes");
    QTest::newRow("one address") << "192.0.2.1-192.0.2.1"
                                 << "192.0.2.1/32";
    QTest::newRow("aligned block") << "192.0.2.0 - 192.0.2.255"
                                   << "192.0.2.0/24";
    QTest::newRow("ragged both ends")
            << "192.0.2.1 - 192.0.2.254"
            << "192.0.2.1/32 192.0.2.2/31 192.0.2.4/30 192.0.2.8/29 192.0.2.16/28 192.0.2.32/27 "
               "192.0.2.64/26 192.0.2.128/26 192.0.2.192/27 192.0.2.224/28 192.0.2.240/29 "
               "192.0.2.248/30 192.0.2.252/31 192.0.2.254/32";
    QTest::newRow("whole v4") << "0.0.0.0-255.255.255.255"
                              << "0.0.0.0/0";
    QTest::newRow("all but the first")
            << "0.0.0.1-255.255.255.255"
            << "0.0.0.1/32 0.0.0.2/31 0.0.0.4/30 0.0.0.8/29 0.0.0.16/28 0.0.0.32/27 0.0.0.64/26 "
               "0.0.0.128/25 0.0.1.0/24 0.0.2.0/23 0.0.4.0/22 0.0.8.0/21 0.0.16.0/20 0.0.32.0/19 "
               "0.0.64.0/18 0.0.128.0/17 0.1.0.0/16 0.2.0.0/15 0.4.0.0/14 0.8.0.0/13 0.16.0.0/12 "
               "0.32.0.0/11 0.64.0.0/10 0.128.0.0/9 1.0.0.0/8 2.0.0.0/7 4.0.0.0/6 8.0.0.0/5 "
               "16.0.0.0/4 32.0.0.0/3 64.0.0.0/2 128.0.0.0/1";
    QTest::newRow("whole v6") << ":: - ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                              << "::/0";
    QTest::newRow("v6 across a boundary") << "2001:db8::ffff - 2001:db8::1:0"
                                          << "2001:db8::ffff/128 2001:db8::1:0/128";
    QTest::newRow("v6 top")
            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffd-ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffd/128 "
               "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127";
}

void ClasslessAggregationTest::ranges()
{
    QFETCH(QString, range);
    const RangeReading r = readRange(range);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QTEST(joined(r.prefixes), "prefixes");
}

void ClasslessAggregationTest::rangeErrors_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no dash") << "10.0.0.1 10.0.0.2"
                             << "a range is written first - last";
    QTest::newRow("two dashes") << "10.0.0.1-10.0.0.2-10.0.0.3"
                                << "more than one \"-\" in \"10.0.0.1-10.0.0.2-10.0.0.3\"";
    QTest::newRow("bad first") << "10.0.0-10.0.0.2"
                               << "first address: \"10.0.0\" has 3 octets; an IPv4 address has 4 "
                                  "(shorthand is not read)";
    QTest::newRow("missing last") << "10.0.0.1 -"
                                  << "last address: the address is empty";
    QTest::newRow("mixed families") << "10.0.0.1 - ::1"
                                    << "the range runs from an IPv4 address to an IPv6 one";
    QTest::newRow("backwards") << "2001:db8::2 - 2001:db8::1"
                               << "the range ends at 2001:db8::1, before it starts at 2001:db8::2";
}

void ClasslessAggregationTest::rangeErrors()
{
    QFETCH(QString, range);
    QTEST(readRange(range).error, "reason");
}

QTEST_GUILESS_MAIN(ClasslessAggregationTest)
#include "tst_ipaggregation.moc"
