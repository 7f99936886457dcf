#include "common/messagebox.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

namespace corvane::common {

namespace {
MessageRecorder *activeRecorder = nullptr;

// A line-break pair, either way round, shows as one line break.
QString displayText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

void showMessage(const Message &message)
{
    if (activeRecorder) {
        activeRecorder->messages.append(message);
        return;
    }
    const QString title = message.title.isEmpty() ? applicationTitle() : message.title;
    const auto icon =
            message.style == Message::Information ? QMessageBox::Information : QMessageBox::NoIcon;
    QMessageBox box(
            icon, title, displayText(message.text), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void showMessage(const QString &text, int style, const QString &title)
{
    showMessage(Message{text, style, title});
}

void refuseInput(QLineEdit *field, const Message &message)
{
    const QPointer<QLineEdit> alive(field);
    showMessage(message);
    if (alive)
        field->clear();
}

MessageRecorder::MessageRecorder()
    : m_previous(activeRecorder)
{
    activeRecorder = this;
}

MessageRecorder::~MessageRecorder()
{
    activeRecorder = m_previous;
}

QStringList MessageRecorder::texts() const
{
    QStringList list;
    for (const Message &m : messages)
        list.append(m.text);
    return list;
}

QString MessageRecorder::lastText() const
{
    return messages.isEmpty() ? QString() : messages.last().text;
}

} // namespace corvane::common
