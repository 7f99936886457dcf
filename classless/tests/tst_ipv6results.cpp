#include "classless/prefixdetails.h"
#include "ip/prefixinput.h"

#include <QtTest>

using namespace corvane::classless;

// The lines the IPv6 and DNS helpers add to a prefix's results: reverse zones, what an IPv6
// address carries, and a unique local prefix's global ID.
class Ipv6ResultsTest : public QObject
{
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
};

void Ipv6ResultsTest::rows_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("present"); // "label=value", the note left out
    QTest::addColumn<QStringList>("absent"); // labels
    QTest::newRow("a /23 needs two zones")
            << "192.0.2.0/23"
            << QStringList{u"Reverse DNS zones=2.0.192.in-addr.arpa 3.0.192.in-addr.arpa"_qs,
                       u"PTR name=0.2.0.192.in-addr.arpa"_qs}
            << QStringList{u"Reverse DNS zone"_qs, u"RFC 2317 delegation"_qs,
                       u"Solicited-node group"_qs};
    QTest::newRow("a /26 is delegated from its /24")
            << "192.0.2.130/26"
            << QStringList{u"Reverse DNS zone=2.0.192.in-addr.arpa"_qs,
                       u"RFC 2317 delegation=128/26.2.0.192.in-addr.arpa"_qs,
                       u"RFC 4183 delegation=128-26.2.0.192.in-addr.arpa"_qs,
                       u"PTR name=130.2.0.192.in-addr.arpa"_qs}
            << QStringList{u"Reverse DNS zones"_qs};
    QTest::newRow("NAT64 of a private address")
            << "64:ff9b::10.1.2.3/96" << QStringList{u"Embedded IPv4=10.1.2.3"_qs}
            << QStringList{u"EUI-64 MAC"_qs, u"Global ID"_qs};
    QTest::newRow("EUI-64") << "fe80::2aa:ff:fe28:9c5a/64"
                            << QStringList{u"EUI-64 MAC=00:aa:00:28:9c:5a"_qs,
                                       u"Solicited-node group=ff02::1:ff28:9c5a"_qs}
                            << QStringList{u"Embedded IPv4"_qs};
    QTest::newRow("unique local, not random")
            << "fd00::/48"
            << QStringList{u"Global ID=0000000000"_qs,
                       u"First subnets=fd00::/64 fd00:0:0:1::/64 fd00:0:0:2::/64 fd00:0:0:3::/64"_qs}
            << QStringList{};
    QTest::newRow("fc00::/7 is two zones and no global ID")
            << "fc00::/7" << QStringList{u"Reverse DNS zones=c.f.ip6.arpa d.f.ip6.arpa"_qs}
            << QStringList{u"Global ID"_qs, u"First subnets"_qs};
}

void Ipv6ResultsTest::rows()
{
    QFETCH(QString, input);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const corvane::ip::PrefixReading r = corvane::ip::readPrefix(input);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QStringList shown, labels;
    QString warningNote;
    for (const ResultRow &row : resultRows(detailsOf(r.address, r.prefix))) {
        shown << row.label + u'=' + row.value;
        labels << row.label;
        if (row.label == u"Global ID" || row.label == u"Embedded IPv4")
            warningNote = row.note;
    }
    for (const QString &p : present)
        QVERIFY2(shown.contains(p), qPrintable(p + u'\n' + shown.join(u'\n')));
    for (const QString &a : absent)
        QVERIFY2(!labels.contains(a), qPrintable(a));
    // The notes say what is wrong with what was typed.
    if (input.startsWith(u"fd00"))
        QVERIFY2(warningNote.contains(u"all zero"), qPrintable(warningNote));
    if (input.startsWith(u"64:ff9b"))
        QVERIFY2(warningNote.contains(u"not a global IPv4 address"), qPrintable(warningNote));
}

QTEST_GUILESS_MAIN(Ipv6ResultsTest)
#include "tst_ipv6results.moc"
