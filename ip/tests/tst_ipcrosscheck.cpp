#include "classless/prefixdetails.h"
#include "ip/addressparsing.h"
#include "ip/aggregation.h"
#include "ip/prefixinput.h"

#include "iptesthelpers.h"
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <QtTest>

using namespace corvane::ip;
using namespace corvane::classless;
using namespace corvane::ip::tests;

// Puts the same questions to this library and to Python's ipaddress module (crosscheck.py) and
// compares the answers line by line: a fixed table of edge cases and a seeded set of random
// prefixes, lists and ranges of both families.
class ClasslessCrossCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithPythonIpaddress();
};

namespace {

// The questions, and this library's answers in the script's format.
struct Questions
{
    QStringList lines;
    QStringList answers;

    void prefix(const QString &text)
    {
        const PrefixReading r = readPrefix(text);
        Q_ASSERT(r.ok());
        const PrefixDetails d = detailsOf(r.address, r.prefix);
        // Python lists the hosts of the smaller IPv4 prefixes; the count of larger ones is not compared.
        const bool countListed = !d.prefix.network().isIPv4() || d.prefix.hostBits() <= 12;
        lines << u"prefix\t"_qs + text;
        answers << QStringList{d.prefix.toText(), d.lastAddress.toText(), d.netmask.toText(),
                d.wildcard.toText(), d.addressCount.toText(), d.hosts.first.toText(),
                d.hosts.last.toText(), countListed ? d.hosts.count.toText() : u"-"_qs,
                d.address.toText(), d.address.toExpandedText(),
                reverseZone(Prefix::containing(d.address, d.address.bitCount())).name}
                           .join(u'\t');
    }

    void valid(const QString &text)
    {
        lines << u"valid\t"_qs + text;
        answers << (readAddress(text).ok() ? u"1"_qs : u"0"_qs);
    }

    void collapse(const QList<Prefix> &prefixes)
    {
        lines << u"collapse\t"_qs + joined(prefixes);
        answers << joined(summarise(prefixes));
        lines << u"supernet\t"_qs + joined(prefixes);
        answers << supernetOf(prefixes)->toText();
    }

    void range(Address first, Address last)
    {
        lines << u"range\t"_qs + first.toText() + u'\t' + last.toText();
        answers << joined(rangeToPrefixes(first, last));
    }
};

// A random 128-bit value whose 16-bit groups are zero half the time, for runs of zeros.
Uint128 randomV6(QRandomGenerator &random)
{
    Uint128 value = 0;
    for (int g = 0; g < 8; ++g)
        value = (value << 16) | (random.bounded(2) == 0 ? 0 : random.bounded(0x10000));
    return value;
}

Address randomAddress(QRandomGenerator &random, Family family)
{
    return family == Family::IPv4 ? Address::ipv4(random.generate())
                                  : Address::ipv6(randomV6(random));
}

} // namespace

void ClasslessCrossCheckTest::agreesWithPythonIpaddress()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not on PATH: the cross-check with Python's ipaddress did not run");

    Questions q;
    for (const char *edge : {"0.0.0.0/0", "255.255.255.255/0", "10.20.30.40/14", "192.0.2.1/31",
                 "192.0.2.1/32", "0.0.0.0/32", "255.255.255.255/32", "192.0.2.0/30",
                 "172.16.5.4/12", "::/0", "::/128", "::1/128", "::ffff:192.0.2.1/128",
                 "::ffff:192.0.2.1/96", "2001:db8::1/48", "2001:db8::1/127", "2001:db8::/128",
                 "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/1", "fe80::1:0:0:1/64",
                 "2001:0:0:1::1/64", "1:0:0:1:0:0:1:0/96", "64:ff9b::c000:221/96"})
        q.prefix(QString::fromLatin1(edge));
    for (const char *text : {"1.2.3.4", "01.2.3.4", "1.2.3.04", "1.2.3", "1.2.3.4.5", "256.1.1.1",
                 "1.2.3.4 ", " 1.2.3.4", "+1.2.3.4", "0x1.2.3.4", "1.2.3.4/24", "",
                 "::", ":::", ":", "1::2::3", "::ffff:1.2.3.4", "::ffff:01.2.3.4", "::1.2.3",
                 "1.2.3.4::", "1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7:8:9", "1:2:3:4:5:6:7",
                 "1:2:3:4:5:6:7::", "::2:3:4:5:6:7:8", "1::3:4:5:6:7:8:9", "1:2:3:4::5:6:7:8",
                 "12345::", "g::", ":1::", "1::1:", "1:2:3:4:5:6:1.2.3.4", "1:2:3:4:5:6:7:1.2.3.4",
                 "1:2:3:4:5::1.2.3.4", "[::1]", "::1 ", "FFFF::", "0:0:0:0:0:0:0:0"})
        q.valid(QString::fromLatin1(text));
    q.valid(u"١.٢.٣.٤"_qs); // Arabic-Indic digits are not octets

    QRandomGenerator random(17);
    for (int i = 0; i < 600; ++i) {
        const Family family = i % 2 == 0 ? Family::IPv4 : Family::IPv6;
        const Address a = randomAddress(random, family);
        q.prefix(a.toText() + u'/' + QString::number(random.bounded(bitCount(family) + 1)));
    }
    for (int i = 0; i < 200; ++i) {
        // Blocks in a small region, so that they touch, overlap and merge.
        const Family family = i % 2 == 0 ? Family::IPv4 : Family::IPv6;
        const int bits = bitCount(family);
        const Prefix region = Prefix::containing(randomAddress(random, family), bits - 12);
        QList<Prefix> prefixes;
        for (int n = 1 + random.bounded(10); n > 0; --n) {
            const Address inside(family, region.network().value() | random.bounded(1 << 12));
            prefixes << Prefix::containing(inside, bits - random.bounded(9));
        }
        q.collapse(prefixes);
        Address first = randomAddress(random, family), last = randomAddress(random, family);
        if (i % 4 == 1) // a short range that ends in the same region
            last = Address(family, first.value() | random.bounded(1 << 12));
        q.range(std::min(first, last), std::max(first, last));
    }
    q.range(Address::ipv4(0), Address::ipv4(0xffffffff));
    q.range(Address::ipv6(0), Address::ipv6(~Uint128(0)));
    q.range(Address::ipv6(1), Address::ipv6(~Uint128(0) - 1));

    QProcess process;
    process.start(python, {QFINDTESTDATA("crosscheck.py")});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    process.write((q.lines.join(u'\n') + u'\n').toUtf8());
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(120000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QStringList python_answers =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    QCOMPARE(python_answers.size(), q.lines.size() + 1); // the last line break leaves an empty part

    for (qsizetype i = 0; i < q.lines.size(); ++i)
        QVERIFY2(q.answers[i] == python_answers[i],
                qPrintable(q.lines[i] + u"\n   here:   "_qs + q.answers[i] + u"\n   Python: "_qs
                        + python_answers[i]));
}

QTEST_GUILESS_MAIN(ClasslessCrossCheckTest)
#include "tst_ipcrosscheck.moc"
