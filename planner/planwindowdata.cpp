// What the planner window brings in and takes out besides its own file: CSV imports of prefixes,
// the export for NetBox, and free blocks taken into the plan as segments.
#include "common/commondialog.h"
#include "common/helptext.h"
#include "common/localenumbers.h"
#include "common/messagebox.h"
#include "common/statusnote.h"
#include "ip/prefixinput.h"
#include "output/resultsfile.h"
#include "planner/freespacepanel.h"
#include "planner/importdialog.h"
#include "planner/plandocument.h"
#include "planner/planresultsview.h"
#include "planner/planwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QUndoStack>

namespace corvane::planner {

using namespace common;

namespace {

// A CSV file of prefixes larger than this is no export of an address manager.
constexpr qint64 largestImport = 64 * 1024 * 1024;

Message plainMessage(const QString &text)
{
    return Message{text, Message::Plain, QString()};
}

} // namespace

QWidget *PlanWindow::buildResultsPane(QWidget *parent)
{
    auto *pane = new QSplitter(Qt::Vertical, parent);
    pane->setChildrenCollapsible(false);
    m_view = new PlanResultsView(pane);
    m_freeSpace = new FreeSpacePanel(pane);
    pane->addWidget(m_view);
    pane->addWidget(m_freeSpace);
    pane->setStretchFactor(0, 3);
    pane->setStretchFactor(1, 1);
    pane->setSizes({330, 150});
    connect(m_freeSpace, &FreeSpacePanel::takeAsked, this, &PlanWindow::takeFreeBlocks);
    return pane;
}

QLayout *PlanWindow::summaryRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(m_summary, 1);
    auto *importButton = new QPushButton(tr("&Import CSV..."), this);
    importButton->setObjectName(QStringLiteral("ImportCsv"));
    HelpText::set(importButton,
            tr("Click here to bring in prefixes from a CSV file, such as a NetBox or phpIPAM "
               "export, as prefixes in use or as segments"));
    auto *netBox = new QPushButton(tr("E&xport for NetBox..."), this);
    netBox->setObjectName(QStringLiteral("ExportNetBox"));
    HelpText::set(netBox,
            tr("Click here to write the placed segments and the prefixes in use as a CSV file "
               "that NetBox's prefix import takes"));
    for (QPushButton *b : {importButton, netBox})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
    row->addWidget(importButton, 0, Qt::AlignTop);
    row->addWidget(netBox, 0, Qt::AlignTop);
    connect(importButton, &QPushButton::clicked, this, &PlanWindow::importCsv);
    connect(netBox, &QPushButton::clicked, this, &PlanWindow::exportNetBox);
    return row;
}

void PlanWindow::commitEdit(const QString &text, const PlanState &after)
{
    const PlanState before = m_shown;
    applyState(after);
    m_file->history()->push(new PlanEdit(
            text, before, m_shown, [this](const PlanState &state) { applyState(state); }));
}

void PlanWindow::importCsv()
{
    if (!m_dialog || !m_dialog->showOpen(tr("CSV Files (*.csv);;All files (*)")))
        return;
    const QString path = m_dialog->fileName();
    QFile file(path);
    QString error;
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly))
        error = file.errorString();
    else if (file.size() > largestImport)
        error = tr("the file is larger than %1 MB").arg(largestImport / (1024 * 1024));
    else
        bytes = file.readAll();
    if (!error.isEmpty()) {
        showMessage(plainMessage(
                tr("%1 cannot be imported: %2").arg(QDir::toNativeSeparators(path), error)));
        return;
    }
    const ip::PrefixReading parent = ip::readPrefix(m_parent->text());
    auto *dialog = new ImportDialog(bytes, QFileInfo(path).fileName(),
            parent.ok() ? std::optional<Prefix>(parent.prefix) : std::nullopt, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { takeImport(dialog->preview(), dialog->asSegments()); });
    dialog->open();
}

void PlanWindow::takeImport(const ImportPreview &preview, bool asSegments)
{
    if (!preview.ok() || preview.prefixes.isEmpty())
        return;
    PlanState after = m_shown;
    if (asSegments) {
        while (!after.rows.isEmpty() && after.rows.last().isEmpty())
            after.rows.removeLast();
        for (const SegmentRequest &r : preview.asSegments())
            after.rows << SegmentRowText{r.name, sizeText(r), r.block, r.pinned, r.details};
    } else {
        after.used << preview.prefixes;
    }
    commitEdit(tr("import prefixes from a CSV file"), after);
    showStatusNote(this,
            asSegments
                    ? tr("Segments imported: %1").arg(common::formatCount(preview.prefixes.size()))
                    : tr("Prefixes in use imported: %1")
                              .arg(common::formatCount(preview.prefixes.size())));
}

void PlanWindow::takeFreeBlocks(const QList<Prefix> &blocks)
{
    if (blocks.isEmpty())
        return;
    PlanState after = m_shown;
    while (!after.rows.isEmpty() && after.rows.last().isEmpty())
        after.rows.removeLast();
    for (const Prefix &block : blocks) {
        SegmentRequest r;
        r.size = SegmentRequest::Size::PrefixLength;
        r.amount = ExactCount(Uint128(block.length()));
        const QString name = tr("Segment %1").arg(after.rows.size() + 1);
        after.rows << SegmentRowText{name, sizeText(r), block, true, {}};
    }
    commitEdit(tr("add free blocks as segments"), after);
}

void PlanWindow::exportNetBox()
{
    // A plan waiting for a pause in typing is brought up to date: the file holds what was typed.
    if (m_recomputeTimer->isActive())
        recompute();
    if (!m_plan) {
        showMessage(plainMessage(tr("There is no plan to export: type a parent prefix and the "
                                    "segments")));
        return;
    }
    if (!m_dialog || !m_dialog->showSave(tr("CSV Files (*.csv)"), QStringLiteral("csv")))
        return;
    const QString path = m_dialog->fileName();
    const PlanDocument used{m_plan->parent, {}, options(), m_used};
    const output::ResultsFile::WriteResult written =
            output::ResultsFile::writeBytes(path, netBoxCsv(used, *m_plan));
    if (!written.written) {
        showMessage(plainMessage(tr("The NetBox file could not be written to %1: %2")
                                         .arg(QDir::toNativeSeparators(path), written.error)));
        return;
    }
    showStatusNote(
            this, tr("Prefixes for NetBox written to %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace corvane::planner
