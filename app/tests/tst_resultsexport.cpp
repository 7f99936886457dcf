// Results leaving the program through the real windows: copied from every list and result field,
// exported as CSV from the File menu, and the File menu's entries.
#include "app/tests/program.h"
#include "common/commondialog.h"
#include "common/copysupport.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "testsupport/csvrecords.h"
#include "testsupport/drive.h"
#include "testsupport/testsupport.h"
#include "vlsm/vlsmallocation.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <optional>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::app;
using namespace corvane::testsupport;

namespace {

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// Exports the active window as CSV through the File menu into a folder of the test's own.
struct CsvExport
{
    explicit CsvExport(Program &program)
    {
        path = dir.filePath(QStringLiteral("results.csv"));
        CommonDialog::setTestAnswer([this](CommonDialog::Kind, const QString &, const QString &) {
            return std::optional(path);
        });
        MessageRecorder rec;
        program.main.findChild<QAction *>(QStringLiteral("ExportCsv"))->trigger();
        messages = rec.texts();
        CommonDialog::setTestAnswer({});
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    QTemporaryDir dir;
    QString path;
    QStringList messages;
    QByteArray bytes;
};

// The Subnetter with the longest listing it makes (class A, 17 subnet bits): 1528 subnets
// between a header and a footer.
struct LongestListing
{
    LongestListing()
        : subnetter(program.open(Command::Subnetter, QStringLiteral("Form5")))
    {
        if (!subnetter)
            return;
        run(subnetter,
                {"type Text1(0) 10", "type Text2 100000", "click SSCommand1", "click SSCommand4"});
        listing = entries(subnetter);
    }
    Program program;
    QWidget *subnetter = nullptr;
    QStringList listing;
};

} // namespace

class ResultsExportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*qApp); }
    void fileMenuOffersTheExports();
    void copyFromListsAndFields_data();
    void copyFromListsAndFields();
    void copyIsWhatIsShownNow();
    void csvOfLongestSubnetterListing();
    void csvOfThirtySegmentVlsmPlan();
    void pdfOfLongestSubnetterListing();
};

void ResultsExportTest::fileMenuOffersTheExports()
{
    Program program;
    QStringList entries;
    for (QAction *action :
            program.main.menuBar()->findChild<QMenu *>(QStringLiteral("File"))->actions())
        entries.append(
                action->isSeparator() ? QStringLiteral("-") : QString(action->text()).remove(u'&'));
    QCOMPARE(entries.mid(entries.indexOf(QStringLiteral("Save As...")), 6),
            (QStringList{QStringLiteral("Save As..."), QStringLiteral("Save Plan As..."),
                    QStringLiteral("Export as CSV..."), QStringLiteral("Print"),
                    QStringLiteral("Print Preview..."), QStringLiteral("Export as PDF...")}));
}

// Each list copies its selected lines with Ctrl+C and all of them with "Copy All"; each result
// field copies what it shows with "Copy" and its selection with Ctrl+C; the converters' fields,
// which are typed into as well, copy their selection with their own context menu's "Copy".
void ResultsExportTest::copyFromListsAndFields_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("controls");

    QTest::newRow("Subnetter") << int(Command::Subnetter) << "Form5"
                               << QStringList{"type Text1(0) 172", "type Text1(1) 16",
                                          "type Text3 500", "click SSCommand1", "click SSCommand4"}
                               << QStringList{"List1", "SSPanel10", "SSPanel11", "SSPanel12",
                                          "SSPanel13", "SSPanel14", "SSPanel15"};
    QTest::newRow("Calculator") << int(Command::Calculator) << "Form6"
                                << QStringList{"click SSCheck1", "type Text1(0) 172",
                                           "type Text1(1) 16", "type Text1(2) 5",
                                           "type Text1(3) 70", "type Text1(4) 255",
                                           "type Text1(5) 255", "type Text1(6) 255",
                                           "type Text1(7) 192", "click SSCommand1"}
                                << QStringList{"SSPanel6", "SSPanel8", "SSPanel10", "SSPanel12",
                                           "SSPanel14", "SSPanel16", "SSPanel30", "SSPanel19",
                                           "SSPanel21", "SSPanel23", "RichTextBox1",
                                           "RichTextBox2"};
    QTest::newRow("VLSM Assistant")
            << int(Command::Vlsm) << "Form10"
            << QStringList{"type Text1(0) 192", "type Text1(1) 168", "type Text1(2) 1",
                       "click SSCommand1", "combo Combo1 2", "click SSCommand1", "type Text2(0) 50",
                       "type Text2(1) 20", "click SSCommand1"}
            << QStringList{"List1"};
    QTest::newRow("Common Lists") << int(Command::CommonLists) << "Form9"
                                  << QStringList{"click SSCommand2"} << QStringList{"List1"};
    QTest::newRow("Bin/Dec/Hex") << int(Command::BinDecHex) << "Form1"
                                 << QStringList{"type Text2 200", "click SSCommand4"}
                                 << QStringList{"Text1", "Text3"};
    QTest::newRow("MAC Converter")
            << int(Command::MacConverter) << "Form3"
            << QStringList{"type Text1 00000C123456", "click SSCommand1"} << QStringList{"Text2"};
}

void ResultsExportTest::copyFromListsAndFields()
{
    QFETCH(int, command);
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, controls);
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.main));
    MessageRecorder rec;
    QWidget *window = program.open(Command(command), form);
    QVERIFY(window);
    run(window, steps);
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.texts().join(u'|')));

    for (const QString &name : controls) {
        QWidget *shown = control(window, name);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        if (auto *list = qobject_cast<QListWidget *>(shown)) {
            QVERIFY2(list->count() >= 3, qPrintable(name));
            // A click, then Ctrl+click two lines further down.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    list->visualItemRect(list->item(2)).center());
            QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(clipboardText(), list->item(0)->text() + u'\n' + list->item(2)->text());
            QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
            control<QAction>(list, QLatin1String(CopySupport::copyAllName))->trigger();
            QCOMPARE(clipboardText(), entries(window).join(u'\n'));
            continue;
        }
        if (auto *field = qobject_cast<QLineEdit *>(shown)) {
            // The converters' fields are typed into as well: their own context menu copies the selection.
            QVERIFY2(!field->text().isEmpty(), qPrintable(name));
            field->selectAll();
            std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            const QList<QAction *> actions = menu->actions();
            const auto copy = std::find_if(actions.cbegin(), actions.cend(),
                    [](const QAction *a) { return a->text().startsWith(QStringLiteral("&Copy")); });
            QVERIFY(copy != actions.cend() && (*copy)->isEnabled());
            (*copy)->trigger();
            QCOMPARE(clipboardText(), field->text());
            continue;
        }
        const QString text = qobject_cast<QLabel *>(shown)
                ? static_cast<QLabel *>(shown)->text()
                : static_cast<QTextEdit *>(shown)->toPlainText();
        QVERIFY2(!text.isEmpty(), qPrintable(name));
        QCOMPARE(shown->contextMenuPolicy(), Qt::ActionsContextMenu);
        control<QAction>(shown, QLatin1String(CopySupport::copyName))->trigger();
        QCOMPARE(clipboardText(), text);
        // A part selected with the mouse is what Ctrl+C copies.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        if (auto *label = qobject_cast<QLabel *>(shown)) {
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
            label->setSelection(0, 1);
            label->setFocus();
        } else {
            auto *box = static_cast<QTextEdit *>(shown);
            box->setFocus();
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(0);
            cursor.setPosition(1, QTextCursor::KeepAnchor);
            box->setTextCursor(cursor);
        }
        QTest::keyClick(shown, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), text.left(1));
    }
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.texts().join(u'|')));
    saveShot(&program.main, QStringLiteral("copied-") + form);
}

// A copy takes what the window shows at that moment: once typing has cleared the results, the
// clipboard gets nothing of them.
void ResultsExportTest::copyIsWhatIsShownNow()
{
    Program program;
    QWidget *subnetter = program.open(Command::Subnetter, QStringLiteral("Form5"));
    QVERIFY(subnetter);
    run(subnetter,
            {"type Text1(0) 192", "type Text1(1) 168", "type Text1(2) 1", "type Text2 6",
                    "click SSCommand1", "click SSCommand4"});
    QAction *copyMask = control<QAction>(
            control(subnetter, QStringLiteral("SSPanel10")), QStringLiteral("Copy"));
    QAction *copyAll = control<QAction>(
            control(subnetter, QStringLiteral("List1")), QStringLiteral("CopyAll"));
    copyMask->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("255.255.255.224"));
    copyAll->trigger();
    QCOMPARE(clipboardText().count(u'\n'), 5);

    type(subnetter, QStringLiteral("Text2"), QStringLiteral("2"));
    copyMask->trigger();
    QCOMPARE(clipboardText(), QString());
    click(subnetter, QStringLiteral("SSCommand1"));
    copyMask->trigger();
    QCOMPARE(clipboardText(), QStringLiteral("255.255.255.192"));
    copyAll->trigger();
    QCOMPARE(clipboardText(), QString());
}

// The longest listing: one row per listed subnet, each as the list shows it and consistent with
// its mask.
void ResultsExportTest::csvOfLongestSubnetterListing()
{
    LongestListing longest;
    QVERIFY(longest.subnetter);
    Program &program = longest.program;
    QWidget *subnetter = longest.subnetter;
    const QStringList &listing = longest.listing;
    QCOMPARE(listing.size(), 1534);

    const CsvExport csv(program);
    QCOMPARE(csv.messages, QStringList{QStringLiteral("File Successfully Written")});
    const std::optional<QList<QStringList>> records = parseCsv(csv.bytes);
    QVERIFY(records);
    QCOMPARE(records->first(),
            QStringLiteral("subnet,network,first_host,last_host,broadcast,mask").split(u','));
    const QList<QStringList> rows = records->mid(1);
    QCOMPARE(rows.size(), 1528);

    const QString mask = control<QLabel>(subnetter, QStringLiteral("SSPanel10"))->text();
    const quint32 maskValue = ipv4(mask);
    static const QRegularExpression line(QStringLiteral(
            R"(^Subnet +(\d+) - Address Range => (\S+) +to +(\S+) - Broadcast Address is => (\S+)$)"));
    quint32 previous = ipv4(QStringLiteral("10.0.0.0"));
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        QCOMPARE(row.size(), 6);
        const QRegularExpressionMatch shown = line.match(listing[4 + i]);
        QVERIFY2(shown.hasMatch(), qPrintable(listing[4 + i]));
        QCOMPARE(row[0], QString::number(i + 1));
        QCOMPARE(row[0], shown.captured(1));
        QCOMPARE(row.mid(2, 3),
                (QStringList{shown.captured(2), shown.captured(3), shown.captured(4)}));
        QCOMPARE(row[5], mask);
        const quint32 network = ipv4(row[1]);
        QCOMPARE(network & maskValue, network);
        QCOMPARE(ipv4(row[2]), network + 1);
        QCOMPARE(ipv4(row[4]), network | ~maskValue);
        QCOMPARE(ipv4(row[3]), ipv4(row[4]) - 1);
        QVERIFY(network > previous && (network >> 24) == 10);
        previous = network;
    }
}

// Thirty segments, the third of which finds no room: one row per segment in the order typed,
// each as the results list shows it and as the allocation places it.
void ResultsExportTest::csvOfThirtySegmentVlsmPlan()
{
    Program program;
    QWidget *vlsm = program.open(Command::Vlsm, QStringLiteral("Form10"));
    QVERIFY(vlsm);
    MessageRecorder rec;
    run(vlsm,
            {"type Text1(0) 192", "type Text1(1) 168", "type Text1(2) 1", "click SSCommand1",
                    "combo Combo1 30", "click SSCommand1"});
    QStringList hosts;
    for (int i = 0; i < 30; ++i) {
        hosts.append(i < 3 ? QStringLiteral("50") : QString::number(1 + i % 2));
        type(vlsm, controlName(QStringLiteral("Text2"), i), hosts.last());
    }
    click(vlsm, QStringLiteral("SSCommand1"));
    QVERIFY2(rec.messages.isEmpty(), qPrintable(rec.texts().join(u'|')));
    const QString shown = entries(vlsm).join(u'\n');

    const CsvExport csv(program);
    QCOMPARE(csv.messages, QStringList{QStringLiteral("File Successfully Written")});
    const std::optional<QList<QStringList>> records = parseCsv(csv.bytes);
    QVERIFY(records);
    QCOMPARE(records->first(),
            QStringLiteral("segment,hosts_wanted,hosts_usable,network,prefix,mask,first_host,last_"
                           "host,broadcast,status")
                    .split(u','));
    const QList<QStringList> rows = records->mid(1);
    QCOMPARE(rows.size(), 30);

    vlsm::VlsmAllocation allocation;
    const vlsm::VlsmAllocation::Result run = allocation.run(
            {QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")}, hosts);
    QList<bool> taken(256, false);
    int noRoom = 0;
    for (int i = 0; i < 30; ++i) {
        const QStringList &row = rows[i];
        const QString k = QString::number(i + 1);
        QCOMPARE(row.size(), 10);
        QCOMPARE(row[0], k);
        QCOMPARE(row[1], hosts[i]);
        if (!run.placements[i].placed()) {
            ++noRoom;
            QCOMPARE(row.mid(2), (QStringList(7, QString()) << QStringLiteral("no room")));
            continue;
        }
        QCOMPARE(row[9], QStringLiteral("allocated"));
        const int prefix = row[4].toInt();
        const int size = 1 << (32 - prefix);
        const int start = int(ipv4(row[3]) & 0xff);
        QCOMPARE(start, run.placements[i].start);
        QVERIFY(row[3].startsWith(QStringLiteral("192.168.1.")));
        QCOMPARE(start % size, 0);
        QVERIFY(start > 0 && start + size < 256); // neither subnet zero nor the all-ones subnet
        QCOMPARE(row[2].toInt(), size - 2);
        QVERIFY(row[2].toInt() >= hosts[i].toInt());
        QCOMPARE(row[5], QStringLiteral("255.255.255.") + QString::number(256 - size));
        QCOMPARE(ipv4(row[6]), ipv4(row[3]) + 1);
        QCOMPARE(ipv4(row[7]), ipv4(row[3]) + size - 2);
        QCOMPARE(ipv4(row[8]), ipv4(row[3]) + size - 1);
        for (int a = start; a < start + size; ++a) {
            QVERIFY2(!taken[a], qPrintable(row.join(u',')));
            taken[a] = true;
        }
        QVERIFY(shown.contains(QStringLiteral("Subnet %1 lower address is %2\n").arg(k, row[6])));
        QVERIFY(shown.contains(QStringLiteral("Subnet %1 upper address is %2\n").arg(k, row[7])));
        QVERIFY(shown.contains(QStringLiteral("Subnet mask for segment %1 is %2").arg(k, row[5])));
    }
    QCOMPARE(noRoom, 1);
}

// Export as PDF from the File menu: every line of the longest listing, and on every page the
// heading and "Page N of M".
void ResultsExportTest::pdfOfLongestSubnetterListing()
{
    LongestListing longest;
    QVERIFY(longest.subnetter);
    Program &program = longest.program;
    const QStringList &listing = longest.listing;
    QCOMPARE(listing.size(), 1534);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
    CommonDialog::setTestAnswer([&](CommonDialog::Kind, const QString &, const QString &) {
        return std::optional(pdf);
    });
    MessageRecorder rec;
    program.main.findChild<QAction *>(QStringLiteral("ExportPdf"))->trigger();
    CommonDialog::setTestAnswer({});
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("File Successfully Written")});

    const QStringList body = pdfBodyLines(pdf);
    const QStringList expected = evenedLines(listing);
    QCOMPARE(body.mid(body.size() - expected.size()), expected);
    const QList<QStringList> pages = pdfPages(pdf);
    QVERIFY(pages.size() > 20);
    const QString heading = QStringLiteral("TCP/IP Corvane V4.01 - TCP/IP Subnetter - ")
            + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (int page = 0; page < pages.size(); ++page) {
        QCOMPARE(pages[page].first(), heading);
        QCOMPARE(pages[page].last(),
                QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size()));
    }
}

QTEST_MAIN(ResultsExportTest)
#include "tst_resultsexport.moc"
