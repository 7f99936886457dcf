#pragma once

#include "planner/planfile.h"

#include <QObject>
#include <functional>
#include <optional>

class QUndoStack;
class QWidget;

namespace corvane::common {
class CommonDialog;
} // namespace corvane::common

namespace corvane::planner {

class PlanWindow;

// The plan as a document: the file it belongs to, the history of its edits (undo and redo) and
// whether it has changes that are not saved, which is whether the history stands where it stood
// at the last save or opening. Files are written through the program's shared writer, whole or
// not at all; a save is confirmed by a note in the status bar, a failure by a message.
class PlanDocumentFile : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlanDocumentFile)

public:
    // The file dialog is the main window's; notes go to the status bar of `window`'s main window.
    PlanDocumentFile(common::CommonDialog *dialog, QWidget *window);

    // The file the plan was last saved to or opened from; empty for a new plan.
    QString filePath() const { return m_filePath; }
    // The file's name, or "Untitled".
    QString shownName() const;
    QUndoStack *history() const { return m_history; }
    bool isModified() const;

    // Writes the plan to its own file, or asks for a name when it has none yet.
    bool save(const PlanDocument &plan);
    // Asks for a name (".json" is added to a name without a suffix) and writes the plan there.
    bool saveAs(const PlanDocument &plan);
    // Writes the plan to the file; false, with a message, when it cannot be written.
    bool writeTo(const QString &path, const PlanDocument &plan);
    // The plan now shows the file just opened: its history starts afresh.
    void opened(const QString &path);

signals:
    // The file's name or the modified state changed.
    void stateChanged();

private:
    common::CommonDialog *m_dialog;
    QWidget *m_window;
    QUndoStack *m_history;
    QString m_filePath;
};

// The filters of the open and save dialogs: plan files, and every file.
QString planFileFilter();
// The name with ".json" added when it has no suffix.
QString withPlanSuffix(const QString &path);

// Reads a plan file; a file that cannot be read or is not a plan gets a message, and nothing.
std::optional<PlanDocument> readPlanFile(const QString &path);

// Reads the plan in the file into the planner window that `window` opens. A file that is not a
// plan leaves every window as it was, and goes off the list of recent plans.
bool openPlanFile(const QString &path, const std::function<PlanWindow *()> &window);

// Open Plan: the open dialog, then openPlanFile().
void openPlan(common::CommonDialog &dialog, const std::function<PlanWindow *()> &window);

} // namespace corvane::planner
