#include "planner/planbartext.h"

#include <QCoreApplication>

namespace corvane::planner {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("corvane::planner", text);
}

} // namespace

QStringList barShareTexts(const SegmentPlan &plan)
{
    QStringList texts;
    for (const PlannedSegment &s : plan.byAddress()) {
        if (!s.placed())
            break;
        const QString name =
                s.request.name.isEmpty() ? tr("segment %1").arg(s.index + 1) : s.request.name;
        texts << tr("%1 %2").arg(name, s.block->toText());
    }
    for (const Prefix &used : plan.usedInParent)
        texts << tr("in use %1").arg(used.toText());
    for (const Prefix &block : plan.freeBlocks)
        texts << tr("free %1").arg(block.toText());
    return texts;
}

} // namespace corvane::planner
