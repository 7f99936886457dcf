#include "prefixlists/prefixlistswindow.h"

#include "common/helptext.h"
#include "common/localenumbers.h"
#include "common/messagebox.h"
#include "prefixlists/listeditor.h"
#include "prefixlists/listfield.h"
#include "prefixlists/resultrows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QThread>
#include <QTimer>

#include <QVBoxLayout>
#include <utility>

namespace corvane::prefixlists {

namespace HelpText = common::HelpText;

namespace {

// A result list shows this many lines at once, and as many more on each turn of the event loop.
constexpr qsizetype kChunkLines = 1000;

} // namespace

// What the computing thread and the window share.
struct PrefixListsWindow::Job
{
    ListRequest request;
    std::atomic_bool cancel = false;
    std::atomic<int> permille = 0;
    bool asRanges = false;
    ListResult result;
    Shown shown;
};

const QString PrefixListsWindow::formName = QStringLiteral("PrefixListsForm");

PrefixListsWindow::PrefixListsWindow(QWidget *parent)
    : ChildForm(formName, tr("Prefix Lists"), QSizeF(11250, 7200), Border::Sizable, parent)
{
    HelpText::set(this, QString());
    setMinimizeButton(true);
    auto *column = new QVBoxLayout(this);

    auto *lists = new QHBoxLayout;
    // Half the width each, whatever the lists hold.
    lists->addWidget(buildList(0), 1);
    lists->addWidget(buildList(1), 1);
    column->addLayout(lists, 3);

    auto *controls = new QHBoxLayout;
    auto *operationCaption = new QLabel(tr("&Operation:"), this);
    m_operation = new QComboBox(this);
    m_operation->setObjectName(QStringLiteral("operation"));
    m_operation->addItem(tr("Merge A and B"), int(Operation::Merge));
    m_operation->addItem(tr("A minus B"), int(Operation::Exclude));
    m_operation->addItem(tr("In both A and B"), int(Operation::Intersect));
    m_operation->addItem(tr("In A or B, not both"), int(Operation::SymmetricDifference));
    m_operation->addItem(tr("Compare A and B"), int(Operation::Compare));
    m_operation->addItem(tr("Does A contain B?"), int(Operation::Contains));
    m_operation->setAccessibleName(tr("Operation"));
    operationCaption->setBuddy(m_operation);
    HelpText::set(m_operation, tr("Choose what to do with the two lists"));
    controls->addWidget(operationCaption);
    controls->addWidget(m_operation);

    const auto spin = [this](const char *name, int low, int high, int value, const QString &special,
                              const QString &accessible) {
        auto *box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(low, high);
        box->setValue(value);
        box->setSpecialValueText(special);
        box->setAccessibleName(accessible);
        return box;
    };
    auto *entriesCaption = new QLabel(tr("At &most:"), this);
    m_maxEntries = spin("maxEntries", 0, 1000000, 0, tr("any number"), tr("At most prefixes"));
    m_maxEntries->setSuffix(tr(" prefixes"));
    entriesCaption->setBuddy(m_maxEntries);
    HelpText::set(m_maxEntries,
            tr("At most this many prefixes: the cover that adds the fewest addresses; the "
               "counts say how many were added"));
    auto *lengthCaption = new QLabel(tr("&Longest:"), this);
    m_maxLength4 = spin("maxLengthV4", 0, 32, 32, QString(), tr("Longest IPv4 prefix"));
    m_maxLength4->setPrefix(QStringLiteral("/"));
    m_maxLength6 = spin("maxLengthV6", 0, 128, 128, QString(), tr("Longest IPv6 prefix"));
    m_maxLength6->setPrefix(QStringLiteral("/"));
    lengthCaption->setBuddy(m_maxLength4);
    HelpText::set(m_maxLength4, tr("No IPv4 prefix longer than this: shorter ones cover the rest"));
    HelpText::set(m_maxLength6, tr("No IPv6 prefix longer than this: shorter ones cover the rest"));
    m_ranges = new QCheckBox(tr("As &ranges"), this);
    m_ranges->setObjectName(QStringLiteral("ranges"));
    HelpText::set(m_ranges, tr("Show first-last ranges instead of prefixes"));
    m_ranges->setMinimumWidth(fontMetrics().horizontalAdvance(m_ranges->text()) + 32);
    controls->addWidget(entriesCaption);
    controls->addWidget(m_maxEntries);
    controls->addWidget(lengthCaption);
    controls->addWidget(m_maxLength4);
    controls->addWidget(m_maxLength6);
    controls->addWidget(m_ranges);
    controls->addStretch();
    column->addLayout(controls);

    auto *run = new QHBoxLayout;
    m_compute = new QPushButton(tr("&Compute"), this);
    m_compute->setObjectName(QStringLiteral("compute"));
    m_compute->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    HelpText::set(m_compute, tr("Read both lists and compute (Ctrl+Enter)"));
    m_cancel = new QPushButton(tr("C&ancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setEnabled(false);
    HelpText::set(m_cancel, tr("Stop the computation"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Progress"));
    m_timing = new QLabel(this);
    m_timing->setObjectName(QStringLiteral("timing"));
    m_copy = new QPushButton(tr("Co&py Result"), this);
    m_copy->setObjectName(QStringLiteral("copyResult"));
    m_copy->setEnabled(false);
    HelpText::set(m_copy, tr("Copy every line of the result to the clipboard"));
    m_copy->setMinimumWidth(fontMetrics().horizontalAdvance(m_copy->text()) + 24);
    run->addWidget(m_compute);
    run->addWidget(m_cancel);
    run->addWidget(m_progress, 1);
    run->addWidget(m_timing, 1);
    run->addWidget(m_copy);
    column->addLayout(run);

    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("counts"));
    m_counts->setWordWrap(true);
    m_counts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    HelpText::set(m_counts,
            tr("What each list held and what the result holds: entries, lines read and refused, "
               "prefixes and addresses"));
    column->addWidget(m_counts);

    auto *results = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        m_resultCaptions[i] = new QLabel(this);
        m_results[i] = new QPlainTextEdit(this);
        m_results[i]->setObjectName(QStringLiteral("result(%1)").arg(i));
        m_results[i]->setReadOnly(true);
        m_results[i]->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        m_resultCaptions[i]->setBuddy(m_results[i]);
        m_results[i]->setAccessibleName(tr("Result %1").arg(i + 1));
        HelpText::set(m_results[i],
                tr("The result, one entry a line: select and copy, or use Save, Export as CSV "
                   "and Print"));
        results->addWidget(m_resultCaptions[i], 0, i);
        results->addWidget(m_results[i], 1, i);
    }
    column->addLayout(results, 3);
    m_problems = new QPlainTextEdit(this);
    m_problems->setObjectName(QStringLiteral("problems"));
    m_problems->setReadOnly(true);
    m_problems->setAccessibleName(tr("Lines refused and notes"));
    HelpText::set(m_problems,
            tr("The lines that were refused, and why, and the prefixes read "
               "as their network"));
    m_problems->setMaximumHeight(fontMetrics().lineSpacing() * 5);
    m_problems->hide();
    column->addWidget(m_problems);

    m_poll = new QTimer(this);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this,
            [this] { m_progress->setValue(m_job ? m_job->permille.load() : 0); });
    m_feed = new QTimer(this);
    m_feed->setInterval(0);
    connect(m_feed, &QTimer::timeout, this, &PrefixListsWindow::feedResults);
    connect(m_compute, &QPushButton::clicked, this, &PrefixListsWindow::compute);
    connect(m_cancel, &QPushButton::clicked, this, &PrefixListsWindow::cancel);
    connect(m_copy, &QPushButton::clicked, this, &PrefixListsWindow::copyResult);
    connect(m_operation, &QComboBox::currentIndexChanged, this,
            &PrefixListsWindow::operationChosen);
    operationChosen();
}

PrefixListsWindow::~PrefixListsWindow()
{
    if (m_thread) {
        m_job->cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

QWidget *PrefixListsWindow::buildList(int list)
{
    const QString name = list == 0 ? QStringLiteral("A") : QStringLiteral("B");
    auto *box = new QGroupBox(tr("List %1").arg(name), this);
    box->setObjectName(QStringLiteral("list%1Box").arg(name));
    auto *layout = new QVBoxLayout(box);
    auto *field = new ListField(name, box);
    connect(field, &ListField::fileDropped, this,
            [this, list](const QString &path) { openFile(list, path); });
    auto *open = new QPushButton(tr("Open %1...").arg(name), box);
    open->setObjectName(QStringLiteral("open%1").arg(name));
    HelpText::set(open, tr("Read list %1 from a text or CSV file").arg(name));
    connect(open, &QPushButton::clicked, this, [this, list] { chooseFile(list); });
    layout->addWidget(field);
    layout->addWidget(open, 0, Qt::AlignLeft);
    m_lists[list] = field;
    return box;
}

void PrefixListsWindow::chooseFile(int list)
{
    QFileDialog dialog(this, tr("Open List"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Lists (*.txt *.csv *.lst *.list)"), tr("All files (*)")});
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openFile(list, dialog.selectedFiles().constFirst());
}

bool PrefixListsWindow::openFile(int list, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        common::showMessage(tr("%1 cannot be opened: %2").arg(path, file.errorString()));
        return false;
    }
    QByteArray bytes = file.readAll();
    if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        bytes = firstCsvColumn(bytes);
    m_lists[list]->setList(bytes);
    return true;
}

void PrefixListsWindow::operationChosen()
{
    const auto op = Operation(m_operation->currentData().toInt());
    const bool limits = op != Operation::Compare && op != Operation::Contains;
    m_maxEntries->setEnabled(limits);
    m_maxLength4->setEnabled(limits);
    m_maxLength6->setEnabled(limits);
}

void PrefixListsWindow::compute()
{
    if (m_thread)
        return;
    m_job = std::make_shared<Job>();
    // A held list goes to the computing thread as it is, shared, not copied. An editor's text is
    // taken here, where the editor lives (it holds no more than the held lists' limits); turning
    // it into UTF-8 is left to the computing thread.
    QByteArray heldA = m_lists[0]->heldList();
    QByteArray heldB = m_lists[1]->heldList();
    QString textA = heldA.isNull() ? m_lists[0]->editor()->toPlainText() : QString();
    QString textB = heldB.isNull() ? m_lists[1]->editor()->toPlainText() : QString();
    m_job->request.operation = Operation(m_operation->currentData().toInt());
    m_job->request.limits = {m_maxEntries->value(), m_maxLength4->value(), m_maxLength6->value()};
    m_job->asRanges = asRanges();
    std::shared_ptr<Job> job = m_job;
    m_thread =
            QThread::create([job, heldA = std::move(heldA), heldB = std::move(heldB),
                                    textA = std::move(textA), textB = std::move(textB)]() mutable {
                job->request.listA = heldA.isNull() ? std::exchange(textA, QString()).toUtf8()
                                                    : std::exchange(heldA, QByteArray());
                job->request.listB = heldB.isNull() ? std::exchange(textB, QString()).toUtf8()
                                                    : std::exchange(heldB, QByteArray());
                job->result = computeLists(job->request, &job->cancel,
                        [&job](double done) { job->permille = int(done * 1000); });
                if (!job->result.cancelled)
                    job->shown = prepareShown(job->result, job->request.operation, job->asRanges);
            });
    connect(m_thread, &QThread::finished, this, &PrefixListsWindow::finish);
    m_compute->setEnabled(false);
    m_cancel->setEnabled(true);
    m_timing->setText(tr("Computing..."));
    m_progress->setValue(0);
    m_poll->start();
    m_thread->start();
}

void PrefixListsWindow::cancel()
{
    if (m_job)
        m_job->cancel = true;
}

void PrefixListsWindow::finish()
{
    m_thread->deleteLater();
    m_thread = nullptr;
    m_poll->stop();
    m_compute->setEnabled(true);
    m_cancel->setEnabled(false);
    m_progress->setValue(0);
    if (m_job->result.cancelled) {
        m_timing->setText(tr("Cancelled"));
    } else {
        m_result = std::move(m_job->result);
        m_shownOperation = m_job->request.operation;
        showResult(m_job->shown);
    }
    m_job.reset();
    emit computed();
}

bool PrefixListsWindow::asRanges() const
{
    return m_ranges->isChecked();
}

QList<std::pair<QString, const AddressSet *>> PrefixListsWindow::parts() const
{
    return m_result ? partsOf(*m_result, m_shownOperation)
                    : QList<std::pair<QString, const AddressSet *>>();
}

void PrefixListsWindow::showResult(const Shown &shown)
{
    m_timing->setText(tr("Computed in %1 ms").arg(common::formatCount(m_result->milliseconds)));
    m_counts->setText(shown.counts);
    const auto named = parts();
    for (int i = 0; i < 3; ++i) {
        const bool used = i < shown.lines.size();
        m_resultCaptions[i]->setVisible(used);
        m_results[i]->setVisible(used);
        if (!used)
            continue;
        m_resultCaptions[i]->setText(shown.captions[i]);
        m_results[i]->setAccessibleName(named[i].first);
        // The first lines show at once; the rest follow a chunk at a time, so that showing a
        // hundred thousand lines never holds the window still.
        const QStringList &lines = shown.lines[i];
        m_results[i]->setPlainText(lines.mid(0, kChunkLines).join(u'\n'));
        m_pending[i] = lines.size() > kChunkLines ? lines.mid(kChunkLines) : QStringList();
        m_pendingAt[i] = 0;
    }
    // The problems, up to a few thousand lines, come the same way.
    m_problems->setPlainText(shown.problems.mid(0, kChunkLines).join(u'\n'));
    m_pending[3] =
            shown.problems.size() > kChunkLines ? shown.problems.mid(kChunkLines) : QStringList();
    m_pendingAt[3] = 0;
    m_problems->setVisible(!shown.problems.isEmpty());
    m_feed->start();
    m_copy->setEnabled(true);
}

void PrefixListsWindow::feedResults()
{
    bool more = false;
    for (int i = 0; i < 4; ++i) {
        if (m_pendingAt[i] >= m_pending[i].size())
            continue;
        const QStringList chunk = m_pending[i].mid(m_pendingAt[i], kChunkLines);
        m_pendingAt[i] += chunk.size();
        QTextCursor end((i < 3 ? m_results[i] : m_problems)->document());
        end.movePosition(QTextCursor::End);
        end.insertText(u'\n' + chunk.join(u'\n'));
        more = more || m_pendingAt[i] < m_pending[i].size();
    }
    if (!more) {
        m_feed->stop();
        for (QStringList &pending : m_pending)
            pending.clear();
    }
}

} // namespace corvane::prefixlists
