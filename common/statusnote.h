#pragma once

#include <QStringList>

class QWidget;

namespace corvane::common {

// A short confirmation ("the plan was saved") shown for a few seconds in the status bar of the
// main window that holds `from`, where it does not stop the user as a message box would. Outside
// a main window it is not shown. Tests record the notes instead with a StatusNoteRecorder.
void showStatusNote(QWidget *from, const QString &text);

// While it lives, status notes are recorded instead of shown (nested recorders stack).
class StatusNoteRecorder
{
public:
    StatusNoteRecorder();
    ~StatusNoteRecorder();
    StatusNoteRecorder(const StatusNoteRecorder &) = delete;
    StatusNoteRecorder &operator=(const StatusNoteRecorder &) = delete;

    QStringList notes;

private:
    StatusNoteRecorder *m_previous;
};

} // namespace corvane::common
