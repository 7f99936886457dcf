#include "planner/planresultsview.h"

#include "common/helptext.h"
#include "common/localenumbers.h"
#include "common/theme.h"
#include "planner/planbar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::planner {

namespace HelpText = common::HelpText;
using common::themeColour;
using common::ThemeRole;

namespace {

enum ResultColumn {
    NameColumn,
    NetworkColumn,
    MaskColumn,
    FirstColumn,
    LastColumn,
    BroadcastColumn,
    UsableColumn,
    SpareColumn,
    StatusColumn,
    ResultColumns
};

// The segment a cell's row shows, or -1 for one that could not be placed.
constexpr int segmentRole = Qt::UserRole;

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

PlanResultsView::PlanResultsView(QWidget *parent)
    : QGroupBox(tr("Plan"), parent)
{
    setObjectName(QStringLiteral("PlanFrame"));
    HelpText::set(this, tr("Where each segment goes in the parent prefix"));
    auto *column = new QVBoxLayout(this);
    auto *orderRow = new QHBoxLayout;
    auto *orderCaption = new QLabel(tr("&Order:"), this);
    orderCaption->setObjectName(QStringLiteral("OrderCaption"));
    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("ResultOrder"));
    m_order->addItems({tr("As listed"), tr("By address")});
    orderCaption->setBuddy(m_order);
    const QString orderHelp =
            tr("Choose whether the plan lists the segments as you listed them or by address");
    HelpText::set(orderCaption, orderHelp);
    HelpText::set(m_order, orderHelp);
    orderRow->addWidget(orderCaption);
    orderRow->addWidget(m_order);
    orderRow->addStretch(1);
    column->addLayout(orderRow);

    m_results = new QTableWidget(0, ResultColumns, this);
    m_results->setObjectName(QStringLiteral("Results"));
    m_results->setHorizontalHeaderLabels(
            {tr("Name"), tr("Network/prefix"), tr("Mask"), tr("First host"), tr("Last host"),
                    tr("Broadcast"), tr("Usable hosts"), tr("Spare hosts"), tr("Status")});
    m_results->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_results->verticalHeader()->setVisible(false);
    m_results->verticalHeader()->setDefaultSectionSize(m_results->fontMetrics().height() + 6);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setAccessibleName(tr("Planned blocks"));
    // Tab leaves the table, which is only read; the arrow keys go through it.
    m_results->setTabKeyNavigation(false);
    HelpText::set(m_results,
            tr("Each segment's block: network, mask, host addresses, broadcast, usable and spare "
               "hosts, or how many addresses it lacks"));
    HelpText::set(m_results->viewport(), HelpText::of(m_results));
    column->addWidget(m_results, 3);

    auto *freeCaption = new QLabel(tr("Free blocks:"), this);
    freeCaption->setObjectName(QStringLiteral("FreeCaption"));
    m_free = new QListWidget(this);
    m_free->setObjectName(QStringLiteral("FreeBlocks"));
    freeCaption->setBuddy(m_free);
    m_free->setAccessibleName(tr("Free blocks"));
    const QString freeHelp = tr("The parts of the parent prefix that no segment uses, as prefixes");
    HelpText::set(freeCaption, freeHelp);
    HelpText::set(m_free, freeHelp);
    HelpText::set(m_free->viewport(), freeHelp);
    column->addWidget(freeCaption);
    column->addWidget(m_free, 1);

    connect(m_order, &QComboBox::currentIndexChanged, this, &PlanResultsView::orderChanged);
}

ResultOrder PlanResultsView::order() const
{
    return m_order->currentIndex() == 1 ? ResultOrder::Address : ResultOrder::Requests;
}

// A segment that could not be placed is in red; a placed segment's name carries its colour in
// the bar.
void PlanResultsView::colourCell(QTableWidgetItem *item, int column)
{
    const int segment = item->data(segmentRole).toInt();
    if (segment < 0) {
        item->setForeground(themeColour(ThemeRole::ErrorText));
    } else if (column == NameColumn) {
        item->setBackground(PlanBar::segmentColor(segment));
        item->setForeground(themeColour(ThemeRole::PlanSegmentText));
    }
}

void PlanResultsView::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || m_dark == common::darkThemeInForce())
        return;
    m_dark = common::darkThemeInForce();
    for (int row = 0; row < m_results->rowCount(); ++row)
        for (int c = 0; c < m_results->columnCount(); ++c)
            if (QTableWidgetItem *item = m_results->item(row, c))
                colourCell(item, c);
}

void PlanResultsView::showRows(
        const QList<ResultRow> &rows, const QStringList &freeBlocks, const QList<int> &rowOf)
{
    m_dark = common::darkThemeInForce();
    m_results->setRowCount(0);
    m_results->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const ResultRow &r = rows[i];
        const int listRow = r.index < rowOf.size() ? rowOf[r.index] : r.index;
        const QString name = r.name.isEmpty() ? tr("(segment %1)").arg(listRow + 1) : r.name;
        const QStringList texts = {name, r.placed ? r.network : r.prefix, r.mask, r.firstHost,
                r.lastHost, r.broadcast, common::formatCount(r.usableHosts),
                common::formatCount(r.spareHosts), r.status};
        for (int c = 0; c < ResultColumns; ++c) {
            QTableWidgetItem *item = cell(texts[c]);
            item->setData(segmentRole, r.placed ? r.index : -1);
            colourCell(item, c);
            m_results->setItem(i, c, item);
        }
    }
    m_free->clear();
    m_free->addItems(freeBlocks);
}

} // namespace corvane::planner
