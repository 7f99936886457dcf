/*
 * Reads the parent prefix, the segment table and the list of prefixes in use into a plan, and
 * keeps every user edit on an undo history. An edit signal reaches changed(), which snapshots the
 * controls as a PlanState, compares it with m_shown (the last state the history saw), pushes a
 * PlanEdit holding both states and schedules recompute(). recompute() reads the parent, plans the
 * rows, writes each placed block back into its row and refreshes the notes, problems, summary and
 * results. Undo, redo and opening a file all go through applyState(), whose m_filling flag keeps
 * the controls' own signals from becoming edits. Saving builds a PlanDocument through document(),
 * which refuses with reasons while the plan is incomplete.
 */
#include "planner/planwindow.h"

#include "common/helptext.h"
#include "common/messagebox.h"
#include "common/theme.h"
#include "common/unsavedchanges.h"
#include "ip/prefixinput.h"
#include "planner/freespacepanel.h"
#include "planner/planbar.h"
#include "planner/planbartext.h"
#include "planner/plandocument.h"
#include "planner/plannerdefaults.h"
#include "planner/planresultsview.h"
#include "planner/segmenteditor.h"
#include "planner/segmentlines.h"
#include "planner/usedprefixeditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <ctime>

namespace corvane::planner {

namespace {
// Gives the free functions below a tr() with the PlanWindow context, so their texts translate
// alongside the class's own.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::PlanWindow)
};
} // namespace

using namespace ip;
using namespace common;

namespace {

// A plan that took longer than this to compute is computed again only once typing pauses.
constexpr qint64 slowRecomputeMs = 30;
// How long the timer waits after the last key before a slow plan is computed again.
constexpr int typingPauseMs = 200;

// An unread parent (nullopt) gets the IPv4 header; only an IPv6 parent gets the /64s header.
QString sizeHeader(std::optional<Family> family)
{
    return family == Family::IPv6 ? Tr::tr("/64s or /length") : Tr::tr("Hosts or /length");
}

Message planMessage(const QString &text)
{
    return Message{text, Message::Plain, QString()};
}

// A heading, then one reason a line, joined by CRLF: two reasons give three lines.
Message cannotSaveYet(const QStringList &reasons)
{
    return planMessage(Tr::tr("The plan cannot be saved yet:") + QString::fromUtf16(crlf)
            + reasons.join(QString::fromUtf16(crlf)));
}

// A line of plain text that wraps: how the window reads its input, or what it lacks.
QLabel *noteLabel(QWidget *parent, const char *name, const QString &help)
{
    // Plain text, so the text is shown as it stands and never read as markup.
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    HelpText::set(label, help);
    return label;
}

// Error texts in the red of the program's other error texts, through the label's palette.
void showAsError(QLabel *label)
{
    setTextRole(label, ThemeRole::ErrorText);
}

} // namespace

// m_file is made in the initializer list because buildControls() asks it for the history that the
// undo and redo buttons drive.
PlanWindow::PlanWindow(CommonDialog *dialog, QWidget *parent)
    : ChildForm(formName, Tr::tr("Address Planner"), QSizeF(12750, 8400), Border::Sizable, parent)
    , m_dialog(dialog)
    , m_file(new PlanDocumentFile(dialog, this))
{
    buildControls();
    // A new plan starts with the rule for links chosen in the settings.
    m_filling = true;
    // With m_filling set, the toggled signal reaches changed() and returns, so the default from
    // the settings is no undoable edit.
    m_links->setChecked(PlannerDefaults::pointToPointLinks());
    m_filling = false;
    // The history's first state must hold the default just set; otherwise the first real edit
    // would also undo the default.
    m_shown.pointToPointLinks = m_links->isChecked();
    connect(m_file, &PlanDocumentFile::stateChanged, this, &PlanWindow::updateTitle);
    updateTitle();
    // With the parent empty, the first pass shows only the problem "type the parent prefix".
    recompute();
}

void PlanWindow::buildControls()
{
    HelpText::set(this, Tr::tr("Plan named segments inside one IPv4 or IPv6 block"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);

    auto *top = new QHBoxLayout;
    auto *parentCaption = new QLabel(Tr::tr("&Parent prefix:"), this);
    parentCaption->setObjectName(QStringLiteral("ParentCaption"));
    m_parent = new QLineEdit(this);
    m_parent->setObjectName(QStringLiteral("ParentPrefix"));
    m_parent->setMaxLength(60);
    m_parent->setPlaceholderText(Tr::tr("10.0.0.0/22 or 2001:db8::/48"));
    // Lets eventFilter() take Ctrl+Z and Ctrl+Shift+Z from the field, so they reach the plan's
    // history.
    m_parent->installEventFilter(this);
    parentCaption->setBuddy(m_parent);
    const QString parentHelp = Tr::tr("Type the block to plan in, such as 10.0.0.0/22 or "
                                      "2001:db8::/48 (a netmask works too)");
    HelpText::set(parentCaption, parentHelp);
    HelpText::set(m_parent, parentHelp);
    m_links = new QCheckBox(Tr::tr("/31 for links of 2 hosts"), this);
    m_links->setObjectName(QStringLiteral("PointToPointLinks"));
    HelpText::set(m_links,
            Tr::tr("Tick to give a segment of 2 hosts a /31 and one of 1 host a /32 (RFC 3021); "
                   "otherwise every block keeps a network and a broadcast address"));
    top->addWidget(parentCaption);
    top->addWidget(m_parent, 1);
    top->addWidget(m_links);
    top->addWidget(buildHistoryButtons());
    column->addLayout(top);

    m_parentNote = noteLabel(
            this, "ParentNote", Tr::tr("How the parent prefix was read, or what is wrong with it"));
    column->addWidget(m_parentNote);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("PlanSplitter"));
    split->setChildrenCollapsible(false);
    // The segments and the prefixes in use, one list at a time beside the plan.
    m_lists = new QTabWidget(split);
    m_lists->setObjectName(QStringLiteral("PlanLists"));
    m_lists->setAccessibleName(tr("Segments and prefixes in use"));
    HelpText::set(m_lists, tr("The segments to place, and the prefixes already in use"));
    m_segments = new SegmentEditor(m_lists);
    m_segments->setSizeHeader(sizeHeader(std::nullopt));
    m_usedEditor = new UsedPrefixEditor(m_lists);
    m_lists->addTab(m_segments, tr("Se&gments"));
    m_lists->addTab(m_usedEditor, tr("&In use"));
    // Every widget inside the tab bar, such as its scroll buttons, gets the tab widget's help
    // text.
    for (QWidget *scroll : m_lists->tabBar()->findChildren<QWidget *>())
        HelpText::set(scroll, HelpText::of(m_lists));
    split->addWidget(m_lists);
    split->addWidget(buildResultsPane(split));
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 5);
    // The starting widths; the stretch factors 2 and 5 share out any later resizing.
    split->setSizes({330, 520});
    column->addWidget(split, 1);
    column->addWidget(buildConflictList());

    m_problems = noteLabel(this, "PlanProblems",
            tr("What stops the plan, or the segment rows that cannot be planned and why"));
    showAsError(m_problems);
    column->addWidget(m_problems);
    m_summary = noteLabel(this, "PlanSummary",
            Tr::tr("How much of the parent prefix the plan uses, or what stops it"));
    // m_summary is made before summaryRow(), which lays the summary out beside the import and
    // export buttons.
    column->addLayout(summaryRow());
    m_bar = new PlanBar(this);
    m_bar->setObjectName(QStringLiteral("PlanBar"));
    m_bar->setAccessibleName(tr("Plan of the parent block"));
    HelpText::set(m_bar,
            Tr::tr("The parent prefix from its first address (left) to its last (right): each "
                   "segment's block in its colour, free space hatched"));
    column->addWidget(m_bar);

    // start() restarts a running timer, so each key typed within 200 ms pushes the recompute back
    // again.
    m_recomputeTimer = new QTimer(this);
    m_recomputeTimer->setSingleShot(true);
    m_recomputeTimer->setInterval(typingPauseMs);
    connect(m_recomputeTimer, &QTimer::timeout, this, &PlanWindow::recompute);

    // Every kind of edit goes through changed(), the single point that records history and
    // recomputes.
    connect(m_parent, &QLineEdit::textChanged, this, &PlanWindow::changed);
    connect(m_links, &QCheckBox::toggled, this, &PlanWindow::changed);
    connect(m_segments, &SegmentEditor::edited, this, &PlanWindow::changed);
    connect(m_segments, &SegmentEditor::pasteAsked, this, &PlanWindow::pasteFromClipboard);
    connect(m_segments, &SegmentEditor::repackAsked, this, &PlanWindow::repack);
    connect(m_usedEditor, &UsedPrefixEditor::edited, this, &PlanWindow::changed);
    connect(m_usedEditor, &UsedPrefixEditor::pasteAsked, this,
            [this] { pasteUsedLines(QApplication::clipboard()->text()); });
    // A new order only redraws the results: no recompute and no history edit.
    connect(m_view, &PlanResultsView::orderChanged, this, &PlanWindow::showResults);
}

// Undo and redo, as buttons and as Ctrl+Z and Ctrl+Shift+Z anywhere in the window.
QWidget *PlanWindow::buildHistoryButtons()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    QUndoStack *history = m_file->history();
    const auto make = [this, box, row](const QString &text, const char *name,
                              const QKeySequence &keys, const QString &help) {
        auto *button = new QPushButton(text, box);
        button->setObjectName(QString::fromLatin1(name));
        // Disabled until the history reports it can undo or redo.
        button->setEnabled(false);
        HelpText::set(button, help);
        auto *action = new QAction(button);
        action->setShortcut(keys);
        // The shortcut is live while the focus is anywhere inside this window, so each open
        // planner undoes only its own plan.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        // The shortcut clicks the button, and a disabled button ignores a click, so Ctrl+Z does
        // nothing while there is nothing to undo.
        connect(action, &QAction::triggered, button, &QPushButton::click);
        row->addWidget(button);
        return button;
    };
    m_undo = make(tr("U&ndo"), "UndoEdit", QKeySequence(Qt::CTRL | Qt::Key_Z),
            tr("Click here to take back the last change to the plan (Ctrl+Z)"));
    m_redo = make(tr("R&edo"), "RedoEdit", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
            tr("Click here to make the change taken back again (Ctrl+Shift+Z)"));
    connect(m_undo, &QPushButton::clicked, history, &QUndoStack::undo);
    connect(m_redo, &QPushButton::clicked, history, &QUndoStack::redo);
    connect(history, &QUndoStack::canUndoChanged, m_undo, &QPushButton::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, m_redo, &QPushButton::setEnabled);
    return box;
}

// The window opens at its designed size, or smaller where the main window has less room.
void PlanWindow::load()
{
    QMdiSubWindow *f = frame();
    if (!f || !f->mdiArea())
        return;
    const QSize room = f->mdiArea()->viewport()->size();
    // Smaller of designed size and viewport, but never below the minimum size hint: 850×560 in a
    // 700×600 viewport becomes 700×560.
    f->resize(f->size().boundedTo(room).expandedTo(f->minimumSizeHint()));
}

PlanOptions PlanWindow::options() const
{
    PlanOptions o;
    o.pointToPointLinks = m_links->isChecked();
    return o;
}

std::optional<Family> PlanWindow::family() const
{
    // Reads the text afresh on each call; nullopt while it is not a prefix.
    const PrefixReading parent = readPrefix(m_parent->text());
    return parent.ok() ? std::optional<Family>(parent.prefix.family()) : std::nullopt;
}

QString PlanWindow::filePath() const
{
    return m_file->filePath();
}

std::optional<PlanDocument> PlanWindow::document(QStringList *errors) const
{
    QStringList reasons;
    PlanDocument doc;
    doc.options = options();
    doc.used = m_used;
    const PrefixReading parent = readPrefix(m_parent->text());
    if (m_parent->text().trimmed().isEmpty())
        reasons << Tr::tr("type the parent prefix");
    else if (!parent.ok())
        reasons << Tr::tr("parent prefix: ") + parent.error;
    doc.parent = parent.prefix;
    // With an unreadable parent the rows are still read, as IPv4, so their errors are listed
    // alongside the parent's.
    const Family fam = parent.ok() ? parent.prefix.family() : Family::IPv4;
    const QList<SegmentRowText> rows = m_segments->rows();
    for (int row = 0; row < rows.size(); ++row) {
        // A row left empty (one just added, say) is no segment yet.
        if (rows[row].isEmpty())
            continue;
        const SegmentRowReading reading = readRow(rows[row], fam);
        if (!reading.request) {
            // Rows are numbered from 1 in the reasons, while the table counts from 0.
            reasons << Tr::tr("segment %1: ").arg(row + 1) + reading.error;
            continue;
        }
        // A plan file holds a pin only with its block.
        if (reading.request->pinned && !reading.request->block) {
            reasons << Tr::tr("segment %1: ").arg(row + 1)
                            + tr("block: %1").arg(readBlock(rows[row].pinText).error);
            continue;
        }
        doc.requests << *reading.request;
    }
    // The list is written even when empty, so a caller's old reasons never survive a successful
    // call.
    if (errors)
        *errors = reasons;
    if (!reasons.isEmpty())
        return std::nullopt;
    return doc;
}

PlanState PlanWindow::state() const
{
    // A snapshot of the controls; changed() compares two of these with == to tell a real edit from
    // a repeated signal.
    return PlanState{
            m_parent->text(), m_links->isChecked(), m_segments->rows(), m_usedEditor->used()};
}

void PlanWindow::applyState(const PlanState &state)
{
    // The setters below emit edit signals; m_filling makes changed() ignore them, so undo, redo
    // and opening push no edit of their own.
    m_filling = true;
    m_parent->setText(state.parent);
    m_links->setChecked(state.pointToPointLinks);
    m_segments->setRows(state.rows);
    m_used = state.used;
    m_usedEditor->setUsed(state.used);
    m_filling = false;
    // The next user edit takes this state as its "before".
    m_shown = state;
    recompute();
}

// Every change of the user's goes on the history, as the state before and after it.
void PlanWindow::changed()
{
    if (m_filling)
        return;
    const PlanState now = state();
    // m_used follows the list editor on every signal, even one that changes nothing.
    m_used = now.used;
    // A signal that leaves the state as it was pushes no edit.
    if (now == m_shown)
        return;
    // The edit keeps both states and calls applyState() with one of them to undo or redo.
    auto *edit = new PlanEdit(tr("edit the plan"), m_shown, now,
            [this](const PlanState &state) { applyState(state); });
    m_shown = now;
    // The history owns the edit from here; m_shown is already the new state when the push runs.
    m_file->history()->push(edit);
    scheduleRecompute();
}

// A plan that is quick to compute follows every key; a slow one waits for a pause in typing.
void PlanWindow::scheduleRecompute()
{
    // After a 12 ms plan the next key recomputes at once; after a 45 ms plan the timer waits 200
    // ms past the last key.
    if (m_lastRecomputeMs < slowRecomputeMs)
        recompute();
    else
        m_recomputeTimer->start();
}

void PlanWindow::recompute()
{
    // The processor time the plan takes, not the time on the clock: other programs that keep the
    // machine busy do not make each key wait for a pause.
    const std::clock_t started = std::clock();
    // A recompute now makes any pending timed one needless.
    m_recomputeTimer->stop();
    const PrefixReading parent = readPrefix(m_parent->text());
    m_parentNote->setText(m_parent->text().trimmed().isEmpty() ? QString()
                    : parent.ok()                              ? parent.description
                                                               : parent.error);
    // The /31 rule applies only to IPv4; the box stays usable while the parent is unread.
    m_links->setEnabled(!parent.ok() || parent.prefix.family() == Family::IPv4);
    m_segments->setSizeHeader(sizeHeader(family()));

    // Cleared first, so an unreadable parent leaves no plan, no row map and no bad rows from
    // before.
    m_plan.reset();
    m_rowOf.clear();
    m_badRows.clear();
    QStringList problems;
    if (m_parent->text().trimmed().isEmpty())
        problems << Tr::tr("type the parent prefix");
    else if (!parent.ok())
        problems << Tr::tr("parent prefix: ") + parent.error;
    else {
        QList<SegmentRowText> texts = m_segments->rows();
        RowPlan rows = planRows(parent.prefix, texts, options(), m_used);
        m_plan = std::move(rows.plan);
        m_rowOf = std::move(rows.rowOf);
        m_badRows = std::move(rows.badRows);
        // Writes the placed blocks into texts, so the messages below read the same rows the table
        // now holds.
        keepPlacedBlocks(texts);
        // QMap iterates by key, so the problems follow the rows' order in the table.
        for (auto it = m_badRows.cbegin(); it != m_badRows.cend(); ++it) {
            const QString name = texts[it.key()].name.trimmed();
            problems << (name.isEmpty() ? Tr::tr("segment %1: ").arg(it.key() + 1)
                                        : Tr::tr("segment %1 \"%2\": ").arg(it.key() + 1).arg(name))
                            + it.value();
        }
    }
    showConflicts();
    m_problems->setText(problems.join(u'\n'));
    m_problems->setVisible(!problems.isEmpty());
    m_summary->setText(summaryText());
    showResults();
    // Processor time in milliseconds: a difference of 45000 clock ticks at 1000000 ticks a second
    // gives 45.
    m_lastRecomputeMs = qint64(std::clock() - started) * 1000 / CLOCKS_PER_SEC;
}

// Each row holds the block the plan gave it, so that the next change leaves it where it is. The
// history sees the rows with their blocks: taking an edit back brings back the blocks before it.
void PlanWindow::keepPlacedBlocks(QList<SegmentRowText> &rows)
{
    // s.index counts the planned segments; m_rowOf turns it into a table row, and an index past
    // the map is skipped.
    for (const PlannedSegment &s : m_plan->segments)
        if (s.index < m_rowOf.size())
            rows[m_rowOf[s.index]].block = s.block;
    m_segments->keepBlocks(rows);
    // m_shown takes the rows with their blocks, so the next changed() sees the blocks as part of
    // the state, not as a user edit.
    m_shown.rows = m_segments->rows();
}

bool PlanWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+Z and Ctrl+Shift+Z in the parent field are the plan's undo and redo, not the field's.
    if (watched == m_parent && event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            // An ignored ShortcutOverride lets the key go to the window's shortcut; returning true
            // keeps the field from handling it.
            key->ignore();
            return true;
        }
    }
    return ChildForm::eventFilter(watched, event);
}

void PlanWindow::updateTitle()
{
    // "[*]" is where Qt shows the mark of unsaved changes that setWindowModified turns on.
    setWindowTitle(Tr::tr("Address Planner - %1[*]").arg(m_file->shownName()));
    setWindowModified(m_file->isModified());
}

bool PlanWindow::saveDocument()
{
    // A plan without a file yet is saved as a new one.
    if (filePath().isEmpty())
        return saveDocumentAs();
    return saveTo(filePath());
}

bool PlanWindow::saveDocumentAs()
{
    QStringList errors;
    const std::optional<PlanDocument> doc = document(&errors);
    // Nothing is written while the plan is incomplete; the message lists what is missing.
    if (!doc) {
        showMessage(cannotSaveYet(errors));
        return false;
    }
    return m_file->saveAs(*doc);
}

bool PlanWindow::saveTo(const QString &path)
{
    QStringList errors;
    const std::optional<PlanDocument> doc = document(&errors);
    if (!doc) {
        showMessage(cannotSaveYet(errors));
        return false;
    }
    return m_file->writeTo(path, *doc);
}

bool PlanWindow::openFile(const QString &path)
{
    // A file that reads as no plan returns false and leaves the window as it was.
    const std::optional<PlanDocument> doc = readPlanFile(path);
    return doc && showDocument(*doc, path);
}

bool PlanWindow::showDocument(const PlanDocument &plan, const QString &path)
{
    // A cancel at the question about unsaved changes leaves the window and its file as they were.
    if (!settleChanges())
        return false;
    PlanState opened{plan.parent.toText(), plan.options.pointToPointLinks, {}, plan.used};
    for (const SegmentRequest &r : plan.requests)
        opened.rows << SegmentRowText{r.name, sizeText(r), r.block, r.pinned, r.details};
    // The opened plan is shown without pushing an edit, and becomes the state the next edit starts
    // from.
    applyState(opened);
    m_file->opened(path);
    return true;
}

bool PlanWindow::settleChanges()
{
    // An unchanged plan needs no question.
    if (!isWindowModified())
        return true;
    const QString name =
            filePath().isEmpty() ? Tr::tr("the new plan") : QFileInfo(filePath()).fileName();
    switch (askAboutUnsavedChanges(name, this)) {
    case UnsavedAnswer::Save:
        // A failed save, or a Save As the user cancels, returns false, so the window stays open.
        return saveDocument();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

void PlanWindow::closeEvent(QCloseEvent *event)
{
    // Closing waits on the same question as opening another plan.
    if (settleChanges())
        event->accept();
    else
        event->ignore();
}

} // namespace corvane::planner
