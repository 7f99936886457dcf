#include "classless/splittablemodel.h"
#include "ip/prefixinput.h"

#include "iptesthelpers.h"
#include <QAbstractItemModelTester>

#include <QtTest>

using namespace corvane::ip;
using namespace corvane::classless;
using namespace corvane::ip::tests;

namespace {

Uint128 indexOf(const QString &decimal)
{
    return ExactCount::fromText(decimal)->value();
}

} // namespace

class ClasslessSplitTest : public QObject
{
    Q_OBJECT
private slots:
    void byLength_data();
    void byLength();
    void bySubnetsAndHosts_data();
    void bySubnetsAndHosts();
    void errors_data();
    void errors();
    void rowOfAddress();
    void modelShowsOnePage();
    void modelPagesAHugeSplit();
    void modelPagesOfEverySize_data();
    void modelPagesOfEverySize();
    void modelRevealsAddress();
};

void ClasslessSplitTest::byLength_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("broadcast");
    QTest::newRow("/8 into /30, first") << "10.0.0.0/8" << 30 << "4194304"
                                        << "0"
                                        << "10.0.0.0/30"
                                        << "10.0.0.1"
                                        << "10.0.0.2"
                                        << "10.0.0.3";
    QTest::newRow("/8 into /30, last") << "10.0.0.0/8" << 30 << "4194304"
                                       << "4194303"
                                       << "10.255.255.252/30"
                                       << "10.255.255.253"
                                       << "10.255.255.254"
                                       << "10.255.255.255";
    QTest::newRow("into itself") << "192.0.2.0/24" << 24 << "1"
                                 << "0"
                                 << "192.0.2.0/24"
                                 << "192.0.2.1"
                                 << "192.0.2.254"
                                 << "192.0.2.255";
    QTest::newRow("/31s") << "192.0.2.0/24" << 31 << "128"
                          << "127"
                          << "192.0.2.254/31"
                          << "192.0.2.254"
                          << "192.0.2.255"
                          << "";
    QTest::newRow("/0 into /32, last") << "0.0.0.0/0" << 32 << "4294967296"
                                       << "4294967295"
                                       << "255.255.255.255/32"
                                       << "255.255.255.255"
                                       << "255.255.255.255"
                                       << "";
    QTest::newRow("v6 /48 into /64") << "2001:db8::/48" << 64 << "65536"
                                     << "65535"
                                     << "2001:db8:0:ffff::/64"
                                     << "2001:db8:0:ffff::"
                                     << "2001:db8:0:ffff:ffff:ffff:ffff:ffff"
                                     << "";
    QTest::newRow("v6 /0 into /128, last")
            << "::/0" << 128 << "340282366920938463463374607431768211456"
            << "340282366920938463463374607431768211455"
            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128"
            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
            << "";
    QTest::newRow("v6 /0 into /1") << "::/0" << 1 << "2"
                                   << "1"
                                   << "8000::/1"
                                   << "8000::"
                                   << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"
                                   << "";
}

void ClasslessSplitTest::byLength()
{
    QFETCH(QString, parent);
    QFETCH(int, length);
    QFETCH(QString, row);
    const SplitReading r = splitByLength(prefixOf(parent), length);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QTEST(r.split->count().toText(), "count");
    const Prefix subnet = r.split->subnet(indexOf(row));
    const SubnetRow texts = subnetRow(subnet);
    QTEST(texts.network, "network");
    QTEST(texts.firstHost, "first");
    QTEST(texts.lastHost, "last");
    QTEST(texts.broadcast, "broadcast");
    // The subnet's own addresses lead back to its row.
    QCOMPARE(r.split->indexOf(subnet.network()), indexOf(row));
    QCOMPARE(r.split->indexOf(subnet.last()), indexOf(row));
}

void ClasslessSplitTest::bySubnetsAndHosts_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("subnets"); // empty: by hosts
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("summary");
    QTest::newRow("1 subnet") << "10.0.0.0/8"
                              << "1"
                              << "" << 8
                              << "10.0.0.0/8 split into /8: 1 subnet of 16777216 addresses, "
                                 "16777214 usable hosts each";
    QTest::newRow("3 subnets round up to 4")
            << "10.0.0.0/8"
            << "3"
            << "" << 10
            << "10.0.0.0/8 split into /10: 4 subnets of 4194304 addresses, 4194302 usable "
               "hosts each";
    QTest::newRow("4 subnets")
            << "192.0.2.0/24"
            << "4"
            << "" << 26
            << "192.0.2.0/24 split into /26: 4 subnets of 64 addresses, 62 usable hosts each";
    QTest::newRow("all /32s")
            << "192.0.2.0/30"
            << "4"
            << "" << 32
            << "192.0.2.0/30 split into /32: 4 subnets of 1 address, 1 usable host each";
    QTest::newRow("v6 2^64 subnets")
            << "::/0"
            << "18446744073709551616"
            << "" << 64
            << "::/0 split into /64: 18446744073709551616 subnets of 18446744073709551616 "
               "addresses each";
    QTest::newRow("62 hosts")
            << "192.0.2.0/24"
            << ""
            << "62" << 26
            << "192.0.2.0/24 split into /26: 4 subnets of 64 addresses, 62 usable hosts each";
    QTest::newRow("63 hosts")
            << "192.0.2.0/24"
            << ""
            << "63" << 25
            << "192.0.2.0/24 split into /25: 2 subnets of 128 addresses, 126 usable hosts each";
    QTest::newRow("2 hosts: /31 links")
            << "192.0.2.0/24"
            << ""
            << "2" << 31
            << "192.0.2.0/24 split into /31: 128 subnets of 2 addresses, 2 usable hosts each";
    QTest::newRow("1 host")
            << "192.0.2.0/24"
            << ""
            << "1" << 32
            << "192.0.2.0/24 split into /32: 256 subnets of 1 address, 1 usable host each";
    QTest::newRow("every host of the parent")
            << "192.0.2.0/24"
            << ""
            << "254" << 24
            << "192.0.2.0/24 split into /24: 1 subnet of 256 addresses, 254 usable "
               "hosts each";
    QTest::newRow("v6 hosts")
            << "2001:db8::/64"
            << ""
            << "256" << 120
            << "2001:db8::/64 split into /120: 72057594037927936 subnets of 256 addresses each";
}

void ClasslessSplitTest::bySubnetsAndHosts()
{
    QFETCH(QString, parent);
    QFETCH(QString, subnets);
    QFETCH(QString, hosts);
    const SplitReading r = subnets.isEmpty()
            ? splitForHosts(prefixOf(parent), *ExactCount::fromText(hosts))
            : splitIntoAtLeast(prefixOf(parent), *ExactCount::fromText(subnets));
    QVERIFY2(r.ok(), qPrintable(r.error));
    QTEST(r.split->newLength(), "length");
    QTEST(r.split->summary(), "summary");
}

void ClasslessSplitTest::errors_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("reason");
    QTest::newRow("shorter length") << "10.0.0.0/8"
                                    << "length"
                                    << "4"
                                    << "the new prefix length 4 is shorter than the /8 being split";
    QTest::newRow("length over 32") << "10.0.0.0/8"
                                    << "length"
                                    << "33"
                                    << "the new prefix length 33 is over 32, the most for IPv4";
    QTest::newRow("length over 128") << "::/0"
                                     << "length"
                                     << "129"
                                     << "the new prefix length 129 is over 128, the most for IPv6";
    QTest::newRow("no subnets") << "10.0.0.0/8"
                                << "subnets"
                                << "0"
                                << "ask for at least 1 subnet";
    QTest::newRow("too many subnets") << "192.0.2.0/30"
                                      << "subnets"
                                      << "5"
                                      << "a /30 holds at most 4 subnets (of /32), not 5";
    QTest::newRow("too many v6 subnets") << "::/0"
                                         << "subnets"
                                         << "340282366920938463463374607431768211456"
                                         << "";
    QTest::newRow("no hosts") << "10.0.0.0/8"
                              << "hosts"
                              << "0"
                              << "ask for at least 1 host";
    QTest::newRow("too many hosts") << "192.0.2.0/24"
                                    << "hosts"
                                    << "255"
                                    << "a /24 holds at most 254 usable hosts, not 255";
    QTest::newRow("too many hosts of a /32") << "192.0.2.1/32"
                                             << "hosts"
                                             << "2"
                                             << "a /32 holds at most 1 usable host, not 2";
}

void ClasslessSplitTest::errors()
{
    QFETCH(QString, parent);
    QFETCH(QString, how);
    QFETCH(QString, amount);
    QFETCH(QString, reason);
    const Prefix p = prefixOf(parent);
    const SplitReading r = how == u"length" ? splitByLength(p, amount.toInt())
            : how == u"subnets"             ? splitIntoAtLeast(p, *ExactCount::fromText(amount))
                                            : splitForHosts(p, *ExactCount::fromText(amount));
    // 2^128 subnets of ::/0 is the most there is, and is allowed.
    QCOMPARE(r.ok(), reason.isEmpty());
    QCOMPARE(r.error, reason);
}

void ClasslessSplitTest::rowOfAddress()
{
    const SubnetSplit split = *splitByLength(prefixOf(u"10.0.0.0/8"_qs), 30).split;
    QCOMPARE(split.indexOf(readPrefix(u"10.0.1.7").address), Uint128(65));
    QCOMPARE(split.indexOf(readPrefix(u"10.255.255.255").address), Uint128(4194303));
    QCOMPARE(split.indexOf(readPrefix(u"11.0.0.0").address), std::nullopt);
    QCOMPARE(split.indexOf(readPrefix(u"::a00:1").address), std::nullopt);
    const SubnetSplit whole = *splitByLength(prefixOf(u"::/0"_qs), 0).split;
    QCOMPARE(whole.indexOf(readPrefix(u"ffff::").address), Uint128(0));
}

void ClasslessSplitTest::modelShowsOnePage()
{
    SplitTableModel model;
    QCOMPARE(model.rowCount(), 0);
    model.setSplit(*splitByLength(prefixOf(u"10.0.0.0/8"_qs), 30).split);
    QCOMPARE(model.rowCount(), 4194304);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.pageCount(), ExactCount(1));
    const int last = model.rowCount() - 1;
    QCOMPARE(model.index(last, SplitTableModel::NetworkColumn).data().toString(),
            u"10.255.255.252/30"_qs);
    QCOMPARE(model.index(last, SplitTableModel::FirstHostColumn).data().toString(),
            u"10.255.255.253"_qs);
    QCOMPARE(model.index(last, SplitTableModel::LastHostColumn).data().toString(),
            u"10.255.255.254"_qs);
    QCOMPARE(model.index(last, SplitTableModel::BroadcastColumn).data().toString(),
            u"10.255.255.255"_qs);
    QCOMPARE(model.headerData(last, Qt::Vertical).toString(), u"4194304"_qs);
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), u"1"_qs);
    QCOMPARE(model.headerData(SplitTableModel::BroadcastColumn, Qt::Horizontal).toString(),
            u"Broadcast"_qs);
    QVERIFY(!model.setPage(1));

    model.setSplit(*splitByLength(prefixOf(u"2001:db8::/126"_qs), 127).split);
    QCOMPARE(model.columnCount(), 3); // IPv6 has no broadcast
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1, SplitTableModel::LastHostColumn).data().toString(), u"2001:db8::3"_qs);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void ClasslessSplitTest::modelPagesAHugeSplit()
{
    SplitTableModel model;
    model.setSplit(*splitByLength(prefixOf(u"::/0"_qs), 128).split);
    QCOMPARE(model.rowCount(), SplitTableModel::defaultPageSize);
    QCOMPARE(model.pageCount(), ExactCount::powerOfTwo(128 - 24));
    const Uint128 lastPage = (Uint128(1) << 104) - 1;
    QVERIFY(model.setPage(lastPage));
    QVERIFY(!model.setPage(lastPage + 1));
    QCOMPARE(model.page(), lastPage);
    QCOMPARE(model.rowCount(), SplitTableModel::defaultPageSize);
    const int last = model.rowCount() - 1;
    QCOMPARE(model.index(last, 0).data().toString(),
            u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128"_qs);
    QCOMPARE(model.headerData(last, Qt::Vertical).toString(),
            u"340282366920938463463374607431768211456"_qs);

    // A last page that is not full: 16 subnets in pages of 6, under the model checks of Qt Test
    // (they visit every row, so only on a small split).
    model.clear();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setSplit(*splitByLength(prefixOf(u"192.0.2.0/24"_qs), 28).split);
    model.setPageSize(6);
    QCOMPARE(model.pageCount(), ExactCount(3));
    QVERIFY(model.setPage(2));
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(3, 0).data().toString(), u"192.0.2.240/28"_qs);
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), u"13"_qs);
}

// The 2^128 subnets of ::/0 into /128 in pages of any size: the page count neither wraps nor
// stops short, the last page is reachable and its last row is subnet number 2^128.
void ClasslessSplitTest::modelPagesOfEverySize_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("lastRows");
    QTest::newRow("1") << 1 << "340282366920938463463374607431768211456" << 1;
    QTest::newRow("3") << 3 << "113427455640312821154458202477256070486" << 1;
    QTest::newRow("1000") << 1000 << "340282366920938463463374607431768212" << 456;
    QTest::newRow("2^22") << (1 << 22) << "81129638414606681695789005144064" << (1 << 22);
}

void ClasslessSplitTest::modelPagesOfEverySize()
{
    QFETCH(int, pageSize);
    QFETCH(QString, pages);
    QFETCH(int, lastRows);
    SplitTableModel model;
    model.setSplit(*splitByLength(prefixOf(u"::/0"_qs), 128).split);
    model.setPageSize(pageSize);
    QCOMPARE(model.pageCount().toText(), pages);
    const Uint128 lastPage = (model.pageCount() - ExactCount(1)).value();
    QVERIFY(model.setPage(lastPage));
    if (lastPage != ~Uint128(0)) // one past the last page, where it can be named
        QVERIFY(!model.setPage(lastPage + 1));
    QCOMPARE(model.page(), lastPage);
    QCOMPARE(model.rowCount(), lastRows);
    const int last = model.rowCount() - 1;
    QCOMPARE(model.subnetNumber(last).toText(), u"340282366920938463463374607431768211456"_qs);
    QCOMPARE(model.headerData(last, Qt::Vertical).toString(),
            u"340282366920938463463374607431768211456"_qs);
    QCOMPARE(model.index(last, 0).data().toString(),
            u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128"_qs);
}

void ClasslessSplitTest::modelRevealsAddress()
{
    SplitTableModel model;
    model.setSplit(*splitByLength(prefixOf(u"10.0.0.0/8"_qs), 30).split);
    model.setPageSize(1000);
    const QModelIndex found = model.revealAddress(readPrefix(u"10.0.1.7").address);
    QVERIFY(found.isValid());
    QCOMPARE(model.page(), Uint128(0));
    QCOMPARE(found.row(), 65);
    QCOMPARE(found.data().toString(), u"10.0.1.4/30"_qs);
    const QModelIndex far = model.revealAddress(readPrefix(u"10.255.255.255").address);
    QCOMPARE(model.page(), Uint128(4194));
    QCOMPARE(far.data().toString(), u"10.255.255.252/30"_qs);
    QVERIFY(!model.revealAddress(readPrefix(u"192.0.2.1").address).isValid());
    QCOMPARE(model.page(), Uint128(4194)); // a miss keeps the page
}

QTEST_GUILESS_MAIN(ClasslessSplitTest)
#include "tst_ipsplit.moc"
