// Lists read, combined and approximated: the cases people ask about, worked out beforehand with
// Python's ipaddress module.
#include "prefixlists/approximation.h"
#include "prefixlists/heldlist.h"
#include "prefixlists/listcomputation.h"
#include "prefixlists/listreader.h"
#include "prefixlists/resultrows.h"

#include <QTest>

using namespace corvane::prefixlists;
using corvane::ip::ExactCount;
using corvane::ip::Family;
using corvane::ip::Prefix;

namespace {

AddressSet read(const QString &text)
{
    const ListReading r = readList(text.toUtf8());
    if (r.linesRefused != 0)
        qWarning() << "refused:" << r.refusals.value(0).entry << r.refusals.value(0).text;
    return r.set;
}

QString joined(const AddressSet &set)
{
    QStringList texts;
    set.forEachPrefix([&](const Prefix &p) { texts << p.toText(); });
    return texts.join(u' ');
}

} // namespace

class tst_PrefixLists : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void reading_data();
    void reading();
    void refusedLinesAreNamed();
    void comparisons();
    void counts();
    void approximation_data();
    void approximation();
    void cancelStopsReading();
    void tableRows_data();
    void tableRows();
    void largeList_data();
    void largeList();
    void firstLinesOfAList_data();
    void firstLinesOfAList();
};

void tst_PrefixLists::operations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("expected");

    QTest::newRow("everything minus 10/8")
            << QStringLiteral("exclude") << QStringLiteral("0.0.0.0/0")
            << QStringLiteral("10.0.0.0/8")
            << QStringLiteral("0.0.0.0/5 8.0.0.0/7 11.0.0.0/8 12.0.0.0/6 16.0.0.0/4 32.0.0.0/3 "
                              "64.0.0.0/2 128.0.0.0/1");
    QTest::newRow("a /24 out of a /16")
            << QStringLiteral("exclude") << QStringLiteral("10.11.0.0/16")
            << QStringLiteral("10.11.70.0/24")
            << QStringLiteral("10.11.0.0/18 10.11.64.0/22 10.11.68.0/23 10.11.71.0/24 "
                              "10.11.72.0/21 10.11.80.0/20 10.11.96.0/19 10.11.128.0/17");
    QTest::newRow("one host out of a /24")
            << QStringLiteral("exclude") << QStringLiteral("10.0.0.0/24")
            << QStringLiteral("10.0.0.2")
            << QStringLiteral("10.0.0.0/31 10.0.0.3/32 10.0.0.4/30 10.0.0.8/29 10.0.0.16/28 "
                              "10.0.0.32/27 10.0.0.64/26 10.0.0.128/25");
    QTest::newRow("one host out of a /30")
            << QStringLiteral("exclude") << QStringLiteral("10.0.0.0/30")
            << QStringLiteral("10.0.0.1") << QStringLiteral("10.0.0.0/32 10.0.0.2/31");
    QTest::newRow("excluding what is not there")
            << QStringLiteral("exclude") << QStringLiteral("10.0.0.0/24, 2001:db8::/48")
            << QStringLiteral("192.168.0.0/16 2001:db9::/32")
            << QStringLiteral("10.0.0.0/24 2001:db8::/48");
    QTest::newRow("unaligned /24s merge into 4")
            << QStringLiteral("merge")
            << QStringLiteral("201.103.181.0/24\n201.103.182.0/24\n201.103.183.0/24\n"
                              "201.103.184.0/24\n201.103.185.0/24\n201.103.186.0/24\n"
                              "201.103.187.0/24\n201.103.188.0/24")
            << QString()
            << QStringLiteral("201.103.181.0/24 201.103.182.0/23 201.103.184.0/22 "
                              "201.103.188.0/24");
    QTest::newRow("IPv6 host out of a /126")
            << QStringLiteral("exclude") << QStringLiteral("2001:db8::/126")
            << QStringLiteral("2001:db8::1") << QStringLiteral("2001:db8::/128 2001:db8::2/127");
    QTest::newRow("families never overlap")
            << QStringLiteral("intersect") << QStringLiteral("10.0.0.0/8")
            << QStringLiteral("::ffff:10.0.0.0/104") << QString();
    QTest::newRow("mapped IPv6 is not IPv4")
            << QStringLiteral("exclude") << QStringLiteral("::ffff:10.0.0.0/104")
            << QStringLiteral("10.0.0.0/8") << QStringLiteral("::ffff:10.0.0.0/104");
    QTest::newRow("empty lists") << QStringLiteral("merge") << QString() << QString() << QString();
    QTest::newRow("empty minus anything")
            << QStringLiteral("exclude") << QString() << QStringLiteral("0.0.0.0/0") << QString();
    QTest::newRow("range to prefixes")
            << QStringLiteral("merge") << QStringLiteral("10.0.0.5-10.0.0.17") << QString()
            << QStringLiteral("10.0.0.5/32 10.0.0.6/31 10.0.0.8/29 10.0.0.16/31");
    QTest::newRow("top of both spaces")
            << QStringLiteral("merge")
            << QStringLiteral("255.255.255.254 255.255.255.255 ffff:ffff:ffff:ffff:ffff:ffff:"
                              "ffff:fffe-ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff")
            << QString()
            << QStringLiteral("255.255.255.254/31 ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127");
    QTest::newRow("whole IPv6 space minus its top")
            << QStringLiteral("exclude") << QStringLiteral("::/0") << QStringLiteral("8000::/1")
            << QStringLiteral("::/1");
    QTest::newRow("symmetric difference")
            << QStringLiteral("symmetric") << QStringLiteral("10.0.0.0/23")
            << QStringLiteral("10.0.1.0/24 10.0.2.0/24")
            << QStringLiteral("10.0.0.0/24 10.0.2.0/24");
    QTest::newRow("union joins neighbours")
            << QStringLiteral("merge") << QStringLiteral("10.0.0.0/25")
            << QStringLiteral("10.0.0.128/25") << QStringLiteral("10.0.0.0/24");
}

void tst_PrefixLists::operations()
{
    QFETCH(QString, operation);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, expected);
    const AddressSet setA = read(a);
    const AddressSet setB = read(b);
    AddressSet result;
    if (operation == u"merge")
        result = setA.united(setB);
    else if (operation == u"exclude")
        result = setA.subtracted(setB);
    else if (operation == u"intersect")
        result = setA.intersected(setB);
    else
        result = setA.symmetricDifference(setB);
    QCOMPARE(joined(result), expected);
    QCOMPARE(result.prefixCount(), result.prefixes().size());
}

void tst_PrefixLists::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("hostBitEntries");

    QTest::newRow("forms") << QStringLiteral(
            "# a comment\n\n10.0.0.0/255.255.255.0\r\n10.0.1.0/0.0.0.255 # trailing\n"
            "10.0.2.0 255.255.255.0\n10.0.3.0-10.0.3.255\n10.0.4.0 - 10.0.4.255\n"
            "10.0.5.7, 10.0.5.8;2001:DB8::/32")
                           << QStringLiteral("10.0.0.0/22 10.0.4.0/24 10.0.5.7/32 10.0.5.8/32 "
                                             "2001:db8::/32")
                           << 0;
    QTest::newRow("host bits set") << QStringLiteral("10.1.2.3/8\n2001:db8::1/32")
                                   << QStringLiteral("10.0.0.0/8 2001:db8::/32") << 2;
    QTest::newRow("two hosts on a line are not a mask")
            << QStringLiteral("10.0.0.1 10.0.0.2") << QStringLiteral("10.0.0.1/32 10.0.0.2/32")
            << 0;
}

void tst_PrefixLists::reading()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, hostBitEntries);
    const ListReading r = readList(text.toUtf8());
    QCOMPARE(r.linesRefused, 0);
    QCOMPARE(joined(r.set), expected);
    QCOMPARE(r.hostBitLines, hostBitEntries);
    QCOMPARE(r.notes.size(), hostBitEntries);
}

void tst_PrefixLists::refusedLinesAreNamed()
{
    const ListReading r = readList(
            QByteArrayView("10.0.0.0/8\n10.0.0.256\n\n# x\n192.168.0.0/33, 172.16.0.0/12\n"
                           "10.0.0.9-10.0.0.1\n010.0.0.1\n2001:db8::1-10.0.0.1\n11.0.0.0/8\n"));
    QCOMPARE(r.linesRead, 2);
    QCOMPARE(r.linesRefused, 5);
    QCOMPARE(r.entries, 3); // the good entry beside a bad one is read
    QCOMPARE(joined(r.set), QStringLiteral("10.0.0.0/7 172.16.0.0/12"));
    QList<qsizetype> lines;
    for (const LineNote &note : r.refusals) {
        lines << note.line;
        QVERIFY2(!note.text.isEmpty(), qPrintable(note.entry));
    }
    QCOMPARE(lines, (QList<qsizetype>{2, 5, 6, 7, 8}));
    QCOMPARE(r.refusals.at(1).entry, QStringLiteral("192.168.0.0/33"));
}

void tst_PrefixLists::comparisons()
{
    const AddressSet big = read(QStringLiteral("10.0.0.0/8 2001:db8::/32"));
    const AddressSet part = read(QStringLiteral("10.1.0.0/16 10.2.0.0-10.2.0.9 2001:db8:1::/48"));
    const AddressSet split = read(QStringLiteral("10.0.0.0/9 10.128.0.0/9 2001:db8::/33 "
                                                 "2001:db8:8000::/33"));
    QVERIFY(big.contains(part));
    QVERIFY(!part.contains(big));
    QVERIFY(big.contains(AddressSet()));
    QVERIFY(big == split);
    QVERIFY(!(big == part));
    QVERIFY(!big.contains(read(QStringLiteral("::ffff:10.0.0.1"))));
    QVERIFY(!big.contains(read(QStringLiteral("9.255.255.255-10.0.0.1"))));
}

void tst_PrefixLists::counts()
{
    const AddressSet set = read(QStringLiteral("::/0 0.0.0.0/0"));
    QCOMPARE(set.addressCount(Family::IPv6), ExactCount::powerOfTwo(128));
    QCOMPARE(set.addressCount(Family::IPv4), ExactCount::powerOfTwo(32));
    const AddressSet holes = set.subtracted(read(QStringLiteral("::1 10.0.0.0/8")));
    QCOMPARE(holes.addressCount(Family::IPv6), ExactCount::powerOfTwo(128) - ExactCount(1));
    QCOMPARE(holes.addressCount(Family::IPv4),
            ExactCount::powerOfTwo(32) - ExactCount::powerOfTwo(24));
    QCOMPARE(holes.prefixCount(), 128 + 8);
}

void tst_PrefixLists::approximation_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<qsizetype>("maxEntries");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("added");

    const QString unaligned = QStringLiteral("201.103.181.0-201.103.188.255");
    QTest::newRow("enough room") << unaligned << qsizetype(4) << 32
                                 << QStringLiteral("201.103.181.0/24 201.103.182.0/23 "
                                                   "201.103.184.0/22 201.103.188.0/24")
                                 << QStringLiteral("0");
    // Three: widening 181.0/24 to 180.0/23 adds 256 addresses and lets 180.0/22 form; the /20
    // of one entry adds 2048.
    QTest::newRow("three") << unaligned << qsizetype(3) << 32
                           << QStringLiteral("201.103.180.0/22 201.103.184.0/22 201.103.188.0/24")
                           << QStringLiteral("256");
    QTest::newRow("one") << unaligned << qsizetype(1) << 32 << QStringLiteral("201.103.176.0/20")
                         << QStringLiteral("2048");
    QTest::newRow("far apart hosts keep the gap out")
            << QStringLiteral("10.0.0.1 10.0.0.3 10.255.0.0") << qsizetype(2) << 32
            << QStringLiteral("10.0.0.0/30 10.255.0.0/32") << QStringLiteral("2");
    QTest::newRow("length limit") << QStringLiteral("10.0.0.1 10.0.1.200 10.0.3.0/25")
                                  << qsizetype(0) << 24 << QStringLiteral("10.0.0.0/23 10.0.3.0/24")
                                  << QStringLiteral("638");
    QTest::newRow("one per family")
            << QStringLiteral("10.0.0.1 10.0.0.9 2001:db8::1 2001:db8::3") << qsizetype(2) << 32
            << QStringLiteral("10.0.0.0/28 2001:db8::/126") << QStringLiteral("16");
}

void tst_PrefixLists::approximation()
{
    QFETCH(QString, list);
    QFETCH(qsizetype, maxEntries);
    QFETCH(int, maxLength);
    QFETCH(QString, expected);
    QFETCH(QString, added);
    const AddressSet set = read(list);
    const Approximation a = approximate(set, {maxEntries, maxLength, 128});
    QVERIFY2(a.ok(), qPrintable(a.error));
    QCOMPARE(joined(a.cover), expected);
    QCOMPARE((a.addedV4 + a.addedV6).toText(), added);
    QVERIFY(a.cover.contains(set));
    QCOMPARE(a.entries, a.cover.prefixCount());
}

void tst_PrefixLists::cancelStopsReading()
{
    QByteArray big;
    for (int i = 0; i < 200000; ++i)
        big += "10.0.0." + QByteArray::number(i % 256) + '\n';
    std::atomic_bool cancel = true;
    const ListResult stopped = computeLists({big, {}, Operation::Merge, {}}, &cancel, {});
    QVERIFY(stopped.cancelled);
    QVERIFY(stopped.a.entries < 200000);
    cancel = false;
    double last = 0;
    const ListResult done = computeLists(
            {big, {}, Operation::Merge, {}}, &cancel, [&](double share) { last = share; });
    QVERIFY(!done.cancelled);
    QCOMPARE(joined(done.result), QStringLiteral("10.0.0.0/24"));
    QCOMPARE(last, 1.0);
}

// The exported table's rows, made one at a time from the parts: every part in order, IPv4 before
// IPv6 within each, prefixes with their first and last address, or ranges with their size.
void tst_PrefixLists::tableRows_data()
{
    QTest::addColumn<bool>("asRanges");
    QTest::addColumn<QStringList>("rows"); // cells joined by '|'

    QTest::newRow("prefixes") << false
                              << QStringList{
                                         "Only in A|10.0.0.0/31|10.0.0.0|10.0.0.1|2",
                                         "Only in A|10.0.0.2/32|10.0.0.2|10.0.0.2|1",
                                         "Only in A|2001:db8::/126|2001:db8::|2001:db8::3|4",
                                         "In both|::/0|::|ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff|"
                                         "340282366920938463463374607431768211456",
                                 };
    QTest::newRow("ranges") << true
                            << QStringList{
                                       "Only in A|10.0.0.0|10.0.0.2|3",
                                       "Only in A|2001:db8::|2001:db8::3|4",
                                       "In both|::|ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff|"
                                       "340282366920938463463374607431768211456",
                               };
}

void tst_PrefixLists::tableRows()
{
    QFETCH(bool, asRanges);
    QFETCH(QStringList, rows);
    const ResultRowSource source({{QStringLiteral("Only in A"),
                                          read(QStringLiteral("2001:db8::/126 10.0.0.0-10.0.0.2"))},
                                         {QStringLiteral("Empty"), AddressSet()},
                                         {QStringLiteral("In both"), read(QStringLiteral("::/0"))}},
            asRanges);
    QCOMPARE(source.count(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        QCOMPARE(source.row(i).join(u'|'), rows[i]);
}

// A list over its limits by one line or one byte is held; at the limits it is not. Its lines are
// counted in pieces, each ending after a line break, the same as in one go.
void tst_PrefixLists::largeList_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("large");
    QTest::addColumn<qsizetype>("lines");

    // Limits: 3 lines, 24 bytes.
    QTest::newRow("empty") << QByteArray() << false << qsizetype(0);
    QTest::newRow("3 lines") << QByteArray("1.1.1.1\n2.2.2.2\n3.3.3.3") << false << qsizetype(3);
    QTest::newRow("3 lines, a last break")
            << QByteArray("1.1.1.1\n2.2.2.2\n3.3.3.3\n") << false << qsizetype(3);
    QTest::newRow("4 lines") << QByteArray("1.1.1.1\n2.2.2.2\n3.3.3.3\n4") << true << qsizetype(4);
    QTest::newRow("4 blank lines") << QByteArray("\n\n\n\n") << true << qsizetype(4);
    QTest::newRow("24 bytes") << QByteArray(24, 'x') << false << qsizetype(1);
    QTest::newRow("25 bytes") << QByteArray(25, 'x') << true << qsizetype(1);
}

void tst_PrefixLists::largeList()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, large);
    QFETCH(qsizetype, lines);
    QCOMPARE(isLargeList(text, HeldListLimits{3, 24}), large);
    qsizetype newlines = 0;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = pieceEnd(text, at, 3);
        QVERIFY(end > at && (end == text.size() || text[end - 1] == '\n'));
        newlines += countNewlines(QByteArrayView(text).sliced(at, end - at));
        at = end;
    }
    QCOMPARE(lineCount(text, newlines), lines);
}

// The summary's first lines: no more lines and bytes than asked, and no character cut in two.
void tst_PrefixLists::firstLinesOfAList_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QByteArray>("shown");

    const QByteArray list("10.0.0.0/8\n10.1.0.0/16\n# \xc3\xa9t\xc3\xa9\n");
    QTest::newRow("two lines") << list << 2 << 100 << QByteArray("10.0.0.0/8\n10.1.0.0/16");
    QTest::newRow("all, fewer than asked") << list << 9 << 100 << list.chopped(1);
    QTest::newRow("bytes first") << list << 9 << 14 << QByteArray("10.0.0.0/8\n10.");
    QTest::newRow("not inside a character")
            << list << 9 << 26 << QByteArray("10.0.0.0/8\n10.1.0.0/16\n# ");
    QTest::newRow("no line break at all")
            << QByteArray("1.2.3.4") << 1 << 100 << QByteArray("1.2.3.4");
}

void tst_PrefixLists::firstLinesOfAList()
{
    QFETCH(QByteArray, text);
    QFETCH(int, lines);
    QFETCH(int, maxBytes);
    QFETCH(QByteArray, shown);
    QCOMPARE(firstLines(text, lines, maxBytes), shown);
}

QTEST_GUILESS_MAIN(tst_PrefixLists)
#include "tst_prefixlists.moc"
