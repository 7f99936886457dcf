#include "common/commondialog.h"
#include "common/copysupport.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "common/statusnote.h"
#include "common/unsavedchanges.h"
#include "output/csv.h"
#include "planner/planbar.h"
#include "planner/plandocument.h"
#include "planner/planquestion.h"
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
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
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
        setTestPlanQuestionAnswer({});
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

    QTableWidget *usedTable() const { return get<QTableWidget>("UsedPrefixes"); }

    // The results table, one "cell | cell | ..." line a row.
    QStringList results() const { return rowsOf(get<QTableWidget>("Results")); }
    // The segment table's names and sizes as typed.
    QStringList segmentRows() const { return rowsOf(segments(), 2); }
    // The segment table's block column.
    QStringList blockColumn() const
    {
        QStringList blocks;
        for (int r = 0; r < segments()->rowCount(); ++r)
            blocks << (segments()->item(r, 2) ? segments()->item(r, 2)->text() : QString());
        return blocks;
    }
    QStringList usedRows() const { return rowsOf(usedTable()); }
    QStringList conflictLines() const
    {
        QStringList lines;
        auto *list = get<QListWidget>("Conflicts");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    QStringList freeBlocks() const
    {
        QStringList lines;
        auto *list = get<QListWidget>("FreeBlocks");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    static QStringList rowsOf(const QTableWidget *table, int columns = -1)
    {
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < (columns < 0 ? table->columnCount() : columns); ++c)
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
        showList("SegmentsFrame");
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

    // Selects one row as a plain click does (a key clicked with Ctrl leaves Ctrl held to a table).
    static void selectRow(QTableWidget *table, int row)
    {
        table->selectionModel()->setCurrentIndex(table->model()->index(row, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    // Brings the tab of a list to the front: "SegmentsFrame" or "UsedFrame".
    void showList(const char *frame) const
    {
        get<QTabWidget>("PlanLists")->setCurrentWidget(get<QWidget>(frame));
    }

    void pasteIntoTable(const QString &text)
    {
        showList("SegmentsFrame");
        QApplication::clipboard()->setText(text);
        segments()->setFocus();
        QTest::keyClick(segments(), Qt::Key_V, Qt::ControlModifier);
    }

    // Ctrl+V in the list of prefixes in use, on its tab.
    void pasteUsed(const QString &text)
    {
        showList("UsedFrame");
        QApplication::clipboard()->setText(text);
        usedTable()->setFocus();
        QTest::keyClick(usedTable(), Qt::Key_V, Qt::ControlModifier);
    }

    // Types over a cell of a table as a user does: F2, select all, the text, Enter.
    void typeInCell(QTableWidget *table, int row, int column, const QString &text)
    {
        showList(table == segments() ? "SegmentsFrame" : "UsedFrame");
        table->setCurrentCell(row, column);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        else
            QTest::keyClicks(QApplication::focusWidget(), text);
        pressReturn();
    }

    // A key on the segment table with a row selected, as a user presses it there.
    void keyOnSegment(int row, QKeyCombination key)
    {
        showList("SegmentsFrame");
        selectRow(segments(), row);
        segments()->setFocus();
        QTest::keyClick(segments(), key.key(), key.keyboardModifiers());
    }

    // Each segment's block in the results, by name.
    QMap<QString, QString> blocksByName() const
    {
        QMap<QString, QString> byName;
        for (const QString &row : results())
            byName.insert(row.section(QStringLiteral(" | "), 0, 0),
                    row.section(QStringLiteral(" | "), 1, 1));
        return byName;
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
    void pinnedByTyping_data();
    void pinnedByTyping();
    void placedAgainAndRepacked();
    void usedPrefixesEdited();
    void conflictsListedInPairs_data();
    void conflictsListedInPairs();
    void detailsCountUsableHosts_data();
    void detailsCountUsableHosts();
    void barShowsWhatIsInUse();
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

// A saved plan opened again keeps its blocks, its pin and its prefixes in use while segments are
// added, removed and moved: only the new segment is placed, in the free space; taking the edits
// back brings back the blocks.
void PlanWindowTest::placedBlocksStay()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.1.4.0/22"));
    p.pasteIntoTable(site);
    p.pasteUsed(QStringLiteral("10.1.7.96/27 Lab"));
    p.keyOnSegment(2, Qt::CTRL | Qt::Key_B); // Printers pinned where it is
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
    QCOMPARE(again.usedRows(), QStringList{"10.1.7.96/27 | Lab"});
    QVERIFY(again.segments()->item(2, 2)->font().bold());
    QVERIFY(!again.segments()->item(0, 2)->font().bold());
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
// prefixes (the lowest free /26 of the parent would be a used one). The window lists the used
// prefixes, and the one that overlaps a segment's block among the conflicts.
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
    QCOMPARE(p.usedRows(), (QStringList{"10.0.0.0/26 | Lab", "10.0.0.96/27 | Old"}));
    // The pair is listed, and both of its rows say so; the others are not marked.
    const QString pair = QStringLiteral("10.0.0.64/26 (Users) holds 10.0.0.96/27 (Old)");
    QCOMPARE(p.conflictLines(), QStringList{pair});
    QVERIFY(p.get<QListWidget>("Conflicts")->isVisible());
    QVERIFY(p.get<QLabel>("PlanProblems")->isHidden());
    QCOMPARE(p.segments()->item(0, 0)->toolTip(), pair);
    QCOMPARE(p.usedTable()->item(1, 0)->toolTip(), pair);
    QCOMPARE(p.usedTable()->item(0, 0)->toolTip(), QString());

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
    QStringList faults = layoutFaults(p.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // With a pinned block, prefixes in use, a conflict and a segment's details; then the other list.
    p.keyOnSegment(0, Qt::CTRL | Qt::Key_B);
    QVERIFY(p.segments()->item(0, 2)->font().bold());
    p.get<QSpinBox>("SegmentVlan")->setValue(120);
    p.get<QSpinBox>("SegmentReserved")->setValue(3);
    p.pasteUsed(QStringLiteral("10.1.7.96/27 Lab\n10.1.7.96/28 Bench\n10.1.9.0/24 Far"));
    p.showList("SegmentsFrame");
    QCoreApplication::processEvents();
    saveShot(&p.host.area, QStringLiteral("planner-details"));
    faults = layoutFaults(p.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    p.showList("UsedFrame");
    QCoreApplication::processEvents();
    saveShot(&p.host.area, QStringLiteral("planner-used"));
    faults = layoutFaults(p.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// A block typed into a segment's row pins it there when it is a free block of the parent that holds
// the segment; otherwise the row says why and takes no space. One Ctrl+Z takes the pin back.
void PlanWindowTest::pinnedByTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason"); // empty: pinned
    QTest::newRow("free block") << "10.40.2.0/25"
                                << "";
    QTest::newRow("host bits") << "10.40.2.1/25"
                               << "block: host bits are set; the block is 10.40.2.0/25";
    QTest::newRow("not a prefix")
            << "10.40.2/25"
            << "block: \"10.40.2\" has 3 octets; an IPv4 address has 4 (shorthand is not read)";
    QTest::newRow("outside the parent")
            << "10.41.0.0/25"
            << "the pinned block 10.41.0.0/25 is not in the parent 10.40.0.0/22";
    QTest::newRow("other family")
            << "2001:db8::/64"
            << "the pinned block 2001:db8::/64 is not in the parent 10.40.0.0/22";
    QTest::newRow("a prefix in use") << "10.40.3.0/25"
                                     << "the block 10.40.3.0/25 overlaps 10.40.3.0/26 (Lab)";
    QTest::newRow("another segment's block") << "10.40.0.0/24"
                                             << "the block 10.40.0.0/24 overlaps 10.40.0.0/25 (A)";
    QTest::newRow("too small")
            << "10.40.2.0/28"
            << "the pinned block 10.40.2.0/28 is smaller than the /25 the segment needs";
}

void PlanWindowTest::pinnedByTyping()
{
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.40.0.0/22"));
    p.pasteUsed(QStringLiteral("10.40.3.0/26 Lab"));
    p.pasteIntoTable(QStringLiteral("A 100\nB 100\nC 50"));
    const QStringList before = p.state();
    QCOMPARE(p.blockColumn(), (QStringList{"10.40.0.0/25", "10.40.0.128/25", "10.40.1.0/26"}));

    p.typeInCell(p.segments(), 1, 2, typed);
    QTableWidgetItem *cell = p.segments()->item(1, 2);
    QCOMPARE(cell->text(), typed);
    QCOMPARE(cell->toolTip(), reason);
    QCOMPARE(cell->foreground().color() == QColor(192, 0, 0), !reason.isEmpty());
    QMap<QString, QString> blocks = p.blocksByName();
    QCOMPARE(blocks.take(QStringLiteral("B")), reason.isEmpty() ? typed : QString());
    // The other segments stay where they were.
    QCOMPARE(blocks, (QMap<QString, QString>{{"A", "10.40.0.0/25"}, {"C", "10.40.1.0/26"}}));
    QCOMPARE(p.get<QLabel>("PlanProblems")->text(),
            reason.isEmpty() ? QString() : QStringLiteral("segment 2 \"B\": ") + reason);
    // A plan file holds a pin only as a block; any other pin is kept with the plan.
    QStringList unsaved;
    const bool readsAsBlock = !reason.startsWith(QStringLiteral("block: "));
    QCOMPARE(p.window->document(&unsaved).has_value(), readsAsBlock);
    QCOMPARE(unsaved,
            readsAsBlock ? QStringList() : QStringList{QStringLiteral("segment 2: ") + reason});

    // A pinned block stays through a new segment and a re-pack.
    if (reason.isEmpty()) {
        QVERIFY(cell->font().bold());
        setTestPlanQuestionAnswer([](const QString &) { return true; });
        p.pasteIntoTable(QStringLiteral("D 20"));
        click(p.window, QStringLiteral("RepackPlan"));
        QCOMPARE(p.blocksByName().value(QStringLiteral("B")), typed);
        QTest::keyClick(p.segments(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(p.segments(), Qt::Key_Z, Qt::ControlModifier);
    }
    QTest::keyClick(p.segments(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.state(), before);
    QVERIFY(rec.messages.isEmpty());
}

// Re-place gives one segment a block anew (Ctrl+R, or the context menu); Re-pack asks first and then
// places every segment that is not pinned afresh, as one edit.
void PlanWindowTest::placedAgainAndRepacked()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    QStringList asked;
    bool yes = false;
    setTestPlanQuestionAnswer([&](const QString &question) {
        asked << question;
        return yes;
    });
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
    p.pasteIntoTable(QStringLiteral("Office 50\nLab 20\nPrinters 10"));
    p.keyOnSegment(0, Qt::Key_Delete);
    using Blocks = QMap<QString, QString>;
    const Blocks left{{"Lab", "192.0.2.64/27"}, {"Printers", "192.0.2.96/28"}};
    QCOMPARE(p.blocksByName(), left);

    // The commands are in the table's context menu, on their keys.
    QTableWidget *table = p.segments();
    QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList commands;
    for (const QAction *action : table->actions())
        if (action->objectName().endsWith(u"Command"))
            commands << action->objectName() + u' ' + action->shortcut().toString();
    QVERIFY(table->findChild<QAction *>(QLatin1String(CopySupport::copyName)));
    QCOMPARE(commands,
            (QStringList{"PlaceAgainCommand Ctrl+R", "PinCommand Ctrl+B", "RepackCommand ",
                    "RemoveCommand Del"}));

    p.keyOnSegment(0, Qt::CTRL | Qt::Key_R);
    QCOMPARE(p.blocksByName(), (Blocks{{"Lab", "192.0.2.0/27"}, {"Printers", "192.0.2.96/28"}}));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.blocksByName(), left);

    // Printers pinned; Guests goes to the bottom, then Re-pack, refused and then agreed to.
    p.keyOnSegment(1, Qt::CTRL | Qt::Key_B);
    p.typeSegment(QStringLiteral("Guests"), QStringLiteral("5"));
    const Blocks before{
            {"Lab", "192.0.2.64/27"}, {"Printers", "192.0.2.96/28"}, {"Guests", "192.0.2.0/29"}};
    QCOMPARE(p.blocksByName(), before);
    const QStringList state = p.state();
    const int edits = p.window->documentFile().history()->count();
    click(p.window, QStringLiteral("RepackPlan"));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(
            asked[0].contains(QStringLiteral("every placed block may move")), qPrintable(asked[0]));
    QCOMPARE(p.state(), state);
    QCOMPARE(p.window->documentFile().history()->count(), edits);
    yes = true;
    click(p.window, QStringLiteral("RepackPlan"));
    QCOMPARE(p.blocksByName(),
            (Blocks{{"Lab", "192.0.2.0/27"}, {"Printers", "192.0.2.96/28"},
                    {"Guests", "192.0.2.32/29"}}));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.state(), state);
    QVERIFY(rec.messages.isEmpty());
}

// Prefixes in use typed, changed, pasted and removed in their own list: new segments go around
// them, a line that is not one adds nothing, and every edit goes back with Ctrl+Z.
void PlanWindowTest::usedPrefixesEdited()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.0.0.0/24"));
    QUndoStack *history = p.window->documentFile().history();
    // What the window showed after an edit, and where the history stood then.
    QList<QPair<int, QStringList>> states{{history->index(), p.state()}};
    const auto keep = [&] { states.append({history->index(), p.state()}); };
    p.showList("UsedFrame");
    click(p.window, QStringLiteral("AddUsed"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10.0.0.0/26"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Lab"));
    Planner::pressReturn();
    QCOMPARE(p.usedRows(), QStringList{"10.0.0.0/26 | Lab"});
    p.typeSegment(QStringLiteral("Users"), QStringLiteral("50"));
    QCOMPARE(p.blocksByName().value(QStringLiteral("Users")), QStringLiteral("10.0.0.64/26"));
    QCOMPARE(p.freeBlocks(), QStringList{"10.0.0.128/25 (128 addresses)"});
    keep();

    // A prefix that does not read is marked and left out until it is put right.
    p.typeInCell(p.usedTable(), 0, 0, QStringLiteral("10.0.0.300/26"));
    QCOMPARE(p.usedTable()->item(0, 0)->toolTip(), readBlock(u"10.0.0.300/26").error);
    QVERIFY(!p.usedTable()->item(0, 0)->toolTip().isEmpty());
    QCOMPARE(p.freeBlocks(),
            (QStringList{"10.0.0.0/26 (64 addresses)", "10.0.0.128/25 (128 addresses)"}));
    p.typeInCell(p.usedTable(), 0, 0, QStringLiteral("10.0.0.128/26"));
    QVERIFY(p.usedTable()->item(0, 0)->toolTip().isEmpty());
    QCOMPARE(p.freeBlocks(),
            (QStringList{"10.0.0.0/26 (64 addresses)", "10.0.0.192/26 (64 addresses)"}));
    keep();

    // Pasted lines: one bad line adds nothing; good ones come after the rows there, as one edit.
    p.pasteUsed(QStringLiteral("10.0.0.192/27 Printers\nnot a prefix"));
    QVERIFY2(rec.lastText().startsWith(QStringLiteral(
                     "These lines are not prefixes in use; nothing was added:\r\nline 2: ")),
            qPrintable(rec.lastText()));
    QCOMPARE(p.state(), states.last().second);
    p.pasteUsed(QStringLiteral("# racks\n10.0.0.192/27 Printers\n10.0.0.0/28\n"));
    QCOMPARE(p.usedRows(),
            (QStringList{"10.0.0.128/26 | Lab", "10.0.0.192/27 | Printers", "10.0.0.0/28 | "}));
    keep();
    Planner::selectRow(p.usedTable(), 1);
    p.usedTable()->setFocus();
    QTest::keyClick(p.usedTable(), Qt::Key_Delete);
    QCOMPARE(p.usedRows(), (QStringList{"10.0.0.128/26 | Lab", "10.0.0.0/28 | "}));
    keep();

    // Back with Ctrl+Z, through every state on the way.
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        while (history->index() > states[i].first)
            QTest::keyClick(p.usedTable(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(p.state(), states[i].second);
    }
    QVERIFY(p.usedRows().isEmpty());
}

// Prefixes that cannot stand together are listed in pairs that name both, and their rows say so;
// put right, the list goes.
void PlanWindowTest::conflictsListedInPairs_data()
{
    QTest::addColumn<QString>("used");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QStringList>("marks"); // the tool tip of each used row
    QTest::newRow("the same prefix twice")
            << "10.0.0.0/26 Lab\n10.0.0.0/26 Office\n10.0.0.64/26 Core"
            << QStringList{"10.0.0.0/26 (Lab) and 10.0.0.0/26 (Office) are the same prefix"}
            << QStringList{"10.0.0.0/26 (Lab) and 10.0.0.0/26 (Office) are the same prefix",
                       "10.0.0.0/26 (Lab) and 10.0.0.0/26 (Office) are the same prefix", ""};
    QTest::newRow("one holds two") << "10.0.0.64/26 Lab\n10.0.0.0/25 Core\n10.0.0.80/28 Rack"
                                   << QStringList{"10.0.0.0/25 (Core) holds 10.0.0.64/26 (Lab)",
                                              "10.0.0.0/25 (Core) holds 10.0.0.80/28 (Rack)",
                                              "10.0.0.64/26 (Lab) holds 10.0.0.80/28 (Rack)"}
                                   << QStringList{"10.0.0.0/25 (Core) holds 10.0.0.64/26 (Lab)\n"
                                                  "10.0.0.64/26 (Lab) holds 10.0.0.80/28 (Rack)",
                                              "10.0.0.0/25 (Core) holds 10.0.0.64/26 (Lab)\n"
                                              "10.0.0.0/25 (Core) holds 10.0.0.80/28 (Rack)",
                                              "10.0.0.0/25 (Core) holds 10.0.0.80/28 (Rack)\n"
                                              "10.0.0.64/26 (Lab) holds 10.0.0.80/28 (Rack)"};
    QTest::newRow("outside the parent")
            << "10.0.0.0/26 Lab\n10.0.1.0/24 Far"
            << QStringList{"10.0.1.0/24 (Far) is outside the parent 10.0.0.0/24"}
            << QStringList{"", "10.0.1.0/24 (Far) is outside the parent 10.0.0.0/24"};
}

void PlanWindowTest::conflictsListedInPairs()
{
    QFETCH(QString, used);
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, marks);
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.0.0.0/24"));
    QVERIFY(!p.get<QListWidget>("Conflicts")->isVisible());
    p.pasteUsed(used);
    QCOMPARE(p.conflictLines(), pairs);
    QVERIFY(p.get<QListWidget>("Conflicts")->isVisible());
    QStringList tips;
    for (int row = 0; row < p.usedTable()->rowCount(); ++row)
        tips << p.usedTable()->item(row, 1)->toolTip();
    QCOMPARE(tips, marks);

    // Only the first row left: nothing conflicts, and no row is marked.
    while (p.usedTable()->rowCount() > 1) {
        Planner::selectRow(p.usedTable(), 1);
        p.usedTable()->setFocus();
        QTest::keyClick(p.usedTable(), Qt::Key_Delete);
    }
    QVERIFY(p.conflictLines().isEmpty());
    QVERIFY(!p.get<QListWidget>("Conflicts")->isVisible());
    QCOMPARE(p.usedTable()->item(0, 0)->toolTip(), QString());
    QVERIFY(rec.messages.isEmpty());
}

// The details of the selected segment: reserved addresses and a cloud provider's rule take hosts
// off its usable hosts (a segment that then needs more gets a larger block); status, VLAN and
// description go with it into the results table's CSV. One Ctrl+Z takes a change back.
void PlanWindowTest::detailsCountUsableHosts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("csvEnd");
    const QString plain = QStringLiteral("Web | 192.0.2.0/26 | 255.255.255.192 | 192.0.2.1 | "
                                         "192.0.2.62 | 192.0.2.63 | 62 | 12 | placed");
    QTest::newRow("3 reserved") << "SegmentReserved"
                                << "3"
                                << "Web | 192.0.2.0/26 | 255.255.255.192 | 192.0.2.4 | "
                                   "192.0.2.62 | 192.0.2.63 | 59 | 9 | placed"
                                << QByteArray(",planned,,");
    QTest::newRow("13 reserved: a larger block")
            << "SegmentReserved"
            << "13"
            << "Web | 192.0.2.128/25 | 255.255.255.128 | 192.0.2.142 | 192.0.2.254 | "
               "192.0.2.255 | 113 | 63 | placed"
            << QByteArray(",planned,,");
    QTest::newRow("AWS") << "SegmentCloud"
                         << "AWS"
                         << "Web | 192.0.2.0/26 | 255.255.255.192 | 192.0.2.4 | 192.0.2.62 | "
                            "192.0.2.63 | 59 | 9 | placed"
                         << QByteArray(",planned,,");
    QTest::newRow("Google Cloud") << "SegmentCloud"
                                  << "Google Cloud"
                                  << "Web | 192.0.2.0/26 | 255.255.255.192 | 192.0.2.2 | "
                                     "192.0.2.61 | 192.0.2.63 | 60 | 10 | placed"
                                  << QByteArray(",planned,,");
    QTest::newRow("status") << "SegmentStatus"
                            << "deprecated" << plain << QByteArray(",deprecated,,");
    QTest::newRow("VLAN") << "SegmentVlan"
                          << "120" << plain << QByteArray(",planned,120,");
    QTest::newRow("description") << "SegmentDescription"
                                 << "front end" << plain << QByteArray(",planned,,front end");
}

void PlanWindowTest::detailsCountUsableHosts()
{
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, result);
    QFETCH(QByteArray, csvEnd);
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("192.0.2.0/24"));
    p.pasteIntoTable(QStringLiteral("Web 50\nDb 10"));
    const QStringList before = p.state();
    p.segments()->setCurrentCell(0, 0);
    QVERIFY(p.get<QWidget>("SegmentDetails")->isEnabled());

    QWidget *field = p.get<QWidget>(qPrintable(control));
    const auto shownIn = [](QWidget *w) {
        if (auto *box = qobject_cast<QComboBox *>(w))
            return box->currentText();
        if (auto *spin = qobject_cast<QSpinBox *>(w))
            return spin->text();
        return qobject_cast<QLineEdit *>(w)->text();
    };
    if (auto *box = qobject_cast<QComboBox *>(field)) {
        QVERIFY(box->findText(value) >= 0);
        box->setCurrentIndex(box->findText(value)); // chosen from the list
    } else {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, value);
        QTest::keyClick(field, Qt::Key_Return);
    }
    QCOMPARE(p.results().value(0), result);
    QVERIFY2(p.window->resultsCsv().split('\n').at(1).trimmed().endsWith(csvEnd),
            p.window->resultsCsv().constData());

    // The details go with the segment: another row shows its own, and this one's come back.
    p.segments()->setCurrentCell(1, 0);
    QCOMPARE(p.get<QSpinBox>("SegmentReserved")->value(), 0);
    p.segments()->setCurrentCell(0, 0);
    QCOMPARE(shownIn(field), value);

    p.segments()->setFocus();
    QTest::keyClick(p.segments(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.state(), before);
    QVERIFY(rec.messages.isEmpty());
}

// The bar draws the segments, the prefixes in use and the free space each in its own way, names
// the part under the pointer, and says all of it to a screen reader, by address.
void PlanWindowTest::barShowsWhatIsInUse()
{
    Planner p;
    QVERIFY(p.host.ready());
    MessageRecorder rec;
    type(p.window, QStringLiteral("ParentPrefix"), QStringLiteral("10.0.0.0/24"));
    p.pasteUsed(QStringLiteral("10.0.0.128/25 Lab"));
    p.pasteIntoTable(QStringLiteral("Users 50"));
    auto *bar = p.get<PlanBar>("PlanBar");
    QCOMPARE(bar->shares(), (QList<BarShare>{{0, 0, 0.25}, {-2, 0.5, 1}, {-1, 0.25, 0.5}}));
    QCOMPARE(bar->accessibleDescription(),
            QStringLiteral("Users 10.0.0.0/26; free 10.0.0.64/26; in use 10.0.0.128/25"));
    const int middle = bar->fontMetrics().height();
    const auto at = [bar, middle](double fraction) {
        return QPoint(int(bar->width() * fraction), middle);
    };
    QCOMPARE(bar->textAt(at(0.1)), QStringLiteral("Users 10.0.0.0/26"));
    QCOMPARE(bar->textAt(at(0.4)), QStringLiteral("free 10.0.0.64/26"));
    QCOMPARE(bar->textAt(at(0.8)), QStringLiteral("in use 10.0.0.128/25"));

    // Three kinds of share, three looks; with a dark palette too.
    for (const bool dark : {false, true}) {
        if (dark) {
            QPalette palette = bar->palette();
            palette.setColor(QPalette::Base, QColor(30, 30, 30));
            palette.setColor(QPalette::Text, QColor(230, 230, 230));
            palette.setColor(QPalette::Mid, QColor(90, 90, 90));
            bar->setPalette(palette);
        }
        const QImage image = bar->grab().toImage();
        const auto patch = [&image, &at](double fraction) {
            return image.copy(QRect(at(fraction) - QPoint(8, 4), QSize(16, 8)));
        };
        QVERIFY(patch(0.1) != patch(0.4));
        QVERIFY(patch(0.4) != patch(0.8));
        QVERIFY(patch(0.1) != patch(0.8));
        QCOMPARE(PlanBar::segmentColor(0, bar->palette()).lightness() > 128, !dark);
    }
    QVERIFY(rec.messages.isEmpty());
}

QTEST_MAIN(PlanWindowTest)
#include "tst_planwindow.moc"
