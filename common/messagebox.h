#pragma once

#include "common/message.h"

#include <QList>

class QLineEdit;

namespace corvane::common {

// Every message box of the program goes through here. In the running program it shows a modal
// box with one OK button; a test installs a MessageRecorder to collect the messages instead.
void showMessage(const Message &message);
void showMessage(const QString &text, int style = Message::Plain, const QString &title = {});

// Answers input that a field refuses: shows the message, then empties the field (unless the
// field went while the message was up).
void refuseInput(QLineEdit *field, const Message &message);

// While it lives, messages are recorded instead of shown (nested recorders stack).
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QList<Message> messages;

    // The texts alone, in order.
    QStringList texts() const;
    // The last message's text, or an empty text when none was shown.
    QString lastText() const;

private:
    MessageRecorder *m_previous;
};

} // namespace corvane::common
