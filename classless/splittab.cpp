#include "classless/splittab.h"

#include "classless/splitrequest.h"
#include "classless/splittext.h"
#include "classless/windowparts.h"
#include "common/commondialog.h"
#include "common/copysupport.h"
#include "common/helptext.h"
#include "common/localenumbers.h"
#include "common/messagebox.h"
#include "ip/addressparsing.h"
#include "ip/prefixinput.h"
#include "output/resultscommands.h"
#include "output/resultslayout.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace corvane::classless {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::classless::SplitTab)
};
} // namespace

using namespace ip;
using namespace common;
using namespace WindowParts;

namespace {

// Views of the split show 2^22 subnets a page: a /8 cut into /30s is one page, and a view's
// header keeps a few bytes for every row of a page.
constexpr int splitPageSize = 1 << 22;

} // namespace

SplitTab::SplitTab(QWidget *resultsWindow, QWidget *parent)
    : QWidget(parent)
{
    QWidget *tab = this;
    setObjectName(QStringLiteral("splitTab"));
    HelpText::set(this, QString());
    auto *column = new QVBoxLayout(tab);

    auto *row = new QHBoxLayout;
    m_splitBy = new QComboBox(tab);
    m_splitBy->setObjectName(QStringLiteral("splitBy"));
    m_splitBy->addItems({Tr::tr("Into subnets of prefix length"), Tr::tr("Into at least N subnets"),
            Tr::tr("Into subnets of at least H hosts")});
    HelpText::set(m_splitBy,
            Tr::tr("Choose how to split the prefix: by the new prefix length, by the number "
                   "of subnets, or by the hosts each subnet must hold"));
    m_splitValue = field(tab, QStringLiteral("splitValue"), Tr::tr("/30, 64 subnets or 500 hosts"),
            Tr::tr("The new prefix length, the number of subnets, or the hosts per subnet; "
                   "Enter splits"));
    // Its hint shows whole in every language.
    const QFontMetrics valueMetrics = m_splitValue->fontMetrics();
    const int hintWidth = valueMetrics.horizontalAdvance(m_splitValue->placeholderText()) + 16;
    m_splitValue->setMinimumWidth(hintWidth);
    m_splitValue->setMaximumWidth(
            std::max(valueMetrics.horizontalAdvance(QString(24, u'0')), hintWidth));
    QPushButton *splitButton = button(tab, QStringLiteral("splitButton"), Tr::tr("&Split"),
            Tr::tr("Click here to split the prefix above into equal subnets"));
    m_splitBy->setAccessibleName(tr("Split how"));
    m_splitValue->setAccessibleName(tr("Split value"));
    row->addWidget(m_splitBy);
    row->addWidget(m_splitValue, 1);
    row->addWidget(splitButton);
    column->addLayout(row);

    m_splitSummary = messageLine(tab, QStringLiteral("splitSummary"));
    HelpText::set(m_splitSummary,
            Tr::tr("The number of subnets and their size, or why the split cannot be made"));
    m_splitTotals = messageLine(tab, QStringLiteral("splitTotals"));
    HelpText::set(
            m_splitTotals, Tr::tr("The addresses and usable hosts of all the subnets together"));
    column->addWidget(m_splitSummary);
    column->addWidget(m_splitTotals);

    auto *goRow = new QHBoxLayout;
    auto *goCaption = new QLabel(Tr::tr("Subnet that holds:"), tab);
    goCaption->setObjectName(QStringLiteral("goToCaption"));
    m_goTo = field(tab, QStringLiteral("goToInput"), Tr::tr("an address"),
            Tr::tr("Type an address to find the subnet that holds it; Enter goes there"));
    goCaption->setBuddy(m_goTo);
    HelpText::set(goCaption, HelpText::of(m_goTo));
    QPushButton *goButton = button(tab, QStringLiteral("goToButton"), Tr::tr("&Go to"),
            Tr::tr("Click here to show and select the subnet that holds the address"));
    m_goToMessage = messageLine(tab, QStringLiteral("goToMessage"));
    HelpText::set(m_goToMessage, Tr::tr("The subnet that holds the address, or why there is none"));
    goRow->addWidget(goCaption);
    goRow->addWidget(m_goTo, 1);
    goRow->addWidget(goButton);
    column->addLayout(goRow);
    column->addWidget(m_goToMessage);

    m_model = new SplitTableModel(this);
    m_model->setPageSize(splitPageSize);
    m_table = new QTableView(tab);
    m_table->setObjectName(QStringLiteral("splitTable"));
    m_table->setModel(m_model);
    m_table->setFont(fixedFont(font()));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);
    // Every row is as high as every other: the view never asks millions of rows for their size.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    const QString tableHelp =
            Tr::tr("The subnets of the split; Ctrl+C copies the selected rows, the right "
                   "mouse button offers Copy and Copy All");
    HelpText::set(m_table, tableHelp);
    HelpText::set(m_table->viewport(), tableHelp);
    m_table->setAccessibleName(tr("Subnets of the split"));
    // Tab leaves the table (a split can have millions of cells); the arrow keys go through it.
    m_table->setTabKeyNavigation(false);
    column->addWidget(m_table, 1);

    auto *bottom = new QHBoxLayout;
    m_previousPage = button(tab, QStringLiteral("previousPage"), Tr::tr("< Page"),
            Tr::tr("Click here to show the previous page of subnets"));
    m_pageLabel = messageLine(tab, QStringLiteral("pageLabel"));
    m_pageLabel->setWordWrap(false);
    HelpText::set(
            m_pageLabel, Tr::tr("The subnets shown on this page of a split too large for one"));
    m_nextPage = button(tab, QStringLiteral("nextPage"), Tr::tr("Page >"),
            Tr::tr("Click here to show the next page of subnets"));
    m_copyRows = button(tab, QStringLiteral("copyRows"), Tr::tr("&Copy"),
            Tr::tr("Click here to copy the selected subnets, one a line"));
    m_exportCsv = button(tab, QStringLiteral("exportCsv"), Tr::tr("&Export as CSV..."),
            Tr::tr("Click here to write every subnet of the split to a CSV file"));
    bottom->addWidget(m_previousPage);
    bottom->addWidget(m_pageLabel);
    bottom->addWidget(m_nextPage);
    bottom->addStretch(1);
    bottom->addWidget(m_copyRows);
    bottom->addWidget(m_exportCsv);
    column->addLayout(bottom);

    connect(m_splitValue, &QLineEdit::returnPressed, this, &SplitTab::split);
    connect(splitButton, &QPushButton::clicked, this, &SplitTab::split);
    connect(m_goTo, &QLineEdit::returnPressed, this, &SplitTab::goToAddress);
    connect(goButton, &QPushButton::clicked, this, &SplitTab::goToAddress);
    connect(m_previousPage, &QPushButton::clicked, this, [this] { turnPage(-1); });
    connect(m_nextPage, &QPushButton::clicked, this, [this] { turnPage(1); });
    CopySupport::makeListCopyable(
            m_table, [this](bool selectedOnly) { return copiedRows(selectedOnly); });
    connect(m_copyRows, &QPushButton::clicked,
            m_table->findChild<QAction *>(
                    QLatin1String(CopySupport::copyName), Qt::FindDirectChildrenOnly),
            &QAction::trigger);
    m_dialog = new CommonDialog(this);
    connect(m_exportCsv, &QPushButton::clicked, this,
            [this, resultsWindow] { output::ResultsOutput::exportCsv(resultsWindow, *m_dialog); });
    showSplitState();
}

void SplitTab::setPrefix(const std::optional<Prefix> &prefix)
{
    // A split belongs to the prefix it was made from.
    if (prefix == m_prefix)
        return;
    m_prefix = prefix;
    clearSplit();
}

void SplitTab::clearSplit()
{
    m_model->clear();
    m_splitSummary->clear();
    m_splitTotals->clear();
    m_goToMessage->clear();
    showSplitState();
}

void SplitTab::split()
{
    m_goToMessage->clear();
    if (!m_prefix) {
        m_model->clear();
        m_splitTotals->clear();
        say(m_splitSummary, Tr::tr("Type a prefix to split in the field at the top first."), true);
        showSplitState();
        return;
    }
    const SplitReading reading =
            readSplit(*m_prefix, SplitBy(m_splitBy->currentIndex()), m_splitValue->text());
    if (!reading.ok()) {
        m_model->clear();
        m_splitTotals->clear();
        say(m_splitSummary, sentence(reading.error), true);
        showSplitState();
        return;
    }
    m_model->setSplit(*reading.split);
    say(m_splitSummary, reading.split->summary());
    say(m_splitTotals, totalsText(*reading.split, QLocale()));

    // The columns are as wide as the widest text of the family, whatever rows are in view.
    const QFontMetrics metrics(m_table->font());
    const bool v4 = reading.split->parent().family() == Family::IPv4;
    const int prefixWidth = metrics.horizontalAdvance(v4
                    ? QStringLiteral("255.255.255.255/32")
                    : QStringLiteral("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128"));
    const int addressWidth = metrics.horizontalAdvance(v4
                    ? QStringLiteral("255.255.255.255")
                    : QStringLiteral("ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"));
    m_table->horizontalHeader()->resizeSection(SplitTableModel::NetworkColumn, prefixWidth + 16);
    m_table->horizontalHeader()->resizeSection(SplitTableModel::FirstHostColumn, addressWidth + 16);
    m_table->horizontalHeader()->resizeSection(SplitTableModel::LastHostColumn, addressWidth + 16);
    m_table->scrollToTop();
    showSplitState();
}

void SplitTab::showSplitState()
{
    const bool paged = m_model->pageCount() > ExactCount(1);
    m_previousPage->setVisible(paged);
    m_nextPage->setVisible(paged);
    m_pageLabel->setVisible(paged);
    if (paged) {
        m_pageLabel->setText(
                Tr::tr("Subnets %1 to %2")
                        .arg(m_model->subnetNumber(0).toText(),
                                m_model->subnetNumber(m_model->rowCount() - 1).toText()));
        m_previousPage->setEnabled(m_model->page() > 0);
        m_nextPage->setEnabled(ExactCount(m_model->page()) + ExactCount(1) < m_model->pageCount());
    }
    const bool any = m_model->split().has_value();
    m_copyRows->setEnabled(any);
    m_exportCsv->setEnabled(any);
}

void SplitTab::turnPage(int step)
{
    const Uint128 page = m_model->page();
    if (step < 0 && page == 0)
        return;
    if (m_model->setPage(step < 0 ? page - 1 : page + 1))
        m_table->scrollToTop();
    showSplitState();
}

void SplitTab::goToAddress()
{
    if (!m_model->split()) {
        say(m_goToMessage, Tr::tr("Split a prefix first."), true);
        return;
    }
    const AddressReading reading = readAddress(QStringView(m_goTo->text()).trimmed());
    if (!reading.ok()) {
        say(m_goToMessage, sentence(reading.error), true);
        return;
    }
    const QModelIndex cell = m_model->revealAddress(reading.address);
    showSplitState();
    if (!cell.isValid()) {
        say(m_goToMessage,
                Tr::tr("%1 is not in %2.")
                        .arg(reading.address.toText(), m_model->split()->parent().toText()),
                true);
        return;
    }
    m_table->setCurrentIndex(cell);
    m_table->selectRow(cell.row());
    m_table->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    say(m_goToMessage,
            Tr::tr("%1 is in subnet %2, %3.")
                    .arg(reading.address.toText(), m_model->subnetNumber(cell.row()).toText(),
                            m_model->data(cell).toString()));
}

std::optional<QString> SplitTab::copiedRows(bool selectedOnly) const
{
    if (!m_model->split())
        return std::nullopt;
    if (!selectedOnly)
        return copiedSplit();
    // The selection as runs of rows, in order; each run is counted before any text is made.
    QList<std::pair<int, int>> runs;
    for (const QItemSelectionRange &range : m_table->selectionModel()->selection())
        runs.append({range.top(), range.bottom()});
    std::sort(runs.begin(), runs.end());
    QList<std::pair<int, int>> merged;
    for (const auto &run : runs) {
        if (!merged.isEmpty() && run.first <= merged.last().second + 1)
            merged.last().second = qMax(merged.last().second, run.second);
        else
            merged.append(run);
    }
    Uint128 count = 0;
    for (const auto &run : merged)
        count += Uint128(run.second - run.first + 1);
    if (count == 0)
        return std::nullopt;
    if (count > largestTextListing) {
        showMessage(Tr::tr(
                "%1 subnets are selected; a copy takes at most %2. Export as CSV writes them all.")
                            .arg(common::formatCount(decimalText(count)),
                                    common::formatCount(decimalText(largestTextListing))));
        return std::nullopt;
    }
    QStringList lines;
    lines.reserve(qsizetype(count));
    for (const auto &run : merged)
        for (int row = run.first; row <= run.second; ++row)
            lines.append(splitLine(*m_model->split(), m_model->subnetIndex(row)));
    return lines.join(u'\n') + u'\n';
}

std::optional<QString> SplitTab::copiedSplit() const
{
    const SubnetSplit &split = *m_model->split();
    if (split.count() > ExactCount(largestTextListing)) {
        showMessage(Tr::tr(
                "The split has %1 subnets; a copy takes at most %2. Export as CSV writes them all.")
                            .arg(common::formatCount(split.count().toText()),
                                    common::formatCount(decimalText(largestTextListing))));
        return std::nullopt;
    }
    QStringList lines;
    const Uint128 count = split.count().value();
    lines.reserve(qsizetype(count));
    for (Uint128 i = 0; i < count; ++i)
        lines.append(splitLine(split, i));
    return lines.join(u'\n') + u'\n';
}

common::ResultsRows SplitTab::resultsRows() const
{
    if (!m_model->split())
        return common::ResultsRows{splitColumns(), 0, {}, output::ResultsLayout::nothingToWrite()};
    return splitRows(*m_model->split());
}

} // namespace corvane::classless
