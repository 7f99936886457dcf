#pragma once

#include "common/keycodes.h"
#include "common/message.h"

#include <QLineEdit>

namespace corvane::common {

// A box that takes one decimal octet of a dotted-quad address: at most three characters. Each
// key is checked by the octet key rule (common/keycodes.h) when it is released: a full box moves
// the focus on, as a Tab would, and a refused key is answered with the window's message and an
// emptied box.
class OctetField : public QLineEdit
{
    Q_OBJECT
public:
    explicit OctetField(QWidget *parent = nullptr);

    // The style of the rule and what the box says about a refused key.
    void setKeyRule(KeyCodes::OctetKeyStyle style, Message refusal);

signals:
    // Every key released in the box, before the rule looks at it.
    void keyReleased(int code, int shift);
    // A key the rule looked at: sent before the focus moves on and before a refusal.
    void keyChecked(int code, int shift, bool taken);

private:
    void onReleased(int code, int shift);

    KeyCodes::OctetKeyStyle m_style = KeyCodes::OctetKeyStyle::Checked;
    Message m_refusal;
};

} // namespace corvane::common
