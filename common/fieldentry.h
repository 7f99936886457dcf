#pragma once

#include "common/entrytext.h"

#include <QObject>
#include <QString>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace corvane::common {

struct KeyInfo;

// Answers typed or pasted text that a field refuses: a beep, and the reason in the help-text
// panel. No box interrupts the typing, and the field keeps what it held.
void refuseEntry(const QString &why);

// Keeps out of a field whatever it refuses, before it lands: a typed character the field does not
// take, a character more than the field holds, and pasted text (Ctrl+V, Shift+Insert, the
// context menu, the middle mouse button) that holds either. Editing shortcuts (select all, copy,
// cut, undo) and keys that type nothing pass untouched; the field's key hooks
// (common/keyhooks.h) never hear of a refused key, neither pressed nor released.
class FieldEntry : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldEntry)
public:
    using KeyHandler = std::function<bool(const KeyInfo &)>;
    using PasteHandler = std::function<bool(const QString &)>;

    // The guard of a field, made on first use.
    static FieldEntry *of(QLineEdit *field);

    // The typed keys the field takes, the characters pasted text may hold, and what the help
    // panel says about a key or a text it refuses.
    void setRule(KeyHandler takesKey, EntryText::Chars chars, const QString &refusal);
    // The rule of a decimal field: the numeric key set without Shift alone, digits when pasted.
    void setNumericRule(const QString &refusal);
    // What the help panel says about a character more than the field holds.
    void setTooLong(const QString &text);
    // A key the field handles itself, before the rule: the handler returns true when it did.
    void setOwnKey(KeyHandler handler);
    // Pasted text the field handles itself, before the rule: the handler returns true when it did.
    void setOwnPaste(PasteHandler handler);

    // Puts pasted text into the field, or refuses it.
    void paste(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FieldEntry(QLineEdit *field);
    bool keyPressed(const QKeyEvent *event);
    QString tooLongText() const;

    QLineEdit *m_field;
    KeyHandler m_takesKey;
    EntryText::Chars m_chars = EntryText::Chars::Any;
    QString m_refusal;
    QString m_tooLong;
    KeyHandler m_ownKey;
    PasteHandler m_ownPaste;
};

} // namespace corvane::common
