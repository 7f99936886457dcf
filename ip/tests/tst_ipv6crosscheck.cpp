#include "ip/embeddedipv4.h"
#include "ip/interfaceid.h"
#include "ip/reversedns.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <QtTest>

using namespace corvane::ip;

// Puts the same questions to the IPv6 helpers and to an independent model (ipv6check.py:
// Python's ipaddress module and RFC 6052 built on bit strings) and compares the answers line by
// line, on seeded random addresses, prefixes and MAC addresses.
class Ipv6CrossCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithIndependentModel();
};

namespace {

struct Questions
{
    QStringList lines;
    QStringList answers;

    void ask(const QStringList &question, const QStringList &answer)
    {
        lines << question.join(u'\t');
        answers << answer.join(u'\t');
    }
};

Uint128 random128(QRandomGenerator &random)
{
    return (Uint128(random.generate64()) << 64) | random.generate64();
}

QString orDash(const QList<EmbeddedIPv4> &found, EmbeddedIPv4::Form form)
{
    for (const EmbeddedIPv4 &e : found)
        if (e.form == form)
            return ipv4Text(e.ipv4);
    return u"-"_qs;
}

} // namespace

void Ipv6CrossCheckTest::agreesWithIndependentModel()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not on PATH: the cross-check did not run");

    Questions q;
    QRandomGenerator random(6052);
    const int nat64Lengths[] = {32, 40, 48, 56, 64, 96};
    for (int i = 0; i < 300; ++i) {
        // NAT64 both ways: any prefix of an allowed length, any IPv4 address.
        const int length = nat64Lengths[i % 6];
        const Prefix prefix = Prefix::containing(Address::ipv6(random128(random)), length);
        const quint32 ipv4 = random.generate();
        const Nat64Embedding e = embedNat64(prefix, ipv4);
        QVERIFY2(e.ok(), qPrintable(e.error));
        q.ask({u"embed"_qs, prefix.toText(), ipv4Text(ipv4)}, {e.address.toText()});
        // A random address inside the prefix (one time in eight outside it); below a /96 its
        // bits 64 to 71 are zero one time in two.
        Uint128 inside = prefix.network().value() | (random128(random) & lowBits(128 - length));
        if (length < 96 && random.bounded(2) == 0)
            inside &= ~(Uint128(0xff) << 56);
        if (random.bounded(8) == 0)
            inside = random128(random);
        const Nat64Extraction x = extractNat64(prefix, Address::ipv6(inside));
        q.ask({u"extract"_qs, prefix.toText(), Address::ipv6(inside).toText()},
                {x.ok() ? ipv4Text(x.ipv4) : u"-"_qs});
    }
    for (int i = 0; i < 300; ++i) {
        // Mapped, 6to4 and Teredo: random addresses with one of their leading parts forced.
        Uint128 v = random128(random);
        switch (i % 4) {
        case 0:
            v = (Uint128(0xffff) << 32) | (v & lowBits(32));
            break;
        case 1:
            v = (Uint128(0x2002) << 112) | (v & lowBits(112));
            break;
        case 2:
            v = (Uint128(0x20010000) << 96) | (v & lowBits(96));
            break;
        default:
            break;
        }
        const Address a = Address::ipv6(v);
        const QList<EmbeddedIPv4> found = embeddedIPv4(a);
        const auto teredo = teredoParts(a);
        q.ask({u"forms"_qs, a.toText()},
                {orDash(found, EmbeddedIPv4::Form::Mapped),
                        orDash(found, EmbeddedIPv4::Form::SixToFour),
                        teredo ? ipv4Text(teredo->server) : u"-"_qs,
                        orDash(found, EmbeddedIPv4::Form::Teredo)});
    }
    for (int i = 0; i < 200; ++i) {
        const quint64 mac = random.generate64() & ((quint64(1) << 48) - 1);
        const Prefix prefix = Prefix::containing(Address::ipv6(random128(random)), 64);
        const SlaacAddress s = slaacAddress(prefix, mac);
        q.ask({u"slaac"_qs, macText(mac), prefix.toText()},
                {s.address.toText(), solicitedNodeAddress(s.address).toText()});
        QCOMPARE(macFromInterfaceId(s.address), mac);
    }
    for (int i = 0; i < 300; ++i) {
        const bool v4 = i % 2 == 0;
        const int length = int(random.bounded(v4 ? 33 : 129));
        const Prefix prefix = v4 ? Prefix::containing(Address::ipv4(random.generate()), length)
                                 : Prefix::containing(Address::ipv6(random128(random)), length);
        q.ask({u"zones"_qs, prefix.toText()}, {reverseZonesOf(prefix).names.join(u' ')});
    }

    QProcess process;
    process.start(python, {QFINDTESTDATA("ipv6check.py")});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    process.write((q.lines.join(u'\n') + u'\n').toUtf8());
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(120000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QStringList model = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    QCOMPARE(model.size(), q.lines.size() + 1); // the last line break leaves an empty part
    for (qsizetype i = 0; i < q.lines.size(); ++i)
        QVERIFY2(q.answers[i] == model[i],
                qPrintable(q.lines[i] + u"\n   here:  "_qs + q.answers[i] + u"\n   model: "_qs
                        + model[i]));
}

QTEST_GUILESS_MAIN(Ipv6CrossCheckTest)
#include "tst_ipv6crosscheck.moc"
