#include "common/statusnote.h"

#include <QMainWindow>
#include <QStatusBar>

namespace corvane::common {

namespace {
StatusNoteRecorder *activeRecorder = nullptr;
constexpr int noteMilliseconds = 6000;
} // namespace

void showStatusNote(QWidget *from, const QString &text)
{
    if (activeRecorder) {
        activeRecorder->notes.append(text);
        return;
    }
    for (QWidget *w = from; w; w = w->parentWidget())
        if (auto *main = qobject_cast<QMainWindow *>(w)) {
            main->statusBar()->showMessage(text, noteMilliseconds);
            return;
        }
}

StatusNoteRecorder::StatusNoteRecorder()
    : m_previous(activeRecorder)
{
    activeRecorder = this;
}

StatusNoteRecorder::~StatusNoteRecorder()
{
    activeRecorder = m_previous;
}

} // namespace corvane::common
