#pragma once

#include "common/message.h"
#include "common/resultssource.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace corvane::output {

// The generic layout of saved and printed results, and the messages of the Save and Print
// commands. Everything here works on plain texts, as the windows hand them over as results sources
// (resultssource.h); each tool lays out its own lines in its own folder.
namespace ResultsLayout {

// The first line of every saved or printed result.
QString titleLine();

// A file's bytes: every line ended by CR LF, in Latin-1.
QByteArray fileBytes(const QStringList &lines);

using common::PrintLine;

// Where the first line of every page starts, below the top of the printable area.
inline constexpr int printTopTwips = 567;

// Where a printed line lands: its page (from 0) and the top of the line on that page.
struct Placement
{
    int page = 0;
    double top = 0;

    bool operator==(const Placement &) const = default;
};

// Places lines of the given heights one under the other from `top` down; a line that would reach
// below `bottom` starts the next page at `top`. A line taller than the room between them still
// gets a page of its own, so no line is ever dropped.
QList<Placement> paginate(const QList<double> &heights, double top, double bottom);

// The widths of a table's columns on a page of the given width, from the width each column's
// widest cell needs: each keeps what it needs when all fit; otherwise the narrow ones keep theirs
// and the wide ones share what is left evenly, as far as it goes (their cells then wrap).
QList<double> fitColumns(const QList<double> &needed, double width);

// What every printed page carries besides its lines: a heading at the top of the printable area
// with the program, the window's title and the date, and the page's number at the foot.
QString pageHeading(const QString &windowTitle, const QString &date);
QString pageFooter(int page, int pages); // "Page 2 of 7", pages counted from 1

// The least margin of a printed page on every side.
inline constexpr double leastMarginMm = 15;

// Whether pages made for this locale are US Letter rather than A4.
bool usesLetterPaper(const QLocale &locale);

enum class Command { Save, Print };

// "The ... does not support the Save option" (or Print) for a child window without results to
// offer, under the name the window gives itself in such messages; a window without one is the
// "current active window".
common::Message unsupported(const QString &windowName, Command command);

common::Message nothingToWrite();
common::Message nothingToPrint();
common::Message fileWritten();
common::Message resultsPrinted();

} // namespace ResultsLayout

} // namespace corvane::output
