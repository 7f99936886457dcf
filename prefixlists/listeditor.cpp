#include "prefixlists/listeditor.h"

#include <QMimeData>
#include <QTextCursor>

namespace corvane::prefixlists {

void ListEditor::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString pasted = source->text();
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    // Whether the list grows too large counts what the editor keeps besides the paste; both of
    // the editor's counts are at hand without going through its text.
    const QByteArray utf8 = pasted.toUtf8();
    const qsizetype kept = document()->characterCount() - (cursor.selectionEnd() - start);
    const HeldListLimits left{heldLimits.lines - blockCount() + 1, heldLimits.bytes - kept};
    if (isLargeList(utf8, left)) {
        if (start == 0 && cursor.selectionEnd() >= document()->characterCount() - 1) {
            emit largeListPasted(utf8);
            return;
        }
        // The editor holds less than heldLimits, so its own text is quick to take.
        const QString text = toPlainText();
        emit largeListPasted(QStringView(text).first(start).toUtf8() + utf8
                + QStringView(text).sliced(cursor.selectionEnd()).toUtf8());
        return;
    }
    if (pasted.size() < largePaste) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = toPlainText();
    text.replace(start, cursor.selectionEnd() - start, pasted);
    setPlainText(text);
    QTextCursor after(document());
    after.setPosition(
            int(qMin<qsizetype>(start + pasted.size(), document()->characterCount() - 1)));
    setTextCursor(after);
}

} // namespace corvane::prefixlists
