#pragma once

#include "common/childform.h"
#include "common/documentwindow.h"
#include "common/resultssource.h"
#include "planner/planedit.h"
#include "planner/planfile.h"
#include "planner/planimport.h"
#include "planner/plantable.h"
#include "planner/segmentplan.h"

#include <QMap>
#include <optional>

class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTimer;

namespace corvane::common {
class CommonDialog;
} // namespace corvane::common

namespace corvane::planner {

class FreeSpacePanel;
class PlanBar;
class PlanDocumentFile;
class PlanResultsView;
class SegmentEditor;
class UsedPrefixEditor;

// The Address Planner: named segments in a parent prefix of either family. The user types the
// parent, lists the segments (name and hosts or prefix length, a block to pin, details) in a
// table and the prefixes already in use in another, and the plan beside them follows every
// change: each segment's block, the free blocks and a bar that draws the parent with each
// segment's share and the prefixes in use. A segment row that cannot be planned is marked with its
// reason, and the plan shows the others; prefixes that cannot stand together are listed in pairs
// under the plan, and their rows are marked. Re-pack places every segment afresh after asking. A plan is a document (plandocument.h): Save writes its file, Save As
// asks for one, Open Plan reads one back, every edit can be undone, the title names the file and
// marks changes, and closing a changed plan asks to save it. Print prints the plan as the window
// shows it.
class PlanWindow : public common::ChildForm,
                   public common::ResultsSource,
                   public common::DocumentWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanWindow)

public:
    static inline const QString formName = QStringLiteral("PlannerForm");

    // The file dialog is the main window's, shared with the other commands.
    explicit PlanWindow(common::CommonDialog *dialog, QWidget *parent = nullptr);

    void load() override;

    // The plan of the segment rows that can be planned; nothing while the parent is not read.
    const std::optional<planner::SegmentPlan> &plan() const { return m_plan; }
    planner::PlanOptions options() const;
    ResultOrder order() const; // as the order box says
    QList<ResultRow> resultRows() const;
    // The rows that cannot be planned, by row number from 0, with the reason of each.
    const QMap<int, QString> &badRows() const { return m_badRows; }
    // What the window's parent and segment table say, or the reasons they say nothing yet.
    std::optional<planner::PlanDocument> document(QStringList *errors = nullptr) const;
    // The file the plan was last saved to or opened from; empty for a new plan.
    QString filePath() const;
    PlanDocumentFile &documentFile() const { return *m_file; }

    // Adds segments from lines of "name hosts" (see readSegmentLines); a line that is not a
    // segment is named in a message and nothing is added.
    void pasteLines(const QString &text);
    // Adds prefixes in use from lines of "prefix name" (see readUsedPrefixes); a line that is not
    // one is named in a message and nothing is added.
    void pasteUsedLines(const QString &text);
    // Places every segment that is not pinned afresh, after asking; one edit.
    void repack();

    bool saveDocument() override;
    bool saveDocumentAs() override;
    bool settleChanges() override;
    // Writes the plan to the file. False, with a message, when the plan is not complete or the file
    // cannot be written.
    bool saveTo(const QString &path);
    // Reads the plan in the file into the window, after asking what to do with unsaved changes.
    // A file that is not a plan this program reads gets a message, and the window stays as it was.
    bool openFile(const QString &path);
    // Shows a plan read from path (after asking about unsaved changes); false when the user cancelled.
    bool showDocument(const planner::PlanDocument &plan, const QString &path);

    // The results, for export as comma-separated values.
    QByteArray resultsCsv() const;

    // Import CSV: a CSV file of prefixes, previewed in a dialog and taken in as one edit.
    void importCsv();
    // Takes in what an import previewed: as prefixes in use, or as segments with pinned blocks.
    void takeImport(const ImportPreview &preview, bool asSegments);
    // Export for NetBox: the placed segments and the prefixes in use, for NetBox's prefix import.
    void exportNetBox();
    // Adds the blocks as new segments, each pinned to its block, as one edit.
    void takeFreeBlocks(const QList<Prefix> &blocks);

    bool hasResults() const override;
    QString resultsTitle() const override;
    QStringList resultsFileLines() const override;
    QList<common::PrintLine> resultsPrintLines() const override;
    common::Message nothingToPrint() const override;
    std::optional<common::ResultsTable> resultsTable() const override;
    std::optional<common::PrintedTable> resultsPrintedTable() const override;
    bool confirmsInStatusBar() const override { return true; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildHistoryButtons();
    // The plan above the free space panel.
    QWidget *buildResultsPane(QWidget *parent);
    // The summary with the import and export buttons beside it.
    QLayout *summaryRow();
    // Shows the state and puts it on the history as one edit.
    void commitEdit(const QString &text, const PlanState &after);
    void pasteFromClipboard();
    PlanState state() const;
    void applyState(const PlanState &state);
    void changed();
    void scheduleRecompute();
    void recompute();
    void keepPlacedBlocks(QList<SegmentRowText> &rows);
    void showResults();
    // The summary of the plan, with the prefixes in use named under it.
    QString summaryText() const;
    // Lists the pairs of used prefixes and blocks that cannot stand together, and marks their rows
    // in both tables along with the segment rows that cannot be planned.
    void showConflicts();
    QWidget *buildConflictList();
    void updateTitle();
    std::optional<ip::Family> family() const;

    common::CommonDialog *m_dialog = nullptr;
    PlanDocumentFile *m_file = nullptr;
    QLineEdit *m_parent = nullptr;
    QLabel *m_parentNote = nullptr;
    QCheckBox *m_links = nullptr;
    SegmentEditor *m_segments = nullptr;
    UsedPrefixEditor *m_usedEditor = nullptr;
    QTabWidget *m_lists = nullptr;
    QListWidget *m_conflicts = nullptr;
    QWidget *m_conflictBox = nullptr;
    PlanResultsView *m_view = nullptr;
    QPushButton *m_undo = nullptr;
    QPushButton *m_redo = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_problems = nullptr;
    PlanBar *m_bar = nullptr;
    FreeSpacePanel *m_freeSpace = nullptr;
    QTimer *m_recomputeTimer = nullptr;

    std::optional<planner::SegmentPlan> m_plan;
    QList<int> m_rowOf; // each planned segment's row in the segment table
    QMap<int, QString> m_badRows;
    QList<planner::UsedPrefix> m_used; // as the list of prefixes in use holds them
    PlanState m_shown; // the state the history last saw
    bool m_filling = false; // the window fills its own controls: no change of the user's
    qint64 m_lastRecomputeMs = 0;
};

} // namespace corvane::planner
