#include "planner/segmenteditor.h"

#include "common/helptext.h"
#include "ip/prefixinput.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::planner {

namespace HelpText = common::HelpText;

namespace {

enum Column { NameColumn, SizeColumn };

// Where the name cell keeps the row's block ("10.0.0.0/23"), its pin and its details; the details
// go with the row when it moves, and with nothing else.
constexpr int blockRole = Qt::UserRole;
constexpr int pinnedRole = Qt::UserRole + 1;
constexpr int detailsRole = Qt::UserRole + 2;

void keepBlock(QTableWidgetItem *item, const SegmentRowText &row)
{
    item->setData(blockRole, row.block ? row.block->toText() : QString());
    item->setData(pinnedRole, row.pinned);
}

// The colour of a row that cannot be planned; the same red as the window's error texts.
const QColor markColour(192, 0, 0);

QPushButton *button(QWidget *parent, const QString &text, const char *name, const QString &help)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    HelpText::set(b, help);
    return b;
}

} // namespace

SegmentEditor::SegmentEditor(QWidget *parent)
    : QGroupBox(tr("Segments"), parent)
{
    setObjectName(QStringLiteral("SegmentsFrame"));
    HelpText::set(
            this, tr("The segments to place: a name and the hosts or prefix length each needs"));
    auto *column = new QVBoxLayout(this);
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("Segments"));
    m_table->setHorizontalHeaderLabels({tr("Name"), QString()});
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(SizeColumn, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_table->installEventFilter(this);
    m_table->setAccessibleName(tr("Segment names and sizes"));
    HelpText::set(m_table,
            tr("Type each segment's name and its size: hosts such as 500, a prefix length such as "
               "/27, or for IPv6 a number of /64s; Ctrl+V pastes lines"));
    HelpText::set(m_table->viewport(), HelpText::of(m_table));
    column->addWidget(m_table, 1);

    // Two rows, so that the list can stay narrow beside the plan.
    auto *buttons = new QGridLayout;
    m_add = button(this, tr("&Add"), "AddSegment",
            tr("Click here to add a segment at the end of the list"));
    m_remove = button(
            this, tr("&Remove"), "RemoveSegment", tr("Click here to remove the selected segments"));
    m_up = button(this, tr("&Up"), "MoveSegmentUp",
            tr("Click here to move the selected segment up the list; its block stays"));
    m_down = button(this, tr("Do&wn"), "MoveSegmentDown",
            tr("Click here to move the selected segment down the list; its block stays"));
    m_paste = button(this, tr("Pa&ste lines"), "PasteSegments",
            tr("Click here to add segments from copied lines of \"name hosts\", such as "
               "\"Users 500\" or \"Servers /27\""));
    buttons->addWidget(m_add, 0, 0);
    buttons->addWidget(m_remove, 0, 1);
    buttons->addWidget(m_paste, 0, 2);
    m_placeAgain = button(this, tr("Re-p&lace"), "PlaceSegmentAgain",
            tr("Click here to give the selected segment a block anew, in the free space; the "
               "other segments keep theirs"));
    buttons->addWidget(m_up, 1, 0);
    buttons->addWidget(m_down, 1, 1);
    buttons->addWidget(m_placeAgain, 1, 2);
    buttons->setColumnStretch(3, 1);
    // The focus goes through the buttons row by row, as they read.
    setTabOrder(m_paste, m_up);
    setTabOrder(m_up, m_down);
    setTabOrder(m_down, m_placeAgain);
    column->addLayout(buttons);

    connect(m_table, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            emit edited();
    });
    connect(m_add, &QPushButton::clicked, this, &SegmentEditor::addRow);
    connect(m_remove, &QPushButton::clicked, this, &SegmentEditor::removeRows);
    connect(m_up, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveRow(1); });
    connect(m_paste, &QPushButton::clicked, this, &SegmentEditor::pasteAsked);
    connect(m_placeAgain, &QPushButton::clicked, this, &SegmentEditor::placeAgain);
}

void SegmentEditor::fill(const std::function<void()> &change)
{
    const bool was = m_filling;
    m_filling = true;
    change();
    m_filling = was;
}

QList<SegmentRowText> SegmentEditor::rows() const
{
    QList<SegmentRowText> rows;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto text = [this, row](int column) {
            const QTableWidgetItem *item = m_table->item(row, column);
            return item ? item->text() : QString();
        };
        SegmentRowText text_{text(NameColumn), text(SizeColumn), std::nullopt, false, {}};
        if (const QTableWidgetItem *name = m_table->item(row, NameColumn)) {
            const ip::PrefixReading block = ip::readPrefix(name->data(blockRole).toString());
            if (block.ok())
                text_.block = block.prefix;
            text_.pinned = name->data(pinnedRole).toBool();
            const QVariant details = name->data(detailsRole);
            if (details.isValid())
                text_.details = details.value<SegmentDetails>();
        }
        rows << text_;
    }
    return rows;
}

void SegmentEditor::setRows(const QList<SegmentRowText> &rows)
{
    fill([this, &rows] {
        m_table->setRowCount(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row) {
            auto *name = new QTableWidgetItem(rows[row].name);
            keepBlock(name, rows[row]);
            if (rows[row].details != SegmentDetails())
                name->setData(detailsRole, QVariant::fromValue(rows[row].details));
            m_table->setItem(row, NameColumn, name);
            m_table->setItem(row, SizeColumn, new QTableWidgetItem(rows[row].size));
        }
    });
    m_marks.clear();
}

void SegmentEditor::appendRows(const QList<SegmentRowText> &added)
{
    QList<SegmentRowText> all = rows();
    while (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    setRows(all + added);
    emit edited();
}

void SegmentEditor::keepBlocks(const QList<SegmentRowText> &rows)
{
    fill([this, &rows] {
        for (int row = 0; row < rows.size() && row < m_table->rowCount(); ++row)
            if (QTableWidgetItem *name = m_table->item(row, NameColumn))
                keepBlock(name, rows[row]);
    });
}

void SegmentEditor::markRows(const QMap<int, QString> &reasons)
{
    fill([this, &reasons] {
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QString reason = reasons.value(row);
            if (reason.isEmpty() && !m_marks.contains(row))
                continue;
            for (int c = NameColumn; c <= SizeColumn; ++c) {
                QTableWidgetItem *item = m_table->item(row, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    m_table->setItem(row, c, item);
                }
                item->setToolTip(reason);
                item->setData(Qt::AccessibleDescriptionRole, reason);
                item->setData(Qt::ForegroundRole,
                        reason.isEmpty() ? QVariant() : QVariant(QBrush(markColour)));
            }
        }
    });
    m_marks = reasons;
}

void SegmentEditor::setSizeHeader(const QString &text)
{
    if (QTableWidgetItem *header = m_table->horizontalHeaderItem(SizeColumn))
        header->setText(text);
    else
        m_table->setHorizontalHeaderItem(SizeColumn, new QTableWidgetItem(text));
}

void SegmentEditor::addRow()
{
    const int row = m_table->rowCount();
    fill([this, row] {
        m_table->insertRow(row);
        m_table->setItem(row, NameColumn, new QTableWidgetItem);
        m_table->setItem(row, SizeColumn, new QTableWidgetItem);
    });
    m_table->setCurrentCell(row, NameColumn);
    m_table->setFocus();
    m_table->editItem(m_table->item(row, NameColumn));
}

void SegmentEditor::removeRows()
{
    QList<int> gone;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        gone << index.row();
    if (gone.isEmpty() && m_table->currentRow() >= 0)
        gone << m_table->currentRow();
    if (gone.isEmpty())
        return;
    std::sort(gone.begin(), gone.end(), std::greater<int>());
    fill([this, &gone] {
        for (int row : gone)
            m_table->removeRow(row);
    });
    emit edited();
}

void SegmentEditor::moveRow(int step)
{
    const int row = m_table->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= m_table->rowCount())
        return;
    QList<SegmentRowText> all = rows();
    all.move(row, to);
    const int column = std::max(m_table->currentColumn(), 0);
    setRows(all);
    m_table->setCurrentCell(to, column);
    emit edited();
}

// The current segment lets go of its block (and its pin); the next plan places it again.
void SegmentEditor::placeAgain()
{
    const int row = m_table->currentRow();
    QTableWidgetItem *name = row >= 0 ? m_table->item(row, NameColumn) : nullptr;
    if (!name || (name->data(blockRole).toString().isEmpty() && !name->data(pinnedRole).toBool()))
        return;
    fill([name] { keepBlock(name, SegmentRowText{}); });
    emit edited();
}

bool SegmentEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // While a cell is edited its editor has the keys, and pastes into the cell.
        if (key->matches(QKeySequence::Paste)) {
            emit pasteAsked();
            return true;
        }
        // Ctrl+Up and Ctrl+Down move the current segment, as the buttons do.
        if (key->modifiers() == Qt::ControlModifier
                && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveRow(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace corvane::planner
