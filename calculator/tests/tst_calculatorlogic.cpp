/*
 * Data-driven checks of the Calculator's logic, run with no widgets. The checks cover the early
 * stops of ValidateAddress and its per-class breakdowns, the coloured runs of ShowBinary and their
 * spoken form, and the MaskEntry slider and natural-mask rules. Each case is written as dotted
 * text; the helpers split it into the eight field texts the logic takes, address octets first and
 * mask octets second. Binary-line rows use '|' for the three-blank octet separator and '/' between
 * the red, blue and yellow runs.
 */
#include "calculator/addresscheck.h"
#include "calculator/binaryruns.h"
#include "calculator/maskentry.h"
#include "common/keycodes.h"

#include <QtTest>

using namespace corvane::common;
using namespace corvane::calculator;

namespace {

// "a.b.c.d" as four field texts; "..." gives four empty fields.
std::array<QString, 4> quad(const QString &dotted)
{
    // split keeps empty parts, so "..." yields four empty strings. The Q_ASSERT only guards rows
    // written with exactly three dots in debug builds.
    const QStringList parts = dotted.split(u'.');
    Q_ASSERT(parts.size() == 4);
    return {parts[0], parts[1], parts[2], parts[3]};
}

// Indexes 0..3 hold the address and 4..7 hold the mask, the order ValidateAddress and ShowBinary
// read.
OctetTexts fields(const QString &address, const QString &mask)
{
    const auto a = quad(address), m = quad(mask);
    return {a[0], a[1], a[2], a[3], m[0], m[1], m[2], m[3]};
}

QString maskOf(const OctetTexts &f)
{
    // Rebuilds the dotted mask from indexes 4..7 so a rewritten mask can be compared as one
    // string.
    return QStringList{f[4], f[5], f[6], f[7]}.join(u'.');
}

// A binary line written with '|' for the three-blank separator.
QString line(QString text)
{
    // The separator is three blanks; binaryRunsEveryCount relies on this when it checks the
    // 41-character line of 32 bits and 3 separators.
    return text.replace(u'|', QStringLiteral("   "));
}

} // namespace

// Each slot ending in _data fills a table of rows, and QtTest runs the slot of the same name once
// per row, reading the columns with QFETCH.
class CalculatorLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void checkStops_data();
    void checkStops();
    void breakdown_data();
    void breakdown();
    void binaryOptionAndLines_data();
    void binaryOptionAndLines();
    void binaryRuns_data();
    void binaryRuns();
    void binaryRunsEveryCount();
    void sliderLowerBound_data();
    void sliderLowerBound();
    void binaryLineInWords_data();
    void binaryLineInWords();
    void sliderMask_data();
    void sliderMask();
    void sliderPosition_data();
    void sliderPosition();
    void naturalMask_data();
    void naturalMask();
};

// The checks that end before the breakdown: each says why in the validity panel or in a box,
// and some rewrite the mask.
void CalculatorLogicTest::checkStops_data()
{
    // The reason column is the validity panel's text. boxText, boxStyle and boxTitle describe the
    // message box, with an empty boxText meaning no box. maskAfter is how the mask fields read
    // afterwards.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("boxStyle");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("maskAfter");
    QTest::addColumn<bool>(
            "hostShown"); // no host address is shown from an address field that is no number

    // Only the empty-field stop uses a box, with style 64 and title "Error"; every other stop
    // writes its reason into the validity panel instead.
    const QString empty = QStringLiteral("Please enter data in all fields");
    const QString start =
            QStringLiteral("Invalid IP Address - Reason: Address must start in range 1 to 223");
    const QString range = QStringLiteral(
            "Invalid IP Address - Reason: Address and/or mask fields must be between 0 and 255");
    const QString loop = QStringLiteral("Invalid IP Address - Reason: Address used for loopback");
    const QString maskA = QStringLiteral(
            "Incorrect Subnet Mask - Reason: Class A subnet mask must start with 255");
    const QString maskB = QStringLiteral(
            "Incorrect Subnet Mask- Reason: Class B subnet mask must start with 255.255.x.x");
    const QString maskC = QStringLiteral(
            "Incorrect Subnet Mask  - Reason: Class C subnet mask must start with 255.255.255.x");
    const QString values = QStringLiteral(
            "Invalid subnet mask - Reason: Values can only be 0, 192, 224, 240, 248, 252 "
            "and 255. 128 and 254 can also be used by Class A and B addresses");
    const QString error = QStringLiteral("Error");

    // Empty fields are the first check: even the last mask octet alone being empty stops the check
    // with the box.
    QTest::newRow("all empty") << "..."
                               << "..."
                               << "" << empty << 64 << error << "..." << true;
    QTest::newRow("last mask field empty") << "10.1.1.1"
                                           << "255.0.0."
                                           << "" << empty << 64 << error << "255.0.0." << true;
    // The empty mask octet wins over the out-of-range 300, so emptiness is checked before any
    // range.
    QTest::newRow("empty beats out of range") << "300.1.1.1"
                                              << ".0.0.0"
                                              << "" << empty << 64 << error << ".0.0.0" << true;
    // The first octet must lie in 1..223; both 0 and 224 fall outside.
    QTest::newRow("first octet 0") << "0.1.1.1"
                                   << "255.0.0.0" << start << "" << 0 << ""
                                   << "255.0.0.0" << true;
    QTest::newRow("first octet 224") << "224.1.1.1"
                                     << "255.0.0.0" << start << "" << 0 << ""
                                     << "255.0.0.0" << true;
    // 999 in the second octet is never reported, because the first octet's start check comes
    // before the range check of the other fields.
    QTest::newRow("first octet 300 before others") << "300.999.1.1"
                                                   << "255.0.0.0" << start << "" << 0 << ""
                                                   << "255.0.0.0" << true;
    // A first field that is no number still gets the start reason, but hostShown is false: the
    // host address panel stays empty when an address field is no number.
    QTest::newRow("first octet pasted text") << "1a.1.1.1"
                                             << "255.0.0.0" << start << "" << 0 << ""
                                             << "255.0.0.0" << false;
    // A leading blank makes the address field no number here, unlike naturalMask and
    // sliderLowerBound, which accept blanks.
    QTest::newRow("first octet with blank") << " 10.1.1.1"
                                            << "255.0.0.0" << start << "" << 0 << ""
                                            << "255.0.0.0" << false;
    QTest::newRow("address octet 300") << "10.300.1.1"
                                       << "255.0.0.0"
                                       << "" << range << 0 << ""
                                       << "255.0.0.0" << true;
    // The range check covers the mask fields too: 256 in the last mask octet stops with the range
    // reason.
    QTest::newRow("mask octet 256") << "10.1.1.1"
                                    << "255.0.0.256"
                                    << "" << range << 0 << ""
                                    << "255.0.0.256" << true;
    // The range check runs before the loopback check, so 127.x with a 999 mask octet reports
    // range.
    QTest::newRow("out of range before loopback") << "127.1.1.1"
                                                  << "999.0.0.0"
                                                  << "" << range << 0 << ""
                                                  << "999.0.0.0" << true;
    // A pasted minus sign fails the range check and, being no number, also hides the host address.
    QTest::newRow("pasted sign") << "10.-1.1.1"
                                 << "255.0.0.0"
                                 << "" << range << 0 << ""
                                 << "255.0.0.0" << false;
    QTest::newRow("pasted letters in the address") << "192.ab;.1.5"
                                                   << "255.255.255.0"
                                                   << "" << range << 0 << ""
                                                   << "255.255.255.0" << false;
    // Letters in a mask field give the range reason, yet the host address is still shown, since
    // only the address fields decide hostShown.
    QTest::newRow("pasted letters in mask") << "10.1.1.1"
                                            << "255.x.0.0"
                                            << "" << range << 0 << ""
                                            << "255.x.0.0" << true;
    QTest::newRow("loopback") << "127.0.0.1"
                              << "255.0.0.0" << loop << "" << 0 << ""
                              << "255.0.0.0" << true;
    // Loopback is checked before the mask start, so the all-zero mask is left as typed.
    QTest::newRow("loopback before mask start") << "127.1.1.1"
                                                << "0.0.0.0" << loop << "" << 0 << ""
                                                << "0.0.0.0" << true;
    // A wrong class start both gives the reason and rewrites the mask fields; for class A only the
    // first octet becomes 255.
    QTest::newRow("class A mask 0.0.0.0") << "10.1.1.1"
                                          << "0.0.0.0" << maskA << "" << 0 << ""
                                          << "255.0.0.0" << true;
    QTest::newRow("class A keeps the rest") << "126.1.1.1"
                                            << "254.255.7.9" << maskA << "" << 0 << ""
                                            << "255.255.7.9" << true;
    QTest::newRow("class B mask 255.0.0.0") << "172.16.1.1"
                                            << "255.0.0.0" << maskB << "" << 0 << ""
                                            << "255.255.0.0" << true;
    QTest::newRow("class B mask 0.255.255.0") << "128.0.0.1"
                                              << "0.255.255.0" << maskB << "" << 0 << ""
                                              << "255.255.0.0" << true;
    QTest::newRow("class C mask 255.255.0.0") << "192.168.1.1"
                                              << "255.255.0.0" << maskC << "" << 0 << ""
                                              << "255.255.255.0" << true;
    // Class C likewise writes the whole natural mask, replacing 254.128 with 255.0.
    QTest::newRow("class C mask 255.255.254.128") << "223.1.1.1"
                                                  << "255.255.254.128" << maskC << "" << 0 << ""
                                                  << "255.255.255.0" << true;
    // Once the start is right, every mask octet must be one of the listed values; 100 is not, and
    // the mask is left as typed.
    QTest::newRow("mask octet 100") << "192.168.1.1"
                                    << "255.255.255.100" << values << "" << 0 << ""
                                    << "255.255.255.100" << true;
    // The mask value check rejects leading zeros: "00", "010" and "000" all fail. sliderPosition,
    // by contrast, accepts "00" and "000".
    QTest::newRow("mask octet typed 00") << "192.168.1.1"
                                         << "255.255.255.00" << values << "" << 0 << ""
                                         << "255.255.255.00" << true;
    QTest::newRow("mask octet typed 010") << "10.1.1.1"
                                          << "255.010.0.0" << values << "" << 0 << ""
                                          << "255.010.0.0" << true;
    QTest::newRow("mask octet typed 000") << "172.16.1.1"
                                          << "255.255.000.0" << values << "" << 0 << ""
                                          << "255.255.000.0" << true;
}

void CalculatorLogicTest::checkStops()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, reason);
    QFETCH(QString, boxText);
    QFETCH(int, boxStyle);
    QFETCH(QString, boxTitle);
    QFETCH(QString, maskAfter);
    QFETCH(bool, hostShown);

    // Subnet zero is off and the binary option starts on, so the closing checks show that a stop
    // leaves the option on and draws no lines.
    const AddressCheck r = ValidateAddress({fields(address, mask), false, true});

    // Every panel except validity and host address must stay empty. The host address, when shown,
    // echoes the address as typed.
    ResultPanels expected;
    expected.validity = reason;
    expected.hostAddress = hostShown ? address : QString();
    QCOMPARE(r.panels, expected);
    if (boxText.isEmpty()) {
        QVERIFY(!r.message);
    } else {
        QVERIFY(r.message);
        QCOMPARE(r.message->text, boxText);
        QCOMPARE(r.message->style, boxStyle);
        QCOMPARE(r.message->title, boxTitle);
    }
    // The mask fields may be rewritten, but the address fields must come back exactly as typed.
    QCOMPARE(maskOf(r.fields), maskAfter);
    QCOMPARE(QStringList({r.fields[0], r.fields[1], r.fields[2], r.fields[3]}).join(u'.'), address);
    // A stop before the breakdown decides no class, draws no binary lines and leaves the option as
    // it was.
    QCOMPARE(r.addressClass, AddressClass::None);
    QVERIFY(!r.binary);
    QVERIFY(r.showBinary);
}

// Every pair that reaches the breakdown: the panels it writes, or the reason it gives.
void CalculatorLogicTest::breakdown_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("subnetZero");
    // class, network component, subnet component, host component, network address, subnet
    // address, range start, range end, broadcast address
    QTest::addColumn<QStringList>("panels");
    // An empty reason means the pair is valid; otherwise only the panels from the failed helper
    // are filled.
    QTest::addColumn<QString>("reason");
    // subnetBits is the number of mask one bits past the class's network octets, as the class's
    // own breakdown reports it.
    QTest::addColumn<int>("subnetBits");

    const QString subnetBroadcast =
            QStringLiteral("Invalid IP Address - Reason: Subnet is broadcast subnet");
    const QString subnetZero = QStringLiteral("Invalid IP Address - Reason: Using subnet zero");
    const QString subnetZeroWhole =
            QStringLiteral("Invalid IP Address - Reason: Using Subnet Zero");
    const QString hostBroadcast =
            QStringLiteral("Invalid IP Address - Reason: Host is broadcast address");
    const QString hostZeroes =
            QStringLiteral("Invalid IP Address - Reason: Host address is all binary zeroes");
    const QString hostZeroesWhole =
            QStringLiteral("Invalid IP Address - Reason: Host all binary zeroes");
    const QString hostMask =
            QStringLiteral("Invalid mask - Reason: This program doesnt support host subnet masks");

    // A failed test leaves only the class, the network component and the network address.
    const auto failed = [](const char *cls, const char *network, const char *networkAddress) {
        // The nine strings follow the panel column order. The subnet, host, subnet address and
        // range panels stay empty on failure.
        return QStringList{cls, network, "", "", networkAddress, "", "", "", ""};
    };
    // Shorthand so each row reads row(name) << ...; it returns the QTestData that the values
    // stream into.
    const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

    // Class C
    row("C /26 valid") << "192.168.1.130"
                       << "255.255.255.192" << false
                       << QStringList{"C", "192.168.1", " 128", " 2", "192.168.1.0",
                                  "192.168.1.128", "192.168.1.129", "192.168.1.190",
                                  "192.168.1.191"}
                       << "" << 2;
    // With the option off, subnet 00 (5 is 00000101) is rejected. The next row accepts the same
    // pair with the option on, giving range .1 to .62 and broadcast .63.
    row("C /26 subnet zero off") << "192.168.1.5"
                                 << "255.255.255.192" << false
                                 << failed("C", "192.168.1", "192.168.1.0") << subnetZero << 2;
    row("C /26 subnet zero on") << "192.168.1.5"
                                << "255.255.255.192" << true
                                << QStringList{"C", "192.168.1", " 0", " 5", "192.168.1.0",
                                           "192.168.1.0", "192.168.1.1", "192.168.1.62",
                                           "192.168.1.63"}
                                << "" << 2;
    // 200 is 11001000, so the two subnet bits are 11, the broadcast subnet. The option for subnet
    // zero does not rescue it.
    row("C broadcast subnet, zero off")
            << "192.168.1.200"
            << "255.255.255.192" << false << failed("C", "192.168.1", "192.168.1.0")
            << subnetBroadcast << 2;
    row("C broadcast subnet, zero on")
            << "192.168.1.200"
            << "255.255.255.192" << true << failed("C", "192.168.1", "192.168.1.0")
            << subnetBroadcast << 2;
    // 127 is 01111111: the subnet 01 is fine, but the six host bits are all ones.
    row("C host broadcast") << "192.168.1.127"
                            << "255.255.255.192" << false << failed("C", "192.168.1", "192.168.1.0")
                            << hostBroadcast << 2;
    row("C host zeroes") << "192.168.1.64"
                         << "255.255.255.192" << false << failed("C", "192.168.1", "192.168.1.0")
                         << hostZeroes << 2;
    // Mask 248 leaves 5 subnet bits. 70 is 01000 110, so subnet 64, host 6, range .65 to .70 and
    // broadcast .71.
    row("C /29") << "192.168.1.70"
                 << "255.255.255.248" << false
                 << QStringList{"C", "192.168.1", " 64", " 6", "192.168.1.0", "192.168.1.64",
                            "192.168.1.65", "192.168.1.70", "192.168.1.71"}
                 << "" << 5;
    // /31 leaves one host bit, so every address is either all zeros (2) or all ones (3) and is
    // rejected either way.
    row("C /31 host 0") << "192.168.1.2"
                        << "255.255.255.254" << true << failed("C", "192.168.1", "192.168.1.0")
                        << hostZeroes << 7;
    row("C /31 host 1") << "192.168.1.3"
                        << "255.255.255.254" << true << failed("C", "192.168.1", "192.168.1.0")
                        << hostBroadcast << 7;
    // With one subnet bit, 1 is the broadcast subnet even with subnet zero on, and 0 is subnet
    // zero when it is off.
    row("C /25 subnet 1") << "192.168.1.130"
                          << "255.255.255.128" << true << failed("C", "192.168.1", "192.168.1.0")
                          << subnetBroadcast << 1;
    row("C /25 subnet 0") << "192.168.1.2"
                          << "255.255.255.128" << false << failed("C", "192.168.1", "192.168.1.0")
                          << subnetZero << 1;
    // With the natural mask the subnet panel reads "None", and both host 0 and host 255 pass with
    // no reason, as these rows show.
    row("C natural, host 0") << "192.168.1.0"
                             << "255.255.255.0" << false
                             << QStringList{"C", "192.168.1", "None", "0", "192.168.1.0",
                                        "192.168.1.0", "192.168.1.1", "192.168.1.254",
                                        "192.168.1.255"}
                             << "" << 0;
    row("C natural, host 255") << "192.168.1.255"
                               << "255.255.255.0" << false
                               << QStringList{"C", "192.168.1", "None", "255", "192.168.1.0",
                                          "192.168.1.0", "192.168.1.1", "192.168.1.254",
                                          "192.168.1.255"}
                               << "" << 0;
    // An all-255 mask stops at the host-mask reason, with zero subnet bits reported.
    row("C host mask") << "192.168.1.1"
                       << "255.255.255.255" << false << failed("C", "192.168.1", "192.168.1.0")
                       << hostMask << 0;
    // Panel texts keep the typed "001" rather than a normalised "1". The subnet and host
    // components are still worked out from the value.
    row("C typed zeros kept") << "192.168.001.130"
                              << "255.255.255.192" << false
                              << QStringList{"C", "192.168.001", " 128", " 2", "192.168.001.0",
                                         "192.168.001.128", "192.168.001.129", "192.168.001.190",
                                         "192.168.001.191"}
                              << "" << 2;

    // Class B
    row("B /20 subnet zero off") << "172.16.5.9"
                                 << "255.255.240.0" << false << failed("B", "172.16", "172.16.0.0")
                                 << subnetZero << 4;
    row("B /20 valid") << "172.16.21.9"
                       << "255.255.240.0" << false
                       << QStringList{"B", "172.16", " 16", " 5.9", "172.16.0.0", "172.16.16.0",
                                  "172.16.16.1", "172.16.31.254", "172.16.31.255"}
                       << "" << 4;
    // Nine subnet bits span a whole octet plus one bit, so the subnet reads "5.128" with no
    // leading blank. The host, starting inside an octet, reads " 2".
    row("B /25") << "172.16.5.130"
                 << "255.255.255.128" << false
                 << QStringList{"B", "172.16", "5.128", " 2", "172.16.0.0", "172.16.5.128",
                            "172.16.5.129", "172.16.5.254", "172.16.5.255"}
                 << "" << 9;
    row("B /26") << "172.16.5.70"
                 << "255.255.255.192" << false
                 << QStringList{"B", "172.16", "5.64", " 6", "172.16.0.0", "172.16.5.64",
                            "172.16.5.65", "172.16.5.126", "172.16.5.127"}
                 << "" << 10;
    row("B /30") << "172.16.5.6"
                 << "255.255.255.252" << false
                 << QStringList{"B", "172.16", "5.4", " 2", "172.16.0.0", "172.16.5.4",
                            "172.16.5.5", "172.16.5.6", "172.16.5.7"}
                 << "" << 14;
    // 6 is 00000110; the last bit is host, and 0 is all zeros.
    row("B /31") << "172.16.5.6"
                 << "255.255.255.254" << false << failed("B", "172.16", "172.16.0.0") << hostZeroes
                 << 15;
    // When the subnet fills whole octets the reasons read "Using Subnet Zero" and "Host all binary
    // zeroes", wording unlike the split-octet rows.
    row("B aligned /24 subnet zero off")
            << "172.16.0.9"
            << "255.255.255.0" << false << failed("B", "172.16", "172.16.0.0") << subnetZeroWhole
            << 8;
    row("B aligned /24 subnet zero on")
            << "172.16.0.9"
            << "255.255.255.0" << true
            << QStringList{"B", "172.16", "0", "9", "172.16.0.0", "172.16.0.0", "172.16.0.1",
                       "172.16.0.254", "172.16.0.255"}
            << "" << 8;
    row("B aligned /24 host first") << "172.16.0.0"
                                    << "255.255.255.0" << false
                                    << failed("B", "172.16", "172.16.0.0") << hostZeroesWhole << 8;
    row("B aligned /24 host broadcast")
            << "172.16.0.255"
            << "255.255.255.0" << false << failed("B", "172.16", "172.16.0.0") << hostBroadcast
            << 8;
    row("B aligned /24 broadcast subnet")
            << "172.16.255.1"
            << "255.255.255.0" << true << failed("B", "172.16", "172.16.0.0") << subnetBroadcast
            << 8;
    row("B natural") << "172.16.5.0"
                     << "255.255.0.0" << false
                     << QStringList{"B", "172.16", "None", "5.0", "172.16.0.0", "172.16.0.0",
                                "172.16.0.1", "172.16.255.254", "172.16.255.255"}
                     << "" << 0;
    // The third octet 0 has no leading ones, so zero subnet bits are counted. The row still
    // expects the broadcast-subnet reason with subnet zero on.
    row("B mask gap at start") << "172.16.1.1"
                               << "255.255.0.128" << true << failed("B", "172.16", "172.16.0.0")
                               << subnetBroadcast << 0;
    // Only the leading ones up to the first octet short of 255 count: the final 192 is ignored and
    // the mask acts as /18. 70 & 192 = 64 gives subnet 64 and host " 6.1".
    row("B mask read by leading ones")
            << "172.16.70.1"
            << "255.255.192.192" << false
            << QStringList{"B", "172.16", " 64", " 6.1", "172.16.0.0", "172.16.64.0", "172.16.64.1",
                       "172.16.127.254", "172.16.127.255"}
            << "" << 2;
    row("B host mask") << "172.16.1.1"
                       << "255.255.255.255" << false << failed("B", "172.16", "172.16.0.0")
                       << hostMask << 0;

    // Class A
    row("A /10") << "10.70.1.1"
                 << "255.192.0.0" << false
                 << QStringList{"A", "10", " 64", " 6.1.1", "10.0.0.0", "10.64.0.0", "10.64.0.1",
                            "10.127.255.254", "10.127.255.255"}
                 << "" << 2;
    row("A /15 host 0 in split octet")
            << "10.6.1.1"
            << "255.254.0.0" << false
            << QStringList{"A", "10", " 6", " 0.1.1", "10.0.0.0", "10.6.0.0", "10.6.0.1",
                       "10.7.255.254", "10.7.255.255"}
            << "" << 7;
    // 130 is 1 0000010: nine subnet bits give "1.128", and the host " 2.5" begins inside the third
    // octet.
    row("A /17") << "10.1.130.5"
                 << "255.255.128.0" << false
                 << QStringList{"A", "10", "1.128", " 2.5", "10.0.0.0", "10.1.128.0", "10.1.128.1",
                            "10.1.255.254", "10.1.255.255"}
                 << "" << 9;
    row("A /18") << "10.1.70.1"
                 << "255.255.192.0" << false
                 << QStringList{"A", "10", "1.64", " 6.1", "10.0.0.0", "10.1.64.0", "10.1.64.1",
                            "10.1.127.254", "10.1.127.255"}
                 << "" << 10;
    row("A /26") << "10.1.2.70"
                 << "255.255.255.192" << false
                 << QStringList{"A", "10", "1.2.64", " 6", "10.0.0.0", "10.1.2.64", "10.1.2.65",
                            "10.1.2.126", "10.1.2.127"}
                 << "" << 18;
    // Mask 252 in class A gives 22 subnet bits, the most the slider can write.
    row("A /30") << "10.1.2.6"
                 << "255.255.255.252" << false
                 << QStringList{"A", "10", "1.2.4", " 2", "10.0.0.0", "10.1.2.4", "10.1.2.5",
                            "10.1.2.6", "10.1.2.7"}
                 << "" << 22;
    // 127 is 0 1111111 under /9: subnet bit 0 and all-ones host bits. With zero on the host
    // broadcast is reported; with zero off (next row) subnet zero is reported first.
    row("A /9 host broadcast, zero on")
            << "10.127.255.255"
            << "255.128.0.0" << true << failed("A", "10", "10.0.0.0") << hostBroadcast << 1;
    row("A /9 subnet first, zero off")
            << "10.127.255.255"
            << "255.128.0.0" << false << failed("A", "10", "10.0.0.0") << subnetZero << 1;
    row("A aligned /24 broadcast subnet")
            << "10.255.255.1"
            << "255.255.255.0" << false << failed("A", "10", "10.0.0.0") << subnetBroadcast << 16;
    row("A aligned /24 subnet zero off")
            << "10.0.0.1"
            << "255.255.255.0" << false << failed("A", "10", "10.0.0.0") << subnetZeroWhole << 16;
    row("A aligned /24 valid") << "10.1.2.3"
                               << "255.255.255.0" << false
                               << QStringList{"A", "10", "1.2", "3", "10.0.0.0", "10.1.2.0",
                                          "10.1.2.1", "10.1.2.254", "10.1.2.255"}
                               << "" << 16;
    row("A aligned /16 valid") << "10.1.2.3"
                               << "255.255.0.0" << false
                               << QStringList{"A", "10", "1", "2.3", "10.0.0.0", "10.1.0.0",
                                          "10.1.0.1", "10.1.255.254", "10.1.255.255"}
                               << "" << 8;
    row("A aligned /16 host first")
            << "10.0.0.0"
            << "255.255.0.0" << false << failed("A", "10", "10.0.0.0") << hostZeroesWhole << 8;
    row("A aligned /16 subnet zero off")
            << "10.0.1.1"
            << "255.255.0.0" << false << failed("A", "10", "10.0.0.0") << subnetZeroWhole << 8;
    row("A aligned /16 host broadcast")
            << "10.1.255.255"
            << "255.255.0.0" << false << failed("A", "10", "10.0.0.0") << hostBroadcast << 8;
    // The rows show a leading blank on a subnet component under 8 bits and on a host component
    // that starts inside an octet. Aligned components such as "5.6.7" have none.
    row("A natural") << "10.5.6.7"
                     << "255.0.0.0" << false
                     << QStringList{"A", "10", "None", "5.6.7", "10.0.0.0", "10.0.0.0", "10.0.0.1",
                                "10.255.255.254", "10.255.255.255"}
                     << "" << 0;
    row("A mask gap at start") << "10.0.255.0"
                               << "255.0.255.0" << false << failed("A", "10", "10.0.0.0")
                               << subnetBroadcast << 0;
    row("A host mask") << "10.1.1.1"
                       << "255.255.255.255" << false << failed("A", "10", "10.0.0.0") << hostMask
                       << 0;
    // The zero third octet stops the count at 8 subnet bits, so the trailing 192 is ignored and
    // the pair passes as /16.
    row("A 255.255.0.x read as /16") << "10.1.2.3"
                                     << "255.255.0.192" << false
                                     << QStringList{"A", "10", "1", "2.3", "10.0.0.0", "10.1.0.0",
                                                "10.1.0.1", "10.1.255.254", "10.1.255.255"}
                                     << "" << 8;
    row("A 255.255.0.x subnet zero")
            << "10.0.2.3"
            << "255.255.0.128" << false << failed("A", "10", "10.0.0.0") << subnetZero << 8;
    row("A 255.255.0.x broadcast subnet")
            << "10.255.2.3"
            << "255.255.0.128" << true << failed("A", "10", "10.0.0.0") << subnetBroadcast << 8;
    row("A 255.255.0.x host zeroes")
            << "10.1.0.0"
            << "255.255.0.255" << false << failed("A", "10", "10.0.0.0") << hostZeroes << 8;
    row("A 255.255.0.x host broadcast")
            << "10.1.255.255"
            << "255.255.0.255" << false << failed("A", "10", "10.0.0.0") << hostBroadcast << 8;
    row("A typed zeros kept") << "010.001.070.001"
                              << "255.255.192.0" << false
                              << QStringList{"A", "010", "001.64", " 6.001", "010.0.0.0",
                                         "010.001.64.0", "010.001.64.1", "010.001.127.254",
                                         "010.001.127.255"}
                              << "" << 10;
}

void CalculatorLogicTest::breakdown()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(bool, subnetZero);
    QFETCH(QStringList, panels);
    QFETCH(QString, reason);
    QFETCH(int, subnetBits);

    const OctetTexts typed = fields(address, mask);
    // The binary option is off here, so only panels, message, fields and class are checked.
    // ShowBinary has its own rows below.
    const AddressCheck r = ValidateAddress({typed, subnetZero, false});

    // ResultPanels takes the reason, six panels, the typed address as the host address, then range
    // start, range end and broadcast.
    const ResultPanels expected{reason, panels[0], panels[1], panels[2], panels[3], panels[4],
            panels[5], address, panels[6], panels[7], panels[8]};
    QCOMPARE(r.panels, expected);
    QVERIFY(!r.message);
    // Once the breakdown is reached the mask is never rewritten, even for pairs that fail.
    QCOMPARE(r.fields, typed);
    QCOMPARE(addressClassLetter(r.addressClass), panels[0]);

    // The class's own breakdown, called alone, reports the subnet bit count for the binary lines.
    const auto breakDownOf = panels[0] == u"A" ? BreakDownClassA
            : panels[0] == u"B"                ? BreakDownClassB
                                               : BreakDownClassC;
    // breakDownOf picks the class function from the expected class letter and calls it on the same
    // fields, outside ValidateAddress.
    const Breakdown b = breakDownOf(typed, subnetZero);
    QCOMPARE(b.subnetBits, subnetBits);
    // The network component has one dot fewer than its octet count, so "192.168.1" gives 3 and
    // "10" gives 1.
    QCOMPARE(b.networkOctets, int(panels[1].count(u'.')) + 1);
    // hostMask is set exactly for the rows whose reason is the host-mask one, the only reason
    // starting "Invalid mask".
    QCOMPARE(b.hostMask, reason.startsWith(u"Invalid mask"));
}

// The binary option: lines are drawn for every pair that reaches the breakdown, valid or not,
// except a host mask, which turns the option off.
void CalculatorLogicTest::binaryOptionAndLines_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("optionBefore");
    QTest::addColumn<bool>("optionAfter");
    // In the expected lines '|' stands for the separator and '/' splits the three runs, so an
    // empty middle part means an empty blue run.
    QTest::addColumn<QString>("addressLine"); // red|blue|yellow, empty when no lines
    QTest::addColumn<QString>("maskLine");

    // Red holds the three network octets plus the trailing separator, blue the two subnet bits 10,
    // and yellow the six host bits.
    QTest::newRow("C /26") << "192.168.1.130"
                           << "255.255.255.192" << true << true
                           << "11000000|10101000|00000001|/10/000010"
                           << "11111111|11111111|11111111|/11/000000";
    // A pair rejected for subnet zero is still drawn, since it reached the breakdown.
    QTest::newRow("invalid pair still drawn")
            << "192.168.1.5"
            << "255.255.255.192" << true << true << "11000000|10101000|00000001|/00/000101"
            << "11111111|11111111|11111111|/11/000000";
    // A natural mask gives an empty blue run; the separator after the network stays with red.
    QTest::newRow("B natural") << "172.16.5.0"
                               << "255.255.0.0" << true << true
                               << "10101100|00010000|//00000101|00000000"
                               << "11111111|11111111|//00000000|00000000";
    // With a whole-octet subnet the blue run is the bare octet: red keeps the separator before it
    // and yellow starts with the one after it.
    QTest::newRow("B aligned /24")
            << "172.16.5.70"
            << "255.255.255.0" << true << true << "10101100|00010000|/00000101/|01000110"
            << "11111111|11111111|/11111111/|00000000";
    QTest::newRow("A /26") << "10.1.2.70"
                           << "255.255.255.192" << true << true
                           << "00001010|/00000001|00000010|01/000110"
                           << "11111111|/11111111|11111111|11/000000";
    QTest::newRow("option off") << "192.168.1.130"
                                << "255.255.255.192" << false << false << ""
                                << "";
    // The host-mask stop draws nothing and returns showBinary false, unticking the option.
    QTest::newRow("host mask unticks") << "192.168.1.1"
                                       << "255.255.255.255" << true << false << ""
                                       << "";
    QTest::newRow("stopped before breakdown") << "192.168.1.1"
                                              << "255.255.0.0" << true << true << ""
                                              << "";
}

void CalculatorLogicTest::binaryOptionAndLines()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(bool, optionBefore);
    QFETCH(bool, optionAfter);
    QFETCH(QString, addressLine);
    QFETCH(QString, maskLine);

    // Subnet zero is off; optionBefore is passed in and must come back as optionAfter.
    const AddressCheck r = ValidateAddress({fields(address, mask), false, optionBefore});
    QCOMPARE(r.showBinary, optionAfter);
    if (addressLine.isEmpty()) {
        QVERIFY(!r.binary);
        return;
    }
    QVERIFY(r.binary);
    // Joins run texts with '/' so they compare directly with line() applied to the '/'-written
    // row.
    const auto runs = [](const QList<BinaryRun> &line) {
        QStringList texts;
        for (const BinaryRun &run : line)
            texts << run.text;
        return texts.join(u'/');
    };
    QCOMPARE(runs(r.binary->address), line(addressLine));
    QCOMPARE(runs(r.binary->mask), line(maskLine));
}

// The three runs of a line for each row of the runs table, at its edges.
void CalculatorLogicTest::binaryRuns_data()
{
    QTest::addColumn<int>("networkOctets");
    QTest::addColumn<int>("subnetBits");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("yellow");

    // Octets 11110000, 00001111, 10101010, 11001100.
    QTest::newRow("C 0") << 3 << 0 << "11110000|00001111|10101010|"
                         << ""
                         << "11001100";
    QTest::newRow("C 3") << 3 << 3 << "11110000|00001111|10101010|"
                         << "110"
                         << "01100";
    QTest::newRow("C 7") << 3 << 7 << "11110000|00001111|10101010|"
                         << "1100110"
                         << "0";
    QTest::newRow("B 0") << 2 << 0 << "11110000|00001111|"
                         << ""
                         << "10101010|11001100";
    QTest::newRow("B 5") << 2 << 5 << "11110000|00001111|"
                         << "10101"
                         << "010|11001100";
    // Exactly one octet of subnet bits: blue ends at the octet's edge and the following separator
    // moves to yellow.
    QTest::newRow("B 8") << 2 << 8 << "11110000|00001111|"
                         << "10101010"
                         << "|11001100";
    // One bit past a whole octet: the separator falls inside the blue run, between its two pieces.
    QTest::newRow("B 9") << 2 << 9 << "11110000|00001111|"
                         << "10101010|1"
                         << "1001100";
    QTest::newRow("B 15") << 2 << 15 << "11110000|00001111|"
                          << "10101010|1100110"
                          << "0";
    QTest::newRow("A 0") << 1 << 0 << "11110000|"
                         << ""
                         << "00001111|10101010|11001100";
    QTest::newRow("A 4") << 1 << 4 << "11110000|"
                         << "0000"
                         << "1111|10101010|11001100";
    QTest::newRow("A 8") << 1 << 8 << "11110000|"
                         << "00001111"
                         << "|10101010|11001100";
    QTest::newRow("A 9") << 1 << 9 << "11110000|"
                         << "00001111|1"
                         << "0101010|11001100";
    QTest::newRow("A 16") << 1 << 16 << "11110000|"
                          << "00001111|10101010"
                          << "|11001100";
    QTest::newRow("A 17") << 1 << 17 << "11110000|"
                          << "00001111|10101010|1"
                          << "1001100";
    QTest::newRow("A 23") << 1 << 23 << "11110000|"
                          << "00001111|10101010|1100110"
                          << "0";
}

void CalculatorLogicTest::binaryRuns()
{
    QFETCH(int, networkOctets);
    QFETCH(int, subnetBits);
    QFETCH(QString, red);
    QFETCH(QString, blue);
    QFETCH(QString, yellow);

    const QStringList address{"11110000", "00001111", "10101010", "11001100"};
    // The mask octets are passed only for the mask line. The split places depend on networkOctets
    // and subnetBits alone, as the mask checks below compare lengths, not bits.
    const QStringList mask{"11111111", "11111111", "11111111", "11111100"};
    // ShowBinary takes the eight bit strings, address first, and returns one run list per line.
    const BinaryLines lines = ShowBinary(address + mask, networkOctets, subnetBits);
    // Each run carries its colour as red, green and blue components: pure red for network, pure
    // blue for subnet, and olive for host.
    const QList<BinaryRun> expected{
            {line(red), {255, 0, 0}}, {line(blue), {0, 0, 255}}, {line(yellow), {128, 128, 0}}};
    QCOMPARE(lines.address, expected);
    // The mask line is split in the same places.
    QCOMPARE(lines.mask.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lines.mask[i].text.size(), expected[i].text.size());
        QCOMPARE(lines.mask[i].colour, expected[i].colour);
    }
}

// For every class and subnet bit count the runs make up the whole 41-character line, the blue
// run holds exactly the subnet bits, and a separator never starts the blue run or ends a
// non-empty blue run.
void CalculatorLogicTest::binaryRunsEveryCount()
{
    // The first four octets are the address and the last four the mask; only their length matters
    // for the run boundaries.
    const QStringList bits{"11000000", "10101000", "00000001", "10000010", "11111111", "11111111",
            "11111111", "11000000"};
    for (int k = 1; k <= 3; ++k) {
        // The subnet bit count runs from 0 to 8 * (3 - k) + 7, leaving at least one host bit: 23
        // for class A, 15 for B and 7 for C.
        for (int n = 0; n <= 8 * (3 - k) + 7; ++n) {
            const BinaryLines lines = ShowBinary(bits, k, n);
            const QString addressLine = bits.mid(0, 4).join(QStringLiteral("   "));
            const QString maskLine = bits.mid(4, 4).join(QStringLiteral("   "));
            // Four octets of 8 bits plus three separators of 3 blanks give 32 + 9 = 41 characters.
            QCOMPARE(addressLine.size(), 41);
            QCOMPARE(lines.address[0].text + lines.address[1].text + lines.address[2].text,
                    addressLine);
            QCOMPARE(lines.mask[0].text + lines.mask[1].text + lines.mask[2].text, maskLine);
            // Red is the network octets joined by separators plus one trailing separator, so k = 2
            // gives 8 + 3 + 8 + 3 = 22 characters.
            QCOMPARE(lines.address[0].text,
                    bits.mid(0, k).join(QStringLiteral("   ")) + QStringLiteral("   "));
            // With the blanks removed the blue run holds exactly n characters, the subnet bits.
            QCOMPARE(QString(lines.address[1].text).remove(u' ').size(), n);
            QVERIFY(!lines.address[1].text.startsWith(u' '));
            QVERIFY(!lines.address[1].text.endsWith(u' '));
        }
    }
}

// The lines in words name each part by what it is, with the bits it holds, octets apart.
void CalculatorLogicTest::binaryLineInWords_data()
{
    QTest::addColumn<int>("networkOctets");
    QTest::addColumn<int>("subnetBits");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    // The subnet part is left out when there are no subnet bits, and the parts are joined with ";
    // ".
    QTest::newRow("C without subnet bits")
            << 3 << 0 << "network bits 11000000 10101000 00000001; host bits 10000010"
            << "network bits 11111111 11111111 11111111; host bits 00000000";
    // In words the octet pieces are kept apart by single blanks instead of three: nine subnet bits
    // read "00000001 1".
    QTest::newRow("B 9") << 2 << 9
                         << "network bits 11000000 10101000; subnet bits 00000001 1; host bits "
                            "0000010"
                         << "network bits 11111111 11111111; subnet bits 11111111 0; host bits "
                            "0000000";
    // For A 23 the host part is a single bit, "0", on both lines.
    QTest::newRow("A 23") << 1 << 23
                          << "network bits 11000000; subnet bits 10101000 00000001 1000001; "
                             "host bits 0"
                          << "network bits 11111111; subnet bits 11111111 11111111 0000000; "
                             "host bits 0";
}

void CalculatorLogicTest::binaryLineInWords()
{
    QFETCH(int, networkOctets);
    QFETCH(int, subnetBits);
    QFETCH(QString, address);
    QFETCH(QString, mask);
    const QStringList bits{"11000000", "10101000", "00000001", "10000010", "11111111", "11111111",
            "11111111", "00000000"};
    const BinaryLines lines = ShowBinary(bits, networkOctets, subnetBits);
    QCOMPARE(describeBinaryLine(lines.address), address);
    QCOMPARE(describeBinaryLine(lines.mask), mask);
    // An empty run list describes as an empty string.
    QCOMPARE(describeBinaryLine({}), QString());
}

void CalculatorLogicTest::sliderLowerBound_data()
{
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<int>("bound");
    // The rows sit on both sides of each cut point (126/127 and 191/192). There is no upper cap,
    // so 999 still gives 16.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("10") << "10" << 0;
    QTest::newRow("126") << "126" << 0;
    QTest::newRow("127") << "127" << 8;
    QTest::newRow("172") << "172" << 8;
    QTest::newRow("191") << "191" << 8;
    QTest::newRow("192") << "192" << 16;
    QTest::newRow("200") << "200" << 16;
    QTest::newRow("250") << "250" << 16;
    QTest::newRow("999") << "999" << 16;
    // Text with no number gives the lowest bound, 0.
    QTest::newRow("no number") << "ab" << 0;
    QTest::newRow("number then text") << "17x" << 0;
    // A leading blank is accepted by the number reading here, so " 180" gives 8.
    QTest::newRow("leading blank") << " 180" << 8;
}

void CalculatorLogicTest::sliderLowerBound()
{
    QFETCH(QString, firstField);
    QFETCH(int, bound);
    QCOMPARE(MaskEntry::sliderLowerBound(firstField), bound);
}

void CalculatorLogicTest::sliderMask_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("mask");
    QTest::newRow("0") << 0 << "255.0.0.0";
    QTest::newRow("1") << 1 << "255.128.0.0";
    QTest::newRow("7") << 7 << "255.254.0.0";
    QTest::newRow("8") << 8 << "255.255.0.0";
    QTest::newRow("9") << 9 << "255.255.128.0";
    QTest::newRow("10") << 10 << "255.255.192.0";
    QTest::newRow("16") << 16 << "255.255.255.0";
    QTest::newRow("17") << 17 << "255.255.255.128";
    QTest::newRow("22") << 22 << "255.255.255.252";
}

void CalculatorLogicTest::sliderMask()
{
    QFETCH(int, position);
    QFETCH(QString, mask);
    const auto m = MaskEntry::sliderMask(position);
    // The mask is compared as dotted text built from the four returned octet strings.
    QCOMPARE(QStringList(m.cbegin(), m.cend()).join(u'.'), mask);
    // The slider finds its place again from the mask it wrote.
    QCOMPARE(MaskEntry::sliderPosition(m), std::optional<int>(position));
    // A screen reader says the mask and its length in bits.
    int ones = 0;
    for (const QString &octet : m)
        ones += QString::number(octet.toInt(), 2).count(u'1');
    QCOMPARE(MaskEntry::sliderMaskText(position), mask + QStringLiteral(" (/%1)").arg(ones));
}

// The masks typed into the fields that the slider has no place for.
void CalculatorLogicTest::sliderPosition_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("position"); // -1: none
    // Typed "00" and "000" are read as zero octets and still give position 8. The limit on digits
    // stops only longer texts.
    QTest::newRow("typed zeros") << "255.255.00.000" << 8;
    QTest::newRow("shorter than /8") << "254.0.0.0" << -1;
    // /31 would be position 23, one past SliderMaximum; /32 would be 24.
    QTest::newRow("/31") << "255.255.255.254" << -1;
    QTest::newRow("/32") << "255.255.255.255" << -1;
    // After an octet short of 255, no later octet may have ones.
    QTest::newRow("not contiguous") << "255.0.255.0" << -1;
    // 100 is not a leading-ones octet, so no count exists for it.
    QTest::newRow("no mask octet") << "255.255.255.100" << -1;
    // An empty octet field is not a number and yields no position.
    QTest::newRow("empty field") << "255.255..0" << -1;
    QTest::newRow("letters") << "255.x.0.0" << -1;
}

void CalculatorLogicTest::sliderPosition()
{
    QFETCH(QString, mask);
    QFETCH(int, position);
    const QStringList octets = mask.split(u'.');
    const std::optional<int> found =
            MaskEntry::sliderPosition({octets[0], octets[1], octets[2], octets[3]});
    QCOMPARE(found.value_or(-1), position);
}

void CalculatorLogicTest::naturalMask_data()
{
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<QString>("mask"); // empty: the mask is left alone
    QTest::newRow("1") << "1"
                       << "255.0.0.0";
    QTest::newRow("126") << "126"
                         << "255.0.0.0";
    // 127 has no class in addressClassOf, so no natural mask is given and the mask fields are left
    // as they are; 0 and 224 behave the same.
    QTest::newRow("127") << "127"
                         << "";
    QTest::newRow("128") << "128"
                         << "255.255.0.0";
    QTest::newRow("191") << "191"
                         << "255.255.0.0";
    QTest::newRow("192") << "192"
                         << "255.255.255.0";
    QTest::newRow("223") << "223"
                         << "255.255.255.0";
    QTest::newRow("224") << "224"
                         << "";
    QTest::newRow("0") << "0"
                       << "";
    QTest::newRow("empty") << ""
                           << "";
    // A first field with leading zeros still yields the class A mask.
    QTest::newRow("typed zeros") << "010"
                                 << "255.0.0.0";
}

void CalculatorLogicTest::naturalMask()
{
    QFETCH(QString, firstField);
    QFETCH(QString, mask);
    const auto m = MaskEntry::naturalMask(firstField);
    // An absent mask is compared as an empty string, which the rows use for "left alone".
    QCOMPARE(m ? QStringList(m->cbegin(), m->cend()).join(u'.') : QString(), mask);
}

// The GUI-less main runs the checks with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(CalculatorLogicTest)
#include "tst_calculatorlogic.moc"
