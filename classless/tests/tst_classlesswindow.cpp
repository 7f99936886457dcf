// The Classless Calculator driven through its controls, in a frame opened by the program's own
// tool opener: the input and how it was read, the results, the split table, summaries and ranges,
// and what reaches the clipboard and the files.
#include "classless/classlesswindow.h"
#include "common/commondialog.h"
#include "common/copysupport.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "ip/addressparsing.h"
#include "ip/prefixinput.h"
#include "output/resultscommands.h"
#include "testsupport/drive.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace corvane;
using namespace corvane::classless;
using namespace corvane::common;
using namespace corvane::testsupport;

namespace {

const QColor red(192, 0, 0);

struct Fixture
{
    ToolHost host;
    ClasslessWindow *window = nullptr;

    Fixture()
    {
        host.opener.add(QStringLiteral("ClasslessForm"), [] { return new ClasslessWindow; });
        window = static_cast<ClasslessWindow *>(host.opener.open(QStringLiteral("ClasslessForm")));
    }
    template <class W = QWidget>
    W *get(const char *name) const
    {
        return control<W>(window, QLatin1String(name));
    }
    QString text(const char *name) const
    {
        if (auto *label = window->findChild<QLabel *>(QLatin1String(name)))
            return label->text();
        return get<QLineEdit>(name)->text();
    }
    void showTab(const char *name)
    {
        auto *tabs = get<QTabWidget>("tabs");
        tabs->setCurrentWidget(get(name));
    }
    void split(const QString &prefix, int by, const QString &value)
    {
        type(window, QStringLiteral("prefixInput"), prefix);
        showTab("splitTab");
        get<QComboBox>("splitBy")->setCurrentIndex(by);
        type(window, QStringLiteral("splitValue"), value);
        QTest::keyClick(get("splitValue"), Qt::Key_Return);
    }
    QTableView *table() const { return get<QTableView>("splitTable"); }
};

bool isRed(QLabel *label)
{
    return label->palette().color(QPalette::WindowText) == red;
}

// Chooses an entry of the context menu that the widget opens at its centre.
void chooseFromContextMenu(QWidget *widget, const char *entry)
{
    QCOMPARE(widget->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction *action =
            widget->findChild<QAction *>(QLatin1String(entry), Qt::FindDirectChildrenOnly);
    QVERIFY2(action && action->isEnabled() && widget->actions().contains(action), entry);
    action->trigger();
}

} // namespace

class ClasslessWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        applyApplicationLook(*qApp);
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanup() { CommonDialog::setTestAnswer({}); }
    void inputReadAndExplained_data();
    void inputReadAndExplained();
    void eui64MacGetsItsVendor();
    void fieldNamesStayEnglishWhenTranslated();
    void badInputGetsItsReason_data();
    void badInputGetsItsReason();
    void binaryMarksThePrefixBoundary();
    void hugeSplitOpensAndReachesItsLastRow();
    void splitByEachMeasure_data();
    void splitByEachMeasure();
    void goToSelectsTheSubnet_data();
    void goToSelectsTheSubnet();
    void newInputDropsTheSplit();
    void copiesReachTheClipboard();
    void exportWritesEverySubnet();
    void exportFailureIsReported();
    void menuExport_data();
    void menuExport();
    void summariseAndRange_data();
    void summariseAndRange();
    void resultsLeaveAsShown();
    void hoverWritesHelp_data();
    void hoverWritesHelp();
    void laidOutWithHelpForEveryControl_data();
    void laidOutWithHelpForEveryControl();
};

// The inputs of every form: the line under the field says how each was read, and the results
// are those of the prefix read.
// A translator that marks every text it is asked for, as a language other than English would
// change it.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return source && *source ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                                 : QString();
    }
    bool isEmpty() const override { return false; }
};

// The result fields are named from their rows' English labels whatever the language, so that
// what finds them by name (tests, accessibility tools) finds them in every language.
void ClasslessWindowTest::fieldNamesStayEnglishWhenTranslated()
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
    Fixture f;
    type(f.window, QStringLiteral("prefixInput"), QStringLiteral("::ffff:192.0.2.1/128"));
    for (const char *name : {"valueNetwork", "captionFirstHost", "valueUsableHosts",
                 "noteUsableHosts", "valueEmbeddedIPv4", "valueReverseDNSZone", "valueBinary"})
        QVERIFY2(f.window->findChild<QWidget *>(QLatin1String(name)), name);
    // The captions are the translated labels.
    QCOMPARE(f.text("captionFirstHost"), QStringLiteral("<First host>"));
    for (const QObject *child : f.window->findChildren<QObject *>())
        QVERIFY2(!child->objectName().contains(u'<'), qPrintable(child->objectName()));
}

void ClasslessWindowTest::inputReadAndExplained_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("firstHost");
    QTest::addColumn<QString>("usable");
    QTest::newRow("length") << "10.20.30.40/14"
                            << "10.20.0.0/14"
                            << "10.20.0.1"
                            << "262142";
    QTest::newRow("netmask") << "10.20.30.40 255.252.0.0"
                             << "10.20.0.0/14"
                             << "10.20.0.1"
                             << "262142";
    QTest::newRow("wildcard") << "10.20.30.40 0.3.255.255"
                              << "10.20.0.0/14"
                              << "10.20.0.1"
                              << "262142";
    QTest::newRow("hex mask") << "10.20.30.40 0xfffc0000"
                              << "10.20.0.0/14"
                              << "10.20.0.1"
                              << "262142";
    QTest::newRow("point-to-point /31") << "192.0.2.1/31"
                                        << "192.0.2.0/31"
                                        << "192.0.2.0"
                                        << "2";
    QTest::newRow("host") << "192.0.2.7"
                          << "192.0.2.7/32"
                          << "192.0.2.7"
                          << "1";
    QTest::newRow("IPv6") << "2001:db8::1/48"
                          << "2001:db8::/48"
                          << "2001:db8::"
                          << "1208925819614629174706176";
    QTest::newRow("IPv4-mapped") << "::ffff:192.0.2.1"
                                 << "::ffff:192.0.2.1/128"
                                 << "::ffff:192.0.2.1"
                                 << "1";
    QTest::newRow("everything") << "::/0"
                                << "::/0"
                                << "::"
                                << "340282366920938463463374607431768211456";
}

void ClasslessWindowTest::inputReadAndExplained()
{
    QFETCH(QString, input);
    QFETCH(QString, network);
    QFETCH(QString, firstHost);
    QFETCH(QString, usable);
    Fixture f;
    type(f.window, QStringLiteral("prefixInput"), input);
    QCOMPARE(f.text("readingLine"), ip::readPrefix(input).description);
    QVERIFY(f.text("readingLine").startsWith(input));
    QVERIFY(!isRed(f.get<QLabel>("readingLine")));
    QCOMPARE(f.text("valueNetwork"), network);
    QCOMPARE(f.text("valueFirstHost"), firstHost);
    QCOMPARE(f.text("valueUsableHosts"), usable);
    // IPv4 has a netmask and a broadcast row; IPv6 its expanded forms instead.
    const bool v4 = !input.contains(u':');
    const auto shown = [&](const char *name) {
        const QWidget *w = f.window->findChild<QWidget *>(QLatin1String(name));
        return w && w->isVisible();
    };
    QCOMPARE(shown("valueNetmask"), v4);
    QCOMPARE(shown("captionBroadcast"), v4);
    QCOMPARE(shown("valueExpandedAddress"), !v4);
    QVERIFY(f.window->hasResults());
}

// The MAC behind an EUI-64 interface identifier gets its vendor from the look-up, in its note.
void ClasslessWindowTest::eui64MacGetsItsVendor()
{
    Fixture f;
    type(f.window, QStringLiteral("prefixInput"), QStringLiteral("fe80::2aa:ff:fe28:9c5a/64"));
    QCOMPARE(f.text("valueEUI-64MAC"), QStringLiteral("00:aa:00:28:9c:5a"));
    auto *note = f.get<QLabel>("noteEUI-64MAC");
    QTRY_VERIFY2(note->text().contains(QStringLiteral("; Vendor")), qPrintable(note->text()));
    QVERIFY(note->text().startsWith(QStringLiteral("behind the modified EUI-64")));
    QVERIFY(!note->text().contains(QStringLiteral("looking up")));

    // Shown again, the note names the vendor once, not once more for every showing.
    type(f.window, QStringLiteral("prefixInput"), QStringLiteral("2001:db8::/32"));
    type(f.window, QStringLiteral("prefixInput"), QStringLiteral("fe80::2aa:ff:fe28:9c5a/64"));
    QTRY_VERIFY(note->text().contains(QStringLiteral("; Vendor")));
    QCOMPARE(note->text().count(QStringLiteral("; Vendor")), 1);
}

// A wrong input says exactly what is wrong, in red, and shows no results; nothing is guessed.
void ClasslessWindowTest::badInputGetsItsReason_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("words");
    QTest::newRow("shorthand") << "10.11.192"
                               << "has 3 octets";
    QTest::newRow("octet over 255") << "10.256.0.0/16"
                                    << "octet 2 is 256";
    QTest::newRow("length over 32") << "10.0.0.0/33"
                                    << "over 32";
    QTest::newRow("length over 128") << "2001:db8::/129"
                                     << "over 128";
    QTest::newRow("mask with a gap") << "10.0.0.0 255.0.255.0"
                                     << "255.0.255.0";
    QTest::newRow("bad IPv6 group") << "2001:db8:xyz::/48"
                                    << "group 3";
}

void ClasslessWindowTest::badInputGetsItsReason()
{
    QFETCH(QString, input);
    QFETCH(QString, words);
    Fixture f;
    type(f.window, QStringLiteral("prefixInput"), QStringLiteral("10.0.0.1/8"));
    QVERIFY(f.get("valueNetwork")->isVisible());
    type(f.window, QStringLiteral("prefixInput"), input);
    const QString reason = ip::readPrefix(input).error;
    QVERIFY(!reason.isEmpty());
    QCOMPARE(f.text("readingLine").toLower(), reason.toLower());
    QVERIFY2(f.text("readingLine").contains(words, Qt::CaseInsensitive),
            qPrintable(f.text("readingLine")));
    QVERIFY(isRed(f.get<QLabel>("readingLine")));
    QVERIFY(!f.get("valueNetwork")->isVisible());
    QVERIFY(!f.window->hasResults());
}

void ClasslessWindowTest::binaryMarksThePrefixBoundary()
{
    Fixture f;
    type(f.window, QStringLiteral("prefixInput"), QStringLiteral("10.20.30.40/14"));
    auto *binary = f.get<QTextEdit>("valueBinary");
    QCOMPARE(binary->toPlainText(), QStringLiteral("00001010.00010100.00011110.00101000"));
    // The 14 network bits (and the dot among them) in one colour, the host bits in another.
    const auto colourAt = [&](int position) {
        QTextCursor cursor(binary->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat().foreground().color();
    };
    const QColor network = colourAt(0);
    QCOMPARE(colourAt(14), network);
    QVERIFY(colourAt(15) != network);
    QCOMPARE(colourAt(34), colourAt(15));
    // The same in words.
    QCOMPARE(QAccessible::queryAccessibleInterface(binary)->text(QAccessible::Description),
            QStringLiteral("network bits 00001010 000101; host bits 00 00011110 00101000"));

    // IPv6: two lines of 64 bits; the copy is the bits on one line.
    type(f.window, QStringLiteral("prefixInput"), QStringLiteral("2001:db8::/32"));
    QCOMPARE(binary->document()->blockCount(), 2);
    QCOMPARE(binary->document()->firstBlock().text().count(u'1')
                    + binary->document()->lastBlock().text().count(u'1'),
            2 + 7); // 0x2001 and 0x0db8
    chooseFromContextMenu(binary, CopySupport::copyName);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied.size(), 128 + 7);
    QVERIFY(copied.startsWith(QStringLiteral("0010000000000001:0000110110111000:")));
}

// 10.0.0.0/8 into /30s: 4,194,304 rows, there at once; the view goes to the last row and shows it.
void ClasslessWindowTest::hugeSplitOpensAndReachesItsLastRow()
{
    Fixture f;
    QVERIFY(f.host.ready());
    f.split(QStringLiteral("10.0.0.0/8"), 0, QStringLiteral("/30"));
    QCOMPARE(f.window->splitModel().rowCount(), 4194304);
    QCOMPARE(f.text("splitSummary"),
            QStringLiteral("10.0.0.0/8 split into /30: 4194304 subnets of 4 addresses, "
                           "2 usable hosts each"));
    QCOMPARE(f.text("splitTotals"),
            QStringLiteral("In all: 16777216 addresses, 8388608 usable hosts"));
    QVERIFY(!f.get("nextPage")->isVisible());
    QTableView *table = f.table();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
            table->visualRect(table->model()->index(0, 1)).center());
    QCOMPARE(table->currentIndex().row(), 0);
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(table->currentIndex().row(), 4194303);
    const QModelIndex last = table->currentIndex();
    QVERIFY(table->viewport()->rect().contains(table->visualRect(last)));
    QCOMPARE(last.siblingAtColumn(0).data().toString(), QStringLiteral("10.255.255.252/30"));
    QCOMPARE(last.siblingAtColumn(3).data().toString(), QStringLiteral("10.255.255.255"));
    QCOMPARE(table->model()->headerData(last.row(), Qt::Vertical).toString(),
            QStringLiteral("4194304"));
    saveShot(f.window, QStringLiteral("classless-split"));
}

void ClasslessWindowTest::splitByEachMeasure_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("by");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastNetwork");
    QTest::newRow("length") << "192.168.0.0/24" << 0 << "26" << 4 << "192.168.0.192/26";
    QTest::newRow("at least 5 subnets") << "192.168.0.0/24" << 1 << "5" << 8 << "192.168.0.224/27";
    QTest::newRow("at least 60 hosts") << "192.168.0.0/24" << 2 << "60" << 4 << "192.168.0.192/26";
    QTest::newRow("2 hosts: /31 links") << "192.168.0.0/29" << 2 << "2" << 4 << "192.168.0.6/31";
    QTest::newRow("IPv6 /64s") << "2001:db8:0:ff00::/56" << 0 << "64" << 256
                               << "2001:db8:0:ffff::/64";
    QTest::newRow("shorter than the prefix") << "192.168.0.0/24" << 0 << "20" << 0 << "shorter";
    QTest::newRow("more hosts than it holds") << "192.168.0.0/24" << 2 << "300" << 0 << "300";
    QTest::newRow("length past every bound") << "192.168.0.0/24" << 0 << "/99999999999999999999"
                                             << 0 << "99999999999999999999 is over 32";
    QTest::newRow("not a number") << "192.168.0.0/24" << 1 << "many" << 0 << "digits";
}

void ClasslessWindowTest::splitByEachMeasure()
{
    QFETCH(QString, prefix);
    QFETCH(int, by);
    QFETCH(QString, value);
    QFETCH(int, rows);
    QFETCH(QString, lastNetwork);
    Fixture f;
    f.split(prefix, by, value);
    QCOMPARE(f.window->splitModel().rowCount(), rows);
    if (rows == 0) {
        QVERIFY2(f.text("splitSummary").contains(lastNetwork), qPrintable(f.text("splitSummary")));
        QVERIFY(isRed(f.get<QLabel>("splitSummary")));
        QVERIFY(!f.get("exportCsv")->isEnabled());
        return;
    }
    QVERIFY(!isRed(f.get<QLabel>("splitSummary")));
    QCOMPARE(f.window->splitModel().index(rows - 1, 0).data().toString(), lastNetwork);
}

// The subnet that holds an address is shown and selected, on whichever page it is.
void ClasslessWindowTest::goToSelectsTheSubnet_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("newLength");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("number"); // the subnet's number, counted from 1
    QTest::addColumn<QString>("page"); // the page's label; empty for a split of one page
    QTest::newRow("in a huge split") << "10.0.0.0/8"
                                     << "30"
                                     << "10.1.2.3" << 16512 << "10.1.2.0/30"
                                     << "16513"
                                     << "";
    QTest::newRow("first") << "10.0.0.0/8"
                           << "30"
                           << "10.0.0.0" << 0 << "10.0.0.0/30"
                           << "1"
                           << "";
    // 2^32 subnets: pages of 2^22; the address lies in the last page.
    QTest::newRow("on a later page")
            << "2001:db8::/32"
            << "64"
            << "2001:db8:ffff:fffe::1" << 4194302 << "2001:db8:ffff:fffe::/64"
            << "4294967295"
            << "Subnets 4290772993 to 4294967296";
    // The last of 2^128 subnets is number 2^128, which takes 129 bits.
    QTest::newRow("last subnet of everything")
            << "::/0"
            << "128"
            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff" << 4194303
            << "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128"
            << "340282366920938463463374607431768211456"
            << "Subnets 340282366920938463463374607431764017153 to "
               "340282366920938463463374607431768211456";
    QTest::newRow("outside") << "10.0.0.0/8"
                             << "30"
                             << "192.168.0.1" << -1 << "is not in 10.0.0.0/8"
                             << ""
                             << "";
    QTest::newRow("not an address") << "10.0.0.0/8"
                                    << "30"
                                    << "10.1.2" << -1 << "has 3 octets"
                                    << ""
                                    << "";
}

void ClasslessWindowTest::goToSelectsTheSubnet()
{
    QFETCH(QString, prefix);
    QFETCH(QString, newLength);
    QFETCH(QString, address);
    QFETCH(int, row);
    QFETCH(QString, network);
    QFETCH(QString, number);
    QFETCH(QString, page);
    Fixture f;
    QVERIFY(f.host.ready());
    f.split(prefix, 0, newLength);
    type(f.window, QStringLiteral("goToInput"), address);
    QTest::keyClick(f.get("goToInput"), Qt::Key_Return);
    auto *message = f.get<QLabel>("goToMessage");
    if (row < 0) {
        QVERIFY2(message->text().contains(network), qPrintable(message->text()));
        QVERIFY(isRed(message));
        return;
    }
    QTableView *table = f.table();
    QCOMPARE(table->currentIndex().row(), row);
    QCOMPARE(table->selectionModel()->selectedRows(), QModelIndexList{table->currentIndex()});
    QCOMPARE(table->currentIndex().data().toString(), network);
    QVERIFY(table->viewport()->rect().intersects(table->visualRect(table->currentIndex())));
    QCOMPARE(message->text(),
            QStringLiteral("%1 is in subnet %2, %3.")
                    .arg(ip::readAddress(address).address.toText(), number, network));
    QCOMPARE(table->model()->headerData(row, Qt::Vertical).toString(), number);
    QCOMPARE(f.get("nextPage")->isVisible(), !page.isEmpty());
    if (!page.isEmpty())
        QCOMPARE(f.text("pageLabel"), page);
}

// A split belongs to its prefix: a new input empties the table, the same prefix keeps it.
void ClasslessWindowTest::newInputDropsTheSplit()
{
    Fixture f;
    f.split(QStringLiteral("192.168.0.0/24"), 0, QStringLiteral("26"));
    QCOMPARE(f.window->splitModel().rowCount(), 4);
    // Pasted whole: another host of the same prefix.
    auto *input = f.get<QLineEdit>("prefixInput");
    input->setText(QStringLiteral("192.168.0.77/24"));
    QCOMPARE(f.window->splitModel().rowCount(), 4);
    input->setText(QStringLiteral("192.168.0.77/25"));
    QCOMPARE(f.window->splitModel().rowCount(), 0);
    QVERIFY(f.text("splitSummary").isEmpty());
    QVERIFY(!f.get("copyRows")->isEnabled());
}

void ClasslessWindowTest::copiesReachTheClipboard()
{
    Fixture f;
    QVERIFY(f.host.ready());
    QClipboard *clipboard = QApplication::clipboard();
    f.split(QStringLiteral("192.168.1.0/24"), 0, QStringLiteral("26"));
    QTableView *table = f.table();
    table->selectionModel()->select(table->model()->index(1, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->selectionModel()->select(
            table->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(),
            QStringLiteral("192.168.1.64/26\t192.168.1.65\t192.168.1.126\t192.168.1.127\n"
                           "192.168.1.192/26\t192.168.1.193\t192.168.1.254\t192.168.1.255\n"));
    chooseFromContextMenu(table, CopySupport::copyAllName);
    QCOMPARE(clipboard->text().split(u'\n', Qt::SkipEmptyParts).size(), 4);
    QVERIFY(clipboard->text().startsWith(QStringLiteral("192.168.1.0/26\t192.168.1.1\t")));

    // A result field: the whole value when nothing is selected.
    f.showTab("resultsTab");
    chooseFromContextMenu(f.get("valueNetmask"), CopySupport::copyName);
    QCOMPARE(clipboard->text(), QStringLiteral("255.255.255.0"));

    // Four million lines are not a copy: the window says so and the clipboard keeps its text.
    f.split(QStringLiteral("10.0.0.0/8"), 0, QStringLiteral("30"));
    MessageRecorder rec;
    chooseFromContextMenu(table, CopySupport::copyAllName);
    QCOMPARE(clipboard->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY(rec.lastText().contains(QStringLiteral("4194304")));
}

// Every subnet, as the table shows it, in a CSV file with a header row.
void ClasslessWindowTest::exportWritesEverySubnet()
{
    Fixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("subnets.csv"));
    CommonDialog::setTestAnswer([&](CommonDialog::Kind, const QString &filter, const QString &) {
        return filter.contains(QLatin1String("*.csv")) ? std::optional(path) : std::nullopt;
    });
    f.split(QStringLiteral("172.16.0.0/12"), 0, QStringLiteral("22"));
    MessageRecorder rec;
    QTest::mouseClick(f.get("exportCsv"), Qt::LeftButton);
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("File Successfully Written")});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 1 + 1024 + 1); // a header, 1024 subnets, nothing after the last line end
    QCOMPARE(lines.first(), QByteArray("subnet,network,first_host,last_host,broadcast"));
    QVERIFY(lines.last().isEmpty());
    const classless::SplitTableModel &model = f.window->splitModel();
    for (int row : {0, 1, 511, 1023}) {
        const QList<QByteArray> fields = lines.at(row + 1).split(',');
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields.at(0), QByteArray::number(row + 1));
        for (int column = 0; column < 4; ++column)
            QCOMPARE(QString::fromUtf8(fields.at(column + 1)),
                    model.index(row, column).data().toString());
    }
}

// A file that cannot be written is reported with its name, never confirmed; an earlier file stays.
void ClasslessWindowTest::exportFailureIsReported()
{
    Fixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/subnets.csv"));
    CommonDialog::setTestAnswer([&](CommonDialog::Kind, const QString &, const QString &) {
        return std::optional(path);
    });
    f.split(QStringLiteral("192.168.0.0/24"), 0, QStringLiteral("26"));
    MessageRecorder rec;
    QTest::mouseClick(f.get("exportCsv"), Qt::LeftButton);
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY(rec.lastText().startsWith(QStringLiteral("The results could not be written")));
    QVERIFY(rec.lastText().contains(QDir::toNativeSeparators(path)));
    QVERIFY(!QFile::exists(path));
}

// File > Export as CSV... writes the file the window's own button writes; a split too large for a
// file, or no split at all, is refused before a file is asked for.
void ClasslessWindowTest::menuExport_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("newLength"); // empty: no split
    QTest::addColumn<QString>("refusal"); // empty: the file is written
    QTest::newRow("written") << "192.168.0.0/24"
                             << "27"
                             << "";
    QTest::newRow("too many subnets") << "2001:db8::/32"
                                      << "64"
                                      << "4294967296 subnets";
    QTest::newRow("no split") << "192.168.0.0/24"
                              << ""
                              << "Nothing to Write";
}

void ClasslessWindowTest::menuExport()
{
    QFETCH(QString, prefix);
    QFETCH(QString, newLength);
    QFETCH(QString, refusal);
    Fixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("subnets.csv"));
    bool asked = false;
    CommonDialog::setTestAnswer([&](CommonDialog::Kind, const QString &, const QString &) {
        asked = true;
        return std::optional(path);
    });
    if (newLength.isEmpty())
        type(f.window, QStringLiteral("prefixInput"), prefix);
    else
        f.split(prefix, 0, newLength);
    MessageRecorder rec;
    CommonDialog menuDialog(f.window);
    output::ResultsOutput::exportCsv(f.window, menuDialog);
    if (!refusal.isEmpty()) {
        QVERIFY(!asked);
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.lastText().contains(refusal), qPrintable(rec.lastText()));
        QVERIFY(!QFile::exists(path));
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray fromMenu = file.readAll();
    file.close();
    QVERIFY(fromMenu.startsWith(
            "subnet,network,first_host,last_host,broadcast\n1,192.168.0.0/27,192.168.0.1,"));
    QVERIFY(QFile::remove(path));
    QTest::mouseClick(f.get("exportCsv"), Qt::LeftButton);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), fromMenu);
    QCOMPARE(rec.texts(), QStringList(2, QStringLiteral("File Successfully Written")));
}

void ClasslessWindowTest::summariseAndRange_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("supernet");
    QTest::addColumn<QString>("message");
    QTest::newRow("adjacent blocks merge") << "summariseTab"
                                           << "10.0.0.0/24 10.0.1.0/24\n10.0.2.0-10.0.3.255"
                                           << "10.0.0.0/22"
                                           << "10.0.0.0/22"
                                           << "3 items read";
    QTest::newRow("a gap stays") << "summariseTab"
                                 << "10.0.0.0/24, 10.0.2.0/24"
                                 << "10.0.0.0/24\n10.0.2.0/24"
                                 << "10.0.0.0/22"
                                 << "covered exactly by 2 prefixes";
    QTest::newRow("both families") << "summariseTab"
                                   << "2001:db8::/33\n192.168.0.1\n2001:db8:8000::/33"
                                   << "192.168.0.1/32\n2001:db8::/32"
                                   << "192.168.0.1/32, 2001:db8::/32"
                                   << "3 items";
    // A range is the one item typed, not the prefixes it becomes.
    QTest::newRow("ten items, one a range")
            << "summariseTab"
            << "10.0.0.0/24\n10.0.1.0/24\n10.0.2.0/24\n10.0.3.0/24\n10.0.4.0/31\n10.0.4.10\n"
               "10.0.4.11\n10.0.4.12/30\n10.0.4.16/28\n10.0.4.2 - 10.0.4.9"
            << "10.0.0.0/22\n10.0.4.0/27"
            << "10.0.0.0/21"
            << "10 items read, covered exactly by 2 prefixes.\nThe supernet 10.0.0.0/21 also "
               "covers 992 addresses that are not in the list.";
    QTest::newRow("one range") << "summariseTab"
                               << "10.0.0.5-10.0.0.9"
                               << "10.0.0.5/32\n10.0.0.6/31\n10.0.0.8/31"
                               << "10.0.0.0/28"
                               << "1 item read, covered exactly by 3 prefixes.\nThe supernet "
                                  "10.0.0.0/28 also covers 11 addresses";
    // A supernet of everything says so rather than standing there without a word.
    QTest::newRow("unrelated blocks")
            << "summariseTab"
            << "10.0.0.0/24 192.168.0.0/24"
            << "10.0.0.0/24\n192.168.0.0/24"
            << "0.0.0.0/0"
            << "\nThe supernet 0.0.0.0/0 also covers 4294966784 addresses that are not in the "
               "list.";
    QTest::newRow("a supernet that is the list") << "summariseTab"
                                                 << "192.0.2.0/25 192.0.2.128/25"
                                                 << "192.0.2.0/24"
                                                 << "192.0.2.0/24"
                                                 << "2 items read, covered exactly by 1 prefix.";
    QTest::newRow("host bits set") << "summariseTab"
                                   << "10.0.0.0/24\n10.0.0.1/24"
                                   << ""
                                   << ""
                                   << "10.0.0.0/24";
    QTest::newRow("range") << "rangeTab"
                           << "10.0.0.5 - 10.0.0.9"
                           << "10.0.0.5/32\n10.0.0.6/31\n10.0.0.8/31"
                           << ""
                           << "3 prefixes";
    QTest::newRow("backwards range") << "rangeTab"
                                     << "10.0.0.9 - 10.0.0.5"
                                     << ""
                                     << ""
                                     << "10.0.0.9";
}

void ClasslessWindowTest::summariseAndRange()
{
    QFETCH(QString, tab);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, supernet);
    QFETCH(QString, message);
    Fixture f;
    const bool range = tab == u"rangeTab";
    f.showTab(range ? "rangeTab" : "summariseTab");
    if (range) {
        type(f.window, QStringLiteral("rangeInput"), input);
        QTest::keyClick(f.get("rangeInput"), Qt::Key_Return);
    } else {
        f.get<QPlainTextEdit>("summariseInput")->setPlainText(input);
        QTest::mouseClick(f.get("summariseButton"), Qt::LeftButton);
        QCOMPARE(f.text("supernetOutput"), supernet);
    }
    QCOMPARE(f.get<QPlainTextEdit>(range ? "rangeOutput" : "summariseOutput")->toPlainText(),
            output);
    auto *line = f.get<QLabel>(range ? "rangeMessage" : "summariseMessage");
    QVERIFY2(line->text().contains(message), qPrintable(line->text()));
    if (message.endsWith(u"1 prefix.")) // nothing more to say when the supernet is the list
        QCOMPARE(line->text(), message);
    QCOMPARE(isRed(line), output.isEmpty());
    QCoreApplication::processEvents(); // the layout makes room for a message of two lines
    saveShot(f.window->frame(),
            QStringLiteral("classless-") + QString(QTest::currentDataTag()).replace(u' ', u'-'));
}

// What Save and Print take is what the window shows.
void ClasslessWindowTest::resultsLeaveAsShown()
{
    Fixture f;
    QCOMPARE(f.window->resultsTitle(), QStringLiteral("Classless Calculator"));
    QVERIFY(!f.window->hasResults());
    f.split(QStringLiteral("10.20.30.40/29"), 0, QStringLiteral("30"));
    const QStringList lines = f.window->resultsFileLines();
    QVERIFY(lines.contains(QStringLiteral("Input: 10.20.30.40/29")));
    QVERIFY(lines.contains(f.text("readingLine")));
    QVERIFY(lines.contains(QStringLiteral("Netmask: ") + f.text("valueNetmask")));
    QVERIFY(lines.contains(f.text("splitSummary")));
    QCOMPARE(lines.mid(lines.size() - 2),
            (QStringList{
                    QStringLiteral("1       10.20.30.40/30  10.20.30.41  10.20.30.42  10.20.30.43"),
                    QStringLiteral(
                            "2       10.20.30.44/30  10.20.30.45  10.20.30.46  10.20.30.47")}));
    const QList<PrintLine> printed = f.window->resultsPrintLines();
    QCOMPARE(printed.size(), lines.size());
    QVERIFY(printed.first().bold);
    QCOMPARE(printed.last().text, lines.last());
}

// As it opens and with each family's results and a split: every control inside the window, none
// covering another, every caption fitting; every control the user can reach has a help text.
void ClasslessWindowTest::laidOutWithHelpForEveryControl_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tab");
    QTest::newRow("empty") << ""
                           << "resultsTab";
    QTest::newRow("IPv4") << "10.20.30.40/14"
                          << "resultsTab";
    QTest::newRow("IPv6") << "2001:db8:1234:5678:9abc:def0:1234:5678/64"
                          << "resultsTab";
    QTest::newRow("split") << "10.0.0.0/8"
                           << "splitTab";
    QTest::newRow("IPv6 split, paged") << "2001:db8::/32"
                                       << "splitTab";
    QTest::newRow("summarise") << ""
                               << "summariseTab";
    QTest::newRow("range") << ""
                           << "rangeTab";
}

void ClasslessWindowTest::laidOutWithHelpForEveryControl()
{
    QFETCH(QString, input);
    QFETCH(QString, tab);
    Fixture f;
    QVERIFY(f.host.ready());
    if (tab == u"splitTab")
        f.split(input, 0, input.contains(u':') ? QStringLiteral("64") : QStringLiteral("30"));
    else if (!input.isEmpty())
        type(f.window, QStringLiteral("prefixInput"), input);
    f.showTab(qPrintable(tab));
    QCoreApplication::processEvents();
    QStringList faults = layoutFaults(f.window);
    for (QWidget *w : namedControls(f.window)) {
        if (!w->isVisibleTo(f.window) || w->focusPolicy() == Qt::NoFocus
                || qobject_cast<QTabWidget *>(w))
            continue;
        if (HelpText::of(w).isEmpty())
            faults << w->objectName() + QStringLiteral(" has no help text");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    saveShot(f.window->frame(),
            QStringLiteral("classless-") + QString(QTest::currentDataTag()).replace(u' ', u'-'));
}

// The views' inner areas, where the mouse really is, write their control's text too.
void ClasslessWindowTest::hoverWritesHelp_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("words");
    QTest::newRow("split table") << "splitTab"
                                 << "splitTable"
                                 << "Ctrl+C copies the selected rows";
    QTest::newRow("binary") << "resultsTab"
                            << "valueBinary"
                            << "network bits in red";
    QTest::newRow("pasted list") << "summariseTab"
                                 << "summariseInput"
                                 << "Paste prefixes";
    QTest::newRow("a result's note") << "resultsTab"
                                     << "noteBroadcast"
                                     << "broadcast";
}

void ClasslessWindowTest::hoverWritesHelp()
{
    QFETCH(QString, tab);
    QFETCH(QString, control);
    QFETCH(QString, words);
    Fixture f;
    QVERIFY(f.host.ready());
    type(f.window, QStringLiteral("prefixInput"), QStringLiteral("192.0.2.1/31"));
    f.showTab(qPrintable(tab));
    QWidget *w = f.get(qPrintable(control));
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        w = area->viewport();
    f.host.helpPanel.clear();
    hover(w);
    QVERIFY2(f.host.helpPanel.text().contains(words), qPrintable(f.host.helpPanel.text()));
}

QTEST_MAIN(ClasslessWindowTest)
#include "tst_classlesswindow.moc"
