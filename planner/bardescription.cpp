#include "planner/bardescription.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane::planner {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("corvane::planner::BarDescription", text);
}

// A share of the parent as a percentage with three significant digits; a sliver that would
// need more says so instead of writing a long fraction.
QString percentText(double fraction)
{
    const double percent = fraction * 100;
    if (percent > 0 && percent < 0.01)
        return tr("under 0.01%");
    return QString::number(percent, 'g', 3) + u'%';
}

} // namespace

QString describeBar(const QList<BarShare> &shares, const QStringList &names)
{
    QList<BarShare> byAddress = shares;
    std::stable_sort(byAddress.begin(), byAddress.end(),
            [](const BarShare &a, const BarShare &b) { return a.start < b.start; });
    QStringList parts;
    for (const BarShare &share : byAddress) {
        QString what;
        if (share.index == -1)
            what = tr("free");
        else if (share.index < 0)
            what = tr("in use");
        else if (share.index < names.size() && !names[share.index].trimmed().isEmpty())
            what = names[share.index].trimmed();
        else
            what = tr("segment %1").arg(share.index + 1);
        parts << tr("%1 %2").arg(what, percentText(share.end - share.start));
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace corvane::planner
