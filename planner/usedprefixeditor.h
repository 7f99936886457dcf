#pragma once

#include "planner/segmentplan.h"

#include <QGroupBox>
#include <QMap>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace corvane::planner {

// The prefixes already in use or reserved in the parent: a table of prefixes and names, typed in
// place, with buttons to add, remove and paste rows ("10.0.3.0/26 Lab", one a line). A row whose
// prefix does not read is marked with its reason and is no part of the list until it is put
// right; rows the window marks (the entries of a conflict) say why too. Every change the user makes
// is reported by edited(); a list set by the window is not.
class UsedPrefixEditor : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsedPrefixEditor)

public:
    explicit UsedPrefixEditor(QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    // The rows that read as prefixes, in table order, with what else each one held.
    QList<UsedPrefix> used() const;
    // Shows these prefixes in place of the rows there, without reporting an edit.
    void setUsed(const QList<UsedPrefix> &used);
    // Adds prefixes after the last row that holds anything, reported as one edit.
    void appendUsed(const QList<UsedPrefix> &added);
    // Marks the entries of used() with a reason (by their index) and clears the other marks; rows
    // whose prefix does not read keep their own.
    void markEntries(const QMap<int, QString> &reasons);

signals:
    void edited();
    // Ctrl+V in the table, or the paste button: the window reads the clipboard's lines.
    void pasteAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addRow();
    void removeRows();
    void setRow(int row, const QString &prefix, const QString &name, const UsedPrefix &kept);
    void mark(int row, const QString &reason);
    // The reason a row's prefix does not read; empty for a row that reads or is empty.
    QString rowError(int row) const;

    QTableWidget *m_table = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_paste = nullptr;
    bool m_filling = false;
};

} // namespace corvane::planner
