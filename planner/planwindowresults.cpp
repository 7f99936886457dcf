// What the planner window offers the commands that take results out of the program: Save as
// text, Print, Print Preview, and the CSV and PDF exports.
#include "planner/planwindow.h"

#include "planner/freespacepanel.h"
#include "planner/planbar.h"
#include "planner/planbartext.h"
#include "planner/planresultsview.h"

#include <QCoreApplication>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::Planwindowresults)
};
} // namespace

using namespace common;

ResultOrder PlanWindow::order() const
{
    return m_view->order();
}

QList<ResultRow> PlanWindow::resultRows() const
{
    if (!m_plan)
        return {};
    return planner::resultRows(*m_plan, options(), order());
}

void PlanWindow::showResults()
{
    m_view->showRows(
            resultRows(), m_plan ? freeBlockLines(*m_plan, QLocale()) : QStringList(), m_rowOf);
    m_freeSpace->showPlan(m_plan ? &*m_plan : nullptr);
    QStringList names;
    if (m_plan) {
        for (const PlannedSegment &s : m_plan->segments)
            names << s.request.name;
        m_bar->setShares(barShares(*m_plan), names, barShareTexts(*m_plan));
    } else {
        m_bar->setShares({}, {});
    }
}

QByteArray PlanWindow::resultsCsv() const
{
    return planner::resultsCsv(resultRows());
}

// The results as the File menu's CSV export writes them: the columns and rows of resultsCsv().
std::optional<common::ResultsTable> PlanWindow::resultsTable() const
{
    return planner::resultsTable(resultRows());
}

bool PlanWindow::hasResults() const
{
    return m_plan.has_value();
}

QString PlanWindow::resultsTitle() const
{
    return Tr::tr("Address Planner");
}

QStringList PlanWindow::resultsFileLines() const
{
    QStringList lines;
    for (const PrintLine &line : resultsPrintLines())
        lines << line.text;
    return lines;
}

QList<PrintLine> PlanWindow::resultsPrintLines() const
{
    if (!m_plan)
        return {};
    return planPrintLines(*m_plan, options(), order());
}

// Print, Print Preview and the PDF export print the segments as the table of resultsTable().
std::optional<PrintedTable> PlanWindow::resultsPrintedTable() const
{
    if (!m_plan)
        return std::nullopt;
    return planPrintedTable(*m_plan, options(), order());
}

Message PlanWindow::nothingToPrint() const
{
    return Message{Tr::tr("There is no plan to print: type a parent prefix and the segments"),
            Message::Plain, QString()};
}

} // namespace corvane::planner
