#include "planner/freespacepanel.h"

#include "common/helptext.h"
#include "common/localenumbers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace corvane::planner {

namespace HelpText = common::HelpText;

namespace {

// A search is run block by block; this many are plenty for any one request typed by hand.
constexpr int mostBlocksFound = 4096;

template <class W>
W *named(W *widget, const char *name, const QString &help)
{
    widget->setObjectName(QString::fromLatin1(name));
    HelpText::set(widget, help);
    return widget;
}

QLabel *caption(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    HelpText::set(label, HelpText::of(buddy));
    return label;
}

} // namespace

FreeSpacePanel::FreeSpacePanel(QWidget *parent)
    : QGroupBox(tr("Free space"), parent)
{
    setObjectName(QStringLiteral("FreeSpaceFrame"));
    HelpText::set(this, tr("What is left of the parent prefix, and where new blocks could go"));
    auto *column = new QVBoxLayout(this);

    m_counts = named(new QLabel(this), "FreeCounts",
            tr("The free blocks as the fewest prefixes, counted per prefix length"));
    m_counts->setTextFormat(Qt::PlainText);
    m_counts->setWordWrap(true);
    m_counts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_counts);

    // The search on the left, what it found on the right.
    auto *row = new QHBoxLayout;
    auto *grid = new QGridLayout;
    m_length = named(new QSpinBox(this), "FreeLength",
            tr("Choose a prefix length: how many free blocks of it are left, and the length "
               "that Find looks for"));
    m_length->setPrefix(QStringLiteral("/"));
    m_length->setAccessibleName(tr("Prefix length"));
    m_left = named(new QLabel(this), "BlocksLeft",
            tr("How many blocks of the chosen length could still be taken"));
    m_left->setTextFormat(Qt::PlainText);
    grid->addWidget(caption(tr("Len&gth:"), m_length, this), 0, 0);
    grid->addWidget(m_length, 0, 1);
    grid->addWidget(m_left, 1, 0, 1, 4);

    m_count = named(new QSpinBox(this), "FindCount",
            tr("How many free blocks of the chosen length to find"));
    m_count->setRange(1, mostBlocksFound);
    m_count->setAccessibleName(tr("Number of blocks"));
    m_fit = named(new QComboBox(this), "FindFit",
            tr("First fit takes the lowest free addresses; best fit takes the smallest gap that "
               "holds the block"));
    m_fit->addItems({tr("First fit"), tr("Best fit")});
    m_fit->setAccessibleName(tr("Fit"));
    m_find = named(new QPushButton(tr("Fin&d"), this), "FindFree",
            tr("Click here to find that many free blocks of the chosen length"));
    grid->addWidget(caption(tr("Num&ber:"), m_count, this), 2, 0);
    grid->addWidget(m_count, 2, 1);
    grid->addWidget(m_fit, 2, 2);
    grid->addWidget(m_find, 2, 3);
    m_shortfall = named(
            new QLabel(this), "FindShortfall", tr("Why fewer blocks than asked for are free"));
    m_shortfall->setTextFormat(Qt::PlainText);
    m_shortfall->setWordWrap(true);
    m_shortfall->hide();
    grid->addWidget(m_shortfall, 3, 0, 1, 4);
    grid->setRowStretch(4, 1);
    row->addLayout(grid);

    m_foundList = named(new QListWidget(this), "FoundBlocks",
            tr("The free blocks found; copy them, or add them to the plan as segments"));
    m_foundList->setAccessibleName(tr("Blocks found"));
    m_foundList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_foundList->setMinimumHeight(fontMetrics().height() * 4);
    HelpText::set(m_foundList->viewport(), HelpText::of(m_foundList));
    row->addWidget(m_foundList, 1);
    auto *buttons = new QVBoxLayout;
    m_copy = named(new QPushButton(tr("&Copy"), this), "CopyFound",
            tr("Click here to copy the blocks found, one a line"));
    m_take = named(new QPushButton(tr("Add as seg&ments"), this), "TakeFound",
            tr("Click here to add the blocks found to the plan as new segments, each holding "
               "its block"));
    // Buttons never narrower than their captions.
    for (QPushButton *b : {m_find, m_copy, m_take})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_take);
    buttons->addStretch(1);
    row->addLayout(buttons);
    column->addLayout(row, 1);

    connect(m_length, &QSpinBox::valueChanged, this, &FreeSpacePanel::lengthChanged);
    connect(m_find, &QPushButton::clicked, this, &FreeSpacePanel::find);
    connect(m_copy, &QPushButton::clicked, this, &FreeSpacePanel::copyFound);
    connect(m_take, &QPushButton::clicked, this, [this] {
        if (!m_found.isEmpty())
            emit takeAsked(m_found);
    });
    showPlan(nullptr);
}

void FreeSpacePanel::showPlan(const SegmentPlan *plan)
{
    const bool same = plan && m_parent == plan->parent && m_free == plan->freeBlocks;
    if (!plan) {
        m_parent.reset();
        m_free.clear();
        m_counts->setText(tr("No plan yet"));
    } else {
        const Prefix &parent = plan->parent;
        const int width = bitCount(parent.family());
        if (!m_parent || m_parent->family() != parent.family()) {
            m_length->setRange(parent.length(), width);
            m_length->setValue(
                    qBound(parent.length(), parent.family() == Family::IPv4 ? 24 : 64, width));
        } else {
            m_length->setRange(parent.length(), width);
        }
        m_parent = parent;
        m_free = plan->freeBlocks;
        m_counts->setText(m_free.isEmpty()
                        ? tr("No free space: the plan takes the whole parent prefix")
                        : tr("Free: %1")
                                  .arg(countPerLengthText(countPerLength(m_free), QLocale())));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{m_length, m_count, m_fit, m_find})
        w->setEnabled(plan != nullptr);
    lengthChanged();
    // Blocks found in other free space may be taken already.
    if (!same)
        showFound({}, QString());
}

void FreeSpacePanel::lengthChanged()
{
    if (!m_parent) {
        m_left->clear();
        return;
    }
    const ExactCount left = blocksOfLength(m_free, m_length->value());
    m_left->setText(tr("Free blocks of this length: %1").arg(common::formatCount(left.toText())));
}

void FreeSpacePanel::find()
{
    if (!m_parent)
        return;
    const Fit fit = m_fit->currentIndex() == 1 ? Fit::Best : Fit::First;
    const FreeSearch search = findFree(*m_parent, m_free, m_length->value(), m_count->value(), fit);
    showFound(search.blocks, search.shortfall);
}

void FreeSpacePanel::showFound(const QList<Prefix> &blocks, const QString &shortfall)
{
    m_found = blocks;
    m_foundList->clear();
    for (const Prefix &p : blocks)
        m_foundList->addItem(p.toText());
    m_shortfall->setText(shortfall);
    m_shortfall->setVisible(!shortfall.isEmpty());
    m_copy->setEnabled(!blocks.isEmpty());
    m_take->setEnabled(!blocks.isEmpty());
}

void FreeSpacePanel::copyFound()
{
    QStringList lines;
    for (const Prefix &p : m_found)
        lines << p.toText();
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

} // namespace corvane::planner
