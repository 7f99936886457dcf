#include "common/localenumbers.h"

#include <QTest>

using namespace corvane::common;

class LocaleNumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void formatCount_data();
    void formatCount();
    void dateInTheDefaultLocale();
};

// `grouped` writes each group separator as '|': the test puts in the locale's own separator
// (French groups with a narrow no-break space, German with a full stop), so that it checks the
// grouping rule, not one version of the locale data. The Spanish rows hold the language's rule
// where Qt 6.4 itself writes "1048.576".
void LocaleNumbersTest::formatCount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("grouped");

    const QString million = QStringLiteral("1048576");
    for (const char *name : {"en_US", "de_DE", "fr_FR", "es_ES"})
        QTest::addRow("%s, 2^20", name) << name << million << QStringLiteral("1|048|576");
    // Spanish leaves four digits whole; five and more are grouped.
    QTest::newRow("Spanish, four digits") << "es_ES"
                                          << "1000" << QStringLiteral("1000");
    QTest::newRow("Spanish, five digits") << "es_ES"
                                          << "12345" << QStringLiteral("12|345");
    QTest::newRow("German, four digits") << "de_DE"
                                         << "1000" << QStringLiteral("1|000");
    QTest::newRow("C locale: plain digits") << "C" << million << QStringLiteral("1048576");
    QTest::newRow("C locale with grouping on: plain digits")
            << "C grouped" << million << QStringLiteral("1048576");
    QTest::newRow("zero") << "de_DE"
                          << "0" << QStringLiteral("0");
    QTest::newRow("leading zeros are dropped") << "de_DE"
                                               << "0001048576" << QStringLiteral("1|048|576");
    QTest::newRow("largest quint64")
            << "de_DE"
            << "18446744073709551615" << QStringLiteral("18|446|744|073|709|551|615");
    QTest::newRow("2^64, past quint64")
            << "fr_FR"
            << "18446744073709551616" << QStringLiteral("18|446|744|073|709|551|616");
    QTest::newRow("2^128, German")
            << "de_DE"
            << "340282366920938463463374607431768211456"
            << QStringLiteral("340|282|366|920|938|463|463|374|607|431|768|211|456");
    QTest::newRow("2^128, French")
            << "fr_FR"
            << "340282366920938463463374607431768211456"
            << QStringLiteral("340|282|366|920|938|463|463|374|607|431|768|211|456");
    QTest::newRow("2^128, C locale") << "C"
                                     << "340282366920938463463374607431768211456"
                                     << QStringLiteral("340282366920938463463374607431768211456");
    QTest::newRow("not a count: unchanged") << "de_DE"
                                            << "12 345" << QStringLiteral("12 345");
    QTest::newRow("empty") << "de_DE"
                           << "" << QString();
}

void LocaleNumbersTest::formatCount()
{
    QFETCH(QString, locale);
    QFETCH(QString, digits);
    QFETCH(QString, grouped);
    // Qt's system locale for LANG=C is a C locale that groups; the helper still writes plain digits.
    QLocale l(QString(locale).remove(QStringLiteral(" grouped")));
    if (locale.endsWith(QLatin1String(" grouped")))
        l.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString expected = QString(grouped).replace(u'|', l.groupSeparator());
    QCOMPARE(corvane::common::formatCount(digits, l), expected);
    // A count that fits is written the same from its number as from its digits.
    bool fits = false;
    const qint64 value = digits.toLongLong(&fits);
    if (fits)
        QCOMPARE(corvane::common::formatCount(value, l), expected);
}

void LocaleNumbersTest::dateInTheDefaultLocale()
{
    // The default locale is the one used when none is given.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(formatDate(QDate(2026, 12, 14)),
            QLocale().toString(QDate(2026, 12, 14), QLocale::ShortFormat));
    QVERIFY(formatDate(QDate(2026, 12, 14)).startsWith(QStringLiteral("14.12.")));
    QCOMPARE(corvane::common::formatCount(qint64(12345)), QStringLiteral("12.345"));
    QLocale::setDefault(before);
}

QTEST_GUILESS_MAIN(LocaleNumbersTest)
#include "tst_localenumbers.moc"
