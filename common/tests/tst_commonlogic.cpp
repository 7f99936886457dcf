#include "common/addressclass.h"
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
    void maskOctetTable();
    void virtualKey_data();
    void virtualKey();
    void keySets_data();
    void keySets();
    void shiftState();
    void leadingNumber_data();
    void leadingNumber();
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
    const QList<int> numeric = {8, 9, 10, 13, 16, 17, 18, 20, 27, 33, 34, 35, 36, 37, 38, 39, 40, 45, 46,
                                48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 112, 113, 114, 115, 116, 117,
                                118, 119, 120, 121, 122, 123};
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
    QTest::newRow("0. and 323 zeros, then 7") << QStringLiteral("0.") + QString(323, u'0') + u'7' << 0.0;
    QTest::newRow("1. and 325 zeros") << QStringLiteral("1.") + QString(325, u'0') << 1.0;
    QTest::newRow("0. and 400 zeros, then 9.9") << QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("9.9")
                                                << 0.0;
    QTest::newRow("2. and 330 nines") << QStringLiteral("2.") + QString(330, u'9') << 3.0;
    QTest::newRow("400 whole digits") << QStringLiteral("1") + QString(400, u'0') << qInf();
    QTest::newRow("400 whole digits, negative") << QStringLiteral("-1") + QString(400, u'0') << -qInf();
}

void CommonLogicTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(leadingNumberValue(text), value);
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
