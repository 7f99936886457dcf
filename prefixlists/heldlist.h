#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace corvane::prefixlists {

// When a list is too large to edit as text: a text editor takes seconds to take in a few hundred
// thousand lines, and the window would stand still meanwhile. Such a list is held as it came
// (UTF-8) and shown as a summary instead. The editor takes 20,000 lines of prefixes in about
// 0.2 s (Release build, a busy 2-core machine; 50,000 lines took 0.7 s), the longest the window
// should stand still; a megabyte is 20,000 lines of about 50 characters.
struct HeldListLimits
{
    qsizetype lines = 20000; // more lines than this are held
    qsizetype bytes = 1024 * 1024; // as is a text of more bytes than this
};

// True when the text has more lines or bytes than the limits allow. Reads no further than the
// line after the limit, so that deciding costs the same for any larger text.
bool isLargeList(QByteArrayView utf8, const HeldListLimits &limits);

// The number of lines of a text: a last line without a line break counts; an empty text has none.
// `from` and `newlines` let a caller count a large text a piece at a time: countNewlines() of each
// piece, then lineCount() with the sum.
qsizetype countNewlines(QByteArrayView piece);
qsizetype lineCount(QByteArrayView utf8, qsizetype newlines);

// The end of the piece that starts at `from` and holds about `bytes` bytes: just after a line
// break, so that no line (and no UTF-8 character) is cut, or the end of the text.
qsizetype pieceEnd(QByteArrayView utf8, qsizetype from, qsizetype bytes);

// The first `lines` lines of a text, at most `maxBytes` bytes of them (a longer line is cut at a
// character's start), without the line break after the last.
QByteArray firstLines(QByteArrayView utf8, qsizetype lines, qsizetype maxBytes);

} // namespace corvane::prefixlists
