// What the planner window does with its two lists: pasting segments and prefixes in use, listing
// the pairs of prefixes that cannot stand together and marking their rows, and placing the plan
// afresh.
#include "common/helptext.h"
#include "common/messagebox.h"
#include "planner/conflicts.h"
#include "planner/planimport.h"
#include "planner/planquestion.h"
#include "planner/planwindow.h"
#include "planner/segmenteditor.h"
#include "planner/segmentlines.h"
#include "planner/usedprefixeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace corvane::planner {

using namespace common;

QString PlanWindow::summaryText() const
{
    return m_plan ? planSummary(*m_plan, QLocale()) : QString();
}

QWidget *PlanWindow::buildConflictList()
{
    m_conflictBox = new QWidget(this);
    auto *column = new QVBoxLayout(m_conflictBox);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *caption = new QLabel(tr("Conflicts:"), m_conflictBox);
    caption->setObjectName(QStringLiteral("ConflictsCaption"));
    m_conflicts = new QListWidget(m_conflictBox);
    m_conflicts->setObjectName(QStringLiteral("Conflicts"));
    caption->setBuddy(m_conflicts);
    const QString help = tr("The prefixes that cannot stand together, in pairs: the same prefix "
                            "twice, one that holds another, or one outside the parent");
    HelpText::set(caption, help);
    HelpText::set(m_conflicts, help);
    HelpText::set(m_conflicts->viewport(), help);
    // Four lines, and a scroll bar for more.
    m_conflicts->setMaximumHeight(
            m_conflicts->fontMetrics().lineSpacing() * 4 + 2 * m_conflicts->frameWidth() + 4);
    column->addWidget(caption);
    column->addWidget(m_conflicts);
    m_conflictBox->hide();
    return m_conflictBox;
}

void PlanWindow::showConflicts()
{
    QMap<int, QString> segmentMarks = m_badRows;
    QMap<int, QString> usedMarks;
    QStringList lines;
    if (m_plan) {
        const PlanDocument used{m_plan->parent, {}, options(), m_used};
        const auto markEntry = [&](const PlanEntry &entry, const QString &text) {
            QMap<int, QString> *marks = nullptr;
            int row = entry.index;
            if (entry.kind == PlanEntry::Kind::Used) {
                marks = &usedMarks;
            } else if (entry.kind == PlanEntry::Kind::Segment && row < m_rowOf.size()) {
                marks = &segmentMarks;
                row = m_rowOf[row];
            }
            if (!marks)
                return;
            QString &mark = (*marks)[row];
            mark += (mark.isEmpty() ? QString() : QStringLiteral("\n")) + text;
        };
        for (const Conflict &c : conflicts(planEntries(used, *m_plan), m_plan->parent)) {
            const QString text = conflictText(c);
            lines << text;
            markEntry(c.first, text);
            markEntry(c.second, text);
        }
    }
    m_segments->markRows(segmentMarks);
    m_usedEditor->markEntries(usedMarks);
    m_conflicts->clear();
    m_conflicts->addItems(lines);
    m_conflicts->setAccessibleDescription(lines.join(u'\n'));
    m_conflictBox->setVisible(!lines.isEmpty());
}

void PlanWindow::pasteFromClipboard()
{
    pasteLines(QApplication::clipboard()->text());
}

void PlanWindow::pasteLines(const QString &text)
{
    const SegmentLines lines = readSegmentLines(text, family().value_or(Family::IPv4));
    if (!lines.ok()) {
        showMessage(Message{tr("These lines are not segments; nothing was added:")
                        + QString::fromUtf16(crlf) + lines.errors.join(QString::fromUtf16(crlf)),
                Message::Plain, QString()});
        return;
    }
    if (lines.requests.isEmpty())
        return;
    QList<SegmentRowText> rows;
    for (const SegmentRequest &r : lines.requests)
        rows << SegmentRowText{r.name, sizeText(r), std::nullopt, false, r.details};
    m_segments->appendRows(rows);
}

void PlanWindow::pasteUsedLines(const QString &text)
{
    const ImportPreview lines = readUsedPrefixes(text.toUtf8());
    QStringList errors;
    if (!lines.ok())
        errors << lines.error;
    for (const RejectedLine &r : lines.rejected)
        errors << tr("line %1: %2").arg(r.line).arg(r.reason);
    if (!errors.isEmpty()) {
        showMessage(Message{tr("These lines are not prefixes in use; nothing was added:")
                        + QString::fromUtf16(crlf) + errors.join(QString::fromUtf16(crlf)),
                Message::Plain, QString()});
        return;
    }
    m_usedEditor->appendUsed(lines.prefixes);
}

void PlanWindow::repack()
{
    if (askToRepack(this))
        m_segments->releaseBlocks();
}

} // namespace corvane::planner
