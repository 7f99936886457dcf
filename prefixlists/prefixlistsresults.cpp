// What the Prefix Lists window offers the commands that take results out of the program: Copy,
// Save as text, Print, and the CSV export, whose rows are made one at a time.
#include "prefixlists/prefixlistswindow.h"

#include "prefixlists/resultrows.h"

#include <QApplication>
#include <QClipboard>

namespace corvane::prefixlists {

void PrefixListsWindow::copyResult()
{
    QApplication::clipboard()->setText(resultsFileLines().mid(2).join(u'\n'));
}

bool PrefixListsWindow::hasResults() const
{
    return m_result.has_value();
}

QString PrefixListsWindow::resultsTitle() const
{
    return windowTitle();
}

QStringList PrefixListsWindow::resultsFileLines() const
{
    QStringList lines{windowTitle(), QString()};
    const auto shown = parts();
    for (const auto &[caption, set] : shown) {
        if (shown.size() > 1)
            lines << caption + u':';
        lines << entryLines(*set, asRanges());
        if (shown.size() > 1)
            lines << QString();
    }
    return lines;
}

QList<common::PrintLine> PrefixListsWindow::resultsPrintLines() const
{
    QList<common::PrintLine> printed;
    const QStringList lines = resultsFileLines();
    for (qsizetype i = 0; i < lines.size(); ++i)
        printed.append({lines[i], i == 0 ? 12 : 10, i == 0, false});
    return printed;
}

common::Message PrefixListsWindow::nothingToPrint() const
{
    return {tr("Compute a result first."), common::Message::Plain, {}};
}

std::optional<common::ResultsRows> PrefixListsWindow::resultsRows() const
{
    if (!m_result)
        return std::nullopt;
    QList<ResultRowSource::Part> held;
    for (const auto &[caption, set] : parts())
        held.append({caption, *set});
    auto rows = std::make_shared<const ResultRowSource>(held, asRanges());
    QStringList columns{tr("List")};
    if (!asRanges())
        columns << tr("Prefix");
    columns << tr("First address") << tr("Last address") << tr("Addresses");
    return common::ResultsRows{
            columns, rows->count(), [rows](qint64 row) { return rows->row(row); }, {}};
}

} // namespace corvane::prefixlists
