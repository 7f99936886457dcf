#include "vlsm/vlsmtable.h"

#include "common/numbertext.h"

namespace corvane::vlsm {

namespace VlsmTable {

using common::plainNumber;

QStringList columns()
{
    return {QStringLiteral("segment"), QStringLiteral("hosts_wanted"),
            QStringLiteral("hosts_usable"), QStringLiteral("network"), QStringLiteral("prefix"),
            QStringLiteral("mask"), QStringLiteral("first_host"), QStringLiteral("last_host"),
            QStringLiteral("broadcast"), QStringLiteral("status")};
}

QString allocatedStatus()
{
    return QStringLiteral("allocated");
}

QString noRoomStatus()
{
    return QStringLiteral("no room");
}

QList<QStringList> rows(const QStringList &octetTexts, const VlsmAllocation::Result &run)
{
    // Addresses are written with the octets as typed, as in the results list.
    const QString prefix =
            octetTexts.value(0) + u'.' + octetTexts.value(1) + u'.' + octetTexts.value(2) + u'.';
    const auto address = [&prefix](
                                 int lastOctet) { return prefix + plainNumber(qint64(lastOctet)); };
    QList<QStringList> result;
    result.reserve(run.placements.size());
    for (qsizetype i = 0; i < run.placements.size(); ++i) {
        const VlsmAllocation::Placement &p = run.placements[i];
        const QString segment = plainNumber(qint64(i) + 1);
        if (!p.placed()) {
            result.append({segment, p.hostText, {}, {}, {}, {}, {}, {}, {}, noRoomStatus()});
            continue;
        }
        const int size = p.row.size;
        result.append({segment, p.hostText, plainNumber(qint64(size) - 2), address(p.start),
                plainNumber(qint64(32 - qCountTrailingZeroBits(quint32(size)))),
                QStringLiteral("255.255.255.") + plainNumber(qint64(p.row.maskOctet)),
                address(p.start + 1), address(p.start + size - 2), address(p.start + size - 1),
                allocatedStatus()});
    }
    return result;
}

common::ResultsTable table(const QStringList &octetTexts, const VlsmAllocation::Result &run)
{
    return {columns(), rows(octetTexts, run)};
}

} // namespace VlsmTable

} // namespace corvane::vlsm
