#pragma once

#include "common/childform.h"
#include "common/documentwindow.h"
#include "common/resultssource.h"
#include "planner/planfile.h"
#include "planner/plantable.h"
#include "planner/segmentplan.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace corvane::common {

using ip::Address;
using ip::Family;
using ip::PrefixReading;
using ip::readPrefix;
class CommonDialog;
} // namespace corvane::common

namespace corvane::planner {

class PlanBar;

// The Address Planner: named segments in a parent prefix of either family. The user types the
// parent, lists the segments (name and hosts or prefix length) in a table, and the plan beside it
// follows every change: each segment's block, the free blocks and a bar that draws the parent
// with each segment's share. A plan is a document: Save As writes it as a plan file, Open Plan
// reads one back, the title names the file and marks changes, and closing a changed plan asks to
// save it. Print prints the plan as the window shows it.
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

    // The plan as the window shows it: nothing while the parent or a segment is not read.
    const std::optional<planner::SegmentPlan> &plan() const { return m_plan; }
    planner::PlanOptions options() const;
    ResultOrder order() const; // as the order box says
    QList<ResultRow> resultRows() const;
    // What the window's parent and segment table say, or the reasons they say nothing yet.
    std::optional<planner::PlanDocument> document(QStringList *errors = nullptr) const;
    // The file the plan was last saved to or opened from; empty for a new plan.
    QString filePath() const { return m_filePath; }

    // Adds segments from lines of "name hosts" (see readSegmentLines); a line that is not a
    // segment is named in a message and nothing is added.
    void pasteLines(const QString &text);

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

    bool hasResults() const override;
    QString resultsTitle() const override;
    QStringList resultsFileLines() const override;
    QList<common::PrintLine> resultsPrintLines() const override;
    common::Message nothingToPrint() const override;
    std::optional<common::ResultsTable> resultsTable() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void addSegment();
    void removeSegments();
    void pasteFromClipboard();
    void appendSegments(const QList<planner::SegmentRequest> &requests);
    void recompute();
    void showResults();
    void changed();
    void updateTitle();
    std::optional<ip::Family> family() const;

    common::CommonDialog *m_dialog;
    QLineEdit *m_parent = nullptr;
    QLabel *m_parentNote = nullptr;
    QCheckBox *m_links = nullptr;
    QTableWidget *m_segments = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_paste = nullptr;
    QComboBox *m_order = nullptr;
    QTableWidget *m_results = nullptr;
    QListWidget *m_free = nullptr;
    QLabel *m_summary = nullptr;
    PlanBar *m_bar = nullptr;

    std::optional<planner::SegmentPlan> m_plan;
    QString m_filePath;
    bool m_filling = false; // the window fills its own controls: no change of the user's
};

// Reads a plan file; a file that cannot be read or is not a plan gets a message, and nothing.
std::optional<planner::PlanDocument> readPlanFile(const QString &path);

// Open Plan: the open dialog, then the plan read into the planner window that `window` opens.
// A file that is not a plan leaves every window as it was.
void openPlan(common::CommonDialog &dialog, const std::function<PlanWindow *()> &window);

} // namespace corvane::planner
