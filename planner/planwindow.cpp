#include "planner/planwindow.h"

#include "common/commondialog.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "common/unsavedchanges.h"
#include "ip/prefixinput.h"
#include "planner/planbar.h"
#include "planner/segmentlines.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::planner {

using namespace ip;
using namespace common;

namespace {

const QString planFilter = QStringLiteral("Plan Files (*.json)");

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

QString sizeHeader(std::optional<Family> family)
{
    return family == Family::IPv6 ? QStringLiteral("/64s or /length")
                                  : QStringLiteral("Hosts or /length");
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

Message planMessage(const QString &text)
{
    return Message{text, Message::Plain, QString()};
}

Message cannotSaveYet(const QStringList &reasons)
{
    return planMessage(QStringLiteral("The plan cannot be saved yet:") + QString::fromUtf16(crlf)
            + reasons.join(QString::fromUtf16(crlf)));
}

// A line of plain text that wraps: how the window reads its input, or what it lacks.
QLabel *noteLabel(QWidget *parent, const char *name, const QString &help)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    HelpText::set(label, help);
    return label;
}

} // namespace

PlanWindow::PlanWindow(CommonDialog *dialog, QWidget *parent)
    : ChildForm(formName, QStringLiteral("Address Planner"), QSizeF(11250, 6600), Border::Sizable,
            parent)
    , m_dialog(dialog)
{
    buildControls();
    updateTitle();
    recompute();
}

void PlanWindow::buildControls()
{
    HelpText::set(this, QStringLiteral("Plan named segments inside one IPv4 or IPv6 block"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);

    auto *top = new QHBoxLayout;
    auto *parentCaption = new QLabel(QStringLiteral("&Parent prefix:"), this);
    parentCaption->setObjectName(QStringLiteral("ParentCaption"));
    m_parent = new QLineEdit(this);
    m_parent->setObjectName(QStringLiteral("ParentPrefix"));
    m_parent->setMaxLength(60);
    m_parent->setPlaceholderText(QStringLiteral("10.0.0.0/22 or 2001:db8::/48"));
    parentCaption->setBuddy(m_parent);
    const QString parentHelp = QStringLiteral("Type the block to plan in, such as 10.0.0.0/22 or "
                                              "2001:db8::/48 (a netmask works too)");
    HelpText::set(parentCaption, parentHelp);
    HelpText::set(m_parent, parentHelp);
    m_links = new QCheckBox(QStringLiteral("/31 for links of 2 hosts"), this);
    m_links->setObjectName(QStringLiteral("PointToPointLinks"));
    HelpText::set(m_links,
            QStringLiteral(
                    "Tick to give a segment of 2 hosts a /31 and one of 1 host a /32 (RFC 3021); "
                    "otherwise every block keeps a network and a broadcast address"));
    top->addWidget(parentCaption);
    top->addWidget(m_parent, 1);
    top->addWidget(m_links);
    column->addLayout(top);

    m_parentNote = noteLabel(this, "ParentNote",
            QStringLiteral("How the parent prefix was read, or what is wrong with it"));
    column->addWidget(m_parentNote);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QStringLiteral("PlanSplitter"));
    split->setChildrenCollapsible(false);

    auto *segmentsFrame = new QGroupBox(QStringLiteral("Segments"), split);
    segmentsFrame->setObjectName(QStringLiteral("SegmentsFrame"));
    HelpText::set(segmentsFrame,
            QStringLiteral(
                    "The segments to place: a name and the hosts or prefix length each needs"));
    auto *segmentsColumn = new QVBoxLayout(segmentsFrame);
    m_segments = new QTableWidget(0, 2, segmentsFrame);
    m_segments->setObjectName(QStringLiteral("Segments"));
    m_segments->setHorizontalHeaderLabels({QStringLiteral("Name"), sizeHeader(std::nullopt)});
    m_segments->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_segments->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_segments->verticalHeader()->setDefaultSectionSize(m_segments->fontMetrics().height() + 6);
    m_segments->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_segments->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_segments->installEventFilter(this);
    HelpText::set(m_segments,
            QStringLiteral(
                    "Type each segment's name and its size: hosts such as 500, a prefix length "
                    "such as /27, or for IPv6 a number of /64s; Ctrl+V pastes lines"));
    HelpText::set(m_segments->viewport(), HelpText::of(m_segments));
    segmentsColumn->addWidget(m_segments, 1);
    auto *buttons = new QHBoxLayout;
    m_add = new QPushButton(QStringLiteral("&Add"), segmentsFrame);
    m_add->setObjectName(QStringLiteral("AddSegment"));
    HelpText::set(m_add, QStringLiteral("Click here to add a segment at the end of the list"));
    m_remove = new QPushButton(QStringLiteral("&Remove"), segmentsFrame);
    m_remove->setObjectName(QStringLiteral("RemoveSegment"));
    HelpText::set(m_remove, QStringLiteral("Click here to remove the selected segments"));
    m_paste = new QPushButton(QStringLiteral("Pa&ste lines"), segmentsFrame);
    m_paste->setObjectName(QStringLiteral("PasteSegments"));
    HelpText::set(m_paste,
            QStringLiteral(
                    "Click here to add segments from copied lines of \"name hosts\", such as "
                    "\"Users 500\" or \"Servers /27\""));
    for (QPushButton *b : {m_add, m_remove, m_paste})
        buttons->addWidget(b);
    buttons->addStretch(1);
    segmentsColumn->addLayout(buttons);

    auto *planFrame = new QGroupBox(QStringLiteral("Plan"), split);
    planFrame->setObjectName(QStringLiteral("PlanFrame"));
    HelpText::set(planFrame, QStringLiteral("Where each segment goes in the parent prefix"));
    auto *planColumn = new QVBoxLayout(planFrame);
    auto *orderRow = new QHBoxLayout;
    auto *orderCaption = new QLabel(QStringLiteral("&Order:"), planFrame);
    orderCaption->setObjectName(QStringLiteral("OrderCaption"));
    m_order = new QComboBox(planFrame);
    m_order->setObjectName(QStringLiteral("ResultOrder"));
    m_order->addItems({QStringLiteral("As listed"), QStringLiteral("By address")});
    orderCaption->setBuddy(m_order);
    const QString orderHelp = QStringLiteral(
            "Choose whether the plan lists the segments as you listed them or by address");
    HelpText::set(orderCaption, orderHelp);
    HelpText::set(m_order, orderHelp);
    orderRow->addWidget(orderCaption);
    orderRow->addWidget(m_order);
    orderRow->addStretch(1);
    planColumn->addLayout(orderRow);
    m_results = new QTableWidget(0, ResultColumns, planFrame);
    m_results->setObjectName(QStringLiteral("Results"));
    m_results->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Network/prefix"),
            QStringLiteral("Mask"), QStringLiteral("First host"), QStringLiteral("Last host"),
            QStringLiteral("Broadcast"), QStringLiteral("Usable hosts"),
            QStringLiteral("Spare hosts"), QStringLiteral("Status")});
    m_results->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_results->verticalHeader()->setVisible(false);
    m_results->verticalHeader()->setDefaultSectionSize(m_results->fontMetrics().height() + 6);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HelpText::set(m_results,
            QStringLiteral(
                    "Each segment's block: network, mask, host addresses, broadcast, usable and "
                    "spare hosts, or how many addresses it lacks"));
    HelpText::set(m_results->viewport(), HelpText::of(m_results));
    planColumn->addWidget(m_results, 3);
    auto *freeCaption = new QLabel(QStringLiteral("Free blocks:"), planFrame);
    freeCaption->setObjectName(QStringLiteral("FreeCaption"));
    m_free = new QListWidget(planFrame);
    m_free->setObjectName(QStringLiteral("FreeBlocks"));
    const QString freeHelp =
            QStringLiteral("The parts of the parent prefix that no segment uses, as prefixes");
    HelpText::set(freeCaption, freeHelp);
    HelpText::set(m_free, freeHelp);
    HelpText::set(m_free->viewport(), freeHelp);
    planColumn->addWidget(freeCaption);
    planColumn->addWidget(m_free, 1);

    split->addWidget(segmentsFrame);
    split->addWidget(planFrame);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 5);
    split->setSizes({250, 600});
    column->addWidget(split, 1);

    m_summary = noteLabel(this, "PlanSummary",
            QStringLiteral("How much of the parent prefix the plan uses, or what stops it"));
    column->addWidget(m_summary);
    m_bar = new PlanBar(this);
    m_bar->setObjectName(QStringLiteral("PlanBar"));
    HelpText::set(m_bar,
            QStringLiteral(
                    "The parent prefix from its first address (left) to its last (right): each "
                    "segment's block in its colour, free space hatched"));
    column->addWidget(m_bar);

    connect(m_parent, &QLineEdit::textChanged, this, &PlanWindow::changed);
    connect(m_links, &QCheckBox::toggled, this, &PlanWindow::changed);
    connect(m_segments, &QTableWidget::itemChanged, this, &PlanWindow::changed);
    connect(m_order, &QComboBox::currentIndexChanged, this, &PlanWindow::showResults);
    connect(m_add, &QPushButton::clicked, this, &PlanWindow::addSegment);
    connect(m_remove, &QPushButton::clicked, this, &PlanWindow::removeSegments);
    connect(m_paste, &QPushButton::clicked, this, &PlanWindow::pasteFromClipboard);
}

// The window opens at its designed size, or smaller where the main window has less room.
void PlanWindow::load()
{
    QMdiSubWindow *f = frame();
    if (!f || !f->mdiArea())
        return;
    const QSize room = f->mdiArea()->viewport()->size();
    f->resize(f->size().boundedTo(room).expandedTo(f->minimumSizeHint()));
}

PlanOptions PlanWindow::options() const
{
    PlanOptions o;
    o.pointToPointLinks = m_links->isChecked();
    return o;
}

std::optional<Family> PlanWindow::family() const
{
    const PrefixReading parent = readPrefix(m_parent->text());
    return parent.ok() ? std::optional<Family>(parent.prefix.family()) : std::nullopt;
}

std::optional<PlanDocument> PlanWindow::document(QStringList *errors) const
{
    QStringList reasons;
    PlanDocument doc;
    doc.options = options();
    const PrefixReading parent = readPrefix(m_parent->text());
    if (m_parent->text().trimmed().isEmpty())
        reasons << QStringLiteral("type the parent prefix");
    else if (!parent.ok())
        reasons << QStringLiteral("parent prefix: ") + parent.error;
    doc.parent = parent.prefix;
    const Family fam = parent.ok() ? parent.prefix.family() : Family::IPv4;
    for (int row = 0; row < m_segments->rowCount(); ++row) {
        const auto text = [this, row](int column) {
            const QTableWidgetItem *item = m_segments->item(row, column);
            return item ? item->text() : QString();
        };
        const QString name = text(0);
        const QString size = text(1);
        // A row left empty (one just added, say) is no segment yet.
        if (name.trimmed().isEmpty() && size.trimmed().isEmpty())
            continue;
        const SegmentRowReading reading = readSegmentRow(name, size, fam);
        if (!reading.request) {
            reasons << QStringLiteral("segment %1: ").arg(row + 1) + reading.error;
            continue;
        }
        doc.requests << *reading.request;
    }
    if (errors)
        *errors = reasons;
    if (!reasons.isEmpty())
        return std::nullopt;
    return doc;
}

void PlanWindow::changed()
{
    if (m_filling)
        return;
    setWindowModified(true);
    recompute();
}

void PlanWindow::recompute()
{
    const PrefixReading parent = readPrefix(m_parent->text());
    m_parentNote->setText(m_parent->text().trimmed().isEmpty() ? QString()
                    : parent.ok()                              ? parent.description
                                                               : parent.error);
    m_links->setEnabled(!parent.ok() || parent.prefix.family() == Family::IPv4);
    if (auto *header = m_segments->horizontalHeaderItem(1))
        header->setText(sizeHeader(family()));

    QStringList errors;
    const std::optional<PlanDocument> doc = document(&errors);
    m_plan.reset();
    if (doc) {
        SegmentPlan plan = planSegments(doc->parent, doc->requests, doc->options);
        if (plan.ok())
            m_plan = plan;
        else
            errors = plan.errors;
    }
    m_summary->setText(m_plan ? planSummary(*m_plan) : errors.join(u'\n'));
    showResults();
}

ResultOrder PlanWindow::order() const
{
    return m_order->currentIndex() == 1 ? ResultOrder::Address : ResultOrder::Requests;
}

QList<ResultRow> PlanWindow::resultRows() const
{
    if (!m_plan)
        return {};
    return planner::resultRows(*m_plan, options(), order());
}

void PlanWindow::showResults()
{
    const QList<ResultRow> rows = resultRows();
    m_results->setRowCount(0);
    m_results->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const ResultRow &r = rows[i];
        const QString name =
                r.name.isEmpty() ? QStringLiteral("(segment %1)").arg(r.index + 1) : r.name;
        const QStringList texts = {name, r.placed ? r.network : r.prefix, r.mask, r.firstHost,
                r.lastHost, r.broadcast, r.usableHosts, r.spareHosts, r.status};
        for (int c = 0; c < ResultColumns; ++c) {
            QTableWidgetItem *item = cell(texts[c]);
            if (!r.placed)
                item->setForeground(QColor(192, 0, 0));
            // A placed segment's name carries its colour in the bar.
            if (c == NameColumn && r.placed)
                item->setBackground(PlanBar::segmentColor(r.index));
            m_results->setItem(i, c, item);
        }
    }
    m_free->clear();
    QStringList names;
    if (m_plan) {
        m_free->addItems(freeBlockLines(*m_plan));
        for (const PlannedSegment &s : m_plan->segments)
            names << s.request.name;
        m_bar->setShares(barShares(*m_plan), names);
    } else {
        m_bar->setShares({}, {});
    }
}

void PlanWindow::addSegment()
{
    const int row = m_segments->rowCount();
    m_filling = true;
    m_segments->insertRow(row);
    m_segments->setItem(row, 0, new QTableWidgetItem);
    m_segments->setItem(row, 1, new QTableWidgetItem);
    m_filling = false;
    m_segments->setCurrentCell(row, 0);
    m_segments->setFocus();
    m_segments->editItem(m_segments->item(row, 0));
}

void PlanWindow::removeSegments()
{
    QList<int> rows;
    for (const QModelIndex &index : m_segments->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty() && m_segments->currentRow() >= 0)
        rows << m_segments->currentRow();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        m_segments->removeRow(row);
    changed();
}

void PlanWindow::pasteFromClipboard()
{
    pasteLines(QApplication::clipboard()->text());
}

void PlanWindow::pasteLines(const QString &text)
{
    const SegmentLines lines = readSegmentLines(text, family().value_or(Family::IPv4));
    if (!lines.ok()) {
        showMessage(planMessage(QStringLiteral("These lines are not segments; nothing was added:")
                + QString::fromUtf16(crlf) + lines.errors.join(QString::fromUtf16(crlf))));
        return;
    }
    if (lines.requests.isEmpty())
        return;
    appendSegments(lines.requests);
    changed();
}

// Adds rows for the segments after the last row that holds anything; empty rows at the end go.
void PlanWindow::appendSegments(const QList<SegmentRequest> &requests)
{
    m_filling = true;
    for (int row = m_segments->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem *name = m_segments->item(row, 0);
        const QTableWidgetItem *size = m_segments->item(row, 1);
        if ((name && !name->text().trimmed().isEmpty())
                || (size && !size->text().trimmed().isEmpty()))
            break;
        m_segments->removeRow(row);
    }
    for (const SegmentRequest &r : requests) {
        const int row = m_segments->rowCount();
        m_segments->insertRow(row);
        m_segments->setItem(row, 0, new QTableWidgetItem(r.name));
        m_segments->setItem(row, 1, new QTableWidgetItem(sizeText(r)));
    }
    m_filling = false;
}

bool PlanWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_segments && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        // While a cell is edited its editor has the keys, and pastes into the cell.
        pasteFromClipboard();
        return true;
    }
    return ChildForm::eventFilter(watched, event);
}

void PlanWindow::updateTitle()
{
    const QString name =
            m_filePath.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(m_filePath).fileName();
    setWindowTitle(QStringLiteral("Address Planner - %1[*]").arg(name));
}

bool PlanWindow::saveDocumentAs()
{
    QStringList errors;
    if (!document(&errors)) {
        showMessage(cannotSaveYet(errors));
        return false;
    }
    if (!m_dialog)
        return false;
    if (!m_filePath.isEmpty())
        m_dialog->setFileName(m_filePath);
    if (!m_dialog->showSave(planFilter))
        return false;
    return saveTo(m_dialog->fileName());
}

bool PlanWindow::saveTo(const QString &path)
{
    QStringList errors;
    const std::optional<PlanDocument> doc = document(&errors);
    if (!doc) {
        showMessage(cannotSaveYet(errors));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(planToJson(*doc)) < 0 || !file.commit()) {
        showMessage(planMessage(QStringLiteral("The plan could not be written to %1:")
                                        .arg(QDir::toNativeSeparators(path))
                + QString::fromUtf16(crlf) + file.errorString()));
        return false;
    }
    m_filePath = path;
    setWindowModified(false);
    updateTitle();
    return true;
}

std::optional<PlanDocument> readPlanFile(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(planMessage(QStringLiteral("%1 could not be read:").arg(shown)
                + QString::fromUtf16(crlf) + file.errorString()));
        return std::nullopt;
    }
    const PlanReading reading = planFromJson(file.readAll());
    if (!reading.ok()) {
        showMessage(planMessage(QStringLiteral("%1 cannot be opened as a plan:").arg(shown)
                + QString::fromUtf16(crlf) + reading.error));
        return std::nullopt;
    }
    return reading.plan;
}

bool PlanWindow::openFile(const QString &path)
{
    const std::optional<PlanDocument> doc = readPlanFile(path);
    return doc && showDocument(*doc, path);
}

bool PlanWindow::showDocument(const PlanDocument &plan, const QString &path)
{
    if (!settleChanges())
        return false;
    m_filling = true;
    m_parent->setText(plan.parent.toText());
    m_links->setChecked(plan.options.pointToPointLinks);
    m_segments->setRowCount(0);
    m_filling = false;
    appendSegments(plan.requests);
    m_filePath = path;
    setWindowModified(false);
    updateTitle();
    recompute();
    return true;
}

bool PlanWindow::settleChanges()
{
    if (!isWindowModified())
        return true;
    const QString name = m_filePath.isEmpty() ? QStringLiteral("the new plan")
                                              : QFileInfo(m_filePath).fileName();
    switch (askAboutUnsavedChanges(name, this)) {
    case UnsavedAnswer::Save:
        return saveDocumentAs();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

void PlanWindow::closeEvent(QCloseEvent *event)
{
    if (settleChanges())
        event->accept();
    else
        event->ignore();
}

QByteArray PlanWindow::resultsCsv() const
{
    return planner::resultsCsv(resultRows());
}

// The results as the File menu's CSV export writes them: the columns and rows of resultsCsv().
std::optional<common::ResultsTable> PlanWindow::resultsTable() const
{
    return planner::resultsTable(resultRows());
}

bool PlanWindow::hasResults() const
{
    return m_plan.has_value();
}

QString PlanWindow::resultsTitle() const
{
    return QStringLiteral("Address Planner");
}

QStringList PlanWindow::resultsFileLines() const
{
    QStringList lines;
    for (const PrintLine &line : resultsPrintLines())
        lines << line.text;
    return lines;
}

QList<PrintLine> PlanWindow::resultsPrintLines() const
{
    if (!m_plan)
        return {};
    return planPrintLines(*m_plan, options(), order());
}

Message PlanWindow::nothingToPrint() const
{
    return planMessage(
            QStringLiteral("There is no plan to print: type a parent prefix and the segments"));
}

void openPlan(CommonDialog &dialog, const std::function<PlanWindow *()> &window)
{
    if (!dialog.showOpen(planFilter))
        return;
    const QString path = dialog.fileName();
    const std::optional<PlanDocument> doc = readPlanFile(path);
    if (!doc)
        return;
    if (PlanWindow *w = window())
        w->showDocument(*doc, path);
}

} // namespace corvane::planner
