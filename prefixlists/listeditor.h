#pragma once

#include "prefixlists/heldlist.h"

#include <QPlainTextEdit>

namespace corvane::prefixlists {

// The editor of a list. A large paste (or dropped text) goes in as the editor's whole new text
// in one step: inserted the usual way, a million lines take minutes, each line an undoable edit
// and a layout of its own. Such a paste cannot be undone; a small one can, as usual. A paste that
// makes the list larger than heldLimits is not put in at all: the whole new list is handed on
// through largeListPasted, to be held outside the editor.
class ListEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    // From this many characters on, a paste replaces the whole text.
    static constexpr qsizetype largePaste = 100000;

    HeldListLimits heldLimits;

signals:
    // The editor's text with the paste in place of the selection, as UTF-8.
    void largeListPasted(const QByteArray &list);

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace corvane::prefixlists
