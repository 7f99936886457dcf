#pragma once

#include "prefixlists/heldlist.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace corvane::prefixlists {

class ListEditor;

// One list of the Prefix Lists window. A list of up to limits() lines is text in the editor; a
// larger one (pasted, opened or dropped) is held here as it came, as UTF-8, and shown as a
// summary: its lines and bytes, its first lines, and the buttons Edit as Text (which fills the
// editor a piece at a time, the window painting in between) and Clear. Ctrl+V in the summary
// replaces the held list, and a file dropped on either one is offered through fileDropped.
class ListField : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListField)
public:
    // `name` is the list's letter, as in the captions ("A").
    ListField(const QString &name, QWidget *parent = nullptr);

    ListEditor *editor() const { return m_editor; }
    const HeldListLimits &limits() const;
    void setLimits(const HeldListLimits &limits);

    // Puts in a whole list: held when it is larger than limits(), otherwise the editor's text.
    void setList(const QByteArray &utf8);
    // True while the list is held (also while Edit as Text fills the editor).
    bool isHeld() const { return m_showsHeld; }
    // The list, when the editor's text is not it: held, or loaded into the editor unchanged since.
    // Shares the bytes, no copy. Null when the editor's text is the list.
    QByteArray heldList() const { return m_held; }
    // The held list's lines; -1 while they are still being counted.
    qsizetype heldLines() const { return m_lines; }

    void editAsText();
    void clear();

signals:
    void fileDropped(const QString &path);
    // The held list's lines are counted, or Edit as Text has filled the editor.
    void summaryChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hold(const QByteArray &utf8);
    void showEditor();
    // One turn of the timer: counts the next piece of the held list, or loads it into the editor.
    void work();
    void showSummary();
    // Shows the summary and its buttons (held or loading), or the editor alone.
    void showHeld(bool held);
    void pasteReplacing();

    QString m_name;
    QStackedWidget *m_pages = nullptr;
    ListEditor *m_editor = nullptr;
    QLabel *m_summary = nullptr;
    QPlainTextEdit *m_preview = nullptr;
    QWidget *m_heldButtons = nullptr;
    QPushButton *m_editAsText = nullptr;
    QPushButton *m_clear = nullptr;
    QTimer *m_work = nullptr;

    QByteArray m_held;
    bool m_showsHeld = false;
    qsizetype m_counted = 0; // bytes of m_held counted so far
    qsizetype m_newlines = 0;
    qsizetype m_lines = -1;
    qsizetype m_loaded = -1; // bytes of m_held in the editor while Edit as Text fills it, or -1
};

} // namespace corvane::prefixlists
