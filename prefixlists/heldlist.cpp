/*
 * Decides whether a UTF-8 list is too large to edit as text, and gives a caller what it needs to
 * handle such a text without a long stall: counting its lines piece by piece, cutting it at line
 * breaks, and taking its first lines for a preview.
 */
#include "prefixlists/heldlist.h"

#include <algorithm>
#include <cstring>

namespace corvane::prefixlists {

bool isLargeList(QByteArrayView utf8, const HeldListLimits &limits)
{
    if (utf8.size() > limits.bytes)
        return true;
    const char *at = utf8.data();
    const char *end = at + utf8.size();
    qsizetype newlines = 0;
    while (at < end) {
        const auto *found = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        if (!found)
            break;
        // The line after this break is line newlines + 2; a text ending in this break has
        // newlines + 1 lines.
        if (++newlines > limits.lines || (newlines == limits.lines && found + 1 < end))
            return true;
        at = found + 1;
    }
    return false;
}

qsizetype countNewlines(QByteArrayView piece)
{
    return std::count(piece.begin(), piece.end(), '\n');
}

qsizetype lineCount(QByteArrayView utf8, qsizetype newlines)
{
    if (utf8.isEmpty())
        return 0;
    // A trailing break ends the last line instead of starting a new one: "a\nb" has 1 newline and
    // 2 lines, and "a\nb\n" has 2 newlines and still 2 lines.
    return newlines + (utf8.back() == '\n' ? 0 : 1);
}

qsizetype pieceEnd(QByteArrayView utf8, qsizetype from, qsizetype bytes)
{
    // At least one byte is asked for, so each piece ends past `from` and a caller's loop always
    // advances; e.g. from 0 with bytes 4 in "ab\ncdef\ngh", the search starts at index 3, finds
    // the break at 7 and returns 8.
    const qsizetype want = std::min(utf8.size(), from + std::max<qsizetype>(bytes, 1));
    if (want >= utf8.size())
        return utf8.size();
    const qsizetype newline = utf8.indexOf('\n', want - 1);
    return newline < 0 ? utf8.size() : newline + 1;
}

QByteArray firstLines(QByteArrayView utf8, qsizetype lines, qsizetype maxBytes)
{
    qsizetype end = 0;
    for (qsizetype line = 0; line < lines && end < utf8.size(); ++line) {
        const qsizetype newline = utf8.indexOf('\n', end);
        end = newline < 0 ? utf8.size() : newline + 1;
        if (end > maxBytes)
            break;
    }
    end = std::min(end, maxBytes);
    // Not in the middle of a UTF-8 character: its continuation bytes are 10xxxxxx.
    while (end > 0 && end < utf8.size() && (uchar(utf8[end]) & 0xC0) == 0x80)
        --end;
    QByteArrayView shown = utf8.first(std::min(end, utf8.size()));
    if (shown.endsWith('\n'))
        shown.chop(1);
    return shown.toByteArray();
}

} // namespace corvane::prefixlists
