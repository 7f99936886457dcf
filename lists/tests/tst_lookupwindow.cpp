#include "common/childform.h"
#include "lists/lookupwindow.h"
#include "lists/referencelookup.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::lists;

namespace {

QString fixture(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("fixtures/") + name);
}

// The Look Up window in a frame of a client area, answering from the given databases.
struct Fixture
{
    ReferenceLookup lookup;
    testsupport::ToolHost host;

    explicit Fixture(LookupPaths paths)
        : lookup(std::move(paths))
    {
        host.opener.add(QStringLiteral("LookUp"), [this] { return new LookupWindow(&lookup); });
    }

    ChildForm *open() { return host.opener.open(QStringLiteral("LookUp")); }
};

template <class W>
W *control(QWidget *form, const QString &name)
{
    auto *w = form->findChild<W *>(name);
    if (!w)
        qFatal("missing control %s", qPrintable(name));
    return w;
}

QStringList answerLines(QWidget *form)
{
    return control<QPlainTextEdit>(form, QStringLiteral("Answer"))->toPlainText().split(u'\n');
}

const QString lookingUp = QStringLiteral("Looking up...");

} // namespace

class LookupWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void answerComesWhileTheWindowWorks();
    void laidOut();
};

// A question typed into its field and sent with Enter or the field's button; the answer's first
// lines (the databases' notes on malformed lines of the fixtures follow them).
void LookupWindowTest::answers_data()
{
    QTest::addColumn<bool>("installed"); // the fixture databases, or none at all
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QStringList>("lines");

    const QString nowhere = QStringLiteral("/nonexistent/corvane");
    QTest::newRow("port") << true << "PortQuery"
                          << "443" << true << QStringList{"https  443/tcp", "https  443/udp"};
    QTest::newRow("service with the built-in line")
            << true << "PortQuery"
            << "kerberos" << false
            << QStringList{"kerberos  88/tcp  aliases: kerberos5 krb5 kerberos-sec",
                       "kerberos  88/udp  aliases: kerberos5 krb5 kerberos-sec",
                       "Built-in list: 88       Kerberos"};
    QTest::newRow("port and protocol")
            << true << "PortQuery"
            << "8080/tcp" << true << QStringList{"http-alt  8080/tcp  aliases: webcache"};
    QTest::newRow("no port") << true << "PortQuery"
                             << "80/" << true
                             << QStringList{"Type one protocol after the \"/\", as in 8080/tcp."};
    QTest::newRow("services missing")
            << false << "PortQuery"
            << "23" << true
            << QStringList{"Built-in list: 23       telnet",
                       nowhere + "/services is missing; package netbase provides it."};
    QTest::newRow("MAC address, hyphens")
            << true << "MacQuery"
            << "00-00-0c-12-34-56" << true
            << QStringList{"00-00-0c  Cisco Systems, Inc",
                       "          170 WEST TASMAN DRIVE SAN JOSE CA US 95134-1706",
                       "Source: IEEE registry (MA-L)", "Built-in list: 00000C       Cisco"};
    QTest::newRow("MAC address, dots, MA-S")
            << true << "MacQuery"
            << "70b3.d5f2.f123" << false
            << QStringList{"70b3.d5f2.f000/36  TELEPLATFORMS",
                       "                   Polbina st., 3/1 Moscow RU 109388",
                       "Source: IEEE registry (MA-S)"};
    QTest::newRow("OUI, built-in")
            << true << "MacQuery"
            << "08:00:20" << true
            << QStringList{"08:00:20  Sun", "          Sun machines", "Source: built-in list"};
    QTest::newRow("registries missing")
            << false << "MacQuery"
            << "00:00:0C:12:34:56" << true
            << QStringList{"00:00:0C  Cisco", "Source: built-in list",
                       "The IEEE registries are missing from " + nowhere
                               + "/ieee-data; package ieee-data provides them."};
    QTest::newRow("no MAC address")
            << true << "MacQuery"
            << "00:00" << true
            << QStringList{"Only 4 digits: a vendor prefix has at least six (00:00:0C), a MAC "
                           "address twelve."};
}

void LookupWindowTest::answers()
{
    QFETCH(bool, installed);
    QFETCH(QString, field);
    QFETCH(QString, query);
    QFETCH(bool, enter);
    QFETCH(QStringList, lines);
    Fixture f(installed ? LookupPaths{fixture(QStringLiteral("services")),
                      fixture(QStringLiteral("ieee-data"))}
                        : LookupPaths{QStringLiteral("/nonexistent/corvane/services"),
                                QStringLiteral("/nonexistent/corvane/ieee-data")});
    ChildForm *form = f.open();
    QVERIFY(f.host.ready());
    auto *edit = control<QLineEdit>(form, field);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, query);
    if (enter)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        QTest::mouseClick(control<QPushButton>(form,
                                  field == u"PortQuery" ? QStringLiteral("LookUpPort")
                                                        : QStringLiteral("LookUpMac")),
                Qt::LeftButton);
    QTRY_VERIFY(answerLines(form) != QStringList{lookingUp});
    QCOMPARE(answerLines(form).mid(0, lines.size()), lines);
    testsupport::saveShot(form->frame(), QStringLiteral("lookup-") + QTest::currentDataTag());
}

// The services database is a pipe that gives its lines only when the test writes them: meanwhile
// the window says it is looking up and answers other questions; an answer to a question asked
// before the last one is not shown.
void LookupWindowTest::answerComesWhileTheWindowWorks()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("services"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile source(fixture(QStringLiteral("services")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray content = source.readAll();
    // Whatever happens, the reader waiting on the pipe is let go before the look-up is destroyed.
    auto release = [&pipe, &content] {
        QFile writer(pipe);
        if (writer.open(QIODevice::WriteOnly))
            writer.write(content);
    };
    bool released = false;
    const auto guard = qScopeGuard([&] {
        if (!released)
            release();
    });

    Fixture f({pipe, fixture(QStringLiteral("ieee-data"))});
    ChildForm *form = f.open();
    QVERIFY(f.host.ready());
    auto *port = control<QLineEdit>(form, QStringLiteral("PortQuery"));
    auto *mac = control<QLineEdit>(form, QStringLiteral("MacQuery"));
    QTest::keyClicks(port, QStringLiteral("22"));
    QTest::keyClick(port, Qt::Key_Return);
    QCOMPARE(answerLines(form), QStringList{lookingUp});
    QTest::qWait(100);
    QCOMPARE(answerLines(form), QStringList{lookingUp});
    QVERIFY(!f.lookup.hasServices());

    // The window takes typing and answers from the other database meanwhile.
    QTest::keyClicks(mac, QStringLiteral("00000c"));
    QTest::keyClick(mac, Qt::Key_Return);
    QTRY_COMPARE(answerLines(form).value(0), QStringLiteral("00000c  Cisco Systems, Inc"));

    QSignalSpy servicesRead(&f.lookup, &ReferenceLookup::servicesRead);
    release();
    released = true;
    QVERIFY(servicesRead.wait());
    QCoreApplication::processEvents();
    QCOMPARE(answerLines(form).value(0), QStringLiteral("00000c  Cisco Systems, Inc"));

    // Asked again, now that the file has been read: answered at once.
    QTest::keyClick(port, Qt::Key_Return);
    QCOMPARE(answerLines(form).value(0), QStringLiteral("ssh  22/tcp"));
}

void LookupWindowTest::laidOut()
{
    Fixture f({fixture(QStringLiteral("services")), fixture(QStringLiteral("ieee-data"))});
    ChildForm *form = f.open();
    QVERIFY(form);
    QCOMPARE(form->frame()->windowTitle(), QStringLiteral("Look Up"));
    // Fixed border: no minimise or maximise box.
    QVERIFY(!(form->frame()->windowFlags()
            & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QStringList faults = testsupport::layoutFaults(form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // The focus starts in the first field; Done hides the window and keeps its answer.
    QCOMPARE(form->focusWidget(), control<QLineEdit>(form, QStringLiteral("PortQuery")));
    QTest::keyClicks(control<QLineEdit>(form, QStringLiteral("PortQuery")), QStringLiteral("22\r"));
    QTRY_COMPARE(answerLines(form).value(0), QStringLiteral("ssh  22/tcp"));
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("Done")), Qt::LeftButton);
    QVERIFY(!form->frame()->isVisible());
    QCOMPARE(f.open(), form);
    QCOMPARE(answerLines(form).value(0), QStringLiteral("ssh  22/tcp"));
}

QTEST_MAIN(LookupWindowTest)
#include "tst_lookupwindow.moc"
