#include "vlsm/vlsmlayout.h"

#include "output/resultslayout.h"
#include <QCoreApplication>

namespace corvane::vlsm {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::vlsm::Vlsmlayout)
};
} // namespace

using common::PrintLine;

namespace VlsmLayout {

QStringList fileLines(const QStringList &vlsmLines)
{
    QStringList lines{
            output::ResultsLayout::titleLine(),
            QString(),
            Tr::tr("Results of Class C VLSM Assistant"),
            QString(),
            Tr::tr("Suggested VLSM for the following subnets entered are:"),
            QString(),
            QString(),
    };
    lines += vlsmLines;
    lines += QStringList{
            QString(),
            Tr::tr("N.B. The VLSM details calculated are suggested figures only"),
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
            PrintLine{Tr::tr("Results of Class C VLSM Assistant are:"), 10, false, true},
            PrintLine{QString(), 10, false, false},
    };
    for (const QString &entry : vlsmLines)
        lines.append(PrintLine{entry, 10, false, false});
    return lines;
}

} // namespace VlsmLayout

} // namespace corvane::vlsm
