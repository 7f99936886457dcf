#pragma once

#include "output/resultslayout.h"

#include <QList>
#include <QString>

class QPrinter;

namespace corvane::output {

// Prints lines as one document (one print job) on a printer: each line at the left edge of the
// printable area in its own font, the first line of every page 567 twips below the top of the
// printable area, and a new page, with the same margins, before a line that would not fit.
// A line wider than the page goes on over the next lines rather than being cut off.
// Every page gets the heading at the top of its printable area and "Page N of M" at its foot;
// margins narrower than the least margin are widened to it. Print, print preview and the PDF
// export all lay out their pages here.
// Returns an empty text when the document was printed, otherwise what went wrong.
QString printDocument(
        QPrinter &printer, const QList<ResultsLayout::PrintLine> &lines, const QString &heading);

// Prints a table in columns between lines, on the pages printDocument() makes: each column as
// wide as its widest cell, in a smaller type where the page is too narrow for them, and where
// even the smallest is too wide, the widest columns narrowed to share the page with their cells
// wrapped. The header row is bold, with a rule under it.
QString printTable(QPrinter &printer, const common::PrintedTable &document, const QString &heading);

} // namespace corvane::output
