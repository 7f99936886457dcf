#include "common/macaddresstext.h"

#include <QtTest>

using namespace corvane::common;

Q_DECLARE_METATYPE(corvane::common::MacSeparator)
Q_DECLARE_METATYPE(corvane::common::LetterCase)

class MacAddressTextTest : public QObject
{
    Q_OBJECT
private slots:
    void readsCommonForms_data();
    void readsCommonForms();
    void refusals_data();
    void refusals();
    void value();
    void formats_data();
    void formats();
    void readsWhatItWrites();
};

void MacAddressTextTest::readsCommonForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<MacSeparator>("separator");
    QTest::addColumn<LetterCase>("letterCase");

    const QString cisco = QStringLiteral("00000C123456");
    QTest::newRow("hyphens") << QStringLiteral("00-00-0C-12-34-56") << cisco << MacSeparator::Hyphen
                             << LetterCase::Upper;
    QTest::newRow("colons, small letters") << QStringLiteral("00:00:0c:12:34:56") << cisco
                                           << MacSeparator::Colon << LetterCase::Lower;
    QTest::newRow("dots") << QStringLiteral("0000.0c12.3456") << cisco << MacSeparator::Dot
                          << LetterCase::Lower;
    QTest::newRow("bare") << QStringLiteral("00000C123456") << cisco << MacSeparator::None
                          << LetterCase::Upper;
    QTest::newRow("blanks around") << QStringLiteral("  00:00:0C:12:34:56\t") << cisco
                                   << MacSeparator::Colon << LetterCase::Upper;
    QTest::newRow("mixed case reads as upper")
            << QStringLiteral("aa:BB:cc:dd:ee:ff") << QStringLiteral("AABBCCDDEEFF")
            << MacSeparator::Colon << LetterCase::Upper;
    QTest::newRow("no letters reads as upper")
            << QStringLiteral("00-11-22-33-44-55") << QStringLiteral("001122334455")
            << MacSeparator::Hyphen << LetterCase::Upper;
    QTest::newRow("leading zeros dropped")
            << QStringLiteral("0:0:c:12:34:5") << QStringLiteral("00000C123405")
            << MacSeparator::Colon << LetterCase::Lower;
    QTest::newRow("OUI with colons") << QStringLiteral("00:00:0C") << QStringLiteral("00000C")
                                     << MacSeparator::Colon << LetterCase::Upper;
    QTest::newRow("OUI with hyphens") << QStringLiteral("00-00-0c") << QStringLiteral("00000C")
                                      << MacSeparator::Hyphen << LetterCase::Lower;
    QTest::newRow("OUI bare") << QStringLiteral("00000C") << QStringLiteral("00000C")
                              << MacSeparator::None << LetterCase::Upper;
    QTest::newRow("OUI with a dot") << QStringLiteral("0000.0c") << QStringLiteral("00000C")
                                    << MacSeparator::Dot << LetterCase::Lower;
    QTest::newRow("MA-M prefix, half group")
            << QStringLiteral("70:B3:D5:0") << QStringLiteral("70B3D50") << MacSeparator::Colon
            << LetterCase::Upper;
    QTest::newRow("MA-S prefix bare") << QStringLiteral("70B3D5F2F") << QStringLiteral("70B3D5F2F")
                                      << MacSeparator::None << LetterCase::Upper;
    QTest::newRow("eleven digits, dots")
            << QStringLiteral("0000.0c12.345") << QStringLiteral("00000C12345") << MacSeparator::Dot
            << LetterCase::Lower;
}

void MacAddressTextTest::readsCommonForms()
{
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QFETCH(MacSeparator, separator);
    QFETCH(LetterCase, letterCase);

    const MacReading reading = readMacAddress(text);
    QCOMPARE(reading.refusal, QString());
    QCOMPARE(reading.text.digits, digits);
    QCOMPARE(reading.text.separator, separator);
    QCOMPARE(reading.text.letterCase, letterCase);
    QCOMPARE(reading.text.isAddress(), digits.size() == 12);
}

void MacAddressTextTest::refusals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");

    const QString type = QStringLiteral(
            "Type a MAC address (00:00:0C:12:34:56) or its first six digits (00:00:0C).");
    QTest::newRow("empty") << QString() << type;
    QTest::newRow("blanks only") << QStringLiteral("   ") << type;
    QTest::newRow("letter past F")
            << QStringLiteral("00:00:0G:12:34:56")
            << QStringLiteral("Character 8 (\"G\") is neither a hexadecimal digit nor a "
                              "separator (\":\", \"-\" or \".\").");
    QTest::newRow("inner blank, counted in the text as typed")
            << QStringLiteral(" 00 00 0c")
            << QStringLiteral("Character 4 (\" \") is neither a hexadecimal digit nor a "
                              "separator (\":\", \"-\" or \".\").");
    QTest::newRow("mixed separators")
            << QStringLiteral("00:00-0C:12:34:56")
            << QStringLiteral("The text mixes the separators \":\" and \"-\"; use one kind.");
    const QString between = QStringLiteral("A separator must stand between two groups of digits.");
    QTest::newRow("leading separator") << QStringLiteral(":00:00:0C") << between;
    QTest::newRow("trailing separator") << QStringLiteral("00:00:0C:") << between;
    QTest::newRow("doubled separator") << QStringLiteral("00::00:0C") << between;
    QTest::newRow("three-digit group")
            << QStringLiteral("000:00:0C")
            << QStringLiteral("The group \"000\" has 3 digits; groups between \":\" have two.");
    QTest::newRow("short group inside a prefix")
            << QStringLiteral("0-0-c")
            << QStringLiteral("The group \"0\" has one digit; groups between \"-\" have two.");
    QTest::newRow("short dot group inside")
            << QStringLiteral("000.00c1.2345")
            << QStringLiteral("The group \"000\" has 3 digits; groups between \".\" have four.");
    QTest::newRow("seven groups")
            << QStringLiteral("00:00:0C:12:34:56:78")
            << QStringLiteral("A MAC address has six groups between \":\"; this text has 7.");
    QTest::newRow("four dot groups")
            << QStringLiteral("0000.0c12.3456.7890")
            << QStringLiteral("A MAC address has three groups between \".\"; this text has 4.");
    QTest::newRow("too few digits")
            << QStringLiteral("00:00:0")
            << QStringLiteral("Only 5 digits: a vendor prefix has at least six (00:00:0C), a "
                              "MAC address twelve.");
    QTest::newRow("one digit")
            << QStringLiteral("0")
            << QStringLiteral("Only one digit: a vendor prefix has at least six (00:00:0C), a MAC "
                              "address twelve.");
    QTest::newRow("too many digits") << QStringLiteral("00000C1234567")
                                     << QStringLiteral("13 digits: a MAC address has twelve.");
}

void MacAddressTextTest::refusals()
{
    QFETCH(QString, text);
    QFETCH(QString, refusal);

    const MacReading reading = readMacAddress(text);
    QCOMPARE(reading.refusal, refusal);
    QVERIFY(!reading.ok());
    QCOMPARE(reading.text.digits, QString());
}

void MacAddressTextTest::value()
{
    QCOMPARE(readMacAddress(u"ff:ff:ff:ff:ff:ff").text.value(), 0xFFFFFFFFFFFFull);
    QCOMPARE(readMacAddress(u"00-00-0C-12-34-56").text.value(), 0x00000C123456ull);
    QCOMPARE(readMacAddress(u"70B3D5F2F").text.value(), 0x70B3D5F2Full);
}

void MacAddressTextTest::formats_data()
{
    QTest::addColumn<quint64>("value");
    QTest::addColumn<MacSeparator>("separator");
    QTest::addColumn<LetterCase>("letterCase");
    QTest::addColumn<QString>("text");

    const quint64 cisco = 0x00000C123456ull;
    QTest::newRow("colons") << cisco << MacSeparator::Colon << LetterCase::Upper
                            << QStringLiteral("00:00:0C:12:34:56");
    QTest::newRow("hyphens, small") << cisco << MacSeparator::Hyphen << LetterCase::Lower
                                    << QStringLiteral("00-00-0c-12-34-56");
    QTest::newRow("dots") << cisco << MacSeparator::Dot << LetterCase::Lower
                          << QStringLiteral("0000.0c12.3456");
    QTest::newRow("bare") << cisco << MacSeparator::None << LetterCase::Upper
                          << QStringLiteral("00000C123456");
    QTest::newRow("only the low 48 bits")
            << 0xAB00000C123456ull << MacSeparator::Colon << LetterCase::Upper
            << QStringLiteral("00:00:0C:12:34:56");
    QTest::newRow("all ones") << 0xFFFFFFFFFFFFull << MacSeparator::Hyphen << LetterCase::Upper
                              << QStringLiteral("FF-FF-FF-FF-FF-FF");
}

void MacAddressTextTest::formats()
{
    QFETCH(quint64, value);
    QFETCH(MacSeparator, separator);
    QFETCH(LetterCase, letterCase);
    QFETCH(QString, text);
    QCOMPARE(formatMacAddress(value, separator, letterCase), text);
}

// What a window writes back in the user's style reads again as the same digits and style, for
// whole addresses and for the prefixes of each registry.
void MacAddressTextTest::readsWhatItWrites()
{
    QCOMPARE(formatMacPrefix(u"00000C", MacSeparator::Colon), QStringLiteral("00:00:0C"));
    QCOMPARE(formatMacPrefix(u"00000c", MacSeparator::Dot, LetterCase::Lower),
            QStringLiteral("0000.0c"));
    QCOMPARE(formatMacPrefix(u"70B3D50", MacSeparator::Hyphen),
            QStringLiteral("70-B3-D5-00-00-00/28"));
    QCOMPARE(formatMacPrefix(u"70B3D5F2F", MacSeparator::Dot, LetterCase::Lower),
            QStringLiteral("70b3.d5f2.f000/36"));
    QCOMPARE(formatMacDigits(u"70B3D50", MacSeparator::Colon), QStringLiteral("70:B3:D5:0"));

    for (const MacSeparator separator :
            {MacSeparator::None, MacSeparator::Colon, MacSeparator::Hyphen, MacSeparator::Dot}) {
        for (const LetterCase letterCase : {LetterCase::Upper, LetterCase::Lower}) {
            for (const QString &digits : {QStringLiteral("A0B1C2D3E4F5"), QStringLiteral("A0B1C2"),
                         QStringLiteral("A0B1C2D"), QStringLiteral("A0B1C2D3E")}) {
                const MacReading again =
                        readMacAddress(formatMacDigits(digits, separator, letterCase));
                QCOMPARE(again.refusal, QString());
                QCOMPARE(again.text, (MacAddressText{digits, separator, letterCase}));
            }
        }
    }
}

QTEST_GUILESS_MAIN(MacAddressTextTest)
#include "tst_macaddresstext.moc"
