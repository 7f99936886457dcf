#include "lists/builtinlookup.h"
#include "lists/ieeeregistry.h"
#include "lists/referencelookup.h"
#include "lists/servicesdatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace corvane::lists;

namespace {

QString fixture(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("fixtures/") + name);
}

QStringList serviceTexts(const QList<ServiceEntry> &entries)
{
    QStringList texts;
    for (const ServiceEntry &entry : entries)
        texts << QStringLiteral("%1 %2/%3 %4")
                         .arg(entry.name)
                         .arg(entry.port)
                         .arg(entry.protocol, entry.aliases.join(u','));
    return texts;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class LookupTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void builtInPortLines_data();
    void builtInPortLines();
    void builtInVendor();
    void services_data();
    void services();
    void serviceRefusals_data();
    void serviceRefusals();
    void servicesFixtureNotes();
    void missingServices();
    void serviceAnswerText();
    void vendors_data();
    void vendors();
    void registriesFixtureNotes();
    void missingAndDamagedRegistries();
    void vendorAnswerText();
    void vendorLine_data();
    void vendorLine();
    void installedDatabases();
    void readsOnceInTheBackground();
    void answersWhenRead();
    void noAnswerAfterTheWindowHasGone();
    void waitingAnswers();

private:
    ServicesDatabase m_services;
    IeeeRegistries m_registries;
};

void LookupTest::initTestCase()
{
    QVERIFY(!fixture(QStringLiteral("services")).isEmpty());
    m_services = ServicesDatabase::read(fixture(QStringLiteral("services")));
    m_registries = IeeeRegistries::read(fixture(QStringLiteral("ieee-data")));
}

void LookupTest::builtInPortLines_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("a port of its own")
            << 80 << QString() << QStringList{QStringLiteral("80       World Wide Web HTTP")};
    QTest::newRow("not in the list") << 22 << QString() << QStringList();
    QTest::newRow("in a spaced range")
            << 72 << QString() << QStringList{QStringLiteral("71 - 74  Remote Job Service")};
    QTest::newRow("end of a range")
            << 155 << QString() << QStringList{QStringLiteral("154-155  NETSC")};
    QTest::newRow("both protocols")
            << 512 << QString()
            << QStringList{QStringLiteral("512/tcp      remote process execution"),
                       QStringLiteral("512/udp    used by mail system to notify users of new mail "
                                      "received")};
    QTest::newRow("one protocol, either case")
            << 520 << QStringLiteral("UDP")
            << QStringList{QStringLiteral("520/udp    local routing process (on site)")};
    QTest::newRow("a port without protocol answers any")
            << 80 << QStringLiteral("udp")
            << QStringList{QStringLiteral("80       World Wide Web HTTP")};
}

void LookupTest::builtInPortLines()
{
    QFETCH(int, port);
    QFETCH(QString, protocol);
    QFETCH(QStringList, lines);
    QCOMPARE(corvane::lists::builtInPortLines(port, protocol), lines);
}

void LookupTest::builtInVendor()
{
    const auto cisco = corvane::lists::builtInVendor(u"00000c123456");
    QVERIFY(cisco);
    QCOMPARE(cisco->line, QStringLiteral("00000C       Cisco"));
    QCOMPARE(cisco->organization, QStringLiteral("Cisco"));
    QCOMPARE(cisco->remark, QString());

    const auto sun = corvane::lists::builtInVendor(u"080020");
    QVERIFY(sun);
    QCOMPARE(sun->organization, QStringLiteral("Sun"));
    QCOMPARE(sun->remark, QStringLiteral("Sun machines"));

    QVERIFY(!corvane::lists::builtInVendor(u"123456"));
    QVERIFY(!corvane::lists::builtInVendor(u"00000"));
}

void LookupTest::services_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("services");
    QTest::addColumn<QStringList>("builtIn");

    QTest::newRow("port") << QStringLiteral("22") << QStringList{QStringLiteral("ssh 22/tcp ")}
                          << QStringList();
    QTest::newRow("port with alias and built-in line")
            << QStringLiteral("80") << QStringList{QStringLiteral("http 80/tcp www")}
            << QStringList{QStringLiteral("80       World Wide Web HTTP")};
    QTest::newRow("port, both protocols")
            << QStringLiteral(" 443 ")
            << QStringList{QStringLiteral("https 443/tcp "), QStringLiteral("https 443/udp ")}
            << QStringList();
    QTest::newRow("port and protocol")
            << QStringLiteral("443/udp") << QStringList{QStringLiteral("https 443/udp ")}
            << QStringList();
    QTest::newRow("8080/tcp") << QStringLiteral("8080/tcp")
                              << QStringList{QStringLiteral("http-alt 8080/tcp webcache")}
                              << QStringList();
    QTest::newRow("protocol in capitals, line ending in CR LF")
            << QStringLiteral("4190/TCP") << QStringList{QStringLiteral("sieve 4190/tcp ")}
            << QStringList();
    QTest::newRow("name") << QStringLiteral("https")
                          << QStringList{QStringLiteral("https 443/tcp "),
                                     QStringLiteral("https 443/udp ")}
                          << QStringList();
    QTest::newRow("name in capitals")
            << QStringLiteral("SSH") << QStringList{QStringLiteral("ssh 22/tcp ")} << QStringList();
    QTest::newRow("alias") << QStringLiteral("www")
                           << QStringList{QStringLiteral("http 80/tcp www")}
                           << QStringList{QStringLiteral("80       World Wide Web HTTP")};
    QTest::newRow("alias and protocol")
            << QStringLiteral("krb5/udp")
            << QStringList{QStringLiteral("kerberos 88/udp kerberos5,krb5,kerberos-sec")}
            << QStringList{QStringLiteral("88       Kerberos")};
    QTest::newRow("built-in line of each entry's protocol")
            << QStringLiteral("router")
            << QStringList{QStringLiteral("route 520/udp router,routed")}
            << QStringList{QStringLiteral("520/udp    local routing process (on site)")};
    QTest::newRow("port, two services and their lines")
            << QStringLiteral("512")
            << QStringList{QStringLiteral("exec 512/tcp "), QStringLiteral("biff 512/udp comsat")}
            << QStringList{QStringLiteral("512/tcp      remote process execution"),
                       QStringLiteral("512/udp    used by mail system to notify users of new mail "
                                      "received")};
    QTest::newRow("only the built-in list knows it") << QStringLiteral(
            "72") << QStringList() << QStringList{QStringLiteral("71 - 74  Remote Job Service")};
    QTest::newRow("name of a malformed line")
            << QStringLiteral("badport") << QStringList() << QStringList();
    QTest::newRow("protocol not listed")
            << QStringLiteral("22/udp") << QStringList() << QStringList();
    QTest::newRow("highest port") << QStringLiteral("65535") << QStringList() << QStringList();
}

void LookupTest::services()
{
    QFETCH(QString, query);
    QFETCH(QStringList, services);
    QFETCH(QStringList, builtIn);

    const ServiceAnswer answer = lookUpService(m_services, query);
    QCOMPARE(answer.refusal, QString());
    QCOMPARE(serviceTexts(answer.services), services);
    QCOMPARE(answer.builtInLines, builtIn);
}

void LookupTest::serviceRefusals_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("refusal");

    const QString type = QStringLiteral(
            "Type a port number (443), a port and protocol (8080/tcp) or a service name (https).");
    QTest::newRow("empty") << QString() << type;
    QTest::newRow("protocol alone") << QStringLiteral("/tcp") << type;
    QTest::newRow("port past the highest")
            << QStringLiteral("65536") << QStringLiteral("Port numbers run from 0 to 65535.");
    QTest::newRow("many digits") << QStringLiteral("99999999999")
                                 << QStringLiteral("Port numbers run from 0 to 65535.");
    const QString oneProtocol =
            QStringLiteral("Type one protocol after the \"/\", as in 8080/tcp.");
    QTest::newRow("slash without protocol") << QStringLiteral("80/") << oneProtocol;
    QTest::newRow("two protocols") << QStringLiteral("80/tcp/udp") << oneProtocol;
    QTest::newRow("blank inside") << QStringLiteral("http s")
                                  << QStringLiteral("Type one port or name, without blanks.");
}

void LookupTest::serviceRefusals()
{
    QFETCH(QString, query);
    QFETCH(QString, refusal);

    const ServiceAnswer answer = lookUpService(m_services, query);
    QCOMPARE(answer.refusal, refusal);
    QCOMPARE(serviceAnswerLines(answer), QStringList{refusal});
}

void LookupTest::servicesFixtureNotes()
{
    QCOMPARE(m_services.entries().size(), 14);
    QCOMPARE(m_services.skippedLines(), 6);
    QCOMPARE(m_services.notes(),
            QStringList{fixture(QStringLiteral("services"))
                    + QStringLiteral(": 6 malformed lines skipped.")});
}

void LookupTest::missingServices()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("services"));
    const ServiceAnswer answer = lookUpService(ServicesDatabase::read(missing), u"80");
    const QString note = missing + QStringLiteral(" is missing; package netbase provides it.");
    QCOMPARE(answer.notes, QStringList{note});
    // The built-in list still answers, and no "not found" line contradicts the note.
    QCOMPARE(serviceAnswerLines(answer),
            (QStringList{QStringLiteral("Built-in list: 80       World Wide Web HTTP"), note}));

    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString folder = dir.filePath(QStringLiteral("folder"));
    const QStringList unreadable = ServicesDatabase::read(folder).notes();
    QCOMPARE(unreadable.size(), 1);
    QVERIFY2(unreadable[0].startsWith(folder + QStringLiteral(" cannot be read (")),
            qPrintable(unreadable[0]));
    QVERIFY(unreadable[0].endsWith(QStringLiteral("); package netbase provides it.")));

    const QString damaged = dir.filePath(QStringLiteral("damaged"));
    QVERIFY(writeFile(damaged, "# only a comment\nnothing here\n\x01\x02\x03\n"));
    QCOMPARE(ServicesDatabase::read(damaged).notes(),
            (QStringList{damaged
                            + QStringLiteral(
                                    " is damaged: none of its lines could be read; package netbase "
                                    "provides it."),
                    damaged + QStringLiteral(": 2 malformed lines skipped.")}));
}

void LookupTest::serviceAnswerText()
{
    const QString path = fixture(QStringLiteral("services"));
    const QString skipped = path + QStringLiteral(": 6 malformed lines skipped.");
    QCOMPARE(serviceAnswerLines(lookUpService(m_services, u"88")),
            (QStringList{QStringLiteral("kerberos  88/tcp  aliases: kerberos5 krb5 kerberos-sec"),
                    QStringLiteral("kerberos  88/udp  aliases: kerberos5 krb5 kerberos-sec"),
                    QStringLiteral("Built-in list: 88       Kerberos"), skipped}));
    QCOMPARE(serviceAnswerLines(lookUpService(m_services, u"12345/tcp")),
            (QStringList{
                    QStringLiteral("No service for port 12345/tcp in %1.").arg(path), skipped}));
    QCOMPARE(serviceAnswerLines(lookUpService(m_services, u"gopher")),
            (QStringList{QStringLiteral("No service for \"gopher\" in %1.").arg(path), skipped}));
}

void LookupTest::vendors_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("organizations");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("builtInLine");

    const QString maL = QStringLiteral("IEEE registry (MA-L)");
    const QString maM = QStringLiteral("IEEE registry (MA-M)");
    const QString maS = QStringLiteral("IEEE registry (MA-S)");
    const QString ieeeRa = QStringLiteral("IEEE Registration Authority");
    const QString hoesLane = QStringLiteral("445 Hoes Lane Piscataway NJ US 08554");
    QTest::newRow("address, hyphens")
            << QStringLiteral("00-00-0C-12-34-56") << maL << QStringLiteral("00000C")
            << QStringList{QStringLiteral("Cisco Systems, Inc")}
            << QStringList{QStringLiteral("170 WEST TASMAN DRIVE SAN JOSE CA US 95134-1706")}
            << QStringLiteral("00000C       Cisco");
    QTest::newRow("MA-S beats MA-L")
            << QStringLiteral("70:b3:d5:f2:f1:23") << maS << QStringLiteral("70B3D5F2F")
            << QStringList{QStringLiteral("TELEPLATFORMS")}
            << QStringList{QStringLiteral("Polbina st., 3/1 Moscow RU 109388")} << QString();
    QTest::newRow("MA-M beats MA-L")
            << QStringLiteral("70B3D50ABCDE") << maM << QStringLiteral("70B3D50")
            << QStringList{QStringLiteral("Block Zero GmbH")}
            << QStringList{QStringLiteral("Musterstrasse 1 Berlin DE 10115")} << QString();
    QTest::newRow("no smaller block: MA-L")
            << QStringLiteral("70B3D5A00000") << maL << QStringLiteral("70B3D5")
            << QStringList{ieeeRa} << QStringList{hoesLane} << QString();
    QTest::newRow("MA-M prefix, quotes doubled")
            << QStringLiteral("70B3D5F") << maM << QStringLiteral("70B3D5F")
            << QStringList{QStringLiteral("Quote \"Inside\" Oy")}
            << QStringList{QStringLiteral("Helsinki FI 00100")} << QString();
    QTest::newRow("OUI alone") << QStringLiteral("70:B3:D5") << maL << QStringLiteral("70B3D5")
                               << QStringList{ieeeRa} << QStringList{hoesLane} << QString();
    QTest::newRow("IAB, dots") << QStringLiteral("0050.c27d.5123")
                               << QStringLiteral("IEEE registry (IAB)")
                               << QStringLiteral("0050C27D5")
                               << QStringList{QStringLiteral("DEUTA-WERKE GmbH")}
                               << QStringList{QStringLiteral(
                                          "Paffrather Strasse 140 Bergisch-Gladbach NRW DE 51465")}
                               << QString();
    QTest::newRow("block assigned twice")
            << QStringLiteral("08:00:30:00:00:01") << maL << QStringLiteral("080030")
            << QStringList{QStringLiteral("NETWORK RESEARCH CORPORATION"), QStringLiteral("CERN")}
            << QStringList{QStringLiteral("2380 N. ROSE AVENUE OXNARD CA US 93010"),
                       QStringLiteral("CH-1211 GENEVE 23 SUISSE/SWITZ CH 023")}
            << QString();
    QTest::newRow("address over two lines")
            << QStringLiteral("C4-04-D8-00-00-01") << maL << QStringLiteral("C404D8")
            << QStringList{QStringLiteral("Aviva Links Inc.")}
            << QStringList{QStringLiteral("160 E Tasman Dr STE 102 SAN JOSE CA US 95134")}
            << QString();
    QTest::newRow("quoted name and address with commas")
            << QStringLiteral("001efc") << maL << QStringLiteral("001EFC")
            << QStringList{QStringLiteral("JSC \"MASSA-K\"")}
            << QStringList{QStringLiteral(
                       "15, A, Pirogovskaya nab. Saint-Petersburg Leningradskiy reg. RU 194044")}
            << QString();
    QTest::newRow("block without address")
            << QStringLiteral("741AE09") << maM << QStringLiteral("741AE09")
            << QStringList{QStringLiteral("Private")} << QStringList{QString()} << QString();
    QTest::newRow("registry and built-in list both know it")
            << QStringLiteral("00DD00000000") << maL << QStringLiteral("00DD00")
            << QStringList{QStringLiteral("Ungermann-Bass Inc.")}
            << QStringList{QStringLiteral("3900 Freedom Circle Santa Clara CA US 95054")}
            << QStringLiteral("00DD00       Ungermann-Bass");
    QTest::newRow("read on after malformed lines")
            << QStringLiteral("00D0EF") << maL << QStringLiteral("00D0EF")
            << QStringList{QStringLiteral("IGT")}
            << QStringList{QStringLiteral("9295 PROTOTYPE DRIVE RENO NV US 89511")} << QString();
    QTest::newRow("only the built-in list knows it")
            << QStringLiteral("AA:00:03:01:02:03") << QStringLiteral("built-in list")
            << QStringLiteral("AA0003") << QStringList{QStringLiteral("DEC")}
            << QStringList{QString()}
            << QStringLiteral("AA0003       DEC             Global physical address for some DEC "
                              "machines");
    QTest::newRow("nobody knows it") << QStringLiteral("02:00:00:00:00:01") << QString()
                                     << QString() << QStringList() << QStringList() << QString();
    QTest::newRow("unterminated quote not taken")
            << QStringLiteral("ABCDEF") << QString() << QString() << QStringList() << QStringList()
            << QString();
    QTest::newRow("unterminated quote at the end not taken")
            << QStringLiteral("70B3D5E") << maL << QStringLiteral("70B3D5") << QStringList{ieeeRa}
            << QStringList{hoesLane} << QString();
    QTest::newRow("text after a closing quote not taken")
            << QStringLiteral("12:34:56") << QString() << QString() << QStringList()
            << QStringList() << QString();
    QTest::newRow("row of another registry not taken")
            << QStringLiteral("AA:BB:CC") << QString() << QString() << QStringList()
            << QStringList() << QString();
}

void LookupTest::vendors()
{
    QFETCH(QString, query);
    QFETCH(QString, source);
    QFETCH(QString, prefix);
    QFETCH(QStringList, organizations);
    QFETCH(QStringList, addresses);
    QFETCH(QString, builtInLine);

    const VendorAnswer answer = lookUpVendor(m_registries, query);
    QCOMPARE(answer.refusal, QString());
    QCOMPARE(answer.source, source);
    QCOMPARE(answer.prefix, prefix);
    QStringList foundOrganizations;
    QStringList foundAddresses;
    for (const Vendor &vendor : answer.vendors) {
        foundOrganizations << vendor.organization;
        foundAddresses << vendor.address;
    }
    QCOMPARE(foundOrganizations, organizations);
    QCOMPARE(foundAddresses, addresses);
    QCOMPARE(answer.builtInLine, builtInLine);
}

void LookupTest::registriesFixtureNotes()
{
    QCOMPARE(m_registries.size(), 13);
    const QDir dir(fixture(QStringLiteral("ieee-data")));
    QCOMPARE(m_registries.notes(),
            (QStringList{dir.filePath(QStringLiteral("oui36.csv"))
                            + QStringLiteral(": 1 malformed line skipped."),
                    dir.filePath(QStringLiteral("iab.csv"))
                            + QStringLiteral(": 1 malformed line skipped."),
                    dir.filePath(QStringLiteral("mam.csv"))
                            + QStringLiteral(": 2 malformed lines skipped."),
                    dir.filePath(QStringLiteral("oui.csv"))
                            + QStringLiteral(": 6 malformed lines skipped.")}));
}

void LookupTest::missingAndDamagedRegistries()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString package = QStringLiteral("package ieee-data provides it.");

    // None installed: one line for the lot, and the built-in list answers.
    const IeeeRegistries none = IeeeRegistries::read(dir.path());
    QCOMPARE(none.notes(),
            QStringList{QStringLiteral("The IEEE registries are missing from %1; package ieee-data "
                                       "provides them.")
                                .arg(dir.path())});
    const VendorAnswer cisco = lookUpVendor(none, u"00:00:0c:12:34:56");
    QCOMPARE(cisco.source, QStringLiteral("built-in list"));
    QCOMPARE(cisco.vendors, (QList<Vendor>{Vendor{QStringLiteral("Cisco"), QString(), QString()}}));
    QCOMPARE(cisco.notes, none.notes());

    // Some there: a line for each missing, unreadable or damaged file; the others answer.
    QVERIFY(QFile::copy(
            fixture(QStringLiteral("ieee-data/oui.csv")), dir.filePath(QStringLiteral("oui.csv"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("mam.csv")), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("iab.csv")));
    const IeeeRegistries some = IeeeRegistries::read(dir.path());
    QCOMPARE(some.notes().size(), 4);
    QCOMPARE(some.notes()[0],
            dir.filePath(QStringLiteral("oui36.csv")) + QStringLiteral(" is missing; ") + package);
    QVERIFY2(some.notes()[1].startsWith(
                     dir.filePath(QStringLiteral("iab.csv")) + QStringLiteral(" cannot be read (")),
            qPrintable(some.notes()[1]));
    QVERIFY(some.notes()[1].endsWith(QStringLiteral("); ") + package));
    QCOMPARE(some.notes()[2],
            dir.filePath(QStringLiteral("mam.csv"))
                    + QStringLiteral(" is damaged: none of its lines could be read; ") + package);
    QCOMPARE(some.notes()[3],
            dir.filePath(QStringLiteral("oui.csv"))
                    + QStringLiteral(": 6 malformed lines skipped."));
    QCOMPARE(lookUpVendor(some, u"00:00:0C").source, QStringLiteral("IEEE registry (MA-L)"));
}

void LookupTest::vendorAnswerText()
{
    const QStringList notes = m_registries.notes();
    QCOMPARE(vendorAnswerLines(lookUpVendor(m_registries, u"00-00-0c-12-34-56")),
            QStringList({QStringLiteral("00-00-0c  Cisco Systems, Inc"),
                    QStringLiteral("          170 WEST TASMAN DRIVE SAN JOSE CA US 95134-1706"),
                    QStringLiteral("Source: IEEE registry (MA-L)"),
                    QStringLiteral("Built-in list: 00000C       Cisco")})
                    + notes);
    QCOMPARE(vendorAnswerLines(lookUpVendor(m_registries, u"70B3.D5F2.F123")),
            QStringList({QStringLiteral("70B3.D5F2.F000/36  TELEPLATFORMS"),
                    QStringLiteral("                   Polbina st., 3/1 Moscow RU 109388"),
                    QStringLiteral("Source: IEEE registry (MA-S)")})
                    + notes);
    QCOMPARE(vendorAnswerLines(lookUpVendor(m_registries, u"080020")),
            QStringList({QStringLiteral("080020  Sun"), QStringLiteral("        Sun machines"),
                    QStringLiteral("Source: built-in list")})
                    + notes);
    QCOMPARE(vendorAnswerLines(lookUpVendor(m_registries, u"02:00:00:11:22:33")),
            QStringList{QStringLiteral("No vendor known for 02:00:00.")} + notes);
    QCOMPARE(vendorAnswerLines(lookUpVendor(m_registries, u"00:00")),
            QStringList{QStringLiteral("Only 4 digits: a vendor prefix has at least six "
                                       "(00:00:0C), a MAC address twelve.")});
}

void LookupTest::vendorLine_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("line");
    QTest::newRow("registry") << "00:00:0c:12:34:56"
                              << "Vendor: Cisco Systems, Inc (IEEE registry (MA-L))";
    QTest::newRow("a block assigned twice")
            << "080030"
            << "Vendor: NETWORK RESEARCH CORPORATION / CERN (IEEE registry (MA-L))";
    QTest::newRow("built-in list") << "08-00-20-01-02-03"
                                   << "Vendor: Sun (built-in list)";
    QTest::newRow("nobody's") << "020000112233"
                              << "No vendor known for 020000.";
    QTest::newRow("no address") << "0000.0c12.345g"
                                << "Character 14 (\"g\") is neither a hexadecimal digit nor a "
                                   "separator (\":\", \"-\" or \".\").";
}

void LookupTest::vendorLine()
{
    QFETCH(QString, query);
    QFETCH(QString, line);
    QCOMPARE(corvane::lists::vendorLine(lookUpVendor(m_registries, query)), line);
}

// The system's own files, where they are installed: they read without a malformed line, and a few
// entries everybody knows answer.
void LookupTest::installedDatabases()
{
    const QString servicesPath = QString::fromUtf16(ServicesPath);
    const QString ouiPath = QString::fromUtf16(IeeeDataFolder) + QStringLiteral("/oui.csv");
    if (!QFile::exists(servicesPath))
        QSKIP(qPrintable(servicesPath + QStringLiteral(" is not installed")));
    const ServicesDatabase services = ServicesDatabase::read();
    QCOMPARE(services.notes(), QStringList());
    QVERIFY(serviceTexts(lookUpService(services, u"22").services)
                    .contains(QStringLiteral("ssh 22/tcp ")));
    QVERIFY(serviceTexts(lookUpService(services, u"https").services)
                    .contains(QStringLiteral("https 443/tcp ")));

    if (!QFile::exists(ouiPath))
        QSKIP(qPrintable(ouiPath + QStringLiteral(" is not installed")));
    const IeeeRegistries registries = IeeeRegistries::read();
    QCOMPARE(registries.notes(), QStringList());
    QVERIFY2(registries.size() > 40000, qPrintable(QString::number(registries.size())));
    const VendorAnswer cisco = lookUpVendor(registries, u"00:00:0C");
    QCOMPARE(cisco.source, QStringLiteral("IEEE registry (MA-L)"));
    QVERIFY(!cisco.vendors.isEmpty());
    QVERIFY2(cisco.vendors[0].organization.startsWith(QStringLiteral("Cisco")),
            qPrintable(cisco.vendors[0].organization));
    // A block of the registration authority's own MA-L block answers from a smaller registry.
    QCOMPARE(lookUpVendor(registries, u"70:B3:D5:F2:F0:01").source,
            QStringLiteral("IEEE registry (MA-S)"));
}

void LookupTest::readsOnceInTheBackground()
{
    std::atomic<int> reads = 0;
    std::atomic<bool> onWorker = false;
    const Qt::HANDLE gui = QThread::currentThreadId();
    BackgroundRead<int> read([&] {
        ++reads;
        onWorker = QThread::currentThreadId() != gui;
        return 42;
    });
    QThreadPool pool;
    std::atomic<int> finished = 0;
    const auto done = [&] { ++finished; };
    read.startOrGet(pool, done);
    read.startOrGet(pool, done);
    QCOMPARE(*read.wait(pool, done), 42);
    QCOMPARE(*read.startOrGet(pool, done), 42);
    pool.waitForDone();
    QCOMPARE(reads.load(), 1);
    QCOMPARE(finished.load(), 1);
    QVERIFY(onWorker);
}

void LookupTest::answersWhenRead()
{
    ReferenceLookup lookup(
            {fixture(QStringLiteral("services")), fixture(QStringLiteral("ieee-data"))});
    QSignalSpy registriesRead(&lookup, &ReferenceLookup::registriesRead);
    QObject window;
    QList<VendorAnswer> first;
    QList<VendorAnswer> second;

    // Asked before the registries are read: no answer yet, one for each question once they are. The
    // second question may find them read already.
    lookup.lookUpVendor(
            QStringLiteral("00:00:0C"), &window, [&first](const VendorAnswer &a) { first << a; });
    QCOMPARE(first.size(), 0);
    lookup.lookUpVendor(QStringLiteral("70B3D5F2F"), &window,
            [&second](const VendorAnswer &a) { second << a; });
    QTRY_COMPARE(first.size(), 1);
    QTRY_COMPARE(second.size(), 1);
    QCOMPARE(first[0].vendors.value(0).organization, QStringLiteral("Cisco Systems, Inc"));
    QCOMPARE(second[0].source, QStringLiteral("IEEE registry (MA-S)"));
    QCOMPARE(registriesRead.size(), 1);
    QVERIFY(lookup.hasRegistries());

    // Read: answered before the call returns.
    lookup.lookUpVendor(
            QStringLiteral("080030"), &window, [&first](const VendorAnswer &a) { first << a; });
    QCOMPARE(first.size(), 2);
    QCOMPARE(first[1].vendors.size(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(first.size(), 2);
    QCOMPARE(second.size(), 1);

    // A query that is no port or name is refused at once, without reading the database.
    QVERIFY(!lookup.hasServices());
    QList<ServiceAnswer> services;
    lookup.lookUpService(
            QStringLiteral("80/"), &window, [&services](const ServiceAnswer &a) { services << a; });
    QCOMPARE(services.size(), 1);
    QCOMPARE(services[0].refusal,
            QStringLiteral("Type one protocol after the \"/\", as in 8080/tcp."));
    lookup.lookUpService(
            QStringLiteral("www"), &window, [&services](const ServiceAnswer &a) { services << a; });
    QTRY_COMPARE(services.size(), 2);
    QCOMPARE(serviceTexts(services[1].services), QStringList{QStringLiteral("http 80/tcp www")});
}

void LookupTest::noAnswerAfterTheWindowHasGone()
{
    ReferenceLookup lookup(
            {fixture(QStringLiteral("services")), fixture(QStringLiteral("ieee-data"))});
    QSignalSpy registriesRead(&lookup, &ReferenceLookup::registriesRead);
    int answered = 0;
    auto *window = new QObject;
    lookup.lookUpVendor(
            QStringLiteral("00:00:0C"), window, [&answered](const VendorAnswer &) { ++answered; });
    delete window;
    QVERIFY(registriesRead.wait());
    QCoreApplication::processEvents();
    QCOMPARE(answered, 0);
}

void LookupTest::waitingAnswers()
{
    ReferenceLookup lookup(
            {fixture(QStringLiteral("services")), fixture(QStringLiteral("ieee-data"))});
    QCOMPARE(serviceTexts(lookup.serviceAnswer(QStringLiteral("22")).services),
            QStringList{QStringLiteral("ssh 22/tcp ")});
    QCOMPARE(lookup.vendorAnswer(QStringLiteral("0050C27D5")).source,
            QStringLiteral("IEEE registry (IAB)"));
    QCOMPARE(lookup.vendorAnswer(QStringLiteral("xyz")).refusal,
            QStringLiteral("Character 1 (\"x\") is neither a hexadecimal digit nor a separator "
                           "(\":\", \"-\" or \".\")."));
}

QTEST_GUILESS_MAIN(LookupTest)
#include "tst_lookup.moc"
