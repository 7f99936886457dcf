#pragma once

#include "planner/rowplan.h"

#include <QGroupBox>
#include <QMap>
#include <functional>

class QAction;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace corvane::planner {

class SegmentDetailsEditor;

// The planner's list of segments: a table of names, sizes and blocks, typed in place, with buttons
// to add, remove, move and paste rows, and the details of the selected segment under it. The block
// column shows the block the plan gave each segment; a block typed there is pinned. Re-place (a
// button, the context menu or Ctrl+R) lets the selected segment be placed anew, Re-pack asks the
// window to place every segment anew. A row that cannot be planned is marked with its reason in
// colour, in its tool tip and in what a screen reader says of it. Every change the user makes is
// reported by edited(); rows set by the window itself are not.
class SegmentEditor : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SegmentEditor)

public:
    explicit SegmentEditor(QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QList<SegmentRowText> rows() const;
    // Shows these rows in place of those there, without reporting an edit.
    void setRows(const QList<SegmentRowText> &rows);
    // Adds the rows after the last row that holds anything (empty rows at the end go).
    void appendRows(const QList<SegmentRowText> &rows);
    // Keeps each row's block and pin as the rows give them, without reporting an edit.
    void keepBlocks(const QList<SegmentRowText> &rows);
    // Every segment that is not pinned lets go of its block, reported as one edit.
    void releaseBlocks();
    // Marks the rows with a reason (by row number from 0) and clears the marks of the others.
    void markRows(const QMap<int, QString> &reasons);
    void setSizeHeader(const QString &text);

signals:
    void edited();
    // Ctrl+V in the table, or the paste button: the window reads the clipboard's lines.
    void pasteAsked();
    // The Re-pack command: the window asks the user first.
    void repackAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addRow();
    void removeRows();
    void moveRow(int step);
    void placeAgain();
    void togglePin();
    void blockTyped(QTableWidgetItem *item);
    void showCurrentDetails();
    void detailsEdited(const SegmentDetails &details);
    void buildCommands();
    void fill(const std::function<void()> &change);

    QTableWidget *m_table = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
    QPushButton *m_paste = nullptr;
    QPushButton *m_placeAgain = nullptr;
    QPushButton *m_repack = nullptr;
    SegmentDetailsEditor *m_details = nullptr;
    QMap<int, QString> m_marks;
    bool m_marksDark = false; // the theme the marks were drawn in
    bool m_filling = false;
};

} // namespace corvane::planner
