/*
 * Tests the MAC Converter window, which turns a MAC address into its bit-reversed image, for
 * example 0C (00001100) into 30 (00110000) and 12 into 48. Some tests call MacConversion directly
 * for accepted forms and refusals; others drive the window through a Fixture with simulated keys,
 * clicks and pastes. Those tests check the fields, the IPv6 and SLAAC lines, the vendor line and
 * the messages raised. Vendor names come from a ReferenceLookup built over the fixture registries.
 * The last test replaces the MA-L registry with a named pipe to show that look-ups do not block
 * the window and that late answers for a changed address are dropped.
 */
#include "common/macaddresstext.h"
#include "common/messagebox.h"
#include "converters/macconversion.h"
#include "converters/macconverterwindow.h"
#include "lists/referencelookup.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::converters;

namespace {

// The macro is a string literal set at build time, so the folder is joined by literal
// concatenation. The vendor tests rely on registries in this folder.
const QString ieeeFixtures = QStringLiteral(CORVANE_LISTS_FIXTURES "/ieee-data");
const QString servicesFixture = QStringLiteral(CORVANE_LISTS_FIXTURES "/services");

// Builds the Plain, "Error"-titled message the converter is expected to raise for refusals that
// carry their own wording, so a row can compare it whole.
Message error(const char *text)
{
    return Message{QString::fromUtf8(text), Message::Plain, QStringLiteral("Error")};
}

// The MAC Converter in a frame of a client area, naming vendors from the given registries.
struct Fixture
{
    // Declared before host so it is built first; the window created in the constructor is given
    // its address.
    lists::ReferenceLookup lookup;
    testsupport::ToolHost host;
    // Set once by the constructor; it stays null only if the opened widget is not a
    // MacConverterWindow.
    MacConverterWindow *form = nullptr;

    // The lambda captures this and the window keeps &lookup, so a Fixture must stay where it was
    // built and must not be copied or moved.
    explicit Fixture(const QString &ieeeFolder = ieeeFixtures)
        : lookup({servicesFixture, ieeeFolder})
    {
        // Registers a factory under the form's name and then opens it through the host, so the
        // window gets the same frame as any other tool.
        host.opener.add(
                QStringLiteral("Form3"), [this] { return new MacConverterWindow(&lookup); });
        form = qobject_cast<MacConverterWindow *>(host.opener.open(QStringLiteral("Form3")));
    }

    template <class W = QWidget>
    W *control(const QString &name) const
    {
        // Looks the control up by object name among all of the window's descendants.
        auto *w = form->findChild<W *>(name);
        // qFatal aborts the whole run instead of failing one row, so a renamed control cannot pass
        // as a silent null.
        if (!w)
            qFatal("missing control %s", qPrintable(name));
        return w;
    }
    QLineEdit *field(const QString &name) const { return control<QLineEdit>(name); }
    // The vendor line's text is read fresh on each call, so tests can poll it while a look-up is
    // pending.
    QString vendor() const { return control<QLabel>(QStringLiteral("Vendor"))->text(); }
};

} // namespace

class MacConverterTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void addressForms_data();
    void addressForms();
    void typedAndPasted_data();
    void typedAndPasted();
    void enterConverts();
    void slaacInATypedPrefix_data();
    void slaacInATypedPrefix();
    void vendorOfTheCanonicalAddress_data();
    void vendorOfTheCanonicalAddress();
    void vendorWhileTheRegistryIsRead();
};

void MacConverterTest::initTestCase()
{
    // Checks early that the fixture registry is present, so later vendor failures cannot come from
    // a missing file.
    QVERIFY(QFile::exists(ieeeFixtures + QStringLiteral("/oui.csv")));
}

// The image of an address in each common form, written in the same form, and what is refused.
void MacConverterTest::addressForms_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("image");
    QTest::addColumn<std::optional<Message>>("message");
    // An empty optional means the row expects no message and a non-empty image.
    const std::optional<Message> none;
    // Each byte is bit-reversed on its own: 0C becomes 30, 12 becomes 48, 34 becomes 2c and 56
    // becomes 6a. The input's separator is kept and the digits come out in small letters.
    QTest::newRow("hyphens") << "00-00-0C-12-34-56"
                             << "00-00-30-48-2c-6a" << none;
    QTest::newRow("colons") << "00:00:0c:12:34:56"
                            << "00:00:30:48:2c:6a" << none;
    QTest::newRow("dots") << "0000.0c12.3456"
                          << "0000.3048.2c6a" << none;
    QTest::newRow("bare digits") << "00000C123456"
                                 << "000030482c6a" << none;
    QTest::newRow("blanks around") << " 12:34:56:ab:cd:ef "
                                   << "48:2c:6a:d5:b3:f7" << none;
    // Groups shorter than two digits are padded, so 0 and c are read as 00 and 0c before
    // reversing.
    QTest::newRow("leading zeros dropped") << "0:0:c:12:34:56"
                                           << "00:00:30:48:2c:6a" << none;
    QTest::newRow("five bytes") << "00-00-0c-12-34"
                                << "" << std::optional(MacConversion::tooShort());
    QTest::newRow("thirteen bare digits") << "00000c1234567"
                                          << "" << std::optional(MacConversion::tooShort());
    QTest::newRow("seven bytes")
            << "00-00-0c-12-34-56-78"
            << ""
            << std::optional(error("A MAC address has six groups between \"-\"; this text has 7."));
    QTest::newRow("mixed separators")
            << "00:00-0c:12:34:56"
            << ""
            << std::optional(error("The text mixes the separators \":\" and \"-\"; use one kind."));
    QTest::newRow("dot groups of three")
            << "000.00c.123456"
            << ""
            << std::optional(error("The group \"000\" has 3 digits; groups between \".\" "
                                   "have four."));
    QTest::newRow("no hexadecimal digit") << "00-00-0g-12-34-56"
                                          << "" << std::optional(MacConversion::notHexDigits());
    // Blanks are trimmed only at the ends; a blank between groups is refused as not being a
    // hexadecimal digit.
    QTest::newRow("blank inside") << "00 00 0c 12 34:56"
                                  << "" << std::optional(MacConversion::notHexDigits());
}

void MacConverterTest::addressForms()
{
    QFETCH(QString, source);
    QFETCH(QString, image);
    QFETCH(std::optional<Message>, message);
    // Returns the image and an optional message together; on a refusal the address is empty.
    const MacConversion::Reversal converted = MacConversion::convertAddress(source);
    QCOMPARE(converted.message, message);
    QCOMPARE(converted.address, image);
    // The image converts back to the address, written the same way in small letters.
    if (!message)
        QCOMPARE(MacConversion::convertAddress(image).address,
                formatMacDigits(readMacAddress(source).text.digits,
                        readMacAddress(source).text.separator, LetterCase::Lower));
}

// Addresses typed key by key or pasted with Ctrl+V, then converted with Enter.
void MacConverterTest::typedAndPasted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // what the field holds then
    QTest::addColumn<QString>("image"); // what Enter writes into the other field
    QTest::addColumn<int>("refusals");
    QTest::newRow("typed with hyphens") << "Text1" << false << "00-00-0C-12-34-56"
                                        << "00-00-0c-12-34-56"
                                        << "00-00-30-48-2c-6a" << 0;
    QTest::newRow("typed with dots") << "Text2" << false << "0000.0c12.3456"
                                     << "0000.0c12.3456"
                                     << "0000.3048.2c6a" << 0;
    QTest::newRow("typed, a digit beyond the twelfth dropped")
            << "Text1" << false << "00:00:0c:12:34:567"
            << "00:00:0c:12:34:56"
            << "00:00:30:48:2c:6a" << 0;
    QTest::newRow("pasted with colons") << "Text1" << true << "00:00:0C:12:34:56"
                                        << "00:00:0C:12:34:56"
                                        << "00:00:30:48:2c:6a" << 0;
    QTest::newRow("pasted bare") << "Text2" << true << "00000C123456"
                                 << "00000C123456"
                                 << "000030482c6a" << 0;
    QTest::newRow("pasted with blanks") << "Text1" << true << " 0000.0c12.3456 "
                                        << " 0000.0c12.3456 "
                                        << "0000.3048.2c6a" << 0;
    QTest::newRow("pasted text refused") << "Text1" << true << "00:00:0c:zz"
                                         << ""
                                         << "" << 1;
}

void MacConverterTest::typedAndPasted()
{
    QFETCH(QString, field);
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, image);
    QFETCH(int, refusals);
    Fixture f;
    QVERIFY(f.host.ready());
    QLineEdit *edit = f.field(field);
    // The other field is whichever of Text1 and Text2 the row did not name.
    QLineEdit *other =
            f.field(field == u"Text1" ? QStringLiteral("Text2") : QStringLiteral("Text1"));
    // Created before any input, so it catches every message the key handling and the conversion
    // raise.
    MessageRecorder recorder;
    // The click gives the field focus, so the following key events reach it.
    QTest::mouseClick(edit, Qt::LeftButton);
    if (pasted) {
        // When pasted, the text is kept as it stands, with capitals and blanks; a paste that
        // cannot be an address leaves the field empty and raises one keyRefused.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        // When typed, keys are filtered one by one: capitals are lowered, and a thirteenth digit
        // is dropped, as the rows' shown column expects.
        QTest::keyClicks(edit, text);
    }
    QCOMPARE(edit->text(), shown);
    // A list of refusals copies of keyRefused; zero makes it empty.
    QCOMPARE(recorder.messages, QList<Message>(refusals, MacConversion::keyRefused()));
    if (refusals)
        return;
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(other->text(), image);
    // Converting writes only into the other field; the source field keeps what was typed or
    // pasted.
    QCOMPARE(edit->text(), shown);
    QCOMPARE(recorder.messages, QList<Message>());
}

// The prefix typed under the IPv6 line gives the converted address's SLAAC address, or the reason
// there is none; the line follows the prefix and goes with the address.
void MacConverterTest::slaacInATypedPrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("line");
    // The SLAAC address joins the /64 with the interface ID 1034:56ff:feab:cdef formed from
    // 12:34:56:ab:cd:ef. Host bits after the 64th are ignored, as the second row shows.
    QTest::newRow("a /64") << "2001:db8:1:2::/64"
                           << "SLAAC: 2001:db8:1:2:1034:56ff:feab:cdef";
    QTest::newRow("host bits in the prefix") << "2001:db8:1:2::99/64"
                                             << "SLAAC: 2001:db8:1:2:1034:56ff:feab:cdef";
    QTest::newRow("a /48") << "2001:db8:1::/48"
                           << "SLAAC: 2001:db8:1::/48 is a /48; SLAAC forms addresses only in a "
                              "/64 (RFC 4862)";
    QTest::newRow("IPv4") << "10.0.0.0/24"
                          << "SLAAC: 10.0.0.0/24 is an IPv4 prefix; SLAAC needs an IPv6 /64";
    QTest::newRow("nothing typed") << ""
                                   << "";
}

void MacConverterTest::slaacInATypedPrefix()
{
    QFETCH(QString, prefix);
    QFETCH(QString, line);
    Fixture f;
    QVERIFY(f.host.ready());
    QLineEdit *canonical = f.field(QStringLiteral("Text1"));
    auto *typed = f.control<QLineEdit>(QStringLiteral("SlaacPrefix"));
    auto *slaac = f.control<QLabel>(QStringLiteral("SlaacLine"));
    // Typed before the address is converted: nothing to form yet.
    typed->setFocus();
    // Typed before any address has been converted, so the line must stay empty.
    QTest::keyClicks(typed, prefix);
    QCOMPARE(slaac->text(), QString());
    QTest::mouseClick(canonical, Qt::LeftButton);
    QTest::keyClicks(canonical, QStringLiteral("123456abcdef"));
    QTest::keyClick(canonical, Qt::Key_Return);
    // The whole line, or as much as fits with the whole in the tool tip.
    QCOMPARE(slaac->toolTip(), line);
    // A line too long for the label is cut and ends with an ellipsis (U+2026); what is shown must
    // be a prefix of the full line, which the tool tip always holds.
    QVERIFY2(slaac->text() == line
                    || (slaac->text().endsWith(u'\u2026')
                            && line.startsWith(slaac->text().chopped(1))),
            qPrintable(slaac->text()));
    // The shown text, elided or not, must fit the label's content width.
    QVERIFY(slaac->fontMetrics().horizontalAdvance(slaac->text()) <= slaac->contentsRect().width());
    // Saves an image of the framed window, named after the row, for visual checks.
    testsupport::saveShot(f.form->frame(), QStringLiteral("mac-slaac-") + QTest::currentDataTag());
    // A new address makes it stale.
    QTest::keyClick(canonical, Qt::Key_Backspace);
    QCOMPARE(slaac->text(), QString());
}

// Enter converts from either field and from the window's buttons; a short address gets the box.
void MacConverterTest::enterConverts()
{
    Fixture f;
    QVERIFY(f.host.ready());
    MessageRecorder recorder;
    QLineEdit *canonical = f.field(QStringLiteral("Text1"));
    QLineEdit *nonCanonical = f.field(QStringLiteral("Text2"));
    QTest::mouseClick(canonical, Qt::LeftButton);
    QTest::keyClicks(canonical, QStringLiteral("123456abcdef"));
    // Keypad Enter converts just as Return does.
    QTest::keyClick(canonical, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(nonCanonical->text(), QStringLiteral("482c6ad5b3f7"));
    // The universal/local bit of 12 flips: the identifier starts with 10.
    auto *ipv6 = f.control<QLabel>(QStringLiteral("Ipv6Line"));
    // Flipping bit 0x02 of the first byte turns 12 into 10, and ff:fe is inserted between the
    // third and fourth bytes: 1034:56ff:feab:cdef.
    QCOMPARE(ipv6->text(), QStringLiteral("IPv6: fe80::1034:56ff:feab:cdef"));
    QCOMPARE(ipv6->toolTip(), QStringLiteral("Modified EUI-64 interface ID 1034:56ff:feab:cdef"));
    QVERIFY(ipv6->fontMetrics().horizontalAdvance(ipv6->text()) <= ipv6->contentsRect().width());

    // From the keypad's key, after entering the other field: its image goes back.
    QTest::mouseClick(nonCanonical, Qt::LeftButton);
    // Set directly, not typed, so no key filtering applies; the earlier click made this the field
    // to convert from.
    nonCanonical->setText(QStringLiteral("482c6ad5b3f7"));
    auto *key = f.control<QPushButton>(QStringLiteral("SSCommand3(0)"));
    key->setFocus();
    // Return on a focused button converts from the field last entered, so the image goes back into
    // Text1.
    QTest::keyClick(key, Qt::Key_Return);
    QCOMPARE(canonical->text(), QStringLiteral("123456abcdef"));
    QCOMPARE(recorder.messages, QList<Message>());

    f.field(QStringLiteral("Text2"))->setFocus();
    // Leaves eleven digits, one short of an address.
    QTest::keyClick(nonCanonical, Qt::Key_Backspace);
    QTest::keyClick(nonCanonical, Qt::Key_Return);
    QCOMPARE(recorder.messages, QList<Message>{MacConversion::tooShort()});
    // A refused conversion leaves the source field as it was.
    QCOMPARE(nonCanonical->text(), QStringLiteral("482c6ad5b3f"));
}

// The vendor line names the maker of the canonical address, whichever field was converted, and
// says which source answered; typing makes it go.
void MacConverterTest::vendorOfTheCanonicalAddress_data()
{
    QTest::addColumn<bool>("registries");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("details"); // a line of the tool tip
    QTest::newRow("canonical, MA-L") << true << "Text1"
                                     << "00-00-0c-12-34-56"
                                     << "Vendor: Cisco Systems, Inc (IEEE registry (MA-L))"
                                     << "          170 WEST TASMAN DRIVE SAN JOSE CA US 95134-1706";
    // Only the canonical address is looked up, so converting the non-canonical 000030482c6a looks
    // up its image 00000c123456.
    QTest::newRow("non-canonical, the image is canonical")
            << true << "Text2"
            << "000030482c6a"
            << "Vendor: Cisco Systems, Inc (IEEE registry (MA-L))"
            << "Source: IEEE registry (MA-L)";
    QTest::newRow("MA-S block") << true << "Text1"
                                << "70b3d5f2f123"
                                << "Vendor: TELEPLATFORMS (IEEE registry (MA-S))"
                                << "Source: IEEE registry (MA-S)";
    QTest::newRow("one block, two vendors")
            << true << "Text1"
            << "08:00:30:00:00:01"
            << "Vendor: NETWORK RESEARCH CORPORATION / CERN (IEEE registry (MA-L))"
            << "08:00:30  CERN";
    QTest::newRow("nobody's") << true << "Text1"
                              << "020000112233"
                              << "No vendor known for 020000."
                              << "";
    // With no registries, the vendor comes from the built-in list and the tool tip says where the
    // registries were expected.
    QTest::newRow("registries missing")
            << false << "Text1"
            << "00:00:0c:12:34:56"
            << "Vendor: Cisco (built-in list)"
            << "The IEEE registries are missing from /nonexistent/corvane; package "
               "ieee-data provides them.";
}

void MacConverterTest::vendorOfTheCanonicalAddress()
{
    QFETCH(bool, registries);
    QFETCH(QString, field);
    QFETCH(QString, address);
    QFETCH(QString, vendor);
    QFETCH(QString, details);
    // A folder that does not exist makes the lookup fall back to its built-in list.
    Fixture f(registries ? ieeeFixtures : QStringLiteral("/nonexistent/corvane"));
    QVERIFY(f.host.ready());
    auto *line = f.control<QLabel>(QStringLiteral("Vendor"));
    QCOMPARE(f.vendor(), QString());
    QLineEdit *edit = f.field(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setText(address);
    QTest::mouseClick(f.control<QPushButton>(QStringLiteral("SSCommand1")), Qt::LeftButton);
    // The look-up may finish asynchronously, so this waits until the pending text has been
    // replaced by an answer.
    QTRY_VERIFY(!f.vendor().isEmpty() && f.vendor() != QStringLiteral("Vendor: looking up..."));
    // All of it, or as much as the line holds.
    const QString shown = f.vendor();
    QVERIFY2(shown == vendor || (shown.endsWith(u'\u2026') && vendor.startsWith(shown.chopped(1))),
            qPrintable(shown));
    if (!details.isEmpty())
        QVERIFY2(line->toolTip().split(u'\n').contains(details), qPrintable(line->toolTip()));
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width());
    testsupport::saveShot(f.form->frame(), QStringLiteral("mac-vendor-") + QTest::currentDataTag());

    // A key typed into a field makes the vendor line go with the other field.
    QVERIFY(!f.control<QLabel>(QStringLiteral("Ipv6Line"))->text().isEmpty());
    // A key typed after converting clears the vendor line, its tool tip and the IPv6 line
    // together.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(f.vendor(), QString());
    QCOMPARE(f.control<QLabel>(QStringLiteral("Ipv6Line"))->text(), QString());
    QCOMPARE(line->toolTip(), QString());
}

// The MA-L registry is a pipe that gives its lines only when the test writes them: meanwhile the
// vendor line says it is looking up, the window works on, and an answer for an address that has
// changed since is not shown.
void MacConverterTest::vendorWhileTheRegistryIsRead()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("oui.csv"));
    // Opening a FIFO to read blocks until a writer opens it, so the registry reader stalls here
    // until release is called.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile source(ieeeFixtures + QStringLiteral("/oui.csv"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray content = source.readAll();
    bool released = false;
    auto release = [&] {
        released = true;
        // Opening the FIFO to write meets the waiting reader. Closing the writer when the lambda
        // ends gives the reader end-of-file.
        QFile writer(pipe);
        if (writer.open(QIODevice::WriteOnly))
            writer.write(content);
    };
    // Whatever happens, the reader waiting on the pipe is let go before the look-up is destroyed.
    const auto guard = qScopeGuard([&] {
        if (!released)
            release();
    });

    // The registry folder is the temporary one, so the MA-L file the lookup reads is the pipe.
    Fixture f(dir.path());
    QVERIFY(f.host.ready());
    // Armed before any look-up, so the signal cannot be missed.
    QSignalSpy registriesRead(&f.lookup, &lists::ReferenceLookup::registriesRead);
    QLineEdit *canonical = f.field(QStringLiteral("Text1"));
    QTest::mouseClick(canonical, Qt::LeftButton);
    QTest::keyClicks(canonical, QStringLiteral("00000c123456"));
    QTest::keyClick(canonical, Qt::Key_Return);
    QCOMPARE(f.vendor(), QStringLiteral("Vendor: looking up..."));
    // After a pause the line still says it is looking up, which shows the reader is blocked on the
    // pipe.
    QTest::qWait(100);
    QCOMPARE(f.vendor(), QStringLiteral("Vendor: looking up..."));
    // The window works on: another address typed and converted.
    QTest::keyClick(canonical, Qt::Key_Backspace);
    // Typing clears the pending line at once, even though the read has not finished.
    QTest::keyClicks(canonical, QStringLiteral("7"));
    QCOMPARE(f.vendor(), QString());
    QTest::keyClick(canonical, Qt::Key_Return);
    // The last byte is now 57, whose reversal is ea.
    QCOMPARE(f.field(QStringLiteral("Text2"))->text(), QStringLiteral("000030482cea"));
    QCOMPARE(f.vendor(), QStringLiteral("Vendor: looking up..."));
    // Changes the address again, so neither pending look-up belongs to what the field now shows.
    QTest::keyClick(canonical, Qt::Key_Backspace);

    release();
    QVERIFY(registriesRead.wait());
    // Delivers any queued answer, so the empty check below sees its effect.
    QCoreApplication::processEvents();
    // Answers for addresses that have since changed are dropped, so the line stays empty.
    QCOMPARE(f.vendor(), QString());
    // Read now: answered at once.
    QTest::keyClicks(canonical, QStringLiteral("6"));
    QTest::keyClick(canonical, Qt::Key_Return);
    // With the registry already read, the answer is shown without waiting, so no QTRY is needed.
    QCOMPARE(f.vendor(), QStringLiteral("Vendor: Cisco Systems, Inc (IEEE registry (MA-L))"));
}

// Creates the application the widgets and the clipboard need, then runs every private slot in
// declaration order.
QTEST_MAIN(MacConverterTest)
#include "tst_macconverter.moc"
