#pragma once

#include "common/message.h"

#include <QLineEdit>
#include <functional>

namespace corvane::common {

// A box that takes one decimal octet of a dotted-quad address: at most three characters. Each
// key is checked when it is released; a refused key is answered with the window's message and an
// emptied box, and a box that holds three characters moves the focus on, as a Tab would.
class OctetField : public QLineEdit
{
    Q_OBJECT
public:
    explicit OctetField(QWidget *parent = nullptr);

    // The keys the box takes, and what it says about the others. Without a rule every key is taken.
    void setKeyRule(std::function<bool(int code)> accepts, Message refusal);

    // Whether three characters move the focus on (on unless a window handles that itself).
    void setAutoAdvance(bool on) { m_autoAdvance = on; }

signals:
    // A key was released and the rule took it; sent before the focus moves on.
    void keyAccepted(int code, int shift);
    // A key was released and the rule refused it; sent after the message, with the box emptied.
    void keyRefused(int code, int shift);

private:
    void onReleased(int code, int shift);

    std::function<bool(int)> m_accepts;
    Message m_refusal;
    bool m_autoAdvance = true;
};

} // namespace corvane::common
