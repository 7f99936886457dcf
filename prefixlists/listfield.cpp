#include "prefixlists/listfield.h"

#include "common/helptext.h"
#include "prefixlists/listeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane::prefixlists {

namespace HelpText = common::HelpText;

namespace {

// The held list is counted this many bytes a turn of the event loop (a few milliseconds).
constexpr qsizetype kCountPiece = 8 * 1024 * 1024;
// Edit as Text puts this many bytes into the editor a turn (about 4,000 lines of prefixes).
constexpr qsizetype kLoadPiece = 64 * 1024;
// The summary shows this many of the first lines, and no more than this many bytes of them.
constexpr qsizetype kPreviewLines = 200;
constexpr qsizetype kPreviewBytes = 32 * 1024;

} // namespace

ListField::ListField(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
{
    setObjectName(QStringLiteral("list%1Field").arg(name));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    m_editor = new ListEditor(m_pages);
    m_editor->setObjectName(QStringLiteral("list%1").arg(name));
    m_editor->setAccessibleName(tr("List %1").arg(name));
    m_editor->setPlaceholderText(tr("10.0.0.0/8\n192.168.1.0 255.255.255.0\n10.1.0.5-10.1.0.9\n"
                                    "2001:db8::/32"));
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab goes on to the next control, as everywhere else; a pasted tab still separates words.
    m_editor->setTabChangesFocus(true);
    m_editor->viewport()->installEventFilter(this);
    HelpText::set(m_editor,
            tr("Type, paste or drop a list: prefixes, addresses, ranges a-b and masks, one a line "
               "or separated by commas; # starts a comment"));
    m_pages->addWidget(m_editor);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("list%1Summary").arg(name));
    m_summary->setWordWrap(true);
    // The summary's text changes while Edit as Text loads the list; were the list's width to
    // follow it, the editor would lay out every line it holds again at each change.
    m_summary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_summary->hide();
    layout->insertWidget(0, m_summary);
    m_preview = new QPlainTextEdit(m_pages);
    m_preview->setObjectName(QStringLiteral("list%1Preview").arg(name));
    m_preview->setReadOnly(true);
    m_preview->setFont(m_editor->font());
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_preview->setTabChangesFocus(true);
    m_preview->setAccessibleName(tr("List %1, its first lines").arg(name));
    m_preview->viewport()->setAcceptDrops(true);
    m_preview->viewport()->installEventFilter(this);
    m_preview->installEventFilter(this);
    HelpText::set(m_preview,
            tr("A long list is kept whole, not as text to edit, so that the window stays quick; "
               "Compute reads all of it. Ctrl+V or a dropped file replaces it"));
    m_summary->setBuddy(m_preview);
    m_pages->addWidget(m_preview);

    m_heldButtons = new QWidget(this);
    m_editAsText = new QPushButton(tr("Edit as Text"), m_heldButtons);
    m_editAsText->setObjectName(QStringLiteral("list%1EditAsText").arg(name));
    HelpText::set(m_editAsText,
            tr("Load the whole list into the editor; a long list takes a while, and the window "
               "keeps working meanwhile"));
    m_clear = new QPushButton(tr("Clear"), m_heldButtons);
    m_clear->setObjectName(QStringLiteral("list%1Clear").arg(name));
    HelpText::set(m_clear, tr("Empty list %1").arg(name));
    for (QPushButton *button : {m_editAsText, m_clear})
        button->installEventFilter(this);
    auto *buttons = new QHBoxLayout(m_heldButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_editAsText);
    buttons->addWidget(m_clear);
    buttons->addStretch();
    m_heldButtons->hide();
    layout->addWidget(m_heldButtons);

    m_work = new QTimer(this);
    m_work->setInterval(0);
    connect(m_work, &QTimer::timeout, this, &ListField::work);
    connect(m_editAsText, &QPushButton::clicked, this, &ListField::editAsText);
    connect(m_clear, &QPushButton::clicked, this, &ListField::clear);
    connect(m_editor, &ListEditor::largeListPasted, this, &ListField::hold);
    // Once the user changes a list loaded by Edit as Text, the editor's text is the list.
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showsHeld)
            m_held.clear();
    });
}

const HeldListLimits &ListField::limits() const
{
    return m_editor->heldLimits;
}

void ListField::setLimits(const HeldListLimits &limits)
{
    m_editor->heldLimits = limits;
}

void ListField::setList(const QByteArray &utf8)
{
    if (isLargeList(utf8, limits())) {
        hold(utf8);
        return;
    }
    showEditor();
    m_editor->setPlainText(QString::fromUtf8(utf8));
}

void ListField::hold(const QByteArray &utf8)
{
    m_work->stop();
    m_held = utf8;
    m_showsHeld = true;
    m_counted = 0;
    m_newlines = 0;
    m_lines = -1;
    m_loaded = -1;
    // The editor's old text goes; a million lines would not be undone anyway.
    m_editor->setReadOnly(false);
    m_editor->setUndoRedoEnabled(true);
    m_editor->clear();
    m_preview->setPlainText(QString::fromUtf8(firstLines(m_held, kPreviewLines, kPreviewBytes)));
    m_editAsText->setEnabled(true);
    showHeld(true);
    m_pages->setCurrentWidget(m_preview);
    showSummary();
    m_work->start();
}

void ListField::showHeld(bool held)
{
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    m_summary->setVisible(held);
    m_heldButtons->setVisible(held);
    if (!held)
        m_pages->setCurrentWidget(m_editor);
    // Focus stays in the list when the control that had it goes.
    if (hadFocus && !QApplication::focusWidget()->isVisible())
        m_pages->currentWidget()->setFocus();
}

void ListField::showEditor()
{
    m_work->stop();
    m_showsHeld = false;
    m_loaded = -1;
    m_held.clear();
    m_editor->setReadOnly(false);
    m_editor->setUndoRedoEnabled(true);
    m_preview->clear();
    showHeld(false);
}

void ListField::clear()
{
    showEditor();
    m_editor->clear();
    m_editor->setFocus();
}

void ListField::editAsText()
{
    if (!m_showsHeld || m_loaded >= 0)
        return;
    // The editor is filled where it shows: filled hidden, it would lay out every line at once
    // when shown (seconds for a million lines).
    m_editor->clear();
    m_editor->setUndoRedoEnabled(false);
    m_editor->setReadOnly(true);
    const bool hadFocus = m_preview->hasFocus();
    m_pages->setCurrentWidget(m_editor);
    if (hadFocus)
        m_editor->setFocus();
    m_preview->clear();
    m_loaded = 0;
    m_editAsText->setEnabled(false);
    showSummary();
    m_work->start();
}

void ListField::work()
{
    if (m_lines < 0) {
        const qsizetype end = qMin(m_held.size(), m_counted + kCountPiece);
        m_newlines += countNewlines(QByteArrayView(m_held).sliced(m_counted, end - m_counted));
        m_counted = end;
        if (m_counted == m_held.size()) {
            m_lines = lineCount(m_held, m_newlines);
            showSummary();
            emit summaryChanged();
            if (m_loaded < 0)
                m_work->stop();
        }
        return;
    }
    if (m_loaded < 0) {
        m_work->stop();
        return;
    }
    const qsizetype end = pieceEnd(m_held, m_loaded, kLoadPiece);
    QTextCursor cursor(m_editor->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QString::fromUtf8(QByteArrayView(m_held).sliced(m_loaded, end - m_loaded)));
    m_loaded = end;
    if (m_loaded < m_held.size()) {
        showSummary();
        return;
    }
    // Loaded: the editor shows the list, and the held bytes stay the list until it is changed,
    // so that computing need not take the editor's text.
    m_work->stop();
    m_editor->setUndoRedoEnabled(true);
    m_editor->setReadOnly(false);
    m_showsHeld = false;
    m_loaded = -1;
    m_editor->moveCursor(QTextCursor::Start);
    showHeld(false);
    emit summaryChanged();
}

void ListField::showSummary()
{
    const QString size = m_lines < 0 ? tr("%1 bytes (counting the lines...)").arg(m_held.size())
                                     : tr("%1 lines, %2 bytes").arg(m_lines).arg(m_held.size());
    QString text = tr("List %1 is long: %2. It is kept whole, not as text to edit, so that the "
                      "window stays quick; Compute, the counts and the results use all of it.")
                           .arg(m_name, size);
    if (m_loaded >= 0)
        text += u'\n'
                + tr("Loading it into the editor: %1 of %2 bytes...")
                          .arg(m_loaded)
                          .arg(m_held.size());
    else
        text += u'\n' + tr("Its first lines:");
    m_summary->setText(text);
}

void ListField::pasteReplacing()
{
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    if (mime && mime->hasText())
        setList(mime->text().toUtf8());
}

bool ListField::eventFilter(QObject *watched, QEvent *event)
{
    const bool viewport = watched == m_editor->viewport() || watched == m_preview->viewport();
    if (viewport && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        auto *drag = static_cast<QDropEvent *>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (viewport && event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
            drop->acceptProposedAction();
            emit fileDropped(urls.first().toLocalFile());
            return true;
        }
    } else if (!viewport && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        pasteReplacing();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane::prefixlists
