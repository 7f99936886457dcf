#include "planner/usedprefixeditor.h"

#include "common/copysupport.h"
#include "common/helptext.h"
#include "ip/prefixinput.h"
#include "planner/tablerows.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::planner {

namespace HelpText = common::HelpText;

namespace {

enum Column { PrefixColumn, NameColumn, Columns };

// Where the prefix cell keeps what the plan file says of the prefix beyond its name.
constexpr int keptRole = Qt::UserRole;

const QColor markColour(192, 0, 0);

QPushButton *button(QWidget *parent, const QString &text, const char *name, const QString &help)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    HelpText::set(b, help);
    return b;
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

} // namespace

UsedPrefixEditor::UsedPrefixEditor(QWidget *parent)
    : QGroupBox(tr("Prefixes in use"), parent)
{
    setObjectName(QStringLiteral("UsedFrame"));
    HelpText::set(this,
            tr("The prefixes already in use or reserved in the parent: new segments go only into "
               "the space they leave free"));
    auto *column = new QVBoxLayout(this);
    m_table = new QTableWidget(0, Columns, this);
    m_table->setObjectName(QStringLiteral("UsedPrefixes"));
    m_table->setAccessibleName(tr("Prefixes in use"));
    m_table->setHorizontalHeaderLabels({tr("Prefix"), tr("Name")});
    m_table->horizontalHeader()->setSectionResizeMode(PrefixColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_table->installEventFilter(this);
    HelpText::set(m_table,
            tr("Type each prefix in use, such as 10.0.3.0/26, and its name; Ctrl+V pastes lines "
               "of \"prefix name\""));
    HelpText::set(m_table->viewport(), HelpText::of(m_table));
    column->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    m_add = button(this, tr("A&dd"), "AddUsed",
            tr("Click here to add a prefix in use at the end of the list"));
    m_remove = button(this, tr("Re&move"), "RemoveUsed",
            tr("Click here to remove the selected prefixes in use"));
    m_paste = button(this, tr("Paste &lines"), "PasteUsed",
            tr("Click here to add prefixes in use from copied lines of \"prefix name\", such as "
               "\"10.0.3.0/26 Lab\""));
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addWidget(m_paste);
    buttons->addStretch(1);
    column->addLayout(buttons);

    common::CopySupport::makeListCopyable(m_table, [this](bool selectedOnly) {
        return selectedOnly ? common::CopySupport::selectedLines(m_table)
                            : common::CopySupport::allLines(m_table);
    });
    auto *remove = new QAction(tr("Remove"), m_table);
    remove->setObjectName(QStringLiteral("RemoveUsedCommand"));
    remove->setShortcut(QKeySequence(Qt::Key_Delete));
    remove->setShortcutContext(Qt::WidgetShortcut);
    HelpText::set(remove, HelpText::of(m_remove));
    m_table->addAction(remove);

    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling)
            return;
        mark(item->row(), rowError(item->row()));
        emit edited();
    });
    connect(m_add, &QPushButton::clicked, this, &UsedPrefixEditor::addRow);
    connect(m_remove, &QPushButton::clicked, this, &UsedPrefixEditor::removeRows);
    connect(remove, &QAction::triggered, this, &UsedPrefixEditor::removeRows);
    connect(m_paste, &QPushButton::clicked, this, &UsedPrefixEditor::pasteAsked);
}

QString UsedPrefixEditor::rowError(int row) const
{
    const QString prefix = cellText(m_table, row, PrefixColumn);
    if (prefix.isEmpty())
        return cellText(m_table, row, NameColumn).isEmpty() ? QString() : tr("type the prefix");
    const BlockReading reading = readBlock(prefix);
    return reading.block ? QString() : reading.error;
}

QList<UsedPrefix> UsedPrefixEditor::used() const
{
    QList<UsedPrefix> list;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const BlockReading reading = readBlock(cellText(m_table, row, PrefixColumn));
        if (!reading.block)
            continue;
        UsedPrefix u;
        if (const QTableWidgetItem *cell = m_table->item(row, PrefixColumn)) {
            const QVariant kept = cell->data(keptRole);
            if (kept.isValid())
                u = kept.value<UsedPrefix>();
        }
        u.prefix = *reading.block;
        u.name = cellText(m_table, row, NameColumn);
        list << u;
    }
    return list;
}

void UsedPrefixEditor::setRow(
        int row, const QString &prefix, const QString &name, const UsedPrefix &kept)
{
    auto *prefixCell = new QTableWidgetItem(prefix);
    // The status, VLAN and description the file gave go with the row.
    UsedPrefix rest = kept;
    rest.prefix = Prefix();
    rest.name.clear();
    if (rest != UsedPrefix())
        prefixCell->setData(keptRole, QVariant::fromValue(kept));
    m_table->setItem(row, PrefixColumn, prefixCell);
    m_table->setItem(row, NameColumn, new QTableWidgetItem(name));
}

void UsedPrefixEditor::setUsed(const QList<UsedPrefix> &used)
{
    const bool was = m_filling;
    m_filling = true;
    m_table->setRowCount(int(used.size()));
    for (int row = 0; row < used.size(); ++row)
        setRow(row, used[row].prefix.toText(), used[row].name, used[row]);
    m_filling = was;
}

void UsedPrefixEditor::appendUsed(const QList<UsedPrefix> &added)
{
    if (added.isEmpty())
        return;
    const bool was = m_filling;
    m_filling = true;
    int row = m_table->rowCount();
    while (row > 0 && cellText(m_table, row - 1, PrefixColumn).isEmpty()
            && cellText(m_table, row - 1, NameColumn).isEmpty())
        --row;
    m_table->setRowCount(row + int(added.size()));
    for (const UsedPrefix &u : added)
        setRow(row++, u.prefix.toText(), u.name, u);
    m_filling = was;
    emit edited();
}

void UsedPrefixEditor::markEntries(const QMap<int, QString> &reasons)
{
    const bool was = m_filling;
    m_filling = true;
    int entry = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString own = rowError(row);
        const bool reads = readBlock(cellText(m_table, row, PrefixColumn)).block.has_value();
        mark(row, reads ? reasons.value(entry++) : own);
    }
    m_filling = was;
}

void UsedPrefixEditor::mark(int row, const QString &reason)
{
    const bool was = m_filling;
    m_filling = true;
    for (int c = 0; c < Columns; ++c) {
        QTableWidgetItem *item = m_table->item(row, c);
        if (!item) {
            item = new QTableWidgetItem;
            m_table->setItem(row, c, item);
        }
        item->setToolTip(reason);
        item->setData(Qt::AccessibleDescriptionRole, reason);
        item->setData(
                Qt::ForegroundRole, reason.isEmpty() ? QVariant() : QVariant(QBrush(markColour)));
    }
    m_filling = was;
}

void UsedPrefixEditor::addRow()
{
    const int row = m_table->rowCount();
    m_filling = true;
    m_table->insertRow(row);
    m_table->setItem(row, PrefixColumn, new QTableWidgetItem);
    m_table->setItem(row, NameColumn, new QTableWidgetItem);
    m_filling = false;
    m_table->setCurrentCell(row, PrefixColumn);
    m_table->setFocus();
    m_table->editItem(m_table->item(row, PrefixColumn));
}

void UsedPrefixEditor::removeRows()
{
    const QList<int> gone = rowsToRemove(*m_table);
    if (gone.isEmpty())
        return;
    m_filling = true;
    for (int row : gone)
        m_table->removeRow(row);
    m_filling = false;
    emit edited();
}

bool UsedPrefixEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        emit pasteAsked();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace corvane::planner
