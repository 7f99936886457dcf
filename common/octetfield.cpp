#include "common/octetfield.h"

#include "common/fieldentry.h"
#include "common/keyhooks.h"

#include <QApplication>
#include <QPointer>
#include <utility>

namespace corvane::common {

OctetField::OctetField(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(3);
    FieldEntry *entry = FieldEntry::of(this);
    entry->setNumericRule(QString());
    // "." ends the number in a box: the next box of the row takes the next one. Right after the
    // focus moved on by itself after three digits, and in an empty box, it has nothing to end.
    entry->setOwnKey([this](const KeyInfo &key) {
        const bool movedHere = std::exchange(m_movedHere, false);
        if (key.text != u"." || (key.shift & (KeyCodes::CtrlBit | KeyCodes::AltBit)) || !m_row)
            return false;
        if (!movedHere && !text().isEmpty())
            m_row->moveOn(this);
        return true;
    });
    entry->setOwnPaste([this](const QString &pasted) { return m_row && m_row->paste(pasted); });
    KeyHooks::of(this)->addReleased(
            [this](const KeyInfo &key) { onReleased(key.code, key.shift); });
}

void OctetField::setKeyRule(KeyCodes::OctetKeyStyle style, const QString &refusal)
{
    m_style = style;
    FieldEntry::of(this)->setNumericRule(refusal);
}

void OctetField::onReleased(int code, int shift)
{
    // A handler may show a message box, during which the window can go.
    QPointer<OctetField> self(this);
    emit keyReleased(code, shift);
    if (!self)
        return;
    const KeyCodes::OctetKeyVerdict verdict = KeyCodes::octetKey(text(), code, shift, m_style);
    if (!verdict.checked)
        return;
    emit keyChecked(code, shift, verdict.taken);
    if (!self || !verdict.moveOn)
        return;
    sendTab(this);
    if (auto *next = qobject_cast<OctetField *>(QApplication::focusWidget()); next && next != this)
        next->m_movedHere = true;
}

void OctetField::focusOutEvent(QFocusEvent *event)
{
    m_movedHere = false;
    QLineEdit::focusOutEvent(event);
}

OctetRow::OctetRow(const QList<OctetField *> &fields, Kind kind, QObject *parent)
    : QObject(parent)
    , m_fields(fields)
    , m_kind(kind)
{
    for (OctetField *field : fields)
        field->m_row = this;
}

void OctetRow::fill(const QStringList &octets)
{
    for (qsizetype i = 0; i < m_fields.size() && i < octets.size(); ++i)
        m_fields[i]->setText(octets[i]);
}

bool OctetRow::paste(const QString &text)
{
    const EntryText::RowPaste read = EntryText::readRowPaste(text, m_kind == Mask);
    switch (read.kind) {
    case EntryText::RowPaste::NotForRow:
        return false;
    case EntryText::RowPaste::Refused:
        refuseEntry(read.refusal);
        return true;
    case EntryText::RowPaste::Filled:
        break;
    }
    fill(read.octets);
    if (m_maskRow && !read.mask.isEmpty()) {
        m_maskRow->fill(read.mask);
        emit m_maskRow->filled();
    }
    emit filled();
    return true;
}

void OctetRow::moveOn(OctetField *from)
{
    for (qsizetype i = m_fields.indexOf(from) + 1; i < m_fields.size(); ++i) {
        if (m_fields[i]->isEnabled() && m_fields[i]->isVisible()) {
            m_fields[i]->setFocus(Qt::TabFocusReason);
            m_fields[i]->selectAll();
            return;
        }
    }
    sendTab(from);
}

} // namespace corvane::common
