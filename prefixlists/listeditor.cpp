#include "prefixlists/listeditor.h"

#include <QMimeData>
#include <QTextCursor>

namespace corvane::prefixlists {

void ListEditor::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source->hasText() || source->text().size() < largePaste) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString pasted = source->text();
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    QString text = toPlainText();
    text.replace(start, cursor.selectionEnd() - start, pasted);
    setPlainText(text);
    QTextCursor after(document());
    after.setPosition(
            int(qMin<qsizetype>(start + pasted.size(), document()->characterCount() - 1)));
    setTextCursor(after);
}

} // namespace corvane::prefixlists
