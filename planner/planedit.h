#pragma once

#include "planner/segmenteditor.h"

#include <QUndoCommand>
#include <functional>

namespace corvane::planner {

// What the user has typed into the planner window: the parent, the option, the segment rows and
// the prefixes in use.
// An edit is the state before it and after it, so every kind of change undoes the same way.
struct PlanState
{
    QString parent;
    bool pointToPointLinks = false;
    QList<SegmentRowText> rows;
    QList<UsedPrefix> used;

    bool operator==(const PlanState &) const = default;
};

// One edit of the plan on the window's history. Typing into the parent prefix field merges into
// one edit while it goes on, so that undo takes back the prefix, not a character.
class PlanEdit : public QUndoCommand
{
public:
    using Apply = std::function<void(const PlanState &)>;

    PlanEdit(const QString &text, PlanState before, PlanState after, Apply apply)
        : QUndoCommand(text)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_apply(std::move(apply))
    {
    }

    void undo() override { m_apply(m_before); }
    void redo() override
    {
        // The window already shows the edit when it is pushed.
        if (m_done)
            m_apply(m_after);
        m_done = true;
    }
    int id() const override { return onlyParent() ? 1 : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const PlanEdit *>(other);
        if (!onlyParent() || !next->onlyParent())
            return false;
        m_after = next->m_after;
        return true;
    }

private:
    bool onlyParent() const
    {
        return m_before.rows == m_after.rows
                && m_before.pointToPointLinks == m_after.pointToPointLinks
                && m_before.used == m_after.used;
    }

    PlanState m_before;
    PlanState m_after;
    Apply m_apply;
    bool m_done = false;
};

} // namespace corvane::planner
