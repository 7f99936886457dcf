#include "subnetter/addresscheck.h"
#include "subnetter/calculation.h"
#include "subnetter/maskselection.h"
#include "subnetter/rangelisting.h"

#include <QRegularExpression>
#include <QtTest>

using namespace corvane::common;
using namespace corvane::subnetter;

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString lines2(const char *a, const char *b)
{
    return QString::fromLatin1(a) + CRLF + QString::fromLatin1(b);
}

QStringList octets(const QString &address)
{
    return address.split(u'.');
}

// The class a table row names: its letter, or "loopback"; any other text is no class.
AddressClass classOf(const QString &name)
{
    if (name == u"A")
        return AddressClass::A;
    if (name == u"B")
        return AddressClass::B;
    if (name == u"C")
        return AddressClass::C;
    return name == u"loopback" ? AddressClass::Loopback : AddressClass::None;
}

// The plan of a class and bit count that has one; an empty plan makes the comparisons fail.
SubnetPlan planOf(const QString &cls, int bits)
{
    return planFor(classOf(cls), bits).value_or(SubnetPlan{});
}

quint32 addressValue(const QString &dotted)
{
    const QStringList parts = dotted.split(u'.');
    quint32 v = 0;
    for (const QString &p : parts)
        v = (v << 8) | p.toUInt();
    return v;
}

} // namespace

class SubnetterLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void planRows_data();
    void planRows();
    void noPlan_data();
    void noPlan();
    void selection_data();
    void selection();
    void selectionErrors_data();
    void selectionErrors();
    void countsNeverOverflow();
    void inputChecks_data();
    void inputChecks();
    void listingLines_data();
    void listingLines();
    void listingSizes_data();
    void listingSizes();
    void listingRangesAreSound_data();
    void listingRangesAreSound();
    void listingKeepsOctetsAsTyped();
    void listingOfEverySubnet_data();
    void listingOfEverySubnet();
    void calculationChecksBeforeSelecting();
};

// The plan for each class and bit count: mask, mask octet and the four counts.
void SubnetterLogicTest::planRows_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("octet");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("wasted");
    auto row = [](const char *cls, int bits, const char *mask, int octet, const char *subnets,
                       const char *hosts, const char *total, const char *wasted) {
        QTest::addRow("%s %d", cls, bits)
                << QString::fromLatin1(cls) << bits << QString::fromLatin1(mask) << octet
                << QString::fromLatin1(subnets) << QString::fromLatin1(hosts)
                << QString::fromLatin1(total) << QString::fromLatin1(wasted);
    };
    row("C", 2, "255.255.255.192", 192, "2", "62", "124", "130");
    row("C", 3, "255.255.255.224", 224, "6", "30", "180", "74");
    row("C", 4, "255.255.255.240", 240, "14", "14", "196", "58");
    row("C", 5, "255.255.255.248", 248, "30", "6", "180", "74");
    row("C", 6, "255.255.255.252", 252, "62", "2", "124", "130");
    row("B", 2, "255.255.192.0", 192, "2", "16382", "32764", "32770");
    row("B", 7, "255.255.254.0", 254, "126", "510", "64260", "1274");
    row("B", 8, "255.255.255.0", 255, "254", "254", "64516", "1018");
    row("B", 9, "255.255.255.128", 128, "510", "126", "64260", "1274");
    row("B", 14, "255.255.255.252", 252, "16382", "2", "32764", "32770");
    row("A", 2, "255.192.0.0", 192, "2", "4194302", "8388604", "8388610");
    row("A", 3, "255.224.0.0", 224, "6", "2097150", "12582900", "4194314");
    row("A", 8, "255.255.0.0", 255, "254", "65534", "16645636", "131578");
    row("A", 9, "255.255.128.0", 128, "510", "32766", "16710660", "66554");
    row("A", 16, "255.255.255.0", 255, "65534", "254", "16645636", "131578");
    row("A", 17, "255.255.255.128", 128, "131070", "126", "16514820", "262394");
    row("A", 22, "255.255.255.252", 252, "4194302", "2", "8388604", "8388610");
    row("C", 0, "255.255.255.0", 0, "None", "254", "254", "None");
    row("B", 0, "255.255.0.0", 0, "None", "65534", "65534", "None");
    row("A", 0, "255.0.0.0", 0, "None", "16777214", "16777214", "None");
}

void SubnetterLogicTest::planRows()
{
    QFETCH(QString, cls);
    QFETCH(int, bits);
    QVERIFY(planFor(classOf(cls), bits));
    const SubnetPlan plan = *planFor(classOf(cls), bits);
    QCOMPARE(addressClassLetter(plan.addressClass), cls);
    QCOMPARE(plan.subnetBits, bits);
    QTEST(plan.maskText, "mask");
    QTEST(plan.maskOctet, "octet");
    QTEST(plan.subnets, "subnets");
    QTEST(plan.hostsPerSubnet, "hosts");
    QTEST(plan.totalHosts, "total");
    QTEST(plan.hostsWasted, "wasted");
}

// A class other than A, B or C, or a bit count that no mask of the class has, has no plan.
void SubnetterLogicTest::noPlan_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("bits");
    QTest::newRow("no class") << "" << 0;
    QTest::newRow("no class, 2 bits") << "" << 2;
    QTest::newRow("loopback") << "loopback" << 2;
    QTest::newRow("C 1 bit") << "C" << 1;
    QTest::newRow("C 7 bits") << "C" << 7;
    QTest::newRow("B 15 bits") << "B" << 15;
    QTest::newRow("A 23 bits") << "A" << 23;
    QTest::newRow("A 40 bits") << "A" << 40;
    QTest::newRow("A -1 bits") << "A" << -1;
}

void SubnetterLogicTest::noPlan()
{
    QFETCH(QString, cls);
    QFETCH(int, bits);
    QVERIFY(!planFor(classOf(cls), bits));
}

// Which mask a wanted number of subnets or hosts chooses.
void SubnetterLogicTest::selection_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("bits");
    auto row = [](const char *name, const char *cls, const char *subnets, const char *hosts,
                       const char *mask, int bits) {
        QTest::newRow(name) << QString::fromLatin1(cls) << QString::fromLatin1(subnets)
                            << QString::fromLatin1(hosts) << QString::fromLatin1(mask) << bits;
    };
    row("C subnets 0", "C", "0", "", "255.255.255.0", 0);
    row("C subnets 000", "C", "000", "", "255.255.255.0", 0);
    row("C subnets 2", "C", "2", "", "255.255.255.192", 2);
    row("C subnets 3", "C", "3", "", "255.255.255.224", 3);
    row("C subnets 6", "C", "6", "", "255.255.255.224", 3);
    row("C subnets 7", "C", "7", "", "255.255.255.240", 4);
    row("C subnets 62", "C", "62", "", "255.255.255.252", 6);
    row("C hosts 2", "C", "", "2", "255.255.255.252", 6);
    row("C hosts 3", "C", "", "3", "255.255.255.248", 5);
    row("C hosts 30", "C", "", "30", "255.255.255.224", 3);
    row("C hosts 31", "C", "", "31", "255.255.255.192", 2);
    row("C hosts 62", "C", "", "62", "255.255.255.192", 2);
    row("C hosts 63", "C", "", "63", "255.255.255.0", 0);
    row("C hosts 254", "C", "", "254", "255.255.255.0", 0);
    row("C hosts 0254", "C", "", "0254", "255.255.255.0", 0);
    row("B hosts 16382", "B", "", "16382", "255.255.192.0", 2);
    row("B hosts 16383", "B", "", "16383", "255.255.0.0", 0);
    row("B hosts 65534", "B", "", "65534", "255.255.0.0", 0);
    row("B hosts 254", "B", "", "254", "255.255.255.0", 8);
    row("B subnets 200", "B", "200", "", "255.255.255.0", 8);
    row("B subnets 16382", "B", "16382", "", "255.255.255.252", 14);
    row("A subnets 4", "A", "4", "", "255.224.0.0", 3);
    row("A subnets 4194302", "A", "4194302", "", "255.255.255.252", 22);
    row("A subnets 131070", "A", "131070", "", "255.255.255.128", 17);
    row("A hosts 4194302", "A", "", "4194302", "255.192.0.0", 2);
    row("A hosts 4194303", "A", "", "4194303", "255.0.0.0", 0);
    row("A hosts 16777214", "A", "", "16777214", "255.0.0.0", 0);
    row("A hosts 2", "A", "", "2", "255.255.255.252", 22);
    // With both texts the subnets decide, whatever the hosts text holds.
    row("both, hosts out of range", "C", "3", "99999999999999999999", "255.255.255.224", 3);
    row("both, hosts low", "B", "200", "0", "255.255.255.0", 8);
}

void SubnetterLogicTest::selection()
{
    QFETCH(QString, cls);
    QFETCH(QString, subnets);
    QFETCH(QString, hosts);
    QFETCH(int, bits);
    const MaskSelection result = selectMask(classOf(cls), subnets, hosts);
    QVERIFY(result.ok());
    QCOMPARE(result.error, Message());
    QTEST(result.plan->maskText, "mask");
    QCOMPARE(*result.plan, planOf(cls, bits));
}

// Every selection error: its text (note the two blanks of the class C and B subnet texts) and title.
void SubnetterLogicTest::selectionErrors_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    const QString none;
    const QString error = QStringLiteral("Error");
    const QString cSubnets = lines2("A Class C address cannot handle that number of  subnets",
            "Please enter a value between 2 and 62");
    const QString bSubnets = lines2("A Class B address cannot handle that number of  subnets",
            "Please enter a value between 2 and 16382");
    const QString aSubnets = lines2("A Class A address cannot handle that number of subnets",
            "Please enter a value between 2 and 4194302");
    const QString cHigh = lines2("A Class C address cannot handle that number of hosts",
            "Please enter a value between 2 and 254");
    const QString bHigh = lines2("A Class B address cannot handle that number of hosts",
            "Please enter a value between 2 and 65534");
    const QString aHigh = lines2("A Class A address cannot handle that number of hosts",
            "Please enter a value between 2 and 16,777214");
    const QString cLow = QStringLiteral("Please enter a host value between 2 and 62");
    const QString bLow = QStringLiteral("Please enter a host value between 2 and 16382");
    const QString aLow = QStringLiteral("Please enter a host value between 2 and 16777214");
    const QString twenty = QStringLiteral("12345678901234567890");
    const QString twoHundred = QString(200, u'9');

    QTest::newRow("C subnets 1") << "C"
                                 << "1"
                                 << "" << cSubnets << none;
    QTest::newRow("C subnets 63") << "C"
                                  << "63"
                                  << "" << cSubnets << none;
    QTest::newRow("C subnets 9999999, hosts fine") << "C"
                                                   << "9999999"
                                                   << "30" << cSubnets << none;
    QTest::newRow("B subnets 1") << "B"
                                 << "1"
                                 << "" << bSubnets << none;
    QTest::newRow("B subnets 16383") << "B"
                                     << "16383"
                                     << "" << bSubnets << none;
    QTest::newRow("A subnets 1") << "A"
                                 << "1"
                                 << "" << aSubnets << none;
    QTest::newRow("A subnets 4194303") << "A"
                                       << "4194303"
                                       << "" << aSubnets << none;
    QTest::newRow("C hosts 0") << "C"
                               << ""
                               << "0" << cLow << error;
    QTest::newRow("C hosts 1") << "C"
                               << ""
                               << "1" << cLow << error;
    QTest::newRow("B hosts 1") << "B"
                               << ""
                               << "1" << bLow << error;
    QTest::newRow("A hosts 0") << "A"
                               << ""
                               << "0" << aLow << error;
    QTest::newRow("C hosts 255") << "C"
                                 << ""
                                 << "255" << cHigh << none;
    QTest::newRow("C hosts twenty digits") << "C"
                                           << "" << twenty << cHigh << none;
    QTest::newRow("B hosts 65535") << "B"
                                   << ""
                                   << "65535" << bHigh << none;
    QTest::newRow("B hosts 4294967298") << "B"
                                        << ""
                                        << "4294967298" << bHigh << none;
    QTest::newRow("A hosts 16777215") << "A"
                                      << ""
                                      << "16777215" << aHigh << none;
    QTest::newRow("A hosts twenty digits") << "A"
                                           << "" << twenty << aHigh << none;
    QTest::newRow("A hosts two hundred digits") << "A"
                                                << "" << twoHundred << aHigh << none;
    QTest::newRow("A hosts 18446744073709551618") << "A"
                                                  << ""
                                                  << "18446744073709551618" << aHigh << none;
}

void SubnetterLogicTest::selectionErrors()
{
    QFETCH(QString, cls);
    QFETCH(QString, subnets);
    QFETCH(QString, hosts);
    const MaskSelection result = selectMask(classOf(cls), subnets, hosts);
    QVERIFY(!result.ok());
    QTEST(result.error.text, "text");
    QTEST(result.error.title, "title");
    QCOMPARE(result.error.style, 0);
}

// The Subnetter's fields are read as digits only, and no count overflows.
void SubnetterLogicTest::countsNeverOverflow()
{
    const auto read = [](const QString &text) { return readNumber(text, subnetterDigits); };
    QCOMPARE(read(QStringLiteral("0")), 0.0);
    QCOMPARE(read(QStringLiteral("00016777214")), 16777214.0);
    // Values that would overflow 64 bits stay above every limit of the program.
    QVERIFY(read(QString(200, u'9')) > 16777214);
    QVERIFY(read(QStringLiteral("18446744073709551616")) > 16777214);
    QVERIFY(read(QStringLiteral("9223372036854775808")) > 16777214);
    QVERIFY(read(QStringLiteral("0123456789")));
    QVERIFY(!read(QString()));
    QVERIFY(!read(QStringLiteral(" 12")));
    QVERIFY(!read(QStringLiteral("1e3")));
    QVERIFY(!read(QStringLiteral("-1")));
    QVERIFY(!read(QStringLiteral("\u0661"))); // a digit of another script
}

// The address and count checks of Calculate Mask, in their order.
void SubnetterLogicTest::inputChecks_data()
{
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QString>("text"); // empty: every check passes
    QTest::addColumn<int>("setToOne");
    QTest::addColumn<QString>("cls");
    const QString noAddress = QStringLiteral("Please enter IP Network Address");
    const QString noCount = lines2("Please enter number of subnets", "OR number of hosts required");
    const QString byte1 = lines2("Invalid TCP/IP Address", "Address byte 1 outside range 1 to 223");
    const QString field =
            lines2("Invalid TCP/IP Address", "Address field must be between 0 and 255");
    const QString loopback = QStringLiteral("Address used for loopback - invalid as address");
    const QStringList empty3 = {
            QStringLiteral("192"), QStringLiteral("168"), QString(), QStringLiteral("0")};

    QTest::newRow("octet empty") << empty3 << "2"
                                 << "" << noAddress << -1 << "";
    QTest::newRow("octet empty wins over counts") << empty3 << ""
                                                  << "" << noAddress << -1 << "";
    QTest::newRow("no counts") << octets("192.168.1.0") << ""
                               << "" << noCount << -1 << "";
    QTest::newRow("no counts wins over byte 1") << octets("0.0.0.0") << ""
                                                << "" << noCount << -1 << "";
    QTest::newRow("byte 1 is 0") << octets("0.0.0.0") << "2"
                                 << "" << byte1 << 0 << "";
    QTest::newRow("byte 1 is 224") << octets("224.1.1.0") << "2"
                                   << "" << byte1 << 0 << "";
    QTest::newRow("byte 1 is 999") << octets("999.1.1.0") << "2"
                                   << "" << byte1 << 0 << "";
    QTest::newRow("byte 2 is 256") << octets("172.256.0.0") << "2"
                                   << "" << field << 1 << "";
    QTest::newRow("byte 3 is 300") << octets("192.168.300.0") << "2"
                                   << "" << field << 2 << "";
    QTest::newRow("bytes 3 and 4 out") << octets("192.1.300.999") << "2"
                                       << "" << field << 2 << "";
    QTest::newRow("byte 4 is 256") << octets("192.1.1.256") << "2"
                                   << "" << field << 3 << "";
    // A pasted octet of many digits is read whole: no value of it wraps round into range.
    QTest::newRow("byte 1 of 12 digits") << octets("214748364810.64.0.0") << "2"
                                         << "" << byte1 << 0 << "";
    QTest::newRow("byte 2 of 10 digits") << octets("172.4294967424.0.0") << "2"
                                         << "" << field << 1 << "";
    QTest::newRow("byte 3 of 10 digits") << octets("192.168.4294967297.0") << "2"
                                         << "" << field << 2 << "";
    QTest::newRow("byte 4 of 20 digits") << octets("192.168.1.18446744073709551616") << "2"
                                         << "" << field << 3 << "";
    QTest::newRow("range before loopback") << octets("127.256.0.0") << "2"
                                           << "" << field << 1 << "";
    QTest::newRow("loopback") << octets("127.0.0.0") << "2"
                              << "" << loopback << -1 << "";
    QTest::newRow("class A 1") << octets("1.0.0.0") << "2"
                               << ""
                               << "" << -1 << "A";
    QTest::newRow("class A 126") << octets("126.0.0.0") << ""
                                 << "5"
                                 << "" << -1 << "A";
    QTest::newRow("class B 128") << octets("128.0.0.0") << "2"
                                 << ""
                                 << "" << -1 << "B";
    QTest::newRow("class B 191") << octets("191.255.0.0") << "2"
                                 << ""
                                 << "" << -1 << "B";
    QTest::newRow("class C 192") << octets("192.168.1.0") << "2"
                                 << ""
                                 << "" << -1 << "C";
    QTest::newRow("class C 223, leading zeros") << octets("223.010.001.000") << "2"
                                                << ""
                                                << "" << -1 << "C";
    // Pasted text that is not a decimal number is named and changes nothing.
    QTest::newRow("pasted octet") << octets("19x.168.1.0") << "2"
                                  << ""
                                  << lines2("Invalid TCP/IP Address",
                                             "Address field 1 must hold the digits 0 to 9 only")
                                  << -1 << "";
    QTest::newRow("pasted blank octet")
            << QStringList{"10", " 1", "0", "0"} << "2"
            << ""
            << lines2("Invalid TCP/IP Address", "Address field 2 must hold the digits 0 to 9 only")
            << -1 << "";
    QTest::newRow("pasted subnets")
            << octets("192.168.1.0") << "1e3"
            << ""
            << "The number of subnets must be written with the digits 0 to 9 only" << -1 << "";
    QTest::newRow("pasted hosts")
            << octets("192.168.1.0") << ""
            << "-5"
            << "The number of hosts must be written with the digits 0 to 9 only" << -1 << "";
    QTest::newRow("pasted hosts beside subnets")
            << octets("192.168.1.0") << "3"
            << "abc"
            << "The number of hosts must be written with the digits 0 to 9 only" << -1 << "";
}

void SubnetterLogicTest::inputChecks()
{
    QFETCH(QStringList, octets);
    QFETCH(QString, subnets);
    QFETCH(QString, hosts);
    QFETCH(QString, text);
    const AddressCheck check = checkSubnetterInput(octets, subnets, hosts);
    QCOMPARE(check.ok, text.isEmpty());
    QCOMPARE(check.message.text, text);
    QCOMPARE(check.message.title, text.isEmpty() ? QString() : QStringLiteral("Error"));
    QCOMPARE(check.message.style, 0);
    QTEST(check.fieldSetToOne, "setToOne");
    QTEST(addressClassLetter(check.addressClass), "cls");
}

// Exact lines of the listing: the count, and lines picked by their index (negative from the end).
void SubnetterLogicTest::listingLines_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("at");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("C 2") << "C" << 2 << "192.168.1.0" << 2 << QList<int>{0, 1}
                         << QStringList{"Subnet 1 - Address Range => 192.168.1.65 to 192.168.1.126 "
                                        "- Broadcast Address is => 192.168.1.127",
                                    "Subnet 2 - Address Range => 192.168.1.129 to 192.168.1.190 - "
                                    "Broadcast Address is => 192.168.1.191"};
    QTest::newRow("C 0") << "C" << 0 << "192.168.1.0" << 1 << QList<int>{0}
                         << QStringList{"No subnets - - Address Range => 192.168.1.1 to "
                                        "192.168.1.254 - Broadcast Address is => 192.168.1.255"};
    QTest::newRow("C 6") << "C" << 6 << "192.168.1.0" << 62 << QList<int>{0, -1}
                         << QStringList{"Subnet 1 - Address Range => 192.168.1.5 to 192.168.1.6 - "
                                        "Broadcast Address is => 192.168.1.7",
                                    "Subnet 62 - Address Range => 192.168.1.249 to 192.168.1.250 - "
                                    "Broadcast Address is => 192.168.1.251"};
    QTest::newRow("B 0") << "B" << 0 << "172.16.0.0" << 1 << QList<int>{0}
                         << QStringList{"No subnets - Address range is => 172.16.0.1 to "
                                        "172.16.255.254 - Broadcast Address is => 172.16.255.255"};
    QTest::newRow("B 2") << "B" << 2 << "172.16.0.0" << 2 << QList<int>{0, 1}
                         << QStringList{"Subnet 1 - Address Range => 172.16.64.1 to 172.16.127.254 "
                                        "- Broadcast Address is => 172.16.127.255",
                                    "Subnet 2 - Address Range => 172.16.128.1 to 172.16.191.254 - "
                                    "Broadcast Address is => 172.16.191.255"};
    QTest::newRow("B 7") << "B" << 7 << "172.16.0.0" << 126 << QList<int>{0, -1}
                         << QStringList{"Subnet 1 - Address Range => 172.16.2.1 to 172.16.3.254 - "
                                        "Broadcast Address is => 172.16.3.255",
                                    "Subnet 126 - Address Range => 172.16.252.1 to 172.16.253.254 "
                                    "- Broadcast Address is => 172.16.253.255"};
    QTest::newRow("B 8") << "B" << 8 << "172.16.0.0" << 254 << QList<int>{0, -1}
                         << QStringList{"Subnet 1 - Address Range => 172.16.1.1 to 172.16.1.254 - "
                                        "Broadcast Address is => 172.16.1.255",
                                    "Subnet 254 - Address Range => 172.16.254.1 to 172.16.254.254 "
                                    "- Broadcast Address is => 172.16.254.255"};
    QTest::newRow("B 9") << "B" << 9 << "172.16.0.0" << 510 << QList<int>{0, 1, 2, -1}
                         << QStringList{"Subnet  1 - Address Range => 172.16.0.129 to 172.16.0.254 "
                                        "- Broadcast Address is => 172.16.0.255",
                                    "Subnet 2 - Address Range => 172.16.1.1  to  172.16.1.126 - "
                                    "Broadcast Address is => 172.16.1.127",
                                    "Subnet 3 - Address Range => 172.16.1.129  to  172.16.1.254 - "
                                    "Broadcast Address is => 172.16.1.255",
                                    "Subnet 510 - Address Range => 172.16.255.1 to 172.16.255.126 "
                                    "- Broadcast Address is => 172.16.255.127"};
    QTest::newRow("B 10") << "B" << 10 << "172.16.0.0" << 14
                          << QList<int>{0, 1, 2, 3, 4, 5, 11, 12, 13}
                          << QStringList{"This subnet mask can generate a big list",
                                     "The start of the list is generated,..BUT",
                                     "it is NOT COMPLETE", "",
                                     "Subnet 1 - Address Range => 172.16.0.65 to 172.16.0.126 - "
                                     "Broadcast Address is => 172.16.0.127",
                                     "Subnet 2 - Address Range => 172.16.0.129 to 172.16.0.190 - "
                                     "Broadcast Address is => 172.16.0.191",
                                     "Subnet 8 - Address Range => 172.16.3.129 to 172.16.3.190 - "
                                     "Broadcast Address is => 172.16.3.191",
                                     "",
                                     "Phew,..That was hard work,..I'll stop here now thanks!!!"};
    QTest::newRow("B 14") << "B" << 14 << "172.16.0.0" << 4 * 62 + 6 << QList<int>{4, -3}
                          << QStringList{"Subnet 1 - Address Range => 172.16.0.5 to 172.16.0.6 - "
                                         "Broadcast Address is => 172.16.0.7",
                                     "Subnet 248 - Address Range => 172.16.3.249 to 172.16.3.250 - "
                                     "Broadcast Address is => 172.16.3.251"};
    QTest::newRow("A 0") << "A" << 0 << "10.0.0.0" << 1 << QList<int>{0}
                         << QStringList{"No subnets - Address range is 10.0.0.1 to 10.255.255.254  "
                                        " - Broadcast Address is => 10.255.255.255"};
    QTest::newRow("A 2") << "A" << 2 << "10.0.0.0" << 2 << QList<int>{0, 1}
                         << QStringList{"Subnet 1 - Address Range => 10.64.0.1 to 10.127.255.254 - "
                                        "Broadcast Address is => 10.127.255.255",
                                    "Subnet 2 - Address Range => 10.128.0.1 to 10.191.255.254 - "
                                    "Broadcast Address is => 10.191.255.255"};
    QTest::newRow("A 7") << "A" << 7 << "10.0.0.0" << 126 << QList<int>{0, -1}
                         << QStringList{"Subnet 1 - Address Range => 10.2.0.1 to 10.3.255.254 - "
                                        "Broadcast Address is => 10.3.255.255",
                                    "Subnet 126 - Address Range => 10.252.0.1 to 10.253.255.254 - "
                                    "Broadcast Address is => 10.253.255.255"};
    QTest::newRow("A 8") << "A" << 8 << "10.0.0.0" << 254 << QList<int>{0, -1}
                         << QStringList{"Subnet 1 - Address Range => 10.1.0.1 to 10.1.255.254 - "
                                        "Broadcast Address is => 10.1.255.255",
                                    "Subnet 254 - Address Range => 10.254.0.1 to 10.254.255.254 - "
                                    "Broadcast Address is => 10.254.255.255"};
    QTest::newRow("A 9") << "A" << 9 << "10.0.0.0" << 510 << QList<int>{0, 1, 2, -1}
                         << QStringList{"Subnet  1 - Address Range => 10.0.128.1 to 10.0.255.254 - "
                                        "Broadcast Address is => 10.0.255.255",
                                    "Subnet 2 - Address Range => 10.1.0.1 to 10.1.127.254 - "
                                    "Broadcast Address is => 10.1.127.255",
                                    "Subnet 3 - Address Range => 10.1.128.1 to 10.1.255.254 - "
                                    "Broadcast Address is => 10.1.255.255",
                                    "Subnet 510 - Address Range => 10.255.0.1  to 10.255.127.254 - "
                                    "Broadcast Address is => 10.255.127.255"};
    QTest::newRow("A 10") << "A" << 10 << "10.0.0.0" << 22 + 6 << QList<int>{4, -3}
                          << QStringList{"Subnet 1 - Address Range => 10.0.64.1 to 10.0.127.254 - "
                                         "Broadcast Address is => 10.0.127.255",
                                     "Subnet 22 - Address Range => 10.10.128.1 to 10.10.191.254 - "
                                     "Broadcast Address is => 10.10.191.255"};
    QTest::newRow("A 15") << "A" << 15 << "10.0.0.0" << 1008 + 6 << QList<int>{4, -3}
                          << QStringList{"Subnet 1 - Address Range => 10.0.2.1 to 10.0.3.254 - "
                                         "Broadcast Address is => 10.0.3.255",
                                     "Subnet 1008 - Address Range => 10.7.252.1 to 10.7.253.254 - "
                                     "Broadcast Address is => 10.7.253.255"};
    QTest::newRow("A 16") << "A" << 16 << "10.0.0.0" << 508 + 6 << QList<int>{4, -3}
                          << QStringList{"Subnet 1 - Address Range => 10.0.1.1 to 10.0.1.254 - "
                                         "Broadcast Address is => 10.0.1.255",
                                     "Subnet 508 - Address Range => 10.1.254.1 to 10.1.254.254 - "
                                     "Broadcast Address is => 10.1.254.255"};
    QTest::newRow("A 17") << "A" << 17 << "10.0.0.0" << 1534
                          << QList<int>{0, 3, 4, 5, 6, 512, 513, 514, -3, -2, -1}
                          << QStringList{"This subnet mask can generate a big list", "",
                                     "Subnet  1 - Address Range => 10.0.0.129 to 10.0.0.254 - "
                                     "Broadcast Address is => 10.0.0.255",
                                     "Subnet 2 - Address Range => 10.0.1.1 to 10.0.1.126 - "
                                     "Broadcast Address is => 10.0.1.127",
                                     "Subnet 3 - Address Range => 10.0.1.129  to  10.0.1.254 - "
                                     "Broadcast Address is => 10.0.1.255",
                                     "Subnet 509 - Address Range => 10.0.254.129  to  10.0.254.254 "
                                     "- Broadcast Address is => 10.0.254.255",
                                     "Subnet 510 - Address Range => 10.0.255.1  to  10.0.255.126 - "
                                     "Broadcast Address is => 10.0.255.127",
                                     "Subnet 511 - Address Range => 10.1.1.1 to 10.1.1.126 - "
                                     "Broadcast Address is => 10.1.1.127",
                                     "Subnet 1528 - Address Range => 10.2.255.1  to  10.2.255.126 "
                                     "- Broadcast Address is => 10.2.255.127",
                                     "",
                                     "Phew,..That was hard work,..I'll stop here now thanks!!!"};
    QTest::newRow("A 18") << "A" << 18 << "10.0.0.0" << 8 + 6 << QList<int>{4, 5, -3}
                          << QStringList{"Subnet 1 - Address Range => 10.0.0.65 to 10.0.0.126 - "
                                         "Broadcast Address is => 10.0.0.127",
                                     "Subnet 2 - Address Range => 10.0.0.129 to 10.0.0.190 - "
                                     "Broadcast Address is => 10.0.0.191",
                                     "Subnet 8 - Address Range => 10.0.3.129 to 10.0.3.190 - "
                                     "Broadcast Address is => 10.0.3.191"};
    QTest::newRow("A 22") << "A" << 22 << "10.0.0.0" << 248 + 6 << QList<int>{4, -3}
                          << QStringList{"Subnet 1 - Address Range => 10.0.0.5 to 10.0.0.6 - "
                                         "Broadcast Address is => 10.0.0.7",
                                     "Subnet 248 - Address Range => 10.0.3.249 to 10.0.3.250 - "
                                     "Broadcast Address is => 10.0.3.251"};
}

void SubnetterLogicTest::listingLines()
{
    QFETCH(QString, cls);
    QFETCH(int, bits);
    QFETCH(QString, address);
    QFETCH(QList<int>, at);
    QFETCH(QStringList, expected);
    const QStringList lines = addressRangeListing(planOf(cls, bits), octets(address));
    QTEST(int(lines.size()), "count");
    for (qsizetype i = 0; i < at.size(); ++i) {
        const qsizetype index = at[i] < 0 ? lines.size() + at[i] : at[i];
        QCOMPARE(lines.value(index), expected[i]);
    }
}

// The size of every listing, and whether it carries the big-list header and footer.
void SubnetterLogicTest::listingSizes_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("subnetLines");
    QTest::addColumn<bool>("big");
    for (int i = 2; i <= 6; ++i)
        for (const char *cls : {"C", "B", "A"})
            QTest::addRow("%s %d", cls, i)
                    << QString::fromLatin1(cls) << i << (1 << i) - 2 << false;
    for (const char *cls : {"B", "A"}) {
        QTest::addRow("%s 7", cls) << QString::fromLatin1(cls) << 7 << 126 << false;
        QTest::addRow("%s 8", cls) << QString::fromLatin1(cls) << 8 << 254 << false;
        QTest::addRow("%s 9", cls) << QString::fromLatin1(cls) << 9 << 510 << false;
    }
    for (int i = 10; i <= 14; ++i) {
        QTest::addRow("B %d", i) << "B" << i << 4 * ((1 << (i - 8)) - 2) << true;
        QTest::addRow("A %d", i) << "A" << i << 11 * ((1 << (i - 8)) - 2) << true;
    }
    QTest::newRow("A 15") << "A" << 15 << 1008 << true;
    QTest::newRow("A 16") << "A" << 16 << 508 << true;
    QTest::newRow("A 17") << "A" << 17 << 1528 << true;
    for (int i = 18; i <= 22; ++i)
        QTest::addRow("A %d", i) << "A" << i << 4 * ((1 << (i - 16)) - 2) << true;
    for (const char *cls : {"C", "B", "A"})
        QTest::addRow("%s 0", cls) << QString::fromLatin1(cls) << 0 << 1 << false;
}

void SubnetterLogicTest::listingSizes()
{
    QFETCH(QString, cls);
    QFETCH(int, bits);
    QFETCH(int, subnetLines);
    QFETCH(bool, big);
    const QStringList lines =
            addressRangeListing(planOf(cls, bits), octets(QStringLiteral("10.20.30.0")));
    QCOMPARE(lines.size(), subnetLines + (big ? 6 : 0));
    if (big) {
        QCOMPARE(lines.mid(0, 4), bigListHeader());
        QCOMPARE(lines.mid(lines.size() - 2), bigListFooter());
    } else {
        QVERIFY(!lines.contains(bigListHeader().first()));
    }
    // Subnet numbers run 1, 2, 3, ... in list order.
    static const QRegularExpression numbered(QStringLiteral("^Subnet  ?(\\d+) - "));
    int k = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = numbered.match(line);
        if (m.hasMatch())
            QCOMPARE(m.captured(1).toInt(), ++k);
    }
    QCOMPARE(k, bits == 0 ? 0 : subnetLines);
}

// Every subnet line names a real subnet of the plan's mask: hosts from the subnet address + 1 to
// the broadcast address - 1, never subnet zero or the all-ones subnet, each subnet once.
void SubnetterLogicTest::listingRangesAreSound_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("address");
    const char *networks[] = {"10.0.0.0", "172.16.0.0", "192.168.1.0"};
    const int maxBits[] = {22, 14, 6};
    const char *classes[] = {"A", "B", "C"};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i <= maxBits[c]; ++i)
            if (i != 1)
                QTest::addRow("%s %d", classes[c], i)
                        << QString::fromLatin1(classes[c]) << i << QString::fromLatin1(networks[c]);
}

void SubnetterLogicTest::listingRangesAreSound()
{
    QFETCH(QString, cls);
    QFETCH(int, bits);
    QFETCH(QString, address);
    const SubnetPlan plan = planOf(cls, bits);
    const quint32 mask = addressValue(plan.maskText);
    const quint32 network = addressValue(address);
    const quint32 classMask = addressValue(planOf(cls, 0).maskText);
    static const QRegularExpression range(
            QStringLiteral("(\\d+\\.\\d+\\.\\d+\\.\\d+) +to +(\\d+\\.\\d+\\.\\d+\\.\\d+) +- "
                           "Broadcast Address is => (\\d+\\.\\d+\\.\\d+\\.\\d+)$"));
    QSet<quint32> seen;
    for (const QString &line : addressRangeListing(plan, octets(address))) {
        if (!line.startsWith(QLatin1String("Subnet"))
                && !line.startsWith(QLatin1String("No subnets")))
            continue;
        const QRegularExpressionMatch m = range.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        const quint32 first = addressValue(m.captured(1));
        const quint32 last = addressValue(m.captured(2));
        const quint32 broadcast = addressValue(m.captured(3));
        const quint32 subnet = first & mask;
        QVERIFY2(first == subnet + 1, qPrintable(line));
        QVERIFY2(broadcast == (subnet | ~mask), qPrintable(line));
        QVERIFY2(last == broadcast - 1, qPrintable(line));
        QVERIFY2((subnet & classMask) == network, qPrintable(line));
        if (bits > 0) {
            const quint32 subnetPart = subnet & ~classMask;
            QVERIFY2(subnetPart != 0 && subnetPart != (mask & ~classMask), qPrintable(line));
        }
        QVERIFY2(!seen.contains(subnet), qPrintable(line));
        seen.insert(subnet);
    }
    QVERIFY(!seen.isEmpty());
}

void SubnetterLogicTest::listingKeepsOctetsAsTyped()
{
    const QStringList typed = {
            QStringLiteral("010"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const QStringList lines = addressRangeListing(planOf(QStringLiteral("A"), 2), typed);
    QCOMPARE(lines.first(),
            QStringLiteral("Subnet 1 - Address Range => 010.64.0.1 to 010.127.255.254 - Broadcast "
                           "Address is => 010.127.255.255"));
    for (const QString &line : addressRangeListing(planOf(QStringLiteral("A"), 17), typed))
        QVERIFY(line.isEmpty() || !line.contains(QLatin1String("=> 10.")));
    const QStringList b =
            addressRangeListing(planOf(QStringLiteral("B"), 0), {"0172", "016", "0", "0"});
    QCOMPARE(b.first(),
            QStringLiteral("No subnets - Address range is => 0172.016.0.1 to 0172.016.255.254 - "
                           "Broadcast Address is => 0172.016.255.255"));
    const QStringList c =
            addressRangeListing(planOf(QStringLiteral("C"), 3), {"192", "168", "001", "0"});
    QVERIFY(c.first().startsWith(
            QLatin1String("Subnet 1 - Address Range => 192.168.001.33 to 192.168.001.62")));
}

// Every subnet of a plan, in order and with no stop: the blocks follow each other from subnet 1 to
// the one before the all-ones subnet, and where the window's listing is whole it is the same text.
void SubnetterLogicTest::listingOfEverySubnet_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<int>("bits");
    const char *classes[] = {"C", "B", "A"};
    const int maxBits[] = {6, 14, 22};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i <= maxBits[c]; ++i)
            if (i != 1)
                QTest::addRow("%s %d", classes[c], i) << QString::fromLatin1(classes[c]) << i;
}

void SubnetterLogicTest::listingOfEverySubnet()
{
    QFETCH(QString, cls);
    QFETCH(int, bits);
    const SubnetPlan plan = planOf(cls, bits);
    const QStringList typed = octets(QStringLiteral("10.20.30.0"));
    const RangeListing everything(plan, typed, ListingExtent::Everything);
    const RangeListing window(plan, typed, ListingExtent::Window);
    const int hostBits = cls == u"A" ? 24 : cls == u"B" ? 16 : 8;
    const bool windowWhole = bits == 0 || bits <= 9 || cls == u"C";
    QVERIFY(everything.isComplete());
    QCOMPARE(window.isComplete(), windowWhole);

    const quint32 size = quint32(1) << (hostBits - bits);
    qint64 count = 0;
    bool sound = true;
    everything.forEachLine([&](const ListingLine &line) {
        ++count;
        const quint32 network = bits == 0 ? 0 : quint32(count) * size;
        sound = sound && line.isRange() && line.number == (bits == 0 ? 0 : count)
                && line.network() == network && line.last == network + size - 2
                && line.broadcast == network + size - 1;
    });
    QVERIFY(sound);
    QCOMPARE(count, bits == 0 ? 1 : (qint64(1) << bits) - 2);
    if (windowWhole) {
        QStringList lines;
        QByteArray text;
        everything.forEachLine([&](const ListingLine &line) {
            text.resize(0);
            everything.appendText(text, line);
            lines << QString::fromUtf8(text);
        });
        QCOMPARE(lines, addressRangeListing(plan, typed));
    }
}

// "Calculate Mask" answers the address checks first and chooses a mask only when they pass.
void SubnetterLogicTest::calculationChecksBeforeSelecting()
{
    const Calculation refused =
            calculateMask(octets(QStringLiteral("127.0.0.0")), QStringLiteral("99"), QString());
    QVERIFY(!refused.ok());
    QCOMPARE(refused.message().text,
            QStringLiteral("Address used for loopback - invalid as address"));
    QVERIFY(!refused.selection.ok());

    const Calculation noPlan =
            calculateMask(octets(QStringLiteral("192.168.1.0")), QStringLiteral("63"), QString());
    QVERIFY(noPlan.check.ok);
    QVERIFY(!noPlan.ok());
    QCOMPARE(noPlan.message(), selectMask(AddressClass::C, u"63", u"").error);

    const Calculation planned =
            calculateMask(octets(QStringLiteral("172.16.0.0")), QString(), QStringLiteral("500"));
    QVERIFY(planned.ok());
    QCOMPARE(*planned.selection.plan, planOf(QStringLiteral("B"), 7));
}

QTEST_APPLESS_MAIN(SubnetterLogicTest)
#include "tst_subnetterlogic.moc"
