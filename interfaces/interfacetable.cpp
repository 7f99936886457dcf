#include "interfaces/interfacetable.h"

#include <QCoreApplication>

namespace corvane::interfaces {

QList<InterfaceRow> interfaceRows(const QList<NetworkInterface> &all)
{
    QList<InterfaceRow> rows;
    for (const NetworkInterface &n : all) {
        const bool dimmed = n.loopback || !n.up;
        if (n.addresses.isEmpty())
            rows << InterfaceRow{n.name, n.stateText(), std::nullopt, n.hardwareAddress, dimmed};
        for (const InterfaceAddress &a : n.addresses)
            rows << InterfaceRow{n.name, n.stateText(), a, n.hardwareAddress, dimmed};
    }
    return rows;
}

common::ResultsTable interfaceTable(const QList<InterfaceRow> &rows)
{
    common::ResultsTable table;
    table.columns = {QCoreApplication::translate("corvane::interfaces", "Interface"),
            QCoreApplication::translate("corvane::interfaces", "State"),
            QCoreApplication::translate("corvane::interfaces", "Address"),
            QCoreApplication::translate("corvane::interfaces", "Prefix"),
            QCoreApplication::translate("corvane::interfaces", "Hardware address")};
    for (const InterfaceRow &r : rows)
        table.rows << QStringList{r.name, r.state, r.address ? r.address->text() : QString(),
                r.address ? r.address->prefix.toText() : QString(), r.hardwareAddress};
    return table;
}

QStringList interfaceLines(const common::ResultsTable &table)
{
    QList<qsizetype> widths;
    for (const QString &c : table.columns)
        widths << c.size();
    for (const QStringList &row : table.rows)
        for (qsizetype i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    const auto line = [&](const QStringList &cells) {
        QString text;
        for (qsizetype i = 0; i < cells.size(); ++i)
            text += i + 1 < cells.size() ? cells[i].leftJustified(widths[i] + 2) : cells[i];
        return text.trimmed();
    };
    QStringList lines{line(table.columns)};
    for (const QStringList &row : table.rows)
        lines << line(row);
    return lines;
}

} // namespace corvane::interfaces
