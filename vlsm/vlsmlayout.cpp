#include "vlsm/vlsmlayout.h"

#include "output/resultslayout.h"

namespace corvane::vlsm {

using common::PrintLine;

namespace VlsmLayout {

QStringList fileLines(const QStringList &vlsmLines)
{
    QStringList lines{
            output::ResultsLayout::titleLine(),
            QString(),
            QStringLiteral("Results of Class C VLSM Assistant"),
            QString(),
            QStringLiteral("Suggested VLSM for the following subnets entered are:"),
            QString(),
            QString(),
    };
    lines += vlsmLines;
    lines += QStringList{
            QString(),
            QStringLiteral("N.B. The VLSM details calculated are suggested figures only"),
            QString(),
            QString(),
    };
    return lines;
}

QList<PrintLine> printLines(const QStringList &vlsmLines)
{
    QList<PrintLine> lines{
            PrintLine{output::ResultsLayout::titleLine(), 12, true, false},
            PrintLine{QString(), 12, false, false},
            PrintLine{QString(), 12, false, false},
            PrintLine{QStringLiteral("Results of Class C VLSM Assistant are:"), 10, false, true},
            PrintLine{QString(), 10, false, false},
    };
    for (const QString &entry : vlsmLines)
        lines.append(PrintLine{entry, 10, false, false});
    return lines;
}

} // namespace VlsmLayout

} // namespace corvane::vlsm
