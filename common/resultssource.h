#pragma once

#include "common/message.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace corvane::common {

// One printed line with the font it is printed in (the printer's default face).
struct PrintLine
{
    QString text;
    int points = 10;
    bool bold = false;
    bool italic = false;

    bool operator==(const PrintLine &) const = default;
};

// Results as a table: the names of the columns, then one row of cells per line of results.
struct ResultsTable
{
    QStringList columns;
    QList<QStringList> rows;

    bool operator==(const ResultsTable &) const = default;
};

// A printout whose results are a table: lines above it, the table in columns, lines under it.
struct PrintedTable
{
    QList<PrintLine> before;
    ResultsTable table;
    QList<PrintLine> after;

    bool operator==(const PrintedTable &) const = default;
};

// A table of results made a row at a time, in order, as it is written: a table too large to hold
// at once (millions of rows) comes this way. A table that cannot be written says why in `refusal`
// and has no rows.
struct ResultsRows
{
    QStringList columns;
    qint64 count = 0;
    std::function<QStringList(qint64 row)> row;
    std::optional<Message> refusal;
};

// A window that has results to take out of the program. The commands that write results out
// (Save, Print) ask the active child window for them; a window offers them by deriving from this
// and answers from its own state as it is at the moment of asking, so that what leaves the
// program is always what the window shows. Another form of the results (a table, say) comes as
// one more function here with an answer for windows that do not give it, and leaves the commands
// that use the others as they are.
class ResultsSource
{
public:
    virtual ~ResultsSource() = default;

    // Whether the window shows results now.
    virtual bool hasResults() const = 0;
    // The window's title, naming the results.
    virtual QString resultsTitle() const = 0;
    // The lines of the text file that Save writes.
    virtual QStringList resultsFileLines() const = 0;
    // The lines that Print prints.
    virtual QList<PrintLine> resultsPrintLines() const = 0;
    // The printout as a table in columns, for a window whose results are rows of columns; Print,
    // Print Preview and the PDF export print it in place of resultsPrintLines(). Nothing for a
    // window whose printout is lines of text.
    virtual std::optional<PrintedTable> resultsPrintedTable() const { return std::nullopt; }
    // What Print says when the window has no results.
    virtual Message nothingToPrint() const = 0;
    // The results as a table, for the exports that write tables (CSV): the columns, and a row for
    // each line of results the window shows (none while it shows none). A window whose results are
    // text only answers nothing, whatever it shows.
    virtual std::optional<ResultsTable> resultsTable() const { return std::nullopt; }
    // Whether a file written from the results is confirmed by a note in the status bar instead of
    // a message box: the newer tools say it quietly, the older ones keep their box.
    virtual bool confirmsInStatusBar() const { return false; }
    // The table as the exports write it: the rows of resultsTable(), or, from a window whose
    // table is too large to hold, rows it makes one at a time.
    virtual std::optional<ResultsRows> resultsRows() const
    {
        std::optional<ResultsTable> table = resultsTable();
        if (!table)
            return std::nullopt;
        auto held = std::make_shared<const ResultsTable>(std::move(*table));
        return ResultsRows{held->columns, held->rows.size(),
                [held](qint64 row) { return held->rows.at(row); }, {}};
    }
};

} // namespace corvane::common
