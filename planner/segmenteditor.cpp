#include "planner/segmenteditor.h"

#include "common/copysupport.h"
#include "common/helptext.h"
#include "common/theme.h"
#include "ip/prefixinput.h"
#include "planner/segmentdetailseditor.h"
#include "planner/tablerows.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::planner {

namespace HelpText = common::HelpText;
using common::themeColour;
using common::ThemeRole;

namespace {

enum Column { NameColumn, SizeColumn, BlockColumn, Columns };

// Where the name cell keeps the row's block ("10.0.0.0/23"), its pin, a pin typed that is not a
// block, and its details; they go with the row when it moves, and with nothing else.
constexpr int blockRole = Qt::UserRole;
constexpr int pinnedRole = Qt::UserRole + 1;
constexpr int detailsRole = Qt::UserRole + 2;
constexpr int pinTextRole = Qt::UserRole + 3;

// The block cell shows the pin as typed, or the block the row holds; a pinned block in bold.
void showBlock(QTableWidgetItem *cell, const SegmentRowText &row)
{
    cell->setText(!row.pinText.isEmpty() ? row.pinText
                    : row.block          ? row.block->toText()
                                         : QString());
    QFont font = cell->font();
    font.setBold(row.pinned);
    cell->setFont(font);
    cell->setData(Qt::AccessibleTextRole,
            row.pinned ? SegmentEditor::tr("%1, pinned").arg(cell->text()) : QVariant());
}

void keepBlock(QTableWidget *table, int row, const SegmentRowText &text)
{
    QTableWidgetItem *name = table->item(row, NameColumn);
    name->setData(blockRole, text.block ? text.block->toText() : QString());
    name->setData(pinnedRole, text.pinned);
    name->setData(pinTextRole, text.pinText);
    QTableWidgetItem *block = table->item(row, BlockColumn);
    if (!block) {
        block = new QTableWidgetItem;
        table->setItem(row, BlockColumn, block);
    }
    showBlock(block, text);
}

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
    m_table = new QTableWidget(0, Columns, this);
    m_table->setObjectName(QStringLiteral("Segments"));
    m_table->setHorizontalHeaderLabels({tr("Name"), QString(), tr("Block")});
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(SizeColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(BlockColumn, QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_table->installEventFilter(this);
    m_table->setAccessibleName(tr("Segment names and sizes"));
    HelpText::set(m_table,
            tr("Type each segment's name and its size: hosts such as 500, a prefix length such as "
               "/27, or for IPv6 a number of /64s; a block typed such as 10.40.2.0/25 is pinned "
               "there; Ctrl+V pastes lines, the right mouse button shows the commands"));
    HelpText::set(m_table->viewport(), HelpText::of(m_table));
    column->addWidget(m_table, 1);
    m_details = new SegmentDetailsEditor(this);
    column->addWidget(m_details);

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
    m_repack = button(this, tr("Re-pac&k..."), "RepackPlan",
            tr("Click here to place every segment that is not pinned afresh, from the bottom of "
               "the "
               "free space; every placed block may move"));
    buttons->addWidget(m_up, 1, 0);
    buttons->addWidget(m_down, 1, 1);
    buttons->addWidget(m_placeAgain, 1, 2);
    buttons->addWidget(m_repack, 0, 3);
    buttons->setColumnStretch(4, 1);
    // The focus goes through the buttons row by row, as they read.
    setTabOrder(m_paste, m_repack);
    setTabOrder(m_repack, m_up);
    setTabOrder(m_up, m_down);
    setTabOrder(m_down, m_placeAgain);
    column->addLayout(buttons);
    buildCommands();

    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling)
            return;
        if (item->column() == BlockColumn)
            blockTyped(item);
        else
            emit edited();
    });
    connect(m_table, &QTableWidget::currentCellChanged, this, &SegmentEditor::showCurrentDetails);
    connect(m_details, &SegmentDetailsEditor::edited, this, &SegmentEditor::detailsEdited);
    connect(m_repack, &QPushButton::clicked, this, &SegmentEditor::repackAsked);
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
            text_.pinText = name->data(pinTextRole).toString();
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
            if (rows[row].details != SegmentDetails())
                name->setData(detailsRole, QVariant::fromValue(rows[row].details));
            m_table->setItem(row, NameColumn, name);
            m_table->setItem(row, SizeColumn, new QTableWidgetItem(rows[row].size));
            m_table->setItem(row, BlockColumn, new QTableWidgetItem);
            keepBlock(m_table, row, rows[row]);
        }
    });
    m_marks.clear();
    showCurrentDetails();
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
            if (m_table->item(row, NameColumn))
                keepBlock(m_table, row, rows[row]);
    });
}

void SegmentEditor::releaseBlocks()
{
    QList<SegmentRowText> all = rows();
    bool released = false;
    for (SegmentRowText &row : all) {
        if (!row.pinned && row.block) {
            row.block.reset();
            released = true;
        }
    }
    if (!released)
        return;
    keepBlocks(all);
    emit edited();
}

void SegmentEditor::markRows(const QMap<int, QString> &reasons)
{
    m_marksDark = common::darkThemeInForce();
    fill([this, &reasons] {
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QString reason = reasons.value(row);
            if (reason.isEmpty() && !m_marks.contains(row))
                continue;
            for (int c = NameColumn; c < Columns; ++c) {
                QTableWidgetItem *item = m_table->item(row, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    m_table->setItem(row, c, item);
                }
                item->setToolTip(reason);
                item->setData(Qt::AccessibleDescriptionRole, reason);
                item->setData(Qt::ForegroundRole,
                        reason.isEmpty() ? QVariant()
                                         : QVariant(QBrush(themeColour(ThemeRole::ErrorText))));
            }
        }
    });
    m_marks = reasons;
}

void SegmentEditor::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    // A row that cannot be planned is in the red of the theme in force.
    // Only a switch of theme: a palette change also comes while rows are being marked.
    if (event->type() == QEvent::PaletteChange && m_marksDark != common::darkThemeInForce()
            && !m_marks.isEmpty())
        markRows(QMap<int, QString>(m_marks));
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
        m_table->setItem(row, BlockColumn, new QTableWidgetItem);
    });
    m_table->setCurrentCell(row, NameColumn);
    m_table->setFocus();
    m_table->editItem(m_table->item(row, NameColumn));
}

void SegmentEditor::removeRows()
{
    const QList<int> gone = rowsToRemove(*m_table);
    if (gone.isEmpty())
        return;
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
    fill([this, row] { keepBlock(m_table, row, SegmentRowText{}); });
    emit edited();
}

// The current segment's block is pinned where it is, or a pinned one is let go of: it then stays
// while it fits, as the plan's other blocks do.
void SegmentEditor::togglePin()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_table->rowCount())
        return;
    SegmentRowText text = rows().at(row);
    if (!text.pinned && !text.block)
        return;
    text.pinned = !text.pinned;
    if (!text.pinned)
        text.pinText.clear();
    fill([this, row, &text] { keepBlock(m_table, row, text); });
    emit edited();
}

// A block typed into the block column pins the segment there; an empty cell lets it go. A text
// that is not a block is kept, and the plan says why the row cannot be planned.
void SegmentEditor::blockTyped(QTableWidgetItem *item)
{
    const int row = item->row();
    SegmentRowText text = rows().at(row);
    const QString typed = item->text().trimmed();
    text.pinText.clear();
    if (typed.isEmpty()) {
        text.block.reset();
        text.pinned = false;
    } else {
        const BlockReading reading = readBlock(typed);
        text.pinned = true;
        text.block = reading.block;
        if (!reading.block)
            text.pinText = typed;
    }
    fill([this, row, &text] { keepBlock(m_table, row, text); });
    emit edited();
}

void SegmentEditor::showCurrentDetails()
{
    const int row = m_table->currentRow();
    const QTableWidgetItem *name = row >= 0 ? m_table->item(row, NameColumn) : nullptr;
    if (!name) {
        m_details->showDetails(std::nullopt);
        return;
    }
    const QVariant details = name->data(detailsRole);
    m_details->showDetails(details.isValid() ? details.value<SegmentDetails>() : SegmentDetails());
}

void SegmentEditor::detailsEdited(const SegmentDetails &details)
{
    const int row = m_table->currentRow();
    QTableWidgetItem *name = row >= 0 ? m_table->item(row, NameColumn) : nullptr;
    if (!name)
        return;
    fill([name, &details] {
        name->setData(detailsRole,
                details == SegmentDetails() ? QVariant() : QVariant::fromValue(details));
    });
    emit edited();
}

// The commands on the selected segment, in the table's context menu and on their keys while the
// table has the focus.
void SegmentEditor::buildCommands()
{
    // Copy and Copy All first, as every list of the program has them.
    common::CopySupport::makeListCopyable(m_table, [this](bool selectedOnly) {
        return selectedOnly ? common::CopySupport::selectedLines(m_table)
                            : common::CopySupport::allLines(m_table);
    });
    const auto add = [this](const QString &text, const char *name, const QKeySequence &keys,
                             const QString &help, auto handler) {
        auto *action = new QAction(text, m_table);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        HelpText::set(action, help);
        action->setToolTip(help);
        m_table->addAction(action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add(tr("Re-place"), "PlaceAgainCommand", QKeySequence(Qt::CTRL | Qt::Key_R),
            HelpText::of(m_placeAgain), &SegmentEditor::placeAgain);
    add(tr("Pin or Unpin the Block"), "PinCommand", QKeySequence(Qt::CTRL | Qt::Key_B),
            tr("Pins the selected segment's block where it is, or lets a pinned block go"),
            &SegmentEditor::togglePin);
    add(tr("Re-pack the Plan..."), "RepackCommand", QKeySequence(), HelpText::of(m_repack),
            &SegmentEditor::repackAsked);
    add(tr("Remove"), "RemoveCommand", QKeySequence(Qt::Key_Delete), HelpText::of(m_remove),
            &SegmentEditor::removeRows);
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
