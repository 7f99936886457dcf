/*
 * Drives the planner window as a user would, inside a host main window. It checks the free-space
 * finder, the CSV import dialog and what an import brings, the NetBox export, the printed PDF
 * table and the layout of the panels. Each test builds a Planner, which opens the window through
 * the host's opener, answers every file dialog with a path in its own temporary folder and answers
 * the unsaved-changes question with Discard. Tests type and click by object name, wait with QTRY_
 * for the plan to show, and read back tables, lists, labels, the undo history and the document.
 */
#include "common/commondialog.h"
#include "common/messagebox.h"
#include "common/statusnote.h"
#include "common/unsavedchanges.h"
#include "output/resultscommands.h"
#include "planner/freespacepanel.h"
#include "planner/importdialog.h"
#include "planner/plandocument.h"
#include "planner/planwindow.h"
#include "testsupport/drive.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::planner;
using namespace corvane::testsupport;

namespace {

// The planner window in a main window's client area, with the file dialog answered from a folder
// of the test's own.
struct Planner
{
    // Members are built in declaration order, and the dialog below is built on the host's client
    // area, so the host must come first.
    ToolHost host;
    CommonDialog dialog{&host.area};
    // Files the tests write and the dialogs are answered with live here.
    QTemporaryDir dir;
    PlanWindow *window = nullptr;

    Planner()
    {
        // The factory is registered under the window's form name, and opening that name builds the
        // window with this fixture's dialog.
        host.opener.add(PlanWindow::formName, [this] { return new PlanWindow(&dialog); });
        window = qobject_cast<PlanWindow *>(host.opener.open(PlanWindow::formName));
        // Any unsaved-changes question is answered Discard, so no modal question stops a test.
        setTestUnsavedChangesAnswer([](const QString &) { return UnsavedAnswer::Discard; });
    }
    ~Planner()
    {
        // Both answers are set through functions not tied to this fixture, so they are cleared
        // here; otherwise a later test would get answers pointing into a folder that is gone.
        setTestUnsavedChangesAnswer({});
        CommonDialog::setTestAnswer({});
    }
    // Copying is off because the registered factory holds this fixture's address.
    Planner(const Planner &) = delete;
    Planner &operator=(const Planner &) = delete;

    // The file dialog answers with this file of the test's folder.
    QString answerDialogWith(const QString &name)
    {
        const QString path = dir.filePath(name);
        // The answer ignores the dialog's kind, title and filter, so every dialog opened after
        // this, open or save, gets the same path until it is answered again.
        CommonDialog::setTestAnswer(
                [path](CommonDialog::Kind, const QString &, const QString &) { return path; });
        return path;
    }
    // Returns the path written, or an empty string when the file cannot be opened or not every
    // byte is written.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

    template <class W>
    W *get(const char *name) const
    {
        return control<W>(window, QString::fromLatin1(name));
    }
    QString text(const char *label) const { return get<QLabel>(label)->text(); }
    static QStringList rowsOf(const QTableWidget *table)
    {
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }
    static QStringList itemsOf(const QListWidget *list)
    {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    QStringList segmentRows() const { return rowsOf(get<QTableWidget>("Segments")); }
    QStringList found() const { return itemsOf(get<QListWidget>("FoundBlocks")); }

    // The name and block of each placed segment, as the results table shows them.
    QStringList placed() const
    {
        QStringList blocks;
        const auto *results = get<QTableWidget>("Results");
        for (int r = 0; r < results->rowCount(); ++r)
            blocks << results->item(r, 0)->text() + u' ' + results->item(r, 1)->text();
        return blocks;
    }

    // A parent with prefixes in use, brought in as a user would, through Import CSV.
    void planAround(const QString &parent, const QByteArray &usedCsv)
    {
        // The parent is typed first so the import dialog can tell which prefixes lie outside it.
        // The file only has to exist by the click, so answering the dialog before writing the file
        // works.
        type(window, QStringLiteral("ParentPrefix"), parent);
        answerDialogWith(QStringLiteral("used.csv"));
        writeFile(QStringLiteral("used.csv"), usedCsv);
        click(window, QStringLiteral("ImportCsv"));
        // Accepts the dialog with the columns and mode it offers.
        click(importDialog(), QStringLiteral("ImportOk"));
    }
    ImportDialog *importDialog() const { return window->findChild<ImportDialog *>(); }

    // Find, with the length, count and fit set by keyboard and mouse.
    void find(int length, int count, const QString &fit)
    {
        auto *lengthBox = get<QSpinBox>("FreeLength");
        lengthBox->setFocus();
        // Selecting all before typing makes the digits replace the box's value rather than join
        // it. The count box gets the same treatment.
        lengthBox->selectAll();
        QTest::keyClicks(lengthBox, QString::number(length));
        auto *countBox = get<QSpinBox>("FindCount");
        countBox->setFocus();
        countBox->selectAll();
        QTest::keyClicks(countBox, QString::number(count));
        // The fit is picked by the item's text, so the text must match an entry of the combo box
        // exactly.
        get<QComboBox>("FindFit")->setCurrentText(fit);
        click(window, QStringLiteral("FindFree"));
    }
};

// A NetBox prefix export, with the columns its prefix list offers.
const QByteArray netBoxExport("ID,Prefix,Status,Site,VLAN,Tenant,Role,Description\r\n"
                              "11,10.1.0.0/24,Active,HQ,Users (100),Acme,Access,Users floor 1\r\n"
                              "12,10.1.1.0/26,Container,HQ,,,,\"Lab, bench\"\r\n"
                              "13,10.1.3.0/23,Active,HQ,,,,host bits\r\n"
                              "14,10.1.4.0/24,Gone,HQ,,,,\r\n");
// A phpIPAM subnet export: the network and its mask in two columns, the description names it.
const QByteArray phpIpamExport("Section,Subnet,Mask,Description,VLAN,VRF\n"
                               "Branches,10.1.0.0,24,Branch A,10,\n"
                               "Branches,10.1.1.0,255.255.255.128,Branch B,,\n"
                               "Branches,10.1.2.0,,No mask,,\n");

} // namespace

class PlanPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void freeSpace_data();
    void freeSpace();
    void foundBlocksCopiedAndTaken();
    void importDialogPreview();
    void imported_data();
    void imported();
    void exportForNetBox();
    void printedAsTable();
    void layout();
};

// The free space of 10.0.0.0/24 around 10.0.0.64/26 and 10.0.0.160/27: the gaps 10.0.0.0/26,
// 10.0.0.128/27 and 10.0.0.192/26.
void PlanPanelsTest::freeSpace_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("fit");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("shortfall");

    QTest::newRow("first fit") << 27 << 2 << "First fit"
                               << "Free blocks of this length: 5"
                               << QStringList{"10.0.0.0/27", "10.0.0.32/27"} << "";
    // Best fit fills the smallest gap that holds the block first: the /27 gap at .128, then the
    // lower /26 gap.
    QTest::newRow("best fit: the smallest gap first")
            << 27 << 2 << "Best fit"
            << "Free blocks of this length: 5" << QStringList{"10.0.0.128/27", "10.0.0.0/27"} << "";
    // Only the two /26 gaps hold a /26, and of these equal gaps the lower one is taken.
    QTest::newRow("best fit of a block no small gap holds")
            << 26 << 1 << "Best fit"
            << "Free blocks of this length: 2" << QStringList{"10.0.0.0/26"} << "";
    // Asking for 6 when 5 are free finds nothing rather than 5. The shortfall names the largest
    // free block, the lower of the two /26 gaps.
    QTest::newRow("more than is free")
            << 27 << 6 << "First fit"
            << "Free blocks of this length: 5" << QStringList()
            << "6 free /27 asked for, 5 free; the largest free block is 10.0.0.0/26";
    // No gap holds a /25, so none is free and nothing is found.
    QTest::newRow("larger than any gap")
            << 25 << 1 << "Best fit"
            << "Free blocks of this length: 0" << QStringList()
            << "1 free /25 asked for, 0 free; the largest free block is 10.0.0.0/26";
}

void PlanPanelsTest::freeSpace()
{
    QFETCH(int, length);
    QFETCH(int, count);
    QFETCH(QString, fit);
    Planner p;
    QVERIFY(p.host.ready());
    p.planAround(QStringLiteral("10.0.0.0/24"),
            "prefix,description\n10.0.0.64/26,Servers\n10.0.0.160/27,Lab\n");
    // Waits for the import to reach the panel. The gaps count as two /26 and one /27.
    QTRY_COMPARE(p.text("FreeCounts"), QStringLiteral("Free: 2 × /26, 1 × /27"));
    p.find(length, count, fit);
    // QTEST compares with the data column of that name, so left and found need no QFETCH.
    QTEST(p.text("BlocksLeft"), "left");
    QTEST(p.found(), "found");
    QTEST(p.text("FindShortfall"), "shortfall");
    QFETCH(QString, shortfall);
    // The shortfall label shows only when there is one, and Take is enabled only when the full
    // count was found.
    QCOMPARE(p.get<QLabel>("FindShortfall")->isVisible(), !shortfall.isEmpty());
    QCOMPARE(p.get<QPushButton>("TakeFound")->isEnabled(), shortfall.isEmpty());
}

// The blocks found go to the clipboard, or into the plan as pinned segments in one edit that
// undo takes back whole; a plan whose free space changed has found nothing.
void PlanPanelsTest::foundBlocksCopiedAndTaken()
{
    Planner p;
    QVERIFY(p.host.ready());
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
    p.window->pasteLines(QStringLiteral("Office 50"));
    // Office 50 needs a /26 and takes the start of the /24, so the first free /28s are .64 and
    // .80.
    QTRY_COMPARE(p.placed(), QStringList{"Office 192.0.2.0/26"});
    p.find(28, 2, QStringLiteral("First fit"));
    QCOMPARE(p.found(), (QStringList{"192.0.2.64/28", "192.0.2.80/28"}));

    click(p.window, QStringLiteral("CopyFound"));
    // Each block sits on its own line, the last one ending in a newline too.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("192.0.2.64/28\n192.0.2.80/28\n"));

    // Kept so undo can be checked to restore exactly these rows.
    const QStringList before = p.segmentRows();
    click(p.window, QStringLiteral("TakeFound"));
    // The found blocks come in pinned where they were found.
    QCOMPARE(p.segmentRows(),
            (QStringList{"Office | 50 | 192.0.2.0/26", "Segment 2 | /28 | 192.0.2.64/28",
                    "Segment 3 | /28 | 192.0.2.80/28"}));
    // Taken blocks are named by their row number, Segment 2 and Segment 3, with their length as
    // the size.
    QCOMPARE(p.placed(),
            (QStringList{
                    "Office 192.0.2.0/26", "Segment 2 192.0.2.64/28", "Segment 3 192.0.2.80/28"}));
    // With .0/26, .64/28 and .80/28 taken, .96/27 and .128/25 are left. The found list is cleared
    // because the free space it came from changed.
    QCOMPARE(p.text("FreeCounts"), QStringLiteral("Free: 1 × /25, 1 × /27"));
    QVERIFY(p.found().isEmpty());
    // Pinned: a segment added before them goes around them, not under them.
    QVERIFY(p.window->document()->requests.at(1).pinned);

    // One undo removes both taken blocks, so the free space returns to .64/26 and .128/25.
    click(p.window, QStringLiteral("UndoEdit"));
    QCOMPARE(p.segmentRows(), before);
    QTRY_COMPARE(p.text("FreeCounts"), QStringLiteral("Free: 1 × /25, 1 × /26"));
    click(p.window, QStringLiteral("RedoEdit"));
    // Redo brings back all three rows.
    QCOMPARE(p.segmentRows().size(), 3);
}

// The dialog shows what the file would bring before anything is taken: the columns read from
// its header, the prefixes, the lines it cannot read; a changed column is read again.
void PlanPanelsTest::importDialogPreview()
{
    Planner p;
    QVERIFY(p.host.ready());
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.1.0.0/24"));
    p.writeFile(QStringLiteral("netbox.csv"), netBoxExport);
    p.answerDialogWith(QStringLiteral("netbox.csv"));
    const QStringList rowsBefore = p.segmentRows();
    // The undo history's count, to show a cancelled import adds no edit.
    const int edits = p.window->documentFile().history()->count();
    click(p.window, QStringLiteral("ImportCsv"));
    ImportDialog *dialog = p.importDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Import CSV - netbox.csv"));

    QStringList columns;
    for (const char *name : {"PrefixColumn", "MaskColumn", "NameColumn", "DescriptionColumn",
                 "StatusColumn", "VlanColumn"})
        columns << control<QComboBox>(dialog, QString::fromLatin1(name))->currentText();
    // The header gives Prefix, Description, Status and VLAN. No header fits a mask or a name
    // column, so those show (none).
    QCOMPARE(columns, (QStringList{"Prefix", "(none)", "(none)", "Description", "Status", "VLAN"}));
    auto *preview = control<QTableWidget>(dialog, QStringLiteral("ImportPreview"));
    QCOMPARE(Planner::rowsOf(preview),
            (QStringList{"2 | 10.1.0.0/24 | Users floor 1 |  | active | 100",
                    "3 | 10.1.1.0/26 | Lab, bench |  | reserved | "}));
    const QStringList rejected =
            Planner::itemsOf(control<QListWidget>(dialog, QStringLiteral("ImportRejected")));
    QCOMPARE(rejected.size(), 2);
    QVERIFY2(rejected[0].startsWith(QStringLiteral("Line 4: \"10.1.3.0/23\" has host bits set")),
            qPrintable(rejected[0]));
    QVERIFY2(rejected[1].startsWith(QStringLiteral("Line 5: the status \"Gone\"")),
            qPrintable(rejected[1]));
    QCOMPARE(control<QLabel>(dialog, QStringLiteral("ImportSummary"))->text(),
            QStringLiteral("Prefixes to import: 2; lines not read: 2; outside the parent prefix "
                           "10.1.0.0/24: 1"));

    // The names from the site column, the status not read: every line comes in.
    control<QComboBox>(dialog, QStringLiteral("NameColumn"))
            ->setCurrentText(QStringLiteral("Site"));
    control<QComboBox>(dialog, QStringLiteral("StatusColumn"))->setCurrentIndex(0);
    // With status unread, the Gone row is no longer refused and the preview grows to three rows;
    // the /23 row is still refused for its host bits.
    QCOMPARE(Planner::rowsOf(preview).first(),
            QStringLiteral("2 | 10.1.0.0/24 | HQ | Users floor 1 | active | 100"));
    QCOMPARE(preview->rowCount(), 3);
    // No prefix column: nothing can be imported, and Import is off.
    control<QComboBox>(dialog, QStringLiteral("PrefixColumn"))->setCurrentIndex(0);
    QCOMPARE(preview->rowCount(), 0);
    QVERIFY(control<QLabel>(dialog, QStringLiteral("ImportError"))->isVisible());
    QVERIFY(!control<QPushButton>(dialog, QStringLiteral("ImportOk"))->isEnabled());

    // Cancel (Esc) takes nothing in and leaves no edit to undo.
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Waits until the dialog is gone before checking that nothing came in.
    QTRY_VERIFY(!p.importDialog());
    QCOMPARE(p.segmentRows(), rowsBefore);
    QVERIFY(p.window->document()->used.isEmpty());
    QCOMPARE(p.window->documentFile().history()->count(), edits);
}

void PlanPanelsTest::imported_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("asSegments");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<QStringList>("inUse"); // prefix and name of each
    QTest::addColumn<QStringList>("placed");

    QTest::newRow("NetBox, in use")
            << netBoxExport << false << QStringList{"Users | 200 | 10.1.2.0/24"}
            << QStringList{"10.1.0.0/24 Users floor 1", "10.1.1.0/26 Lab, bench"}
            << QStringList{"Users 10.1.2.0/24"};
    QTest::newRow("NetBox, as segments")
            << netBoxExport << true
            << QStringList{"Users floor 1 | /24 | 10.1.0.0/24", "Lab, bench | /26 | 10.1.1.0/26",
                       "Users | 200 | 10.1.2.0/24"}
            << QStringList{}
            << QStringList{
                       "Users floor 1 10.1.0.0/24", "Lab, bench 10.1.1.0/26", "Users 10.1.2.0/24"};
    QTest::newRow("phpIPAM, in use")
            << phpIpamExport << false << QStringList{"Users | 200 | 10.1.2.0/24"}
            << QStringList{"10.1.0.0/24 Branch A", "10.1.1.0/25 Branch B"}
            << QStringList{"Users 10.1.2.0/24"};
    QTest::newRow("phpIPAM, as segments")
            << phpIpamExport << true
            << QStringList{"Branch A | /24 | 10.1.0.0/24", "Branch B | /25 | 10.1.1.0/25",
                       "Users | 200 | 10.1.2.0/24"}
            << QStringList{}
            << QStringList{"Branch A 10.1.0.0/24", "Branch B 10.1.1.0/25", "Users 10.1.2.0/24"};
}

// Import takes the file in as one edit, and a segment added after it goes around what came in;
// undo takes each back whole.
void PlanPanelsTest::imported()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, asSegments);
    Planner p;
    QVERIFY(p.host.ready());
    // Records status notes from here on, to count the one an import gives.
    StatusNoteRecorder notes;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.1.0.0/22"));
    const QStringList empty = p.segmentRows();
    p.writeFile(QStringLiteral("export.csv"), csv);
    p.answerDialogWith(QStringLiteral("export.csv"));
    click(p.window, QStringLiteral("ImportCsv"));
    QVERIFY(p.importDialog());
    // The mode is picked by clicking its radio button, as a user would.
    QTest::mouseClick(control<QRadioButton>(p.importDialog(),
                              asSegments ? QStringLiteral("ImportAsSegments")
                                         : QStringLiteral("ImportAsUsed")),
            Qt::LeftButton);
    // Nothing comes in while the dialog asks.
    QCOMPARE(p.segmentRows(), empty);
    QVERIFY(p.window->document()->used.isEmpty());
    click(p.importDialog(), QStringLiteral("ImportOk"));
    // An import confirms itself with exactly one note.
    QCOMPARE(notes.notes.size(), 1);
    p.window->pasteLines(QStringLiteral("Users 200"));

    QFETCH(QStringList, placed);
    QTRY_COMPARE(p.placed(), placed);
    QTEST(p.segmentRows(), "segments");
    QStringList used;
    const std::optional<PlanDocument> document = p.window->document();
    QVERIFY(document);
    for (const UsedPrefix &u : document->used)
        used << u.prefix.toText() + u' ' + u.name;
    QTEST(used, "inUse");
    QVERIFY2(p.text("PlanProblems").isEmpty(), qPrintable(p.text("PlanProblems")));
    // In segments mode the first two requests are the imported ones, each pinned to its block.
    if (asSegments)
        for (const SegmentRequest &r : p.window->document()->requests.mid(0, 2))
            QVERIFY2(r.pinned && r.block, qPrintable(r.name));

    // The first undo takes back the pasted line and the second the whole import.
    click(p.window, QStringLiteral("UndoEdit"));
    click(p.window, QStringLiteral("UndoEdit"));
    QCOMPARE(p.segmentRows(), empty);
    QVERIFY(p.window->document()->used.isEmpty());
}

// The export is the plan as NetBox's prefix import reads it, written whole through the shared
// writer and confirmed in the status bar.
void PlanPanelsTest::exportForNetBox()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    StatusNoteRecorder notes;
    // The prefix in use comes with its name, status and VLAN, read from the CSV's own header.
    p.planAround(
            QStringLiteral("10.0.0.0/24"), "prefix,name,status,vlan\n10.0.0.192/26,Lab,active,7\n");
    p.window->pasteLines(QStringLiteral("Users 50\nHuge 5000"));
    const QString path = p.answerDialogWith(QStringLiteral("netbox.csv"));
    click(p.window, QStringLiteral("ExportNetBox"));
    QVERIFY(rec.messages.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The prefix in use is written with its own status and VLAN, and the placed segment is written
    // as reserved with no VLAN. Each name goes to the description, and lines end in plain
    // newlines.
    QCOMPARE(file.readAll(),
            QByteArray("prefix,status,vlan,description\n"
                       "10.0.0.192/26,active,7,Lab\n"
                       "10.0.0.0/26,reserved,,Users\n"));
    // The note gives the path with the platform's separators.
    QCOMPARE(notes.notes.last(),
            QStringLiteral("Prefixes for NetBox written to ")
                    + QDir::toNativeSeparators(file.fileName()));

    // A file that cannot be written is a message, and no note.
    p.answerDialogWith(QStringLiteral("missing/folder/netbox.csv"));
    // The folder does not exist in the temporary directory, so the write fails.
    click(p.window, QStringLiteral("ExportNetBox"));
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY2(
            rec.messages[0].text.startsWith(QStringLiteral("The NetBox file could not be written")),
            qPrintable(rec.messages[0].text));
    // There are two notes, one from the import and one from the first export; the failed export
    // adds none.
    QCOMPARE(notes.notes.size(), 2);
}

// The PDF prints the segments as a table: a row's cells side by side on one line, every word on
// the page, however wide the plan's addresses.
void PlanPanelsTest::printedAsTable()
{
    Planner p;
    QVERIFY(p.host.ready());
    StatusNoteRecorder notes;
    // A /48 parent with 40 /64 segments of long names makes a wide, long table.
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("2001:db8:abcd::/48"));
    QString lines;
    for (int i = 1; i <= 40; ++i)
        lines += QStringLiteral("Segment number %1 with a long name /64\n").arg(i);
    p.window->pasteLines(lines);
    QTRY_COMPARE(p.get<QTableWidget>("Results")->rowCount(), 40);
    const QString pdf = p.answerDialogWith(QStringLiteral("plan.pdf"));
    // Called directly with the fixture's dialog, which answers with plan.pdf.
    output::ResultsOutput::exportPdf(p.window, p.dialog);
    QVERIFY(QFile::exists(pdf));
    // When CORVANE_SHOTS names a folder, the PDF is also copied there to look at.
    if (const QString shots = qEnvironmentVariable("CORVANE_SHOTS"); !shots.isEmpty())
        QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("planner-table.pdf")));

    // pdftotext with -bbox writes the page size and each word with its box, in points, as HTML to
    // standard output.
    const QString boxes = pdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)")re"));
    const double width = page.match(boxes).captured(1).toDouble();
    // A failed match would read as width 0, so this also shows the page tag was found.
    QVERIFY(width > 500);
    static const QRegularExpression word(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QMap<QString, double> lineOf; // the top of a word's line, by the word
    int words = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++words;
        // Every word must end at least 40 points short of the page's right edge, and a failure
        // names the word.
        QVERIFY2(m.captured(3).toDouble() <= width - 40, qPrintable(m.captured(4)));
        // Only a word's first place is kept, so the header's words and the first row's are the
        // ones compared.
        if (!lineOf.contains(m.captured(4)))
            lineOf.insert(m.captured(4), m.captured(2).toDouble());
    }
    // More than 100 words shows that the word pattern matched the output at all.
    QVERIFY(words > 100);
    // The header, and the first segment's name, block and size, each on one line.
    QCOMPARE(lineOf.value(QStringLiteral("network")), lineOf.value(QStringLiteral("name")));
    // The first block and the first "Segment" share a line, so the row's cells were not wrapped
    // onto separate lines.
    QCOMPARE(lineOf.value(QStringLiteral("2001:db8:abcd::")),
            lineOf.value(QStringLiteral("Segment")));
    QCOMPARE(lineOf.value(QStringLiteral("/64")), lineOf.value(QStringLiteral("Segment")));
    // 0x27 is 39, so this is the fortieth /64 from the parent's start, which shows the last row
    // reached the PDF when blocks are laid in order.
    QVERIFY(lineOf.contains(QStringLiteral("2001:db8:abcd:27::")));
}

// The panel and the dialog fit, at the window's designed size.
void PlanPanelsTest::layout()
{
    Planner p;
    QVERIFY(p.host.ready());
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.0.0.0/22"));
    p.window->pasteLines(QStringLiteral("Users 500\nPrinters 60"));
    QTRY_COMPARE(p.get<QTableWidget>("Results")->rowCount(), 2);
    // The panel's controls, and the buttons this window gained beside its summary.
    QStringList faults = layoutFaults(p.get<QWidget>("FreeSpaceFrame"));
    for (const QString &fault : layoutFaults(p.window))
        if (fault.startsWith(u"ImportCsv") || fault.startsWith(u"ExportNetBox"))
            faults << fault;
    saveShot(p.window->window(), QStringLiteral("planner-panels"));
    p.writeFile(QStringLiteral("netbox.csv"), netBoxExport);
    p.answerDialogWith(QStringLiteral("netbox.csv"));
    click(p.window, QStringLiteral("ImportCsv"));
    // Waits until the dialog is shown so its layout has real sizes.
    QVERIFY(QTest::qWaitForWindowExposed(p.importDialog()));
    faults << layoutFaults(p.importDialog());
    saveShot(p.importDialog(), QStringLiteral("import-dialog"));
    // All faults are joined so one failure lists every control that does not fit.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // Closes the dialog as Cancel would before the fixture goes.
    p.importDialog()->reject();
}

// A full application, for the widgets and the clipboard.
QTEST_MAIN(PlanPanelsTest)
#include "tst_planpanels.moc"
