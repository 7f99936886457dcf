#include "common/addressclass.h"
#include "common/entrytext.h"
#include "common/keycodes.h"
#include "common/maskoctets.h"
#include "common/numbertext.h"
#include "common/twips.h"

#include <QtTest>

using namespace corvane::common;

class CommonLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void addressClass_data();
    void addressClass();
    void classLettersAndNetworkOctets();
    void maskOctetTable();
    void virtualKey_data();
    void virtualKey();
    void keySets_data();
    void keySets();
    void shiftState();
    void octetKey_data();
    void octetKey();
    void pastedText_data();
    void pastedText();
    void pastedIntoRow_data();
    void pastedIntoRow();
    void leadingNumber_data();
    void leadingNumber();
    void readNumber_data();
    void readNumber();
    void plainNumber_data();
    void plainNumber();
    void twips();
};

void CommonLogicTest::addressClass_data()
{
    QTest::addColumn<int>("octet");
    QTest::addColumn<int>("expected");
    QTest::newRow("0 has no class") << 0 << int(AddressClass::None);
    QTest::newRow("1 is A") << 1 << int(AddressClass::A);
    QTest::newRow("126 is A") << 126 << int(AddressClass::A);
    QTest::newRow("127 is loopback") << 127 << int(AddressClass::Loopback);
    QTest::newRow("128 is B") << 128 << int(AddressClass::B);
    QTest::newRow("191 is B") << 191 << int(AddressClass::B);
    QTest::newRow("192 is C") << 192 << int(AddressClass::C);
    QTest::newRow("223 is C") << 223 << int(AddressClass::C);
    QTest::newRow("224 has no class") << 224 << int(AddressClass::None);
    QTest::newRow("255 has no class") << 255 << int(AddressClass::None);
    QTest::newRow("-1 has no class") << -1 << int(AddressClass::None);
    QTest::newRow("999 has no class") << 999 << int(AddressClass::None);
}

void CommonLogicTest::addressClass()
{
    QFETCH(int, octet);
    QFETCH(int, expected);
    QCOMPARE(int(addressClassOf(octet)), expected);
}

void CommonLogicTest::classLettersAndNetworkOctets()
{
    QCOMPARE(addressClassLetter(AddressClass::A), QStringLiteral("A"));
    QCOMPARE(addressClassLetter(AddressClass::B), QStringLiteral("B"));
    QCOMPARE(addressClassLetter(AddressClass::C), QStringLiteral("C"));
    QCOMPARE(addressClassLetter(AddressClass::Loopback), QString());
    QCOMPARE(addressClassLetter(AddressClass::None), QString());
    QCOMPARE(networkOctets(AddressClass::A), 1);
    QCOMPARE(networkOctets(AddressClass::B), 2);
    QCOMPARE(networkOctets(AddressClass::C), 3);
    QCOMPARE(networkOctets(AddressClass::Loopback), 0);
    QCOMPARE(networkOctets(AddressClass::None), 0);
}

void CommonLogicTest::maskOctetTable()
{
    // A constant: there before anything runs, whether or not a main window ever loads.
    static_assert(MaskOctets::at(1) == 128 && MaskOctets::leadingOnes(255) == 8);
    const int expected[] = {0, 128, 192, 224, 240, 248, 252, 254, 255};
    for (int p = 0; p < MaskOctets::Size; ++p) {
        QCOMPARE(MaskOctets::at(p), expected[p]);
        QCOMPARE(MaskOctets::leadingOnes(expected[p]), p);
    }
    QCOMPARE(MaskOctets::leadingOnes(129), -1);
    QCOMPARE(MaskOctets::leadingOnes(256), -1);
}

void CommonLogicTest::virtualKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    const int none = Qt::NoModifier;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 9;
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 9;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 16;
    QTest::newRow("Control") << int(Qt::Key_Control) << none << 17;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << none << 18;
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << none << 20;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << 27;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << 33;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << 45;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 46;
    QTest::newRow("main 0") << int(Qt::Key_0) << none << 48;
    QTest::newRow("main 9") << int(Qt::Key_9) << none << 57;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << int(Qt::KeypadModifier) << 96;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << int(Qt::KeypadModifier) << 105;
    QTest::newRow("letter a") << int(Qt::Key_A) << none << 65;
    QTest::newRow("letter Z shifted") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << 90;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << 123;
    QTest::newRow("percent from Shift+5") << int(Qt::Key_Percent) << int(Qt::ShiftModifier) << 255;
    QTest::newRow("period") << int(Qt::Key_Period) << none << 255;
    QTest::newRow("F13") << int(Qt::Key_F13) << none << 255;
}

void CommonLogicTest::virtualKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QCOMPARE(KeyCodes::virtualKey(key, Qt::KeyboardModifiers(modifiers)), code);
}

void CommonLogicTest::keySets_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<bool>("hex");
    const QList<int> numeric = {8, 9, 10, 13, 16, 17, 18, 20, 27, 33, 34, 35, 36, 37, 38, 39, 40,
            45, 46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 96, 97, 98, 99, 100, 101, 102, 103, 104,
            105, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123};
    for (int code = 0; code <= 256; ++code) {
        const bool isNumeric = numeric.contains(code);
        QTest::addRow("%d", code) << code << isNumeric << (isNumeric || (code >= 65 && code <= 70));
    }
}

void CommonLogicTest::keySets()
{
    QFETCH(int, code);
    QFETCH(bool, numeric);
    QFETCH(bool, hex);
    QCOMPARE(KeyCodes::isNumericKey(code), numeric);
    QCOMPARE(KeyCodes::isHexKey(code), hex);
}

void CommonLogicTest::shiftState()
{
    QCOMPARE(KeyCodes::shiftState(Qt::NoModifier), 0);
    QCOMPARE(KeyCodes::shiftState(Qt::ShiftModifier), 1);
    QCOMPARE(KeyCodes::shiftState(Qt::ControlModifier | Qt::AltModifier), 6);
    QCOMPARE(KeyCodes::shiftState(Qt::ShiftModifier | Qt::KeypadModifier), 1);
}

// What the octet key rule makes of a released key, in both styles: "nothing", "move on", "refuse"
// or "move on, refuse".
void CommonLogicTest::octetKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("eager");
    QTest::addColumn<QString>("verdict");

    const int shift = KeyCodes::ShiftBit, ctrl = KeyCodes::CtrlBit;
    const int tab = KeyCodes::Tab, unmapped = KeyCodes::Unmapped;
    // Checked: the Subnetter's and the VLSM Assistant's fields.
    QTest::newRow("digit, not full") << "19" << int('9') << 0 << false << "nothing";
    QTest::newRow("digit fills the field") << "192" << int('2') << 0 << false << "move on";
    QTest::newRow("empty field: anything goes") << "" << int('A') << 0 << false << "nothing";
    QTest::newRow("empty field: unmapped key") << "" << unmapped << 0 << false << "nothing";
    QTest::newRow("backspace with shift")
            << "19" << int(KeyCodes::Backspace) << shift << false << "nothing";
    QTest::newRow("enter in a full field")
            << "192" << int(KeyCodes::Enter) << 0 << false << "nothing";
    QTest::newRow("left in a full field")
            << "192" << int(KeyCodes::Left) << 0 << false << "nothing";
    QTest::newRow("right in a full field")
            << "192" << int(KeyCodes::Right) << 0 << false << "nothing";
    QTest::newRow("shift released in a full field")
            << "192" << int(KeyCodes::Shift) << 0 << false << "nothing";
    QTest::newRow("shift released with ctrl")
            << "192" << int(KeyCodes::Shift) << ctrl << false << "nothing";
    QTest::newRow("shift released, the other shift held")
            << "192" << int(KeyCodes::Shift) << shift << false << "nothing";
    QTest::newRow("home in a full field")
            << "192" << int(KeyCodes::Home) << 0 << false << "move on";
    QTest::newRow("ctrl released in a full field")
            << "192" << int(KeyCodes::Control) << 0 << false << "nothing";
    QTest::newRow("alt released in a full field")
            << "192" << int(KeyCodes::Alt) << 0 << false << "nothing";
    QTest::newRow("F12 in a full field") << "192" << 123 << 0 << false << "move on";
    QTest::newRow("ctrl digit in a full field") << "192" << int('2') << ctrl << false << "nothing";
    QTest::newRow("ctrl+V") << "19" << int('V') << ctrl << false << "refuse";
    QTest::newRow("letter") << "1a" << int('A') << 0 << false << "refuse";
    QTest::newRow("keypad digit") << "15" << 101 << 0 << false << "nothing";
    QTest::newRow("keypad digit fills the field") << "105" << 101 << 0 << false << "move on";
    QTest::newRow("punctuation") << "1." << unmapped << 0 << false << "refuse";
    QTest::newRow("shifted digit") << "1%" << int('5') << shift << false << "refuse";
    QTest::newRow("shift+home in a full field")
            << "192" << int(KeyCodes::Home) << shift << false << "refuse";
    QTest::newRow("tab") << "192" << tab << 0 << false << "nothing";
    QTest::newRow("tab with shift alone") << "1" << tab << shift << false << "nothing";
    QTest::newRow("tab with shift and ctrl")
            << "192" << tab << (shift | ctrl) << false << "nothing";

    // Eager: the Calculator's fields.
    QTest::newRow("eager: digit 5") << "1" << 53 << 0 << true << "nothing";
    QTest::newRow("eager: digit fills the field") << "255" << 53 << 0 << true << "move on";
    QTest::newRow("eager: digit 0 fills the field") << "100" << 48 << 0 << true << "move on";
    QTest::newRow("eager: keypad 5") << "5" << 101 << 0 << true << "nothing";
    QTest::newRow("eager: keypad 5 fills the field") << "255" << 101 << 0 << true << "move on";
    QTest::newRow("eager: letter A") << "A" << 65 << 0 << true << "refuse";
    QTest::newRow("eager: full stop") << "." << unmapped << 0 << true << "refuse";
    QTest::newRow("eager: unmapped key in an empty field")
            << "" << unmapped << 0 << true << "refuse";
    QTest::newRow("eager: Shift+5") << "%" << 53 << shift << true << "refuse";
    QTest::newRow("eager: Shift+5 in a full field")
            << "12%" << 53 << shift << true << "move on, refuse";
    QTest::newRow("eager: Shift+Tab") << "1" << tab << shift << true << "refuse";
    QTest::newRow("eager: Ctrl+5") << "1" << 53 << ctrl << true << "nothing";
    QTest::newRow("eager: Ctrl+5 in a full field") << "123" << 53 << ctrl << true << "nothing";
    QTest::newRow("eager: Ctrl+Shift+5") << "1" << 53 << (shift | ctrl) << true << "nothing";
    QTest::newRow("eager: Ctrl+V") << "1" << 86 << ctrl << true << "refuse";
    QTest::newRow("eager: Ctrl") << "1" << 17 << ctrl << true << "nothing";
    QTest::newRow("eager: Ctrl released in a full field") << "123" << 17 << 0 << true << "nothing";
    QTest::newRow("eager: Shift") << "123" << int(KeyCodes::Shift) << 0 << true << "nothing";
    QTest::newRow("eager: Shift, Shift held")
            << "123" << int(KeyCodes::Shift) << shift << true << "nothing";
    QTest::newRow("eager: Backspace") << "12" << 8 << 0 << true << "nothing";
    QTest::newRow("eager: Tab") << "1" << tab << 0 << true << "nothing";
    QTest::newRow("eager: Enter in a full field") << "123" << 13 << 0 << true << "nothing";
    QTest::newRow("eager: Escape") << "1" << 27 << 0 << true << "nothing";
    QTest::newRow("eager: Delete") << "1" << 46 << 0 << true << "nothing";
    QTest::newRow("eager: Insert") << "1" << 45 << 0 << true << "nothing";
    QTest::newRow("eager: Home in a full field") << "123" << 36 << 0 << true << "move on";
    QTest::newRow("eager: Left in a full field")
            << "123" << int(KeyCodes::Left) << 0 << true << "nothing";
    QTest::newRow("eager: Right in a full field")
            << "123" << int(KeyCodes::Right) << 0 << true << "nothing";
    QTest::newRow("eager: Shift+Home in a full field")
            << "123" << 36 << shift << true << "move on, refuse";
    QTest::newRow("eager: F12") << "1" << 123 << 0 << true << "nothing";
}

void CommonLogicTest::octetKey()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(int, shift);
    QFETCH(bool, eager);
    QFETCH(QString, verdict);
    const auto style = eager ? KeyCodes::OctetKeyStyle::Eager : KeyCodes::OctetKeyStyle::Checked;
    const KeyCodes::OctetKeyVerdict v = KeyCodes::octetKey(text, code, shift, style);
    QStringList what;
    if (v.moveOn)
        what << QStringLiteral("move on");
    if (v.refused())
        what << QStringLiteral("refuse");
    QCOMPARE(what.isEmpty() ? QStringLiteral("nothing") : what.join(QStringLiteral(", ")), verdict);
    // A taken key is one the rule looked at; a refused key never moves on in the checked style.
    QVERIFY(!v.taken || v.checked);
    if (!eager && v.refused())
        QVERIFY(!v.moveOn);
}

// Pasted text is checked as typed text: the field's characters only, and no more than it holds.
void CommonLogicTest::pastedText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("chars");
    QTest::addColumn<int>("fieldLength");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refusal");
    using P = EntryText::Paste;
    const int digits = int(EntryText::Chars::Digits), binary = int(EntryText::Chars::BinaryDigits),
              hex = int(EntryText::Chars::HexDigits), any = int(EntryText::Chars::Any);
    QTest::newRow("digits") << "500" << digits << 0 << 0 << 7 << "500" << int(P::None);
    QTest::newRow("line end and blanks dropped") << " 500\r\n"
                                                 << digits << 0 << 0 << 7 << "500" << int(P::None);
    QTest::newRow("letters") << "ab;" << digits << 0 << 0 << 3 << "ab;" << int(P::WrongCharacters);
    QTest::newRow("digits and a letter")
            << "1a" << digits << 0 << 0 << 3 << "1a" << int(P::WrongCharacters);
    QTest::newRow("inner blank") << "1 2" << digits << 0 << 0 << 3 << "1 2"
                                 << int(P::WrongCharacters);
    QTest::newRow("sign") << "-5" << digits << 0 << 0 << 3 << "-5" << int(P::WrongCharacters);
    QTest::newRow("fills the rest") << "2" << digits << 2 << 0 << 3 << "2" << int(P::None);
    QTest::newRow("one too many") << "12" << digits << 2 << 0 << 3 << "12" << int(P::TooLong);
    QTest::newRow("replaces the selection")
            << "255" << digits << 3 << 3 << 3 << "255" << int(P::None);
    QTest::newRow("four digits") << "1234" << digits << 0 << 0 << 3 << "1234" << int(P::TooLong);
    QTest::newRow("binary") << "0101" << binary << 0 << 0 << 8 << "0101" << int(P::None);
    QTest::newRow("binary 2") << "0121" << binary << 0 << 0 << 8 << "0121"
                              << int(P::WrongCharacters);
    QTest::newRow("hex either case") << "aF" << hex << 0 << 0 << 2 << "aF" << int(P::None);
    QTest::newRow("hex g") << "g" << hex << 0 << 0 << 2 << "g" << int(P::WrongCharacters);
    QTest::newRow("anything, within its length")
            << "x2" << any << 0 << 0 << 2 << "x2" << int(P::None);
    QTest::newRow("200 into two places") << "200" << any << 0 << 0 << 2 << "200" << int(P::TooLong);
    QTest::newRow("no limit") << "123456789012" << digits << 0 << 0 << 0 << "123456789012"
                              << int(P::None);
}

void CommonLogicTest::pastedText()
{
    QFETCH(QString, pasted);
    QFETCH(int, chars);
    QFETCH(int, fieldLength);
    QFETCH(int, selected);
    QFETCH(int, maxLength);
    const EntryText::Paste p = EntryText::checkPaste(
            pasted, EntryText::Chars(chars), fieldLength, selected, maxLength);
    QTEST(p.text, "text");
    QTEST(int(p.refusal), "refusal");
}

// A row of octet fields takes a whole address, and a mask row a prefix length too.
void CommonLogicTest::pastedIntoRow_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("maskRow");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("octets");
    QTest::addColumn<QString>("mask");
    using R = EntryText::RowPaste;
    QTest::newRow("network") << "172.16.0.0" << false << int(R::Filled) << "172.16.0.0"
                             << "";
    QTest::newRow("host, blanks around") << "  192.168.1.1\n"
                                         << false << int(R::Filled) << "192.168.1.1"
                                         << "";
    QTest::newRow("leading zeros kept") << "010.001.0.0" << false << int(R::Filled) << "010.001.0.0"
                                        << "";
    QTest::newRow("out of range left to the action")
            << "300.1.1.1" << false << int(R::Filled) << "300.1.1.1"
            << "";
    QTest::newRow("address with prefix")
            << "192.168.1.5/26" << false << int(R::Filled) << "192.168.1.5"
            << "255.255.255.192";
    QTest::newRow("address with /8") << "10.0.0.1 / 8" << false << int(R::Filled) << "10.0.0.1"
                                     << "255.0.0.0";
    QTest::newRow("a number alone") << "500" << false << int(R::NotForRow) << ""
                                    << "";
    QTest::newRow("three octets") << "192.168.1" << false << int(R::Refused) << ""
                                  << "";
    QTest::newRow("five octets") << "1.2.3.4.5" << false << int(R::Refused) << ""
                                 << "";
    QTest::newRow("empty octet") << "192..1.1" << false << int(R::Refused) << ""
                                 << "";
    QTest::newRow("four digits") << "1920.1.1.1" << false << int(R::Refused) << ""
                                 << "";
    QTest::newRow("letters") << "192.ab;.1.5" << false << int(R::Refused) << ""
                             << "";
    QTest::newRow("prefix 33") << "10.0.0.1/33" << false << int(R::Refused) << ""
                               << "";
    QTest::newRow("prefix alone, address row") << "/26" << false << int(R::Refused) << ""
                                               << "";
    QTest::newRow("/26") << "/26" << true << int(R::Filled) << "255.255.255.192"
                         << "";
    QTest::newRow("/0") << "/0" << true << int(R::Filled) << "0.0.0.0"
                        << "";
    QTest::newRow("/8") << "/8" << true << int(R::Filled) << "255.0.0.0"
                        << "";
    QTest::newRow("/17") << "/17" << true << int(R::Filled) << "255.255.128.0"
                         << "";
    QTest::newRow("/32") << "/32" << true << int(R::Filled) << "255.255.255.255"
                         << "";
    QTest::newRow("/33") << "/33" << true << int(R::Refused) << ""
                         << "";
    QTest::newRow("/") << "/" << true << int(R::Refused) << ""
                       << "";
    QTest::newRow("/2x") << "/2x" << true << int(R::Refused) << ""
                         << "";
    QTest::newRow("dotted mask") << "255.255.240.0" << true << int(R::Filled) << "255.255.240.0"
                                 << "";
    QTest::newRow("address with prefix, mask row") << "10.0.0.0/8" << true << int(R::Refused) << ""
                                                   << "";
}

void CommonLogicTest::pastedIntoRow()
{
    QFETCH(QString, pasted);
    QFETCH(bool, maskRow);
    QFETCH(int, kind);
    const EntryText::RowPaste r = EntryText::readRowPaste(pasted, maskRow);
    QCOMPARE(int(r.kind), kind);
    QTEST(r.octets.join(u'.'), "octets");
    QTEST(r.mask.join(u'.'), "mask");
    // A refusal always says why; nothing else does.
    QCOMPARE(r.refusal.isEmpty(), kind != int(EntryText::RowPaste::Refused));
}

void CommonLogicTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
    QTest::newRow("whole") << QStringLiteral("12") << 12.0;
    QTest::newRow("leading blanks") << QStringLiteral("   7") << 7.0;
    QTest::newRow("decimal") << QStringLiteral("2.5") << 2.5;
    QTest::newRow("second point stops") << QStringLiteral("1.2.3") << 1.2;
    QTest::newRow("stops at letter") << QStringLiteral("30x") << 30.0;
    QTest::newRow("negative") << QStringLiteral("-4") << -4.0;
    QTest::newRow("plus sign") << QStringLiteral("+9") << 9.0;
    QTest::newRow("sign only") << QStringLiteral("-") << 0.0;
    QTest::newRow("blank inside stops") << QStringLiteral("1 2") << 1.0;
    QTest::newRow("point first") << QStringLiteral(".5") << 0.5;
    QTest::newRow("point last") << QStringLiteral("3.") << 3.0;
    QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7.0;
    QTest::newRow("tab, sign, fraction") << QStringLiteral("\t+.25") << 0.25;
    QTest::newRow("blank after sign stops") << QStringLiteral("- 5") << 0.0;
    QTest::newRow("no exponent") << QStringLiteral("1e3") << 1.0;
    QTest::newRow("digit of another script") << QStringLiteral("\u0663") << 0.0;
    QTest::newRow("many digits exactly") << QStringLiteral("123456789.125") << 123456789.125;
    // Digits far behind the point add next to nothing, and never turn into whole digits.
    QTest::newRow("0. and 323 zeros, then 7")
            << QStringLiteral("0.") + QString(323, u'0') + u'7' << 0.0;
    QTest::newRow("1. and 325 zeros") << QStringLiteral("1.") + QString(325, u'0') << 1.0;
    QTest::newRow("0. and 400 zeros, then 9.9")
            << QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("9.9") << 0.0;
    QTest::newRow("2. and 330 nines") << QStringLiteral("2.") + QString(330, u'9') << 3.0;
    QTest::newRow("400 whole digits") << QStringLiteral("1") + QString(400, u'0') << qInf();
    QTest::newRow("400 whole digits, negative")
            << QStringLiteral("-1") + QString(400, u'0') << -qInf();
}

void CommonLogicTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(leadingNumberValue(text), value);
}

// The variants of the one number reader, as the windows use them.
void CommonLogicTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<double>("value"); // NaN: no number

    const double none = qQNaN();
    // Digits only, the whole text (the Subnetter's fields, capped).
    QTest::newRow("digits") << "0123456789"
                            << "digits" << 123456789.0;
    QTest::newRow("digits: empty") << ""
                                   << "digits" << none;
    QTest::newRow("digits: blank before") << " 12"
                                          << "digits" << none;
    QTest::newRow("digits: blank after") << "12 "
                                         << "digits" << none;
    QTest::newRow("digits: exponent") << "1e3"
                                      << "digits" << none;
    QTest::newRow("digits: sign") << "-1"
                                  << "digits" << none;
    QTest::newRow("digits: point") << "1.5"
                                   << "digits" << none;
    QTest::newRow("digits: another script") << "\u0661"
                                            << "digits" << none;
    QTest::newRow("digits: 200 nines reach the cap") << QString(200, u'9') << "digits" << 1e12;
    QTest::newRow("digits: 400 digits reach the cap")
            << "1" + QString(400, u'0') << "digits" << 1e12;
    QTest::newRow("digits: 2^64") << "18446744073709551616"
                                  << "digits" << 1e12;
    QTest::newRow("digits: below the cap") << "00016777214"
                                           << "digits" << 16777214.0;
    // At most three digits (the Calculator's fields).
    QTest::newRow("three: 255") << "255"
                                << "three" << 255.0;
    QTest::newRow("three: 007") << "007"
                                << "three" << 7.0;
    QTest::newRow("three: four digits") << "1000"
                                        << "three" << none;
    QTest::newRow("three: pasted letters") << "1a"
                                           << "three" << none;
    QTest::newRow("three: blank") << " 5"
                                  << "three" << none;
    // One to three digits with blanks around them (the VLSM Assistant's octets).
    QTest::newRow("blanked octet") << " 192 "
                                   << "blanked three" << 192.0;
    QTest::newRow("blanked octet: tab") << "\t10"
                                        << "blanked three" << 10.0;
    QTest::newRow("blanked octet: blank inside") << "1 9"
                                                 << "blanked three" << none;
    QTest::newRow("blanked octet: sign") << "-1"
                                         << "blanked three" << none;
    QTest::newRow("blanked octet: blanks only") << "   "
                                                << "blanked three" << none;
    // A whole number with blanks and a sign (the Calculator's natural mask, the decimal converter).
    QTest::newRow("signed: plus") << " +10 "
                                  << "signed" << 10.0;
    QTest::newRow("signed: minus") << "-5"
                                   << "signed" << -5.0;
    QTest::newRow("signed: sign alone") << "-"
                                        << "signed" << none;
    QTest::newRow("signed: blank after the sign") << "- 5"
                                                  << "signed" << none;
    QTest::newRow("signed: point") << "2.5"
                                   << "signed" << none;
    QTest::newRow("signed: hexadecimal") << "0x10"
                                         << "signed" << none;
    QTest::newRow("signed: capped") << "-" + QString(30, u'9') << "signed" << -1e9;
}

void CommonLogicTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, rules);
    QFETCH(double, value);
    NumberRules r;
    if (rules == u"digits")
        r.cap = 1e12;
    else if (rules == u"three")
        r.mostDigits = 3;
    else if (rules == u"blanked three")
        r = NumberRules{.blanks = true, .mostDigits = 3};
    else
        r = NumberRules{.blanks = true, .sign = true, .cap = 1e9};
    const std::optional<double> read = corvane::common::readNumber(text, r);
    if (qIsNaN(value))
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
    else
        QCOMPARE(read.value_or(qQNaN()), value);
}

void CommonLogicTest::plainNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("whole") << 4194302.0 << QStringLiteral("4194302");
    QTest::newRow("negative") << -3.0 << QStringLiteral("-3");
    QTest::newRow("fraction") << 2.5 << QStringLiteral("2.5");
}

void CommonLogicTest::plainNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(corvane::common::plainNumber(value), text);
    if (value == static_cast<qint64>(value))
        QCOMPARE(corvane::common::plainNumber(static_cast<qint64>(value)), text);
}

void CommonLogicTest::twips()
{
    QCOMPARE(Twips::toPixels(15), 1);
    QCOMPARE(Twips::toPixels(375), 25);
    QCOMPARE(Twips::toPixels(1440), 96);
    QCOMPARE(Twips::toPixels(7), 0);
    QCOMPARE(Twips::toPixels(8), 1);
    QCOMPARE(Twips::rect(120, 240, 3855, 1935), QRect(8, 16, 257, 129));
    QCOMPARE(Twips::fromPixels(25), 375.0);
}

QTEST_GUILESS_MAIN(CommonLogicTest)
#include "tst_commonlogic.moc"
