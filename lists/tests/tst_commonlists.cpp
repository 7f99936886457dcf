#include "lists/commonlists.h"

#include <QHash>
#include <QRegularExpression>
#include <QtTest>

using namespace corvane::lists;

namespace {

// The keys and codes in the order the window shows them.
const char *const portKeys = "0, 1, 2, 3, 5, 7, 9, 11, 13, 17, 18, 19, 20, 21, 23, 24, 25, 27, 29, "
                             "31, 33, 35, 37, 39, 41, 42, 43, 44, 45, 46, "
                             "47, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63, 64, 65, "
                             "66, 67, 68, 69, 70, 71 - 74, 75, 77, 78, 79, "
                             "80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, "
                             "97, 98, 99, 100, 101, 102, 103, 104, 105, 106, "
                             "107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, "
                             "120, 121, 122, 123, 124, 125, 126, 127, 128, 129, "
                             "130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, "
                             "143, 144, 145, 146, 147, 148, 149, 150, 151, 152, "
                             "153, 154-155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, "
                             "167, 168, 169, 170, 171, 172, 173, 174, 175, "
                             "176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, "
                             "189, 190, 191, 192, 193, 194, 195, 196, 197, 198, "
                             "199, 200, 201, 202, 204, 206, 209, 213, 215, 216, 217, 218, 219, "
                             "220, 221, 222, 246, 345, 347, 373-374, 512/tcp, "
                             "512/udp, 513/tcp, 513/udp, 514/tcp, 515, 519, 520/tcp, 520/udp, 525, "
                             "526, 530, 531, 532, 533, 540, 544, 550, 556, "
                             "560, 565, 570, 571, 600, 704, 740, 741, 742, 744, 747, 748, 749, "
                             "754, 767, 781, 782, 783, 996";

const char *const vendorCodes = "000002, 00000C, 00000F, 000010, 000011, 000018, 00001B, 00001D, "
                                "000020, 000021, 000022, 000029, 00002A, 00003C, "
                                "00003D, 000044, 000049, 000055, 00005A, 00005D, 00005E, 000062, "
                                "000065, 00006B, 000077, 00007A, 000089, 000093, "
                                "00009F, 0000A2, 0000A3, 0000A6, 0000A7, 0000A9, 0000AA, 0000B3, "
                                "0000B7, 0000BC, 0000C0, 0000C6, 0000C8, 0000C9, "
                                "0000D7, 0000D8, 0000DD, 0000DE, 0000E2, 0000EF, 0000FD, 000102, "
                                "001700, 00802D, 00808C, 0080C2, 0080D3, 00AA00, "
                                "00DD00, 00DD01, 020701, 020406, 026086, 02608C, 02CF1F, 080002, "
                                "080003, 080005, 080008, 080009, 08000A, 08000B, "
                                "080011, 080014, 080017, 08001A, 08001B, 08001E, 080020, 080022, "
                                "080025, 080026, 080027, 080028, 08002B, 08002E, "
                                "08002F, 080036, 080037, 080038, 080039, 080041, 080046, 080047, "
                                "080049, 08004C, 08004E, 080056, 080058, 08005A, "
                                "080067, 080068, 080069, 08006E, 080075, 08007C, 080080, 080086, "
                                "080087, 080089, 08008B, 08008D, 080090, 484453, "
                                "800010, AA0003, AA0004";

QStringList splitKeys(const char *list)
{
    return QString::fromLatin1(list).split(QStringLiteral(", "));
}

// Where the description starts in a port row: after the key column of width 9, or the
// exceptions' own widths.
qsizetype portDescriptionColumn(const QString &key)
{
    static const QHash<QString, qsizetype> exceptions{
            {QStringLiteral("152"), 8},
            {QStringLiteral("560"), 8},
            {QStringLiteral("996"), 8},
            {QStringLiteral("512/tcp"), 13},
            {QStringLiteral("512/udp"), 11},
            {QStringLiteral("520/tcp"), 11},
            {QStringLiteral("520/udp"), 11},
    };
    return exceptions.value(key, 9);
}

} // namespace

class CommonListsTest : public QObject
{
    Q_OBJECT
private slots:
    void listEnds_data();
    void listEnds();
    void quotedRows_data();
    void quotedRows();
    void portRowsFollowKeysAndColumns();
    void vendorRowsFollowCodesAndColumn();
    void vendorsWithSeveralCodes_data();
    void vendorsWithSeveralCodes();
    void multicastKeyColumn();
    void trailingBlanks();
    void rowLayout_data();
    void rowLayout();
};

void CommonListsTest::listEnds_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("ports") << CommonLists::portLines() << 237
                           << QStringList{QStringLiteral("Port Numbers not shown are unassigned"),
                                      QString(),
                                      QStringLiteral("This list is by no means complete!!"),
                                      QString(), QStringLiteral("0        Reserved")}
                           << QStringLiteral("996     Central Point Software");
    QTest::newRow("multicast") << CommonLists::multicastLines() << 29
                               << QStringList{QStringLiteral("224.0.0.0    Reserved")}
                               << QStringLiteral("232.x.x.x  VMTP transient groups");
    QTest::newRow("vendors") << CommonLists::vendorLines() << 115
                             << QStringList{QStringLiteral("000002       Internal Use Only")}
                             << QStringLiteral("AA0004       DEC; Local logical address ");
}

void CommonListsTest::listEnds()
{
    QFETCH(QStringList, lines);
    QFETCH(int, count);
    QFETCH(QStringList, first);
    QFETCH(QString, last);
    QCOMPARE(lines.size(), count);
    QCOMPARE(lines.mid(0, first.size()), first);
    QCOMPARE(lines.last(), last);
}

void CommonListsTest::quotedRows_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("row");

    const QStringList ports = CommonLists::portLines();
    for (const char *row : {"20       File transfer [Default Data]", "23       telnet",
                 "53       Domain Name Server", "71 - 74  Remote Job Service",
                 "100      [unauthorized use]", "152     Background File Transfer Program",
                 "154-155  NETSC", "161      SNMP", "162      SNMTrap",
                 "373-374  Legent Corporation", "512/tcp      remote process execution",
                 "512/udp    used by mail system to notify users of new mail received",
                 "513/tcp  remote login a la telnet", "515      spooler",
                 "520/udp    local routing process (on site)", "544      krcmd",
                 "560     rmonitord"})
        QTest::newRow(row) << ports << QString::fromLatin1(row);

    const QStringList vendors = CommonLists::vendorLines();
    for (const char *row :
            {"00005E       US Dept of Defence", "0000A7       NCD         X-terminals",
                    "000089       Cayman Systems  Gatorbox", "0080C2       IEEE 802.1 Committee",
                    "020701       Racal InterLan", "484453       HDS ???"})
        QTest::newRow(row) << vendors << QString::fromLatin1(row);

    const QStringList multicast = CommonLists::multicastLines();
    for (const char *row : {"224.0.0.5  OSPFIGP  OSPFIGP All Routers",
                 "224.0.0.10-224.0.0.255 Unassigned ", "224.0.1.1  NTP      Network Time Protocol",
                 "224.0.1.6  NSS - Name Service Server ", "224.0.1.10-224.0.1.255  Unassigned",
                 "224.0.4.0-224.0.4.255 RFE Individual Conferences",
                 "224.2.0.0-224.2.255.255  Multimedia Conference Calls"})
        QTest::newRow(row) << multicast << QString::fromLatin1(row);
}

void CommonListsTest::quotedRows()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, row);
    QVERIFY2(lines.contains(row), qPrintable(row));
}

void CommonListsTest::portRowsFollowKeysAndColumns()
{
    const QStringList keys = splitKeys(portKeys);
    const QStringList rows = CommonLists::portLines().mid(4);
    QCOMPARE(rows.size(), keys.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString &key = keys[i];
        const QString &row = rows[i];
        const qsizetype column = portDescriptionColumn(key);
        QVERIFY2(row.startsWith(key), qPrintable(row));
        QVERIFY2(row.mid(key.size(), column - key.size()).trimmed().isEmpty(), qPrintable(row));
        QVERIFY2(row.size() > column && row[column] != QLatin1Char(' '), qPrintable(row));
    }
}

void CommonListsTest::vendorRowsFollowCodesAndColumn()
{
    const QStringList codes = splitKeys(vendorCodes);
    const QStringList rows = CommonLists::vendorLines();
    QCOMPARE(rows.size(), codes.size());
    static const QRegularExpression layout(QStringLiteral("^([0-9A-F]{6}) {7}\\S"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QRegularExpressionMatch m = layout.match(rows[i]);
        QVERIFY2(m.hasMatch(), qPrintable(rows[i]));
        QCOMPARE(m.captured(1), codes[i]);
    }
}

void CommonListsTest::vendorsWithSeveralCodes_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("vendor");
    QTest::newRow("AT&T") << QStringList{QStringLiteral("00003D"), QStringLiteral("000055"),
            QStringLiteral("800010")}
                          << QStringLiteral("AT&T");
    QTest::newRow("MIPS") << QStringList{QStringLiteral("00006B"), QStringLiteral("000077")}
                          << QStringLiteral("MIPS");
    QTest::newRow("Network General") << QStringList{QStringLiteral("000065"),
            QStringLiteral("0000A6")} << QStringLiteral("Network General");
    QTest::newRow("Ungermann-Bass")
            << QStringList{QStringLiteral("00DD00"), QStringLiteral("00DD01")}
            << QStringLiteral("Ungermann-Bass");
    QTest::newRow("Data General") << QStringList{QStringLiteral("08001A"), QStringLiteral("08001B")}
                                  << QStringLiteral("Data General");
}

void CommonListsTest::vendorsWithSeveralCodes()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, vendor);
    const QStringList rows = CommonLists::vendorLines();
    for (const QString &code : codes) {
        const QStringList found = rows.filter(QRegularExpression(QLatin1Char('^') + code));
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().mid(13).startsWith(vendor), qPrintable(found.first()));
    }
}

void CommonListsTest::multicastKeyColumn()
{
    // The blanks between key and description, line by line.
    const QList<int> blanks{
            4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2};
    const QStringList lines = CommonLists::multicastLines();
    QCOMPARE(lines.size(), blanks.size());
    static const QRegularExpression layout(
            QStringLiteral("^(224\\.[0-9.]+(-224\\.[0-9.]+)?|232\\.x\\.x\\.x)( +)\\S"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = layout.match(lines[i]);
        QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
        QCOMPARE(m.capturedLength(3), blanks[i]);
    }
}

void CommonListsTest::trailingBlanks()
{
    // Only these lines end with a blank: lines 11 and 18 of the multicast list and the last vendor row.
    auto endingInBlank = [](const QStringList &lines) {
        QList<qsizetype> at;
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].endsWith(QLatin1Char(' ')))
                at << i + 1;
        return at;
    };
    QCOMPARE(endingInBlank(CommonLists::multicastLines()), (QList<qsizetype>{11, 18}));
    QCOMPARE(endingInBlank(CommonLists::vendorLines()), (QList<qsizetype>{115}));
}

void CommonListsTest::rowLayout_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("vendor");
    QTest::addColumn<QString>("expected");
    QTest::newRow("port width 9") << QStringLiteral("7") << false << QStringLiteral("7        x");
    QTest::newRow("port range") << QStringLiteral("71 - 74") << false
                                << QStringLiteral("71 - 74  x");
    QTest::newRow("port/protocol width 9")
            << QStringLiteral("514/tcp") << false << QStringLiteral("514/tcp  x");
    QTest::newRow("996 width 8") << QStringLiteral("996") << false << QStringLiteral("996     x");
    QTest::newRow("512/tcp six blanks")
            << QStringLiteral("512/tcp") << false << QStringLiteral("512/tcp      x");
    QTest::newRow("520/tcp four blanks")
            << QStringLiteral("520/tcp") << false << QStringLiteral("520/tcp    x");
    QTest::newRow("long key keeps a blank")
            << QStringLiteral("1234-5678") << false << QStringLiteral("1234-5678 x");
    QTest::newRow("vendor") << QStringLiteral("08002B") << true << QStringLiteral("08002B       x");
}

void CommonListsTest::rowLayout()
{
    QFETCH(QString, key);
    QFETCH(bool, vendor);
    QFETCH(QString, expected);
    const QString x = QStringLiteral("x");
    QCOMPARE(vendor ? CommonLists::vendorRow(key, x) : CommonLists::portRow(key, x), expected);
}

QTEST_GUILESS_MAIN(CommonListsTest)
#include "tst_commonlists.moc"
