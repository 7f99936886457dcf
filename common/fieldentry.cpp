#include "common/fieldentry.h"

#include "common/helptext.h"
#include "common/keycodes.h"
#include "common/keyhooks.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace corvane::common {

namespace {

// Whether a key puts its character into a line edit, as the line edit itself decides: a
// printable character, without Ctrl.
bool typesText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods =
            event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// The Paste entry of a line edit's standard menu: the one that names the paste shortcut.
QAction *pasteActionOf(const QMenu *menu)
{
    const QString shortcut =
            u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions())
        if (action->objectName() == u"edit-paste" || action->text().endsWith(shortcut))
            return action;
    return nullptr;
}

} // namespace

void refuseEntry(const QString &why)
{
    QApplication::beep();
    HelpText::write(why);
}

FieldEntry::FieldEntry(QLineEdit *field)
    : QObject(field)
    , m_field(field)
{
    setObjectName(QStringLiteral("qt_corvane_fieldentry"));
    // The guard sees every key before the field's key hooks do.
    KeyHooks::of(field);
    field->installEventFilter(this);
    // Dropped text would pass the checks by.
    field->setAcceptDrops(false);
}

FieldEntry *FieldEntry::of(QLineEdit *field)
{
    if (auto *existing = field->findChild<FieldEntry *>(
                QStringLiteral("qt_corvane_fieldentry"), Qt::FindDirectChildrenOnly))
        return existing;
    return new FieldEntry(field);
}

void FieldEntry::setRule(KeyHandler takesKey, EntryText::Chars chars, const QString &refusal)
{
    m_takesKey = std::move(takesKey);
    m_chars = chars;
    m_refusal = refusal;
}

void FieldEntry::setNumericRule(const QString &refusal)
{
    setRule([](const KeyInfo &key) { return KeyCodes::isNumericTyping(key.code, key.shift); },
            EntryText::Chars::Digits, refusal);
}

void FieldEntry::setTooLong(const QString &text)
{
    m_tooLong = text;
}

void FieldEntry::setOwnKey(KeyHandler handler)
{
    m_ownKey = std::move(handler);
}

void FieldEntry::setOwnPaste(PasteHandler handler)
{
    m_ownPaste = std::move(handler);
}

QString FieldEntry::tooLongText() const
{
    return m_tooLong.isEmpty() ? EntryText::tooLong(m_field->maxLength()) : m_tooLong;
}

void FieldEntry::paste(const QString &text)
{
    if (m_ownPaste && m_ownPaste(text))
        return;
    const EntryText::Paste checked = EntryText::checkPaste(text, m_chars, m_field->text().size(),
            m_field->selectedText().size(), m_field->maxLength());
    switch (checked.refusal) {
    case EntryText::Paste::WrongCharacters:
        refuseEntry(m_refusal);
        return;
    case EntryText::Paste::TooLong:
        refuseEntry(tooLongText());
        return;
    case EntryText::Paste::None:
        break;
    }
    if (!checked.text.isEmpty())
        m_field->insert(checked.text);
}

bool FieldEntry::keyPressed(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        if (!m_field->isReadOnly())
            paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return true;
    }
    const KeyInfo key = keyInfo(event);
    if (m_ownKey && m_ownKey(key))
        return true;
    if (!typesText(event) || m_field->isReadOnly())
        return false;
    if (m_takesKey && !m_takesKey(key)) {
        refuseEntry(m_refusal);
        return true;
    }
    if (!m_field->hasSelectedText() && m_field->text().size() >= m_field->maxLength()) {
        refuseEntry(tooLongText());
        return true;
    }
    return false;
}

bool FieldEntry::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(static_cast<QKeyEvent *>(event));
    case QEvent::ContextMenu: {
        // The field's own menu, with its Paste going through the checks.
        QMenu *menu = m_field->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction *pasteAction = pasteActionOf(menu)) {
            pasteAction->setObjectName(QStringLiteral("edit-paste"));
            disconnect(pasteAction, &QAction::triggered, nullptr, nullptr);
            connect(pasteAction, &QAction::triggered, this,
                    [this] { paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        }
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the platform has one.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (mouse->button() == Qt::MiddleButton && clipboard->supportsSelection()
                && !m_field->isReadOnly()) {
            m_field->setCursorPosition(m_field->cursorPositionAt(mouse->position().toPoint()));
            paste(clipboard->text(QClipboard::Selection));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace corvane::common
