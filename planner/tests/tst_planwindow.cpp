#include "common/commondialog.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "common/statusnote.h"
#include "common/unsavedchanges.h"
#include "output/csv.h"
#include "planner/planbar.h"
#include "planner/plandocument.h"
#include "planner/planwindow.h"
#include "testsupport/drive.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::planner;
using namespace corvane::testsupport;

namespace {

const QString crlfText = QString::fromUtf16(crlf);

// The planner window opened in a main window's client area, with the main window's file dialog
// answered from a folder of the test's own.
struct Planner
{
    ToolHost host;
    CommonDialog dialog{&host.area};
    QTemporaryDir dir;
    PlanWindow *window = nullptr;
    QStringList questions; // the questions about unsaved changes, as asked
    UnsavedAnswer answer = UnsavedAnswer::Cancel;

    Planner()
    {
        host.opener.add(PlanWindow::formName, [this] { return new PlanWindow(&dialog); });
        window = qobject_cast<PlanWindow *>(host.opener.open(PlanWindow::formName));
        setTestUnsavedChangesAnswer([this](const QString &question) {
            questions << question;
            return answer;
        });
    }
    ~Planner()
    {
        setTestUnsavedChangesAnswer({});
        CommonDialog::setTestAnswer({});
    }
    Planner(const Planner &) = delete;
    Planner &operator=(const Planner &) = delete;

    // The file dialog answers with this file of the test's folder (or Cancel for an empty name).
    QString answerDialogWith(const QString &name)
    {
        const QString path = name.isEmpty() ? QString() : dir.filePath(name);
        CommonDialog::setTestAnswer([path](CommonDialog::Kind, const QString &, const QString &) {
            return path.isEmpty() ? std::nullopt : std::optional(path);
        });
        return path;
    }

    template <class W>
    W *get(const char *name) const
    {
        return control<W>(window, QString::fromLatin1(name));
    }
    QTableWidget *segments() const { return get<QTableWidget>("Segments"); }

    // The results table, one "cell | cell | ..." line a row.
    QStringList results() const { return rowsOf(get<QTableWidget>("Results")); }
    QStringList segmentRows() const { return rowsOf(segments()); }
    QStringList freeBlocks() const
    {
        QStringList lines;
        auto *list = get<QListWidget>("FreeBlocks");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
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

    // Everything the user sees of the plan and its document.
    QStringList state() const
    {
        return QStringList{window->windowTitle(), window->isWindowModified() ? "modified" : "saved",
                       get<QLineEdit>("ParentPrefix")->text(),
                       get<QCheckBox>("PointToPointLinks")->isChecked() ? "/31 links" : "/30 links"}
        + segmentRows() + results() + freeBlocks()
                + QStringList{get<QLabel>("PlanSummary")->text()};
    }

    // Types a segment into a new row of the table, as a user does: Add, the name, Tab, the size, Enter.
    void typeSegment(const QString &name, const QString &size)
    {
        click(window, QStringLiteral("AddSegment"));
        QTest::keyClicks(QApplication::focusWidget(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), size);
        pressReturn();
    }

    // Return in a cell's editor: the table takes the text once the events are through.
    static void pressReturn()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    void pasteIntoTable(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        segments()->setFocus();
        QTest::keyClick(segments(), Qt::Key_V, Qt::ControlModifier);
    }
};

const QString site = QStringLiteral(
        "Users 500\nPhones 200\nPrinters 60\nLink 1 2\nLink 2 2\nLink 3 2\nLink 4 2\n"
        "Link 5 2\nLink 6 2\n");

} // namespace

class PlanWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { applyApplicationLook(*qApp); }
    void editedInPlace();
    void pastedLines_data();
    void pastedLines();
    void whatStopsThePlan_data();
    void whatStopsThePlan();
    void savedAndReopened();
    void savesUnderItsOwnName_data();
    void savesUnderItsOwnName();
    void everyEditUndone();
    void placedBlocksStay();
    void keepsWhatTheFileHolds();
    void filesThatAreNotPlans_data();
    void filesThatAreNotPlans();
    void openingOverChanges();
    void closingAChangedPlan_data();
    void closingAChangedPlan();
    void printsWhatItShows();
    void helpTextsAndLayout();
};

// Segments typed into the table, changed and removed: the plan, the free blocks and the bar follow.
void PlanWindowTest::editedInPlace()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    QCOMPARE(p.window->windowTitle(), QStringLiteral("Address Planner - Untitled[*]"));
    QVERIFY(!p.window->isWindowModified());

    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
    p.typeSegment(QStringLiteral("Office"), QStringLiteral("50"));
    p.typeSegment(QStringLiteral("Lab"), QStringLiteral("100"));
    QVERIFY(p.window->isWindowModified());
    QVERIFY(p.window->frame()->isWindowModified());
    QCOMPARE(p.segmentRows(), (QStringList{"Office | 50", "Lab | 100"}));
    // Each segment is placed as it is typed, and keeps its block when the next one comes.
    QCOMPARE(p.results(),
            (QStringList{"Office | 192.0.2.0/26 | 255.255.255.192 | 192.0.2.1 | 192.0.2.62 | "
                         "192.0.2.63 | 62 | 12 | placed",
                    "Lab | 192.0.2.128/25 | 255.255.255.128 | 192.0.2.129 | 192.0.2.254 | "
                    "192.0.2.255 | 126 | 26 | placed"}));
    QCOMPARE(p.freeBlocks(), QStringList{"192.0.2.64/26 (64 addresses)"});
    QList<BarShare> segmentShares;
    for (const BarShare &share : p.get<PlanBar>("PlanBar")->shares())
        if (share.index >= 0)
            segmentShares << share;
    QCOMPARE(segmentShares, (QList<BarShare>{{0, 0, 0.25}, {1, 0.5, 1}}));
    // A screen reader hears the bar in words.
    QCOMPARE(QAccessible::queryAccessibleInterface(p.get<PlanBar>("PlanBar"))
                     ->text(QAccessible::Description),
            QStringLiteral("Office 25%; free 25%; Lab 50%"));

    // By address: the view changes, the plan does not.
    p.window->setWindowModified(false);
    p.get<QComboBox>("ResultOrder")->setCurrentIndex(1);
    QVERIFY(p.results().last().startsWith(QStringLiteral("Lab | 192.0.2.128/25")));
    QVERIFY(!p.window->isWindowModified());

    // A size changed in place: Office now needs the whole parent, which Lab's block keeps it from.
    QTableWidget *table = p.segments();
    table->setCurrentCell(0, 1);
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("200"));
    Planner::pressReturn();
    QVERIFY(p.window->isWindowModified());
    QCOMPARE(p.results(),
            (QStringList{"Lab | 192.0.2.128/25 | 255.255.255.128 | 192.0.2.129 | 192.0.2.254 | "
                         "192.0.2.255 | 126 | 26 | placed",
                    "Office | /24 | 255.255.255.0 |  |  |  |  |  | lacks 128 addresses"}));
    QCOMPARE(p.get<QLabel>("PlanSummary")->text(),
            QStringLiteral("128 of 256 addresses used, 128 free; 1 of 2 segments does not fit"));
    QCOMPARE(p.freeBlocks(), QStringList{"192.0.2.0/25 (128 addresses)"});

    // Removed: the first row goes, and Lab stays where it is.
    table->selectRow(0);
    click(p.window, QStringLiteral("RemoveSegment"));
    QCOMPARE(p.segmentRows(), QStringList{"Lab | 100"});
    QCOMPARE(p.freeBlocks(), QStringList{"192.0.2.0/25 (128 addresses)"});
    QVERIFY(rec.messages.isEmpty());
}

// Lines pasted with the button or Ctrl+V come after the segments there; a bad line adds nothing.
void PlanWindowTest::pastedLines_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("withButton");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    QTest::newRow("IPv4, Ctrl+V") << "10.1.4.0/22" << false << "Users 500\n\nServers /27\nLink 1 2"
                                  << QStringList{"First | 10", "Users | 500", "Servers | /27",
                                             "Link 1 | 2"}
                                  << "";
    QTest::newRow("IPv6, the button")
            << "2001:db8::/48" << true << "VLANs 40\r\nBuilding A /56"
            << QStringList{"First | 10", "VLANs | 40", "Building A | /56"} << "";
    QTest::newRow("a bad line")
            << "10.1.4.0/22" << true << "Users 500\nPhones many" << QStringList{"First | 10", " | "}
            << "These lines are not segments; nothing was added:\r\nline 2 \"Phones many\": the "
               "line "
               "ends in \"many\", not a number of hosts or a prefix length such as /24";
}

void PlanWindowTest::pastedLines()
{
    QFETCH(QString, parent);
    QFETCH(bool, withButton);
    QFETCH(QString, lines);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), parent);
    p.typeSegment(QStringLiteral("First"), QStringLiteral("10"));
    click(p.window, QStringLiteral("AddSegment")); // an empty row, which the pasted lines replace
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    if (withButton) {
        QApplication::clipboard()->setText(lines);
        click(p.window, QStringLiteral("PasteSegments"));
    } else {
        p.pasteIntoTable(lines);
    }
    QCOMPARE(p.segmentRows(), rows);
    QCOMPARE(rec.lastText(), message);
    // Every row that holds a segment is in the plan.
    QCOMPARE(p.results().size(), rows.size() - rows.count(QStringLiteral(" | ")));
}

// A plan that cannot be made says why in red and shows nothing; a segment row that cannot be
// planned is marked with its reason, and the plan of the other rows still shows.
void PlanWindowTest::whatStopsThePlan_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<int>("badRow"); // -1: no row is marked
    QTest::addColumn<QStringList>("planned"); // the names in the results
    QTest::addColumn<bool>("savable"); // the plan file can hold it, to be put right later
    QTest::newRow("no parent") << ""
                               << "Users 500"
                               << ""
                               << "type the parent prefix" << -1 << QStringList() << false;
    QTest::newRow("bad parent")
            << "10.1.4/22"
            << "Users 500"
            << "\"10.1.4\" has 3 octets; an IPv4 address has 4 (shorthand is not read)"
            << "parent prefix: \"10.1.4\" has 3 octets; an IPv4 address has 4 (shorthand is not "
               "read)"
            << -1 << QStringList() << false;
    QTest::newRow("block larger than the parent")
            << "10.1.4.0/22"
            << "Users 500\nBig /16\nPhones 100"
            << "10.1.4.0/22: network 10.1.4.0/22"
            << "segment 2 \"Big\": a /16 is larger than the parent /22" << 1
            << QStringList{"Users", "Phones"} << true;
    QTest::newRow("hosts in IPv6") << "2001:db8::/48"
                                   << "Users /64\nPhones 0"
                                   << "2001:db8::/48: network 2001:db8::/48"
                                   << "segment 2 \"Phones\": 0 /64s; a segment holds at least 1"
                                   << 1 << QStringList{"Users"} << true;
}

void PlanWindowTest::whatStopsThePlan()
{
    QFETCH(QString, parent);
    QFETCH(QString, lines);
    QFETCH(QString, note);
    QFETCH(QString, problems);
    QFETCH(int, badRow);
    QFETCH(QStringList, planned);
    QFETCH(bool, savable);
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    p.pasteIntoTable(lines);
    type(p.window, QStringLiteral("ParentPrefix"), parent);
    QCOMPARE(p.get<QLabel>("ParentNote")->text(), note);
    auto *shown = p.get<QLabel>("PlanProblems");
    QCOMPARE(shown->text(), problems);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QStringList names;
    for (const QString &row : p.results())
        names << row.section(QStringLiteral(" | "), 0, 0);
    QCOMPARE(names, planned);
    QCOMPARE(p.get<PlanBar>("PlanBar")->shares().isEmpty(), planned.isEmpty());
    QCOMPARE(p.window->hasResults(), !planned.isEmpty());
    QCOMPARE(p.get<QLabel>("PlanSummary")->text().isEmpty(), planned.isEmpty());

    // The bad row, and only it, is red and says why in its tool tip and to a screen reader.
    const QTableWidget *table = p.segments();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < 2; ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            const QString reason = row == badRow ? problems.section(QStringLiteral(": "), 1) : "";
            QCOMPARE(item->toolTip(), reason);
            QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString(), reason);
            QCOMPARE(item->foreground().color() == QColor(192, 0, 0), row == badRow);
        }
    QVERIFY(rec.messages.isEmpty());

    // Save As says what is missing and asks for no file; a plan that is merely wrong can be saved.
    const QString path = p.answerDialogWith(QStringLiteral("wrong.json"));
    QCOMPARE(p.window->saveDocumentAs(), savable);
    QCOMPARE(QFile::exists(path), savable);
    QCOMPARE(rec.lastText(),
            savable ? QString()
                    : QStringLiteral("The plan cannot be saved yet:") + crlfText + problems);

    // Put right, the row's mark goes.
    if (badRow >= 0) {
        p.segments()->item(badRow, 1)->setText(QStringLiteral("10"));
        QVERIFY(p.segments()->item(badRow, 0)->toolTip().isEmpty());
        QVERIFY(shown->isHidden());
    }
}

// Saved, then opened in a fresh window: the same segments, options and plan, and a clean title.
void PlanWindowTest::savedAndReopened()
{
    QTemporaryDir folder; // outlives the first window
    const QString path = folder.filePath(QStringLiteral("site.json"));
    QStringList shown;
    {
        Planner p;
        QVERIFY(p.host.ready());
        MessageRecorder rec;
        type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.1.4.0/22"));
        QTest::mouseClick(p.get<QCheckBox>("PointToPointLinks"), Qt::LeftButton);
        p.pasteIntoTable(site);
        CommonDialog::setTestAnswer([path](CommonDialog::Kind, const QString &, const QString &) {
            return std::optional(path);
        });
        QVERIFY(p.window->saveDocumentAs());
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Address Planner - site.json[*]"));
        QVERIFY(!p.window->isWindowModified());
        QVERIFY(!p.window->frame()->isWindowModified());
        shown = p.state();
        QCOMPARE(p.results().size(), 9);
        QVERIFY(p.results().at(3).startsWith(QStringLiteral("Link 1 | 10.1.7.64/31 |")));
        QVERIFY(rec.messages.isEmpty());
    }
    Planner again;
    QVERIFY(again.host.ready());
    MessageRecorder rec;
    QVERIFY(again.window->openFile(path));
    QCOMPARE(again.state(), shown);
    QCOMPARE(again.window->filePath(), path);
    QVERIFY(rec.messages.isEmpty());
    QVERIFY(again.questions.isEmpty());
}

// Save asks for a name only while the plan has none (".json" is added to a name without a
// suffix), then writes the plan's own file and says so in the status bar; the open dialog offers
// every file too, so a plan saved under another suffix opens again.
void PlanWindowTest::savesUnderItsOwnName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "branch"
                               << "branch.json";
    QTest::newRow(".json") << "branch.json"
                           << "branch.json";
    QTest::newRow("another suffix") << "branch.plan"
                                    << "branch.plan";
}

void PlanWindowTest::savesUnderItsOwnName()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    StatusNoteRecorder notes;
    QStringList asked;
    QString answer = p.dir.filePath(typed);
    CommonDialog::setTestAnswer(
            [&asked, &answer](CommonDialog::Kind kind, const QString &filter, const QString &) {
                asked << (kind == CommonDialog::Kind::Save ? "save " : "open ") + filter;
                return std::optional(answer);
            });
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
    p.pasteIntoTable(QStringLiteral("Office 50"));
    QVERIFY(p.window->saveDocument());
    const QString path = p.dir.filePath(written);
    QCOMPARE(asked, QStringList{"save Plan Files (*.json);;All files (*)"});
    QCOMPARE(p.window->filePath(), path);
    QCOMPARE(p.window->windowTitle(), QStringLiteral("Address Planner - %1[*]").arg(written));
    QCOMPARE(notes.notes,
            QStringList{QStringLiteral("Plan saved to ") + QDir::toNativeSeparators(path)});

    // Changed and saved again: into the same file, without a question.
    p.pasteIntoTable(QStringLiteral("Lab 100"));
    QVERIFY(p.window->isWindowModified());
    QVERIFY(p.window->saveDocument());
    QCOMPARE(asked.size(), 1);
    QVERIFY(!p.window->isWindowModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"Lab\""));
    const QStringList saved = p.state();

    Planner again;
    QVERIFY(again.host.ready());
    answer = path;
    openPlan(again.dialog, [&again] { return again.window; });
    QCOMPARE(asked.last(), QStringLiteral("open Plan Files (*.json);;All files (*)"));
    QCOMPARE(again.state(), saved);
    QVERIFY(rec.messages.isEmpty());
}

// Every kind of edit goes back with Ctrl+Z and comes again with Ctrl+Shift+Z, one edit a key,
// whichever control has the focus; the modified mark follows where the history stands.
void PlanWindowTest::everyEditUndone()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    QList<QStringList> states{p.state()};
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
    states << p.state();
    p.pasteIntoTable(QStringLiteral("Office 50\nLab 100"));
    states << p.state();
    QTest::mouseClick(p.get<QCheckBox>("PointToPointLinks"), Qt::LeftButton);
    states << p.state();
    p.pasteIntoTable(QStringLiteral("Printers 20"));
    states << p.state();
    p.segments()->setCurrentCell(2, 0);
    p.segments()->setFocus();
    QTest::keyClick(p.segments(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(p.segmentRows(), (QStringList{"Office | 50", "Printers | 20", "Lab | 100"}));
    states << p.state();
    // Selected as a plain click does: the key events above leave Ctrl held to the table.
    p.segments()->selectionModel()->select(p.segments()->model()->index(0, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    click(p.window, QStringLiteral("RemoveSegment"));
    QCOMPARE(p.segmentRows(), (QStringList{"Printers | 20", "Lab | 100"}));
    states << p.state();
    p.segments()->item(1, 1)->setText(QStringLiteral("120"));
    states << p.state();
    QVERIFY(p.results().last().startsWith(QStringLiteral("Lab | 192.0.2.0/25")));

    // Back from the parent field, where Ctrl+Z is the plan's and not the field's own.
    p.get<QLineEdit>("ParentPrefix")->setFocus();
    for (int i = int(states.size()) - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.state(), states[i]);
    }
    QVERIFY(!p.get<QPushButton>("UndoEdit")->isEnabled());
    p.segments()->setFocus();
    for (int i = 1; i < states.size(); ++i) {
        QTest::keyClick(
                QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.state(), states[i]);
    }

    // Saved, one edit taken back is a change; made again, the plan is as saved.
    p.answerDialogWith(QStringLiteral("history.json"));
    QVERIFY(p.window->saveDocumentAs());
    click(p.window, QStringLiteral("UndoEdit"));
    QVERIFY(p.window->isWindowModified());
    click(p.window, QStringLiteral("RedoEdit"));
    QVERIFY(!p.window->isWindowModified());
    QVERIFY(rec.messages.isEmpty());
}

// A saved plan opened again keeps its blocks while segments are added, removed and moved: only
// the new segment is placed, in the free space; taking the edits back brings back the blocks.
void PlanWindowTest::placedBlocksStay()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.1.4.0/22"));
    p.pasteIntoTable(site);
    // Each segment's block, by name.
    const auto blocks = [](const Planner &planner) {
        QMap<QString, QString> byName;
        for (const QString &row : planner.results())
            byName.insert(row.section(QStringLiteral(" | "), 0, 0),
                    row.section(QStringLiteral(" | "), 1, 1));
        return byName;
    };
    const QMap<QString, QString> placed = blocks(p);
    const QString path = p.answerDialogWith(QStringLiteral("site.json"));
    QVERIFY(p.window->saveDocumentAs());

    Planner again;
    QVERIFY(again.host.ready());
    QVERIFY(again.window->openFile(path));
    QCOMPARE(blocks(again), placed);
    again.pasteIntoTable(QStringLiteral("Guests 100"));
    again.segments()->selectionModel()->select(again.segments()->model()->index(1, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    click(again.window, QStringLiteral("RemoveSegment")); // Phones
    again.segments()->setCurrentCell(0, 0);
    click(again.window, QStringLiteral("MoveSegmentDown")); // Users after Printers
    QCOMPARE(again.segmentRows().mid(0, 3),
            (QStringList{"Printers | 60", "Users | 500", "Link 1 | 2"}));
    QMap<QString, QString> now = blocks(again);
    const QString guests = now.take(QStringLiteral("Guests"));
    QMap<QString, QString> kept = placed;
    kept.remove(QStringLiteral("Phones"));
    QCOMPARE(now, kept);
    QVERIFY2(guests.endsWith(QStringLiteral("/25")), qPrintable(guests));
    for (const QString &block : kept)
        QVERIFY2(block != guests, qPrintable(block));

    // Placed again on purpose, Guests moves into the space Phones left; nothing else moves.
    again.segments()->setCurrentCell(int(again.segmentRows().size()) - 1, 0);
    click(again.window, QStringLiteral("PlaceSegmentAgain"));
    QMap<QString, QString> replaced = blocks(again);
    QCOMPARE(replaced.take(QStringLiteral("Guests")),
            placed.value(QStringLiteral("Phones"))
                    .replace(QStringLiteral("/24"), QStringLiteral("/25")));
    QCOMPARE(replaced, kept);

    // Saved and opened once more: the blocks are in the file, not computed again.
    QVERIFY(again.window->saveTo(path));
    Planner third;
    QVERIFY(third.host.ready());
    QVERIFY(third.window->openFile(path));
    QCOMPARE(third.results(), again.results());

    for (int edit = 0; edit < 4; ++edit)
        click(again.window, QStringLiteral("UndoEdit"));
    QCOMPARE(blocks(again), placed);
    QVERIFY(rec.messages.isEmpty());
}

// A plan file with prefixes in use and a segment's details, opened, added to and saved: the used
// prefixes and the details are written back as read, and the new segment goes around the used
// prefixes (the lowest free /26 of the parent would be a used one). The window names the used
// prefixes, and the one that overlaps a segment's block among the problems.
void PlanWindowTest::keepsWhatTheFileHolds()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    const QString path = p.dir.filePath(QStringLiteral("deployed.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "corvane-segment-plan", "version": 2, "parent": "10.0.0.0/24",
            "pointToPointLinks": false,
            "used": [{"prefix": "10.0.0.0/26", "name": "Lab", "status": "reserved", "vlan": 30,
                      "description": "test bench"}, {"prefix": "10.0.0.96/27", "name": "Old"}],
            "segments": [{"name": "Users", "hosts": 50, "block": "10.0.0.64/26", "status": "active",
                          "vlan": 10, "description": "staff", "reserved": 3}]})");
    }
    const std::optional<PlanDocument> fixture = readPlanFile(path);
    QVERIFY(fixture);
    QVERIFY(p.window->openFile(path));
    QVERIFY(p.get<QLabel>("PlanSummary")
                    ->text()
                    .endsWith(QStringLiteral("\nIn use: 10.0.0.0/26 Lab, 10.0.0.96/27 Old")));
    QCOMPARE(p.get<QLabel>("PlanProblems")->text(),
            QStringLiteral("10.0.0.64/26 (Users) holds 10.0.0.96/27 (Old)"));

    // Saved untouched, the file says what it said.
    const QString same = p.dir.filePath(QStringLiteral("same.json"));
    QVERIFY(p.window->saveTo(same));
    const std::optional<PlanDocument> unchanged = readPlanFile(same);
    QVERIFY(unchanged);
    QCOMPARE(planToJson(*unchanged), planToJson(*fixture));

    p.typeSegment(QStringLiteral("Guests"), QStringLiteral("60"));
    const QString saved = p.dir.filePath(QStringLiteral("saved.json"));
    QVERIFY(p.window->saveTo(saved));
    const std::optional<PlanDocument> added = readPlanFile(saved);
    QVERIFY(added);
    QCOMPARE(added->used, fixture->used);
    QCOMPARE(added->requests.size(), 2);
    QVERIFY(added->requests[0].details == fixture->requests[0].details);
    QCOMPARE(added->requests[0].block, fixture->requests[0].block);
    QVERIFY(added->requests[1].block);
    QCOMPARE(added->requests[1].block->toText(), QStringLiteral("10.0.0.128/26"));
    QVERIFY(added->requests[1].details == SegmentDetails());

    // Taken back, the added segment goes and the rest stays as read.
    while (p.get<QPushButton>("UndoEdit")->isEnabled())
        click(p.window, QStringLiteral("UndoEdit"));
    QVERIFY(p.window->saveTo(same));
    QCOMPARE(planToJson(*readPlanFile(same)), planToJson(*fixture));
    QVERIFY(rec.messages.isEmpty());
}

// A file that is not a plan this program reads: a message that says why, and the window as it was.
void PlanWindowTest::filesThatAreNotPlans_data()
{
    QTest::addColumn<QByteArray>("content"); // none: the file is not there
    QTest::addColumn<QString>("reason");
    QTest::newRow("text") << QByteArray("Users 500\n")
                          << "cannot be opened as a plan:\r\nthe file is not a plan: it is not "
                             "JSON (illegal value at byte 1)";
    QTest::newRow("other JSON") << QByteArray(R"({"name": "something else"})")
                                << "cannot be opened as a plan:\r\nthe file is not a segment plan";
    QTest::newRow("newer version")
            << QByteArray(R"({"format": "corvane-segment-plan", "version": 3, "segments": []})")
            << "cannot be opened as a plan:\r\nthe plan is of format version 3, newer than this "
               "program reads (2)";
    QTest::newRow("damaged") << QByteArray(
            R"({"format": "corvane-segment-plan", "version": 1, "parent": "10.0.0.0/22", "segments": [{"hosts": -5}]})")
                             << "cannot be opened as a plan:\r\nsegment 1 of the plan: \"hosts\" "
                                "is not a whole number";
    QTest::newRow("missing") << QByteArray() << "could not be read:\r\nNo such file or directory";
}

void PlanWindowTest::filesThatAreNotPlans()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
    p.pasteIntoTable(QStringLiteral("Office 50\nLab 100"));
    const QStringList before = p.state();

    const QString path = p.answerDialogWith(QStringLiteral("plan.json"));
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Through Open Plan, as the File menu runs it.
    openPlan(p.dialog, [&p] { return p.window; });
    QCOMPARE(rec.texts(), QStringList{QDir::toNativeSeparators(path) + u' ' + reason});
    QCOMPARE(p.state(), before);
    QVERIFY(p.questions.isEmpty());
}

// Open Plan over a plan with changes asks first: Cancel keeps the changes, Don't Save shows the file.
void PlanWindowTest::openingOverChanges()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    const QString path = p.answerDialogWith(QStringLiteral("other.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
            R"({"format": "corvane-segment-plan", "version": 1, "parent": "198.51.100.0/24", "segments": [{"name": "Web", "hosts": 20}]})");
    file.close();
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
    p.pasteIntoTable(QStringLiteral("Office 50"));
    const QStringList changed = p.state();

    openPlan(p.dialog, [&p] { return p.window; });
    QCOMPARE(p.questions, QStringList{"Save the changes to the new plan?"});
    QCOMPARE(p.state(), changed);

    p.answer = UnsavedAnswer::Discard;
    openPlan(p.dialog, [&p] { return p.window; });
    QCOMPARE(p.segmentRows(), QStringList{"Web | 20"});
    QCOMPARE(p.window->windowTitle(), QStringLiteral("Address Planner - other.json[*]"));
    QVERIFY(!p.window->isWindowModified());
    QVERIFY(p.results().first().startsWith(QStringLiteral("Web | 198.51.100.0/27 |")));
    QVERIFY(rec.messages.isEmpty());
}

// Closing a plan with changes asks first; Cancel keeps it, Don't Save drops it, Save writes it.
void PlanWindowTest::closingAChangedPlan_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("no changes") << false << int(UnsavedAnswer::Cancel) << true << false;
    QTest::newRow("Cancel") << true << int(UnsavedAnswer::Cancel) << false << false;
    QTest::newRow("Don't Save") << true << int(UnsavedAnswer::Discard) << true << false;
    QTest::newRow("Save") << true << int(UnsavedAnswer::Save) << true << true;
}

void PlanWindowTest::closingAChangedPlan()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    if (changed) {
        type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
        p.pasteIntoTable(QStringLiteral("Office 50"));
    }
    p.answer = UnsavedAnswer(answer);
    const QString path = p.answerDialogWith(QStringLiteral("closed.json"));
    QPointer<QMdiSubWindow> frame(p.window->frame());
    frame->close();
    QCOMPARE(p.questions,
            changed ? QStringList{"Save the changes to the new plan?"} : QStringList{});
    if (closes)
        QTRY_VERIFY(!frame);
    else
        QVERIFY(frame && frame->isVisible() && p.window->isWindowModified());
    QCOMPARE(QFile::exists(path), written);
    QVERIFY(rec.messages.isEmpty());
}

// Print and the text file give the plan the window shows, in its order; no plan, nothing to print.
void PlanWindowTest::printsWhatItShows()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    QVERIFY(!p.window->hasResults());
    QCOMPARE(p.window->nothingToPrint().text,
            QStringLiteral("There is no plan to print: type a parent prefix and the segments"));
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
    p.pasteIntoTable(QStringLiteral("Office 50\nLab 100"));
    p.get<QComboBox>("ResultOrder")->setCurrentIndex(1);
    QVERIFY(p.window->hasResults());
    const QStringList lines = p.window->resultsFileLines();
    QCOMPARE(lines.mid(4, 3),
            (QStringList{"Segments",
                    "Lab: 192.0.2.0/25 mask 255.255.255.128, hosts 192.0.2.1 to 192.0.2.126, "
                    "broadcast 192.0.2.127, 126 usable, 26 spare",
                    "Office: 192.0.2.128/26 mask 255.255.255.192, hosts 192.0.2.129 to "
                    "192.0.2.190, broadcast 192.0.2.191, 62 usable, 12 spare"}));
    QCOMPARE(p.window->resultsPrintLines().size(), lines.size());
    QCOMPARE(p.window->resultsCsv().split('\n').at(1),
            QByteArray("Lab,192.0.2.0,/"
                       "25,255.255.255.128,192.0.2.1,192.0.2.126,192.0.2.127,126,26,placed,planned,"
                       ","));
    // File, Export as CSV writes the same table.
    QCOMPARE(corvane::output::Csv::document(*p.window->resultsTable()), p.window->resultsCsv());
}

// Every control says what it is for in the help-text panel; the window's controls fit, with a full
// plan, at the size it opens in.
void PlanWindowTest::helpTextsAndLayout()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.1.4.0/22"));
    p.pasteIntoTable(site + QStringLiteral("Guests 300\n"));
    for (QWidget *w : namedControls(p.window))
        if (w->objectName() != u"PlanSplitter")
            QVERIFY2(!HelpText::of(w).isEmpty(), qPrintable(w->objectName()));
    saveShot(&p.host.area, QStringLiteral("planner"));
    // The pointer moves once the window has laid out the plan it shows.
    QCoreApplication::processEvents();
    QTest::mouseMove(p.get<QPushButton>("PasteSegments"));
    QTRY_COMPARE(p.host.helpPanel.text(), HelpText::of(p.get<QPushButton>("PasteSegments")));
    const QStringList faults = layoutFaults(p.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(PlanWindowTest)
#include "tst_planwindow.moc"
