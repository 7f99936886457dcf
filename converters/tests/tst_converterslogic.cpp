#include "common/keycodes.h"
#include "converters/macconversion.h"
#include "converters/numberconversion.h"

#include <QtTest>

using namespace corvane::common;
using namespace corvane::converters;

using NumberConversion::Fields;

Q_DECLARE_METATYPE(std::optional<corvane::common::Message>)
Q_DECLARE_METATYPE(corvane::converters::NumberConversion::Fields)
Q_DECLARE_METATYPE(corvane::converters::MacConversion::Fields)

namespace QTest {
template <>
char *toString(const std::optional<Message> &message)
{
    return qstrdup(message ? qPrintable(message->text + QStringLiteral(" / ") + message->title)
                           : "no message");
}
} // namespace QTest

namespace {

// The byte with its eight bits in reverse order, worked out bit by bit.
int reversedByte(int byte)
{
    int out = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1 << bit))
            out |= 1 << (7 - bit);
    return out;
}

} // namespace

class ConvertersLogicTest : public QObject
{
    Q_OBJECT
private slots:
    void padBinary_data();
    void padBinary();
    void conversions_data();
    void conversions();
    void hexValueOfLongText();
    void keySets_data();
    void keySets();
    void keypad();
    void appendWithin_data();
    void appendWithin();
    void nibbleTable();
    void macReversal_data();
    void macReversal();
    void macReversesEveryByte();
    void macSourceRule_data();
    void macSourceRule();
};

void ConvertersLogicTest::padBinary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("padded");
    const QString ones = QStringLiteral("11111111");
    for (int length = 1; length <= 8; ++length)
        QTest::addRow("length %d", length)
                << ones.left(length) << QString(8 - length, u'0') + ones.left(length);
}

void ConvertersLogicTest::padBinary()
{
    QFETCH(QString, text);
    QFETCH(QString, padded);
    QCOMPARE(NumberConversion::padBinary(text), padded);
}

// Convert over the three fields: which field converts, what is written and which box is shown.
void ConvertersLogicTest::conversions_data()
{
    QTest::addColumn<Fields>("before");
    QTest::addColumn<Fields>("after");
    QTest::addColumn<std::optional<Message>>("message");
    const auto S = [](const char *s) { return QString::fromLatin1(s); };
    const std::optional<Message> none;

    // Binary: padded, weighed, and left as entered.
    QTest::newRow("bin 11111111") << Fields{S("11111111"), {}, {}}
                                  << Fields{S("11111111"), S("255"), S("FF")} << none;
    QTest::newRow("bin 1 stays 1")
            << Fields{S("1"), {}, {}} << Fields{S("1"), S("1"), S("1")} << none;
    QTest::newRow("bin 0") << Fields{S("0"), {}, {}} << Fields{S("0"), S("0"), S("0")} << none;
    QTest::newRow("bin 1010") << Fields{S("1010"), {}, {}} << Fields{S("1010"), S("10"), S("A")}
                              << none;
    QTest::newRow("bin 10000000") << Fields{S("10000000"), {}, {}}
                                  << Fields{S("10000000"), S("128"), S("80")} << none;
    QTest::newRow("bin 01111111") << Fields{S("01111111"), {}, {}}
                                  << Fields{S("01111111"), S("127"), S("7F")} << none;
    QTest::newRow("bin 2") << Fields{S("2"), {}, {}} << Fields{S("2"), {}, {}}
                           << std::optional(NumberConversion::binaryNotEntered());
    QTest::newRow("bin 9 last") << Fields{S("10000009"), {}, {}} << Fields{S("10000009"), {}, {}}
                                << std::optional(NumberConversion::binaryNotEntered());
    QTest::newRow("bin pasted letter reads 0")
            << Fields{S("1x"), {}, {}} << Fields{S("1x"), S("2"), S("2")} << none;
    QTest::newRow("bin pasted blank reads 0")
            << Fields{S(" 1"), {}, {}} << Fields{S(" 1"), S("1"), S("1")} << none;

    // Decimal: range checked, eight binary digits, capitals without leading zeros.
    QTest::newRow("dec 0") << Fields{{}, S("0"), {}} << Fields{S("00000000"), S("0"), S("0")}
                           << none;
    QTest::newRow("dec 255") << Fields{{}, S("255"), {}} << Fields{S("11111111"), S("255"), S("FF")}
                             << none;
    QTest::newRow("dec 007 stays")
            << Fields{{}, S("007"), {}} << Fields{S("00000111"), S("007"), S("7")} << none;
    QTest::newRow("dec 10") << Fields{{}, S("10"), {}} << Fields{S("00001010"), S("10"), S("A")}
                            << none;
    QTest::newRow("dec 171") << Fields{{}, S("171"), {}} << Fields{S("10101011"), S("171"), S("AB")}
                             << none;
    QTest::newRow("dec 256") << Fields{{}, S("256"), {}} << Fields{{}, S("256"), {}}
                             << std::optional(NumberConversion::decimalOutOfRange());
    QTest::newRow("dec 999") << Fields{{}, S("999"), {}} << Fields{{}, S("999"), {}}
                             << std::optional(NumberConversion::decimalOutOfRange());
    QTest::newRow("dec -1 pasted") << Fields{{}, S("-1"), {}} << Fields{{}, S("-1"), {}}
                                   << std::optional(NumberConversion::decimalOutOfRange());
    QTest::newRow("dec blank around pasted")
            << Fields{{}, S(" 9 "), {}} << Fields{S("00001001"), S(" 9 "), S("9")} << none;
    QTest::newRow("dec letters pasted") << Fields{{}, S("1a"), {}} << Fields{{}, S("1a"), {}}
                                        << std::optional(NumberConversion::decimalNotANumber());
    QTest::newRow("dec fraction pasted") << Fields{{}, S("1.5"), {}} << Fields{{}, S("1.5"), {}}
                                         << std::optional(NumberConversion::decimalNotANumber());
    QTest::newRow("dec sign alone pasted") << Fields{{}, S("-"), {}} << Fields{{}, S("-"), {}}
                                           << std::optional(NumberConversion::decimalNotANumber());
    QTest::newRow("dec long digits out of range")
            << Fields{{}, S("99999999999999999999"), {}}
            << Fields{{}, S("99999999999999999999"), {}}
            << std::optional(NumberConversion::decimalOutOfRange());

    // Hexadecimal: through the decimal field, which then rewrites the hexadecimal field.
    QTest::newRow("hex 0a") << Fields{{}, {}, S("0a")} << Fields{S("00001010"), S("10"), S("A")}
                            << none;
    QTest::newRow("hex ff") << Fields{{}, {}, S("ff")} << Fields{S("11111111"), S("255"), S("FF")}
                            << none;
    QTest::newRow("hex FF") << Fields{{}, {}, S("FF")} << Fields{S("11111111"), S("255"), S("FF")}
                            << none;
    QTest::newRow("hex 00") << Fields{{}, {}, S("00")} << Fields{S("00000000"), S("0"), S("0")}
                            << none;
    QTest::newRow("hex 7") << Fields{{}, {}, S("7")} << Fields{S("00000111"), S("7"), S("7")}
                           << none;
    QTest::newRow("hex 1g pasted, g reads 0")
            << Fields{{}, {}, S("1g")} << Fields{S("00010000"), S("16"), S("10")} << none;
    QTest::newRow("hex zz pasted")
            << Fields{{}, {}, S("zz")} << Fields{S("00000000"), S("0"), S("0")} << none;
    QTest::newRow("hex 100 beyond a byte")
            << Fields{{}, {}, S("100")} << Fields{{}, S("256"), S("100")}
            << std::optional(NumberConversion::decimalOutOfRange());

    // The field that holds text decides: binary, then decimal, then hexadecimal.
    QTest::newRow("all empty") << Fields{} << Fields{}
                               << std::optional(NumberConversion::nothingToConvert());
    QTest::newRow("all filled: binary")
            << Fields{S("1"), S("200"), S("FF")} << Fields{S("1"), S("1"), S("1")} << none;
    QTest::newRow("dec before hex")
            << Fields{{}, S("10"), S("FF")} << Fields{S("00001010"), S("10"), S("A")} << none;
    QTest::newRow("bad binary does not fall back")
            << Fields{S("12"), S("5"), {}} << Fields{S("12"), S("5"), {}}
            << std::optional(NumberConversion::binaryNotEntered());
}

void ConvertersLogicTest::conversions()
{
    QFETCH(Fields, before);
    QFETCH(Fields, after);
    QFETCH(std::optional<Message>, message);
    const NumberConversion::Outcome outcome = NumberConversion::convert(before);
    QCOMPARE(outcome.fields.binary, after.binary);
    QCOMPARE(outcome.fields.decimal, after.decimal);
    QCOMPARE(outcome.fields.hex, after.hex);
    QCOMPARE(outcome.message.has_value(), message.has_value());
    if (message) {
        QCOMPARE(outcome.message->text, message->text);
        QCOMPARE(outcome.message->title, message->title);
        QCOMPARE(outcome.message->style, 0);
    }
}

void ConvertersLogicTest::hexValueOfLongText()
{
    // A long pasted text must not overflow: every value beyond a byte is out of range alike.
    QCOMPARE(NumberConversion::hexValue(u"ffffffffffffffffffffffff"), NumberConversion::ValueCap);
    QCOMPARE(NumberConversion::hexValue(u"00000000000000000000000a"), 10);
    QCOMPARE(NumberConversion::convert(Fields{{}, {}, QStringLiteral("1000000000000000000")})
                     .message,
            std::optional(NumberConversion::decimalOutOfRange()));
}

void ConvertersLogicTest::keySets_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("binary");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<bool>("mac");
    struct Row
    {
        const char *name;
        int code;
        bool bin, dec, hex, mac;
    };
    const Row rows[] = {
            {"Backspace", 8, true, true, true, true},
            {"Tab", 9, true, true, true, true},
            {"line feed", 10, true, true, true, true},
            {"11", 11, false, false, false, false},
            {"Enter", 13, true, true, true, true},
            {"Shift", 16, true, true, true, true},
            {"Alt", 18, true, true, true, true},
            {"19", 19, false, false, false, false},
            {"Caps Lock", 20, true, true, true, true},
            {"Esc", 27, true, true, true, true},
            {"blank", 32, false, false, false, false},
            {"Page Up", 33, true, true, true, true},
            {"Down", 40, true, true, true, true},
            {"41", 41, false, false, false, false},
            {"Insert", 45, true, true, true, true},
            {"Delete", 46, true, true, true, true},
            {"digit 0", 48, true, true, true, true},
            {"digit 1", 49, true, true, true, true},
            {"digit 2", 50, false, true, true, true},
            {"digit 9", 57, false, true, true, true},
            {"letter A", 65, false, false, true, true},
            {"letter F", 70, false, false, true, true},
            {"letter G", 71, false, false, false, false},
            {"keypad 0", 96, true, true, true, true},
            {"keypad 1", 97, true, true, true, true},
            {"keypad 2", 98, false, true, true, true},
            {"keypad 9", 105, false, true, true, true},
            {"F1", 112, true, true, true, true},
            {"F12", 123, true, true, true, true},
            {"F13", 124, false, false, false, false},
            {"unmapped", KeyCodes::Unmapped, false, false, false, false},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.code << r.bin << r.dec << r.hex << r.mac;
}

void ConvertersLogicTest::keySets()
{
    QFETCH(int, code);
    QFETCH(bool, binary);
    QFETCH(bool, decimal);
    QFETCH(bool, hex);
    QFETCH(bool, mac);
    QCOMPARE(NumberConversion::binaryFieldAccepts(code), binary);
    QCOMPARE(NumberConversion::decimalFieldAccepts(code), decimal);
    QCOMPARE(NumberConversion::hexFieldAccepts(code), hex);
    QCOMPARE(MacConversion::fieldAccepts(code), mac);
}

void ConvertersLogicTest::keypad()
{
    const QString captions = QStringLiteral("0123456789abcdef");
    for (int i = 0; i < 16; ++i)
        QCOMPARE(keypadCaption(i), QString(captions[i]));
    QCOMPARE(NumberConversion::enabledKeypadKeys(NumberConversion::Base::Binary), 2);
    QCOMPARE(NumberConversion::enabledKeypadKeys(NumberConversion::Base::Decimal), 10);
    QCOMPARE(NumberConversion::enabledKeypadKeys(NumberConversion::Base::Hex), 16);
}

void ConvertersLogicTest::appendWithin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("result");
    QTest::newRow("room left") << QStringLiteral("101") << 8 << QStringLiteral("1011");
    QTest::newRow("last place") << QStringLiteral("25") << 3 << QStringLiteral("251");
    QTest::newRow("full hex field") << QStringLiteral("ab") << 2 << QStringLiteral("ab");
    QTest::newRow("full MAC field")
            << QStringLiteral("123456abcdef") << 12 << QStringLiteral("123456abcdef");
}

void ConvertersLogicTest::appendWithin()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, result);
    QCOMPARE(::appendWithin(text, QStringLiteral("1"), limit), result);
}

void ConvertersLogicTest::nibbleTable()
{
    const QString digits = QStringLiteral("0123456789abcdef");
    const QString images = QStringLiteral("084c2a6e195d3b7f");
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(MacConversion::reverseNibble(digits[i]), std::optional(images[i]));
        QCOMPARE(MacConversion::reverseNibble(digits[i].toUpper()), std::optional(images[i]));
    }
    for (QChar other : QStringLiteral("gG!/:@` "))
        QCOMPARE(MacConversion::reverseNibble(other), std::optional<QChar>());
}

void ConvertersLogicTest::macReversal_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("image");
    QTest::addColumn<std::optional<Message>>("message");
    const std::optional<Message> none;
    QTest::newRow("example") << QStringLiteral("123456abcdef") << QStringLiteral("482c6ad5b3f7")
                             << none;
    QTest::newRow("zeros") << QStringLiteral("000000000000") << QStringLiteral("000000000000")
                           << none;
    QTest::newRow("ones") << QStringLiteral("ffffffffffff") << QStringLiteral("ffffffffffff")
                          << none;
    QTest::newRow("broadcast bit")
            << QStringLiteral("010000000000") << QStringLiteral("800000000000") << none;
    QTest::newRow("capitals read")
            << QStringLiteral("0A1B2C3D4E5F") << QStringLiteral("50d834bc72fa") << none;
    QTest::newRow("empty") << QString() << QString() << std::optional(MacConversion::tooShort());
    QTest::newRow("eleven digits") << QStringLiteral("123456abcde") << QString()
                                   << std::optional(MacConversion::tooShort());
    QTest::newRow("letter g") << QStringLiteral("123456abcdeg") << QString()
                              << std::optional(MacConversion::notHexDigits());
    QTest::newRow("shifted digit") << QStringLiteral("!23456abcdef") << QString()
                                   << std::optional(MacConversion::notHexDigits());
}

void ConvertersLogicTest::macReversal()
{
    QFETCH(QString, source);
    QFETCH(QString, image);
    QFETCH(std::optional<Message>, message);
    const MacConversion::Reversal reversal = MacConversion::reverseBitOrder(source);
    QCOMPARE(reversal.address, image);
    QCOMPARE(reversal.message, message);
    if (!message) // Its own inverse.
        QCOMPARE(MacConversion::reverseBitOrder(image).address, source.toLower());
}

void ConvertersLogicTest::macReversesEveryByte()
{
    // Each byte value at every byte place comes out with its bits reversed, the rest untouched.
    for (int byte = 0; byte < 256; ++byte) {
        const QString digits = QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
        const QString image = QStringLiteral("%1").arg(reversedByte(byte), 2, 16, QLatin1Char('0'));
        for (int place = 0; place < 6; ++place) {
            QString source(12, u'0');
            source.replace(2 * place, 2, digits);
            QString expected(12, u'0');
            expected.replace(2 * place, 2, image);
            QCOMPARE(MacConversion::reverseBitOrder(source).address, expected);
        }
    }
}

void ConvertersLogicTest::macSourceRule_data()
{
    using MacConversion::Fields;
    QTest::addColumn<Fields>("before");
    QTest::addColumn<Fields>("after");
    QTest::addColumn<std::optional<Message>>("message");
    const QString a = QStringLiteral("123456abcdef"), b = QStringLiteral("482c6ad5b3f7");
    const std::optional<Message> none;
    QTest::newRow("canonical source") << Fields{a, {}} << Fields{a, b} << none;
    QTest::newRow("non-canonical source") << Fields{{}, b} << Fields{a, b} << none;
    QTest::newRow("both filled: canonical wins") << Fields{b, a} << Fields{b, a} << none;
    QTest::newRow("both filled, old image replaced")
            << Fields{a, QStringLiteral("000000000000")} << Fields{a, b} << none;
    QTest::newRow("both empty") << Fields{} << Fields{} << std::optional(MacConversion::tooShort());
    QTest::newRow("short canonical, full other") << Fields{QStringLiteral("12"),
            b} << Fields{QStringLiteral("12"), b} << std::optional(MacConversion::tooShort());
    QTest::newRow("pasted address cut short") << Fields{{}, QStringLiteral("12:34:56:ab:")}
                                              << Fields{{}, QStringLiteral("12:34:56:ab:")}
                                              << std::optional(MacConversion::tooShort());
    QTest::newRow("pasted non-hex") << Fields{{}, QStringLiteral("12!456abcdef")}
                                    << Fields{{}, QStringLiteral("12!456abcdef")}
                                    << std::optional(MacConversion::notHexDigits());
}

void ConvertersLogicTest::macSourceRule()
{
    using MacConversion::Fields;
    QFETCH(Fields, before);
    QFETCH(Fields, after);
    QFETCH(std::optional<Message>, message);
    const MacConversion::Outcome outcome = MacConversion::convert(before);
    QCOMPARE(outcome.fields.canonical, after.canonical);
    QCOMPARE(outcome.fields.nonCanonical, after.nonCanonical);
    QCOMPARE(outcome.message, message);
}

QTEST_APPLESS_MAIN(ConvertersLogicTest)
#include "tst_converterslogic.moc"
