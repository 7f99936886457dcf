#include "interfaces/interfaceswindow.h"

#include "common/helptext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::interfaces {

namespace HelpText = common::HelpText;

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &help)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString(caption).remove(u'&'));
    // Room for the whole caption and a margin on either side, whatever the style.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 16);
    HelpText::set(b, help);
    return b;
}

} // namespace

InterfacesWindow::InterfacesWindow(Filler filler, Reader reader, QWidget *parent)
    : ChildForm(
            formName, tr("This Computer's Networks"), QSizeF(11700, 4200), Border::Sizable, parent)
    , m_filler(std::move(filler))
    , m_reader(std::move(reader))
{
    HelpText::set(this, tr("This computer's network interfaces with their addresses and prefixes"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);

    auto *caption = new QLabel(tr("&Interfaces and their addresses:"), this);
    caption->setObjectName(QStringLiteral("InterfacesCaption"));
    column->addWidget(caption);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("InterfaceTable"));
    m_table->setAccessibleName(tr("Interfaces and their addresses"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setTabKeyNavigation(false);
    m_table->installEventFilter(this);
    caption->setBuddy(m_table);
    const QString tableHelp =
            tr("Choose an address, then a tool to fill with it; Enter or a double click fills the "
               "Classless Calculator. Loopback and down interfaces are dimmed");
    HelpText::set(m_table, tableHelp);
    HelpText::set(caption, tableHelp);
    column->addWidget(m_table, 1);

    auto *buttons = new QHBoxLayout;
    m_calculator = button(this, "FillCalculator", tr("&Calculator"),
            tr("Fills the Calculator with the chosen IPv4 address and its subnet mask"));
    m_classless = button(this, "FillClassless", tr("C&lassless Calculator"),
            tr("Fills the Classless Calculator with the chosen address and its prefix length"));
    m_planner = button(this, "FillPlanner", tr("Address &Planner"),
            tr("Makes the chosen address's prefix the Address Planner's parent prefix"));
    auto *refreshButton =
            button(this, "Refresh", tr("&Refresh"), tr("Reads this computer's interfaces again"));
    auto *done = button(this, "Done", tr("Done"), tr("Closes this window"));
    for (QPushButton *b : {m_calculator, m_classless, m_planner, refreshButton})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(done);
    column->addLayout(buttons);

    connect(m_calculator, &QPushButton::clicked, this, [this] { fill(Target::Calculator); });
    connect(m_classless, &QPushButton::clicked, this, [this] { fill(Target::Classless); });
    connect(m_planner, &QPushButton::clicked, this, [this] { fill(Target::Planner); });
    connect(refreshButton, &QPushButton::clicked, this, &InterfacesWindow::refresh);
    connect(done, &QPushButton::clicked, this, &ChildForm::hideWindow);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &InterfacesWindow::updateButtons);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] { fill(Target::Classless); });
    refresh();
}

void InterfacesWindow::load()
{
    m_table->setFocus(Qt::OtherFocusReason);
}

void InterfacesWindow::refresh()
{
    m_rows = interfaceRows(m_reader());
    const common::ResultsTable table = interfaceTable(m_rows);
    m_table->clear();
    m_table->setColumnCount(int(table.columns.size()));
    m_table->setHorizontalHeaderLabels(table.columns);
    m_table->setRowCount(int(table.rows.size()));
    const QColor dim = palette().color(QPalette::Disabled, QPalette::Text);
    for (int r = 0; r < int(table.rows.size()); ++r) {
        for (int c = 0; c < int(table.columns.size()); ++c) {
            auto *item = new QTableWidgetItem(table.rows[r][c]);
            if (m_rows[r].dimmed)
                item->setForeground(dim);
            m_table->setItem(r, c, item);
        }
    }
    m_table->resizeColumnsToContents();
    // The first address that fills a tool is chosen; else the first row.
    int first = 0;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        if (m_rows[r].address && !m_rows[r].dimmed) {
            first = r;
            break;
        }
    }
    if (!m_rows.isEmpty())
        m_table->selectRow(first);
    updateButtons();
}

std::optional<InterfaceAddress> InterfacesWindow::chosen() const
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= int(m_rows.size()) || m_table->selectedItems().isEmpty())
        return std::nullopt;
    return m_rows[row].address;
}

void InterfacesWindow::updateButtons()
{
    const auto a = chosen();
    m_calculator->setEnabled(a && a->address.isIPv4());
    m_classless->setEnabled(a.has_value());
    m_planner->setEnabled(a.has_value());
}

void InterfacesWindow::fill(Target target)
{
    const auto a = chosen();
    if (!a || (target == Target::Calculator && !a->address.isIPv4()))
        return;
    if (m_filler)
        m_filler(target, *a);
}

bool InterfacesWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            fill(Target::Classless);
            return true;
        }
    }
    return ChildForm::eventFilter(watched, event);
}

bool InterfacesWindow::hasResults() const
{
    return !m_rows.isEmpty();
}

QString InterfacesWindow::resultsTitle() const
{
    return tr("This Computer's Networks");
}

QStringList InterfacesWindow::resultsFileLines() const
{
    return interfaceLines(interfaceTable(m_rows));
}

QList<common::PrintLine> InterfacesWindow::resultsPrintLines() const
{
    QList<common::PrintLine> lines{{resultsTitle(), 12, true}, {}};
    for (const QString &line : resultsFileLines())
        lines << common::PrintLine{line};
    return lines;
}

common::Message InterfacesWindow::nothingToPrint() const
{
    return {tr("This computer shows no network interfaces"), common::Message::Plain, {}};
}

std::optional<common::ResultsTable> InterfacesWindow::resultsTable() const
{
    return interfaceTable(m_rows);
}

} // namespace corvane::interfaces
