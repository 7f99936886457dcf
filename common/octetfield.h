#pragma once

#include "common/keycodes.h"

#include <QLineEdit>
#include <QList>
#include <QStringList>

namespace corvane::common {

class OctetRow;

// A box that takes one decimal octet of a dotted-quad address: at most three digits, of the main
// keyboard or of the numeric keypad. A key it refuses, or a character more than it holds, never
// lands: a beep and the reason in the help-text panel answer it (common/fieldentry.h). Each key
// that lands is checked by the octet key rule (common/keycodes.h) when it is released: a full
// box moves the focus on, as a Tab would. In a row, "." moves to the next box and a pasted
// address fills the row (OctetRow).
class OctetField : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OctetField)
public:
    explicit OctetField(QWidget *parent = nullptr);

    // The style of the rule and what the help panel says about a refused key.
    void setKeyRule(KeyCodes::OctetKeyStyle style, const QString &refusal);

    // The row the box belongs to, if any.
    OctetRow *row() const { return m_row; }

signals:
    // Every key released in the box, before the rule looks at it.
    void keyReleased(int code, int shift);
    // A key the rule looked at: sent before the focus moves on.
    void keyChecked(int code, int shift, bool taken);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class OctetRow;
    void onReleased(int code, int shift);

    KeyCodes::OctetKeyStyle m_style = KeyCodes::OctetKeyStyle::Checked;
    OctetRow *m_row = nullptr;
    bool m_movedHere = false; // the focus came here by itself after three digits, and no key since
};

// The boxes of one address or one mask, typed and pasted as people write them: "." typed in a
// box that holds a number moves on to the next box of the row (from the last one, as a Tab
// would); a whole address pasted into any box of the row fills the row, and so does a prefix
// length ("/26") pasted into a mask row. A row may have fewer boxes than an address has octets
// (the last octets are fixed by its window): it takes the first ones.
class OctetRow : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OctetRow)
public:
    enum Kind { Address, Mask };

    OctetRow(const QList<OctetField *> &fields, Kind kind, QObject *parent);

    // The mask row that an address pasted with a prefix length ("10.1.1.1/8") fills too.
    void setMaskRow(OctetRow *maskRow) { m_maskRow = maskRow; }

    const QList<OctetField *> &fields() const { return m_fields; }

    // Puts octet texts into the boxes, left to right.
    void fill(const QStringList &octets);

signals:
    // A pasted text filled the row (and its mask row, which then says so too).
    void filled();

private:
    friend class OctetField;
    bool paste(const QString &text);
    void moveOn(OctetField *from);

    QList<OctetField *> m_fields;
    Kind m_kind;
    OctetRow *m_maskRow = nullptr;
};

} // namespace corvane::common
