#pragma once

#include <QPlainTextEdit>

namespace corvane::prefixlists {

// The editor of a list. A large paste (or dropped text) goes in as the editor's whole new text
// in one step: inserted the usual way, a million lines take minutes, each line an undoable edit
// and a layout of its own. Such a paste cannot be undone; a small one can, as usual.
class ListEditor : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    // From this many characters on, a paste replaces the whole text.
    static constexpr qsizetype largePaste = 100000;

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace corvane::prefixlists
