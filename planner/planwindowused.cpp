// What the planner window says of the prefixes in use that the plan file holds: a line under the
// results naming them, and the pairs of prefixes that cannot stand together among the problems.
#include "planner/conflicts.h"
#include "planner/planwindow.h"

namespace corvane::planner {

QString PlanWindow::summaryText() const
{
    if (!m_plan)
        return {};
    QString text = planSummary(*m_plan);
    if (m_used.isEmpty())
        return text;
    QStringList used;
    for (const UsedPrefix &u : m_used)
        used << (u.name.isEmpty() ? u.prefix.toText() : u.prefix.toText() + u' ' + u.name);
    return text + u'\n' + tr("In use: %1").arg(used.join(QStringLiteral(", ")));
}

QStringList PlanWindow::conflictProblems() const
{
    if (!m_plan)
        return {};
    const PlanDocument used{m_plan->parent, {}, options(), m_used};
    QStringList lines;
    for (const Conflict &c : conflicts(planEntries(used, *m_plan), m_plan->parent))
        lines << conflictText(c);
    return lines;
}

} // namespace corvane::planner
