#include "interfaces/networkinterfaces.h"

#include <QtTest>

using namespace corvane::interfaces;
using corvane::ip::Family;

// The system's interfaces as the tools read them: addresses with zones and unknown lengths, the
// address that fills a tool, and the names looked up.
class InterfacesTest : public QObject
{
    Q_OBJECT
private slots:
    void addresses_data();
    void addresses();
    void preferredAddress_data();
    void preferredAddress();
    void unknownNameListsTheOthers();
    void systemHasALoopback();
};

void InterfacesTest::addresses_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text"); // empty: not an address
    QTest::addColumn<QString>("prefix");
    QTest::newRow("v4") << "192.0.2.2" << 24 << "192.0.2.2/24"
                        << "192.0.2.0/24";
    QTest::newRow("v6 with a zone") << "fe80::fc:ff:fe00:1%eth0" << 64 << "fe80::fc:ff:fe00:1/64"
                                    << "fe80::/64";
    QTest::newRow("length unknown") << "2001:db8::5" << -1 << "2001:db8::5/128"
                                    << "2001:db8::5/128";
    QTest::newRow("length too long") << "10.0.0.1" << 40 << "10.0.0.1/32"
                                     << "10.0.0.1/32";
    QTest::newRow("no address") << "" << 0 << ""
                                << "";
}

void InterfacesTest::addresses()
{
    QFETCH(QString, ip);
    QFETCH(int, length);
    QFETCH(QString, text);
    const auto a = interfaceAddress(ip, length);
    QCOMPARE(a.has_value(), !text.isEmpty());
    if (a) {
        QCOMPARE(a->text(), text);
        QTEST(a->prefix.toText(), "prefix");
    }
}

void InterfacesTest::preferredAddress_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<int>("family"); // -1 any, 4, 6
    QTest::addColumn<QString>("chosen"); // empty: none
    const QStringList all = {u"fe80::1/64"_qs, u"2001:db8::1/64"_qs, u"192.0.2.2/24"_qs};
    QTest::newRow("IPv4 first") << all << -1 << "192.0.2.2/24";
    QTest::newRow("IPv6 asked: global before link-local") << all << 6 << "2001:db8::1/64";
    QTest::newRow("only link-local") << QStringList{u"fe80::1/64"_qs} << -1 << "fe80::1/64";
    QTest::newRow("no IPv4") << QStringList{u"fe80::1/64"_qs} << 4 << "";
}

void InterfacesTest::preferredAddress()
{
    QFETCH(QStringList, addresses);
    QFETCH(int, family);
    QFETCH(QString, chosen);
    NetworkInterface n;
    for (const QString &a : addresses)
        n.addresses << *interfaceAddress(a.section(u'/', 0, 0), a.section(u'/', 1).toInt());
    std::optional<Family> f;
    if (family != -1)
        f = family == 4 ? Family::IPv4 : Family::IPv6;
    const auto a = corvane::interfaces::preferredAddress(n, f);
    QCOMPARE(a ? a->text() : QString(), chosen);
}

void InterfacesTest::unknownNameListsTheOthers()
{
    NetworkInterface lo, eth;
    lo.name = u"lo"_qs;
    eth.name = u"eth0"_qs;
    QCOMPARE(interfaceNamed({lo, eth}, u"eth0"_qs).iface->name, u"eth0"_qs);
    const InterfaceLookup none = interfaceNamed({lo, eth}, u"wlan9"_qs);
    QVERIFY(!none.iface);
    QVERIFY2(none.error.contains(u"\"wlan9\"") && none.error.contains(u"lo, eth0"),
            qPrintable(none.error));
}

void InterfacesTest::systemHasALoopback()
{
    // Qt reads the system's own tables: their loopback interface carries 127.0.0.1/8 or ::1/128.
    const QList<NetworkInterface> all = systemInterfaces();
    const auto loopback = std::find_if(
            all.cbegin(), all.cend(), [](const NetworkInterface &n) { return n.loopback; });
    if (loopback == all.cend())
        QSKIP("this system shows no loopback interface");
    QStringList texts;
    for (const InterfaceAddress &a : loopback->addresses)
        texts << a.text();
    QVERIFY2(texts.contains(u"127.0.0.1/8"_qs) || texts.contains(u"::1/128"_qs),
            qPrintable(texts.join(u' ')));
}

QTEST_GUILESS_MAIN(InterfacesTest)
#include "tst_interfaces.moc"
