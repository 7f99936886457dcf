#include "classless/classlesswindow.h"

#include "classless/prefixdetails.h"
#include "classless/splitrequest.h"
#include "classless/splittext.h"
#include "common/commondialog.h"
#include "common/copysupport.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "ip/addressparsing.h"
#include "ip/aggregation.h"
#include "output/resultscommands.h"
#include "output/resultslayout.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace corvane::classless {

using namespace ip;
using namespace common;

namespace {

const QColor errorColour(192, 0, 0);
const QColor networkBitsColour(255, 0, 0);
const QColor hostBitsColour(128, 128, 0);
const QColor noteColour(96, 96, 96);

// Views of the split show 2^22 subnets a page: a /8 cut into /30s is one page, and a view's
// header keeps a few bytes for every row of a page.
constexpr int splitPageSize = 1 << 22;

QFont fixedFont(const QFont &base)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : 8);
    return font;
}

// A line that says a result or an error: errors in red.
void say(QLabel *line, const QString &text, bool error = false)
{
    line->setText(text);
    if (error)
        setTextColor(line, errorColour);
    else
        line->setPalette(QPalette()); // the window's own colours again
}

// A reason as a sentence: its first letter in upper case.
QString sentence(QString reason)
{
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return reason;
}

QLabel *messageLine(QWidget *parent, const QString &name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
    line->setWordWrap(true);
    line->setTextFormat(Qt::PlainText);
    CopySupport::makeFieldCopyable(line);
    return line;
}

QPushButton *button(
        QWidget *parent, const QString &name, const QString &caption, const QString &help)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 16);
    HelpText::set(b, help);
    return b;
}

QLineEdit *field(
        QWidget *parent, const QString &name, const QString &placeholder, const QString &help)
{
    auto *f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setPlaceholderText(placeholder);
    f->setClearButtonEnabled(true);
    HelpText::set(f, help);
    return f;
}

// "First host" becomes "valueFirstHost".
QString fieldName(const QString &label)
{
    QString name = QStringLiteral("value");
    for (const QString &word : label.split(u' ', Qt::SkipEmptyParts))
        name += word.at(0).toUpper() + word.mid(1);
    return name;
}

// What the help panel says about a result.
QString resultHelp(const QString &label)
{
    if (label == u"Kind")
        return QStringLiteral("What the block is for, from the special-purpose address registries");
    if (label == u"Classful class")
        return QStringLiteral("The class the address would have in classful addressing, shown for "
                              "reference only");
    if (label == u"Reverse DNS zone")
        return QStringLiteral(
                "The reverse-DNS zone that holds the prefix (in-addr.arpa or ip6.arpa)");
    if (label == u"Usable hosts")
        return QStringLiteral("The addresses a host can use: a /31 has two (RFC 3021), a /32 one; "
                              "IPv6 counts them all");
    return QStringLiteral("The %1 of the prefix read above; select it or right-click it to copy it")
            .arg(label.toLower());
}

} // namespace

ClasslessWindow::ClasslessWindow(QWidget *parent)
    : ChildForm(QStringLiteral("ClasslessForm"), QStringLiteral("Classless Calculator"),
            QSizeF(10200, 7200), Border::Sizable, parent)
{
    HelpText::set(this, QString());
    setMinimizeButton(true);

    auto *column = new QVBoxLayout(this);
    auto *inputRow = new QHBoxLayout;
    auto *inputCaption = new QLabel(QStringLiteral("Prefix or address:"), this);
    inputCaption->setObjectName(QStringLiteral("inputCaption"));
    m_input = field(this, QStringLiteral("prefixInput"),
            QStringLiteral("10.20.30.40/14   2001:db8::1/48"),
            QStringLiteral("Type an IPv4 or IPv6 address, with a prefix length (/24), a netmask, a "
                           "wildcard "
                           "mask or a hexadecimal mask, or alone for a single host"));
    m_input->setFont(fixedFont(font()));
    inputCaption->setBuddy(m_input);
    HelpText::set(inputCaption, HelpText::of(m_input));
    inputRow->addWidget(inputCaption);
    inputRow->addWidget(m_input, 1);
    column->addLayout(inputRow);

    m_reading = messageLine(this, QStringLiteral("readingLine"));
    HelpText::set(
            m_reading, QStringLiteral("How the input was read, or exactly what is wrong with it"));
    column->addWidget(m_reading);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->addTab(buildResultsTab(), QStringLiteral("&Results"));
    m_tabs->addTab(buildSplitTab(), QStringLiteral("S&plit"));
    m_tabs->addTab(buildSummariseTab(), QStringLiteral("S&ummarise"));
    m_tabs->addTab(buildRangeTab(), QStringLiteral("R&ange"));
    HelpText::set(m_tabs->tabBar(),
            QStringLiteral("The prefix's results, its split into subnets, the summary of a "
                           "list of prefixes, and an address range as prefixes"));
    column->addWidget(m_tabs, 1);

    m_dialog = new CommonDialog(this);
    connect(m_input, &QLineEdit::textChanged, this, &ClasslessWindow::readInput);
    readInput();
}

void ClasslessWindow::load()
{
    m_input->setFocus();
}

QWidget *ClasslessWindow::buildResultsTab()
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("resultsTab"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inside = new QWidget;
    inside->setObjectName(QStringLiteral("resultsArea"));
    const QString areaHelp = QStringLiteral(
            "The results of the prefix read above; select a value or right-click it to copy it");
    HelpText::set(scroll, areaHelp);
    HelpText::set(inside, areaHelp);
    m_resultGrid = new QGridLayout(inside);
    m_resultGrid->setColumnStretch(1, 1);
    m_resultGrid->setVerticalSpacing(3);

    m_binaryCaption = new QLabel(QStringLiteral("Binary"), inside);
    m_binaryCaption->setObjectName(QStringLiteral("captionBinary"));
    m_binary = new QTextEdit(inside);
    m_binary->setObjectName(QStringLiteral("valueBinary"));
    m_binary->setFont(fixedFont(font()));
    m_binary->setLineWrapMode(QTextEdit::NoWrap);
    m_binary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_binary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_binary->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_binary->setReadOnly(true);
    CopySupport::makeFieldCopyable(m_binary, [this] { return m_binaryText; });
    const QString binaryHelp = QStringLiteral(
            "The address typed, in binary: the network bits in red, the host bits in olive");
    HelpText::set(m_binary, binaryHelp);
    HelpText::set(m_binary->viewport(), binaryHelp);
    HelpText::set(m_binaryCaption, binaryHelp);
    scroll->setWidget(inside);
    return scroll;
}

QWidget *ClasslessWindow::buildSplitTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("splitTab"));
    HelpText::set(tab, QString());
    auto *column = new QVBoxLayout(tab);

    auto *row = new QHBoxLayout;
    m_splitBy = new QComboBox(tab);
    m_splitBy->setObjectName(QStringLiteral("splitBy"));
    m_splitBy->addItems({QStringLiteral("Into subnets of prefix length"),
            QStringLiteral("Into at least N subnets"),
            QStringLiteral("Into subnets of at least H hosts")});
    HelpText::set(m_splitBy,
            QStringLiteral(
                    "Choose how to split the prefix: by the new prefix length, by the number "
                    "of subnets, or by the hosts each subnet must hold"));
    m_splitValue = field(tab, QStringLiteral("splitValue"),
            QStringLiteral("/30, 64 subnets or 500 hosts"),
            QStringLiteral("The new prefix length, the number of subnets, or the hosts per subnet; "
                           "Enter splits"));
    m_splitValue->setMaximumWidth(m_splitValue->fontMetrics().horizontalAdvance(QString(24, u'0')));
    QPushButton *splitButton = button(tab, QStringLiteral("splitButton"), QStringLiteral("&Split"),
            QStringLiteral("Click here to split the prefix above into equal subnets"));
    row->addWidget(m_splitBy);
    row->addWidget(m_splitValue, 1);
    row->addWidget(splitButton);
    column->addLayout(row);

    m_splitSummary = messageLine(tab, QStringLiteral("splitSummary"));
    HelpText::set(m_splitSummary,
            QStringLiteral(
                    "The number of subnets and their size, or why the split cannot be made"));
    m_splitTotals = messageLine(tab, QStringLiteral("splitTotals"));
    HelpText::set(m_splitTotals,
            QStringLiteral("The addresses and usable hosts of all the subnets together"));
    column->addWidget(m_splitSummary);
    column->addWidget(m_splitTotals);

    auto *goRow = new QHBoxLayout;
    auto *goCaption = new QLabel(QStringLiteral("Subnet that holds:"), tab);
    goCaption->setObjectName(QStringLiteral("goToCaption"));
    m_goTo = field(tab, QStringLiteral("goToInput"), QStringLiteral("an address"),
            QStringLiteral("Type an address to find the subnet that holds it; Enter goes there"));
    goCaption->setBuddy(m_goTo);
    HelpText::set(goCaption, HelpText::of(m_goTo));
    QPushButton *goButton = button(tab, QStringLiteral("goToButton"), QStringLiteral("&Go to"),
            QStringLiteral("Click here to show and select the subnet that holds the address"));
    m_goToMessage = messageLine(tab, QStringLiteral("goToMessage"));
    HelpText::set(m_goToMessage,
            QStringLiteral("The subnet that holds the address, or why there is none"));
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
            QStringLiteral("The subnets of the split; Ctrl+C copies the selected rows, the right "
                           "mouse button offers Copy and Copy All");
    HelpText::set(m_table, tableHelp);
    HelpText::set(m_table->viewport(), tableHelp);
    column->addWidget(m_table, 1);

    auto *bottom = new QHBoxLayout;
    m_previousPage = button(tab, QStringLiteral("previousPage"), QStringLiteral("< Page"),
            QStringLiteral("Click here to show the previous page of subnets"));
    m_pageLabel = messageLine(tab, QStringLiteral("pageLabel"));
    m_pageLabel->setWordWrap(false);
    HelpText::set(m_pageLabel,
            QStringLiteral("The subnets shown on this page of a split too large for one"));
    m_nextPage = button(tab, QStringLiteral("nextPage"), QStringLiteral("Page >"),
            QStringLiteral("Click here to show the next page of subnets"));
    m_copyRows = button(tab, QStringLiteral("copyRows"), QStringLiteral("&Copy"),
            QStringLiteral("Click here to copy the selected subnets, one a line"));
    m_exportCsv = button(tab, QStringLiteral("exportCsv"), QStringLiteral("&Export as CSV..."),
            QStringLiteral("Click here to write every subnet of the split to a CSV file"));
    bottom->addWidget(m_previousPage);
    bottom->addWidget(m_pageLabel);
    bottom->addWidget(m_nextPage);
    bottom->addStretch(1);
    bottom->addWidget(m_copyRows);
    bottom->addWidget(m_exportCsv);
    column->addLayout(bottom);

    connect(m_splitValue, &QLineEdit::returnPressed, this, &ClasslessWindow::split);
    connect(splitButton, &QPushButton::clicked, this, &ClasslessWindow::split);
    connect(m_goTo, &QLineEdit::returnPressed, this, &ClasslessWindow::goToAddress);
    connect(goButton, &QPushButton::clicked, this, &ClasslessWindow::goToAddress);
    connect(m_previousPage, &QPushButton::clicked, this, [this] { turnPage(-1); });
    connect(m_nextPage, &QPushButton::clicked, this, [this] { turnPage(1); });
    CopySupport::makeListCopyable(
            m_table, [this](bool selectedOnly) { return copiedRows(selectedOnly); });
    connect(m_copyRows, &QPushButton::clicked,
            m_table->findChild<QAction *>(
                    QLatin1String(CopySupport::copyName), Qt::FindDirectChildrenOnly),
            &QAction::trigger);
    connect(m_exportCsv, &QPushButton::clicked, this,
            [this] { output::ResultsOutput::exportCsv(this, *m_dialog); });
    return tab;
}

QWidget *ClasslessWindow::buildSummariseTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("summariseTab"));
    HelpText::set(tab, QString());
    auto *grid = new QGridLayout(tab);

    auto *inCaption = new QLabel(QStringLiteral("Prefixes, addresses and ranges:"), tab);
    inCaption->setObjectName(QStringLiteral("summariseInputCaption"));
    m_summariseInput = new QPlainTextEdit(tab);
    m_summariseInput->setObjectName(QStringLiteral("summariseInput"));
    m_summariseInput->setFont(fixedFont(font()));
    m_summariseInput->setPlaceholderText(
            QStringLiteral("10.0.0.0/24\n10.0.1.0/24\n10.0.2.0 - 10.0.3.255"));
    m_summariseInput->setTabChangesFocus(true);
    const QString inputHelp =
            QStringLiteral("Paste prefixes, addresses or ranges (first - last), one a line or "
                           "separated by blanks or commas; IPv4 and IPv6 may be mixed");
    HelpText::set(m_summariseInput, inputHelp);
    HelpText::set(m_summariseInput->viewport(), inputHelp);
    HelpText::set(inCaption, inputHelp);
    inCaption->setBuddy(m_summariseInput);

    auto *outCaption = new QLabel(QStringLiteral("Covered exactly by:"), tab);
    outCaption->setObjectName(QStringLiteral("summariseOutputCaption"));
    m_summariseOutput = new QPlainTextEdit(tab);
    m_summariseOutput->setObjectName(QStringLiteral("summariseOutput"));
    m_summariseOutput->setFont(fixedFont(font()));
    m_summariseOutput->setReadOnly(true);
    CopySupport::makeFieldCopyable(m_summariseOutput);
    const QString outputHelp = QStringLiteral("The fewest prefixes that cover exactly the "
                                              "addresses of the list; right-click to copy them");
    HelpText::set(m_summariseOutput, outputHelp);
    HelpText::set(m_summariseOutput->viewport(), outputHelp);
    HelpText::set(outCaption, outputHelp);

    QPushButton *go = button(tab, QStringLiteral("summariseButton"), QStringLiteral("&Summarise"),
            QStringLiteral("Click here to summarise the list into the fewest prefixes"));
    auto *superCaption = new QLabel(QStringLiteral("Supernet:"), tab);
    superCaption->setObjectName(QStringLiteral("supernetCaption"));
    m_supernet = new QLineEdit(tab);
    m_supernet->setObjectName(QStringLiteral("supernetOutput"));
    m_supernet->setFont(fixedFont(font()));
    m_supernet->setReadOnly(true);
    CopySupport::makeFieldCopyable(m_supernet);
    const QString superHelp = QStringLiteral(
            "The one smallest prefix that holds the whole list (one per address family)");
    HelpText::set(m_supernet, superHelp);
    HelpText::set(superCaption, superHelp);
    m_summariseMessage = messageLine(tab, QStringLiteral("summariseMessage"));
    HelpText::set(m_summariseMessage,
            QStringLiteral("What the summary did, or which items are not read and why"));

    grid->addWidget(inCaption, 0, 0);
    grid->addWidget(outCaption, 0, 1, 1, 2);
    grid->addWidget(m_summariseInput, 1, 0, 2, 1);
    grid->addWidget(m_summariseOutput, 1, 1, 1, 2);
    grid->addWidget(superCaption, 2, 1);
    grid->addWidget(m_supernet, 2, 2);
    grid->addWidget(go, 3, 0, Qt::AlignLeft);
    grid->addWidget(m_summariseMessage, 4, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);

    connect(go, &QPushButton::clicked, this, &ClasslessWindow::summarise);
    return tab;
}

QWidget *ClasslessWindow::buildRangeTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("rangeTab"));
    HelpText::set(tab, QString());
    auto *column = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(QStringLiteral("Range:"), tab);
    caption->setObjectName(QStringLiteral("rangeCaption"));
    m_rangeInput = field(tab, QStringLiteral("rangeInput"), QStringLiteral("first - last"),
            QStringLiteral(
                    "Type a range of addresses as first - last; Enter turns it into prefixes"));
    m_rangeInput->setFont(fixedFont(font()));
    caption->setBuddy(m_rangeInput);
    HelpText::set(caption, HelpText::of(m_rangeInput));
    QPushButton *go = button(tab, QStringLiteral("rangeButton"), QStringLiteral("&To prefixes"),
            QStringLiteral("Click here to find the fewest prefixes that cover exactly the range"));
    row->addWidget(caption);
    row->addWidget(m_rangeInput, 1);
    row->addWidget(go);
    column->addLayout(row);
    m_rangeMessage = messageLine(tab, QStringLiteral("rangeMessage"));
    HelpText::set(m_rangeMessage,
            QStringLiteral("How many prefixes cover the range, or why it is not a range"));
    column->addWidget(m_rangeMessage);
    m_rangeOutput = new QPlainTextEdit(tab);
    m_rangeOutput->setObjectName(QStringLiteral("rangeOutput"));
    m_rangeOutput->setFont(fixedFont(font()));
    m_rangeOutput->setReadOnly(true);
    CopySupport::makeFieldCopyable(m_rangeOutput);
    const QString outputHelp = QStringLiteral(
            "The prefixes that cover exactly the range, lowest first; right-click to copy them");
    HelpText::set(m_rangeOutput, outputHelp);
    HelpText::set(m_rangeOutput->viewport(), outputHelp);
    column->addWidget(m_rangeOutput, 1);

    connect(m_rangeInput, &QLineEdit::returnPressed, this, &ClasslessWindow::convertRange);
    connect(go, &QPushButton::clicked, this, &ClasslessWindow::convertRange);
    return tab;
}

void ClasslessWindow::readInput()
{
    const std::optional<Prefix> before =
            m_prefix.ok() ? std::optional(m_prefix.prefix) : std::nullopt;
    m_prefix = readPrefix(m_input->text());
    // An empty field is not a mistake: the line says what to type, in the usual colour.
    const bool typed = !m_input->text().trimmed().isEmpty();
    say(m_reading, m_prefix.ok() ? m_prefix.description : sentence(m_prefix.error),
            typed && !m_prefix.ok());
    showResults();
    // A split belongs to the prefix it was made from.
    const std::optional<Prefix> now = m_prefix.ok() ? std::optional(m_prefix.prefix) : std::nullopt;
    if (now != before)
        clearSplit();
}

ClasslessWindow::ResultField &ClasslessWindow::resultField(const QString &label)
{
    auto it = m_resultFields.find(label);
    if (it != m_resultFields.end())
        return *it;
    QWidget *inside = m_resultGrid->parentWidget();
    ResultField f;
    f.caption = new QLabel(label, inside);
    f.caption->setObjectName(fieldName(label).replace(0, 5, QStringLiteral("caption")));
    f.value = new QLineEdit(inside);
    f.value->setObjectName(fieldName(label));
    f.value->setFont(fixedFont(font()));
    f.value->setReadOnly(true);
    CopySupport::makeFieldCopyable(f.value);
    f.note = new QLabel(inside);
    f.note->setObjectName(fieldName(label).replace(0, 5, QStringLiteral("note")));
    setTextColor(f.note, noteColour);
    const QString help = resultHelp(label);
    for (QWidget *w : {static_cast<QWidget *>(f.caption), static_cast<QWidget *>(f.value),
                 static_cast<QWidget *>(f.note)})
        HelpText::set(w, help);
    return *m_resultFields.insert(label, f);
}

void ClasslessWindow::showResults()
{
    // The rows are laid out again in the order of the results, which differs between families.
    for (ResultField &f : m_resultFields) {
        for (QWidget *w : {static_cast<QWidget *>(f.caption), static_cast<QWidget *>(f.value),
                     static_cast<QWidget *>(f.note)}) {
            m_resultGrid->removeWidget(w);
            w->hide();
        }
    }
    m_resultGrid->removeWidget(m_binaryCaption);
    m_resultGrid->removeWidget(m_binary);
    m_binaryCaption->hide();
    m_binary->hide();
    m_binaryText.clear();
    if (!m_prefix.ok())
        return;

    const PrefixDetails details = detailsOf(m_prefix.address, m_prefix.prefix);
    int row = 0;
    for (const ResultRow &result : resultRows(details)) {
        if (result.label == u"Binary") {
            m_resultGrid->addWidget(m_binaryCaption, row, 0);
            m_resultGrid->addWidget(m_binary, row, 1, 1, 2);
            m_binaryCaption->show();
            m_binary->show();
            showBinary(details.binary.text, details.binary.boundary);
            ++row;
            continue;
        }
        ResultField &f = resultField(result.label);
        f.value->setText(result.value);
        f.value->setCursorPosition(0);
        f.note->setText(result.note);
        m_resultGrid->addWidget(f.caption, row, 0);
        m_resultGrid->addWidget(f.value, row, 1);
        m_resultGrid->addWidget(f.note, row, 2);
        f.caption->show();
        f.value->show();
        f.note->show();
        ++row;
    }
    m_resultGrid->setRowStretch(row, 1);
}

// The bits in two colours, split at the prefix boundary; an IPv6 address on two lines of 64 bits.
void ClasslessWindow::showBinary(const QString &bits, int boundary)
{
    m_binaryText = bits;
    m_binary->clear();
    QTextCursor cursor(m_binary->document());
    QTextCharFormat network;
    network.setForeground(networkBitsColour);
    QTextCharFormat host;
    host.setForeground(hostBitsColour);
    const qsizetype half =
            bits.contains(u':') ? bits.size() / 2 : -1; // the colon between groups 4 and 5
    for (qsizetype i = 0; i < bits.size(); ++i) {
        if (i == half) {
            cursor.insertBlock();
            continue;
        }
        cursor.insertText(QString(bits.at(i)), i < boundary ? network : host);
    }
    const int lines = half < 0 ? 1 : 2;
    const int margins =
            int(m_binary->document()->documentMargin() * 2) + m_binary->frameWidth() * 2;
    m_binary->setFixedHeight(m_binary->fontMetrics().lineSpacing() * lines + margins + 2);
    m_binary->setMinimumWidth(
            m_binary->fontMetrics().horizontalAdvance(QString(half < 0 ? bits.size() : half, u'0'))
            + margins + 4);
}

void ClasslessWindow::clearSplit()
{
    m_model->clear();
    m_splitSummary->clear();
    m_splitTotals->clear();
    m_goToMessage->clear();
    showSplitState();
}

void ClasslessWindow::split()
{
    m_goToMessage->clear();
    if (!m_prefix.ok()) {
        m_model->clear();
        m_splitTotals->clear();
        say(m_splitSummary, QStringLiteral("Type a prefix to split in the field at the top first."),
                true);
        showSplitState();
        return;
    }
    const SplitReading reading =
            readSplit(m_prefix.prefix, SplitBy(m_splitBy->currentIndex()), m_splitValue->text());
    if (!reading.ok()) {
        m_model->clear();
        m_splitTotals->clear();
        say(m_splitSummary, sentence(reading.error), true);
        showSplitState();
        return;
    }
    m_model->setSplit(*reading.split);
    say(m_splitSummary, reading.split->summary());
    say(m_splitTotals, totalsText(*reading.split));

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

void ClasslessWindow::showSplitState()
{
    const bool paged = m_model->pageCount() > ExactCount(1);
    m_previousPage->setVisible(paged);
    m_nextPage->setVisible(paged);
    m_pageLabel->setVisible(paged);
    if (paged) {
        const Uint128 first = m_model->subnetIndex(0);
        m_pageLabel->setText(QStringLiteral("Subnets %1 to %2")
                                     .arg(decimalText(first + 1),
                                             decimalText(first + Uint128(m_model->rowCount()))));
        m_previousPage->setEnabled(m_model->page() > 0);
        m_nextPage->setEnabled(ExactCount(m_model->page() + 1) < m_model->pageCount());
    }
    const bool any = m_model->split().has_value();
    m_copyRows->setEnabled(any);
    m_exportCsv->setEnabled(any);
}

void ClasslessWindow::turnPage(int step)
{
    const Uint128 page = m_model->page();
    if (step < 0 && page == 0)
        return;
    if (m_model->setPage(step < 0 ? page - 1 : page + 1))
        m_table->scrollToTop();
    showSplitState();
}

void ClasslessWindow::goToAddress()
{
    if (!m_model->split()) {
        say(m_goToMessage, QStringLiteral("Split a prefix first."), true);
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
                QStringLiteral("%1 is not in %2.")
                        .arg(reading.address.toText(), m_model->split()->parent().toText()),
                true);
        return;
    }
    m_table->setCurrentIndex(cell);
    m_table->selectRow(cell.row());
    m_table->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    say(m_goToMessage,
            QStringLiteral("%1 is in subnet %2, %3.")
                    .arg(reading.address.toText(),
                            decimalText(m_model->subnetIndex(cell.row()) + 1),
                            m_model->data(cell).toString()));
}

std::optional<QString> ClasslessWindow::copiedRows(bool selectedOnly) const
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
        showMessage(QStringLiteral(
                "%1 subnets are selected; a copy takes at most %2. Export as CSV writes them all.")
                            .arg(decimalText(count), decimalText(largestTextListing)));
        return std::nullopt;
    }
    QStringList lines;
    lines.reserve(qsizetype(count));
    for (const auto &run : merged)
        for (int row = run.first; row <= run.second; ++row)
            lines.append(splitLine(*m_model->split(), m_model->subnetIndex(row)));
    return lines.join(u'\n') + u'\n';
}

std::optional<QString> ClasslessWindow::copiedSplit() const
{
    const SubnetSplit &split = *m_model->split();
    if (split.count() > ExactCount(largestTextListing)) {
        showMessage(QStringLiteral(
                "The split has %1 subnets; a copy takes at most %2. Export as CSV writes them all.")
                            .arg(split.count().toText(), decimalText(largestTextListing)));
        return std::nullopt;
    }
    QStringList lines;
    const Uint128 count = split.count().value();
    lines.reserve(qsizetype(count));
    for (Uint128 i = 0; i < count; ++i)
        lines.append(splitLine(split, i));
    return lines.join(u'\n') + u'\n';
}

std::optional<common::ResultsRows> ClasslessWindow::resultsRows() const
{
    if (!m_model->split())
        return common::ResultsRows{splitColumns(), 0, {}, output::ResultsLayout::nothingToWrite()};
    return splitRows(*m_model->split());
}

void ClasslessWindow::summarise()
{
    const Summary summary = summariseText(m_summariseInput->toPlainText());
    m_summaryLines.clear();
    if (!summary.errors.isEmpty()) {
        m_summariseOutput->clear();
        m_supernet->clear();
        QStringList reasons;
        for (const QString &error : summary.errors)
            reasons << sentence(error);
        say(m_summariseMessage, reasons.join(u'\n'), true);
        return;
    }
    if (summary.items.isEmpty()) {
        m_summariseOutput->clear();
        m_supernet->clear();
        say(m_summariseMessage,
                QStringLiteral("Type or paste the prefixes, addresses or ranges to summarise."),
                true);
        return;
    }
    const QStringList prefixes = prefixTexts(summary.prefixes);
    const QStringList supernets = prefixTexts(summary.supernets);
    m_summariseOutput->setPlainText(prefixes.join(u'\n'));
    m_supernet->setText(supernets.join(QStringLiteral(", ")));
    m_supernet->setCursorPosition(0);
    say(m_summariseMessage,
            QStringLiteral("%1 %2 read, covered exactly by %3 %4.")
                    .arg(summary.items.size())
                    .arg(summary.items.size() == 1 ? QStringLiteral("item")
                                                   : QStringLiteral("items"))
                    .arg(prefixes.size())
                    .arg(prefixes.size() == 1 ? QStringLiteral("prefix")
                                              : QStringLiteral("prefixes")));
    m_summaryLines << QStringLiteral("Summary of the list:") << prefixes
                   << QStringLiteral("Supernet: ") + supernets.join(QStringLiteral(", "));
}

void ClasslessWindow::convertRange()
{
    const RangeReading range = readRange(m_rangeInput->text());
    m_rangeLines.clear();
    if (!range.ok()) {
        m_rangeOutput->clear();
        say(m_rangeMessage, sentence(range.error), true);
        return;
    }
    const QStringList prefixes = prefixTexts(range.prefixes);
    m_rangeOutput->setPlainText(prefixes.join(u'\n'));
    const QString head = QStringLiteral("%1 - %2").arg(range.first.toText(), range.last.toText());
    say(m_rangeMessage,
            QStringLiteral("%1: %2 %3")
                    .arg(head)
                    .arg(prefixes.size())
                    .arg(prefixes.size() == 1 ? QStringLiteral("prefix")
                                              : QStringLiteral("prefixes")));
    m_rangeLines << QStringLiteral("Range %1:").arg(head) << prefixes;
}

bool ClasslessWindow::hasResults() const
{
    return m_prefix.ok() || !m_summaryLines.isEmpty() || !m_rangeLines.isEmpty();
}

QString ClasslessWindow::resultsTitle() const
{
    return windowTitle();
}

QStringList ClasslessWindow::resultsFileLines() const
{
    QStringList lines{windowTitle(), QString()};
    if (m_prefix.ok()) {
        lines << prefixLines(m_input->text().trimmed(), m_prefix);
        if (m_model->split())
            lines << QString() << splitLines(*m_model->split());
    }
    if (!m_summaryLines.isEmpty())
        lines << QString() << m_summaryLines;
    if (!m_rangeLines.isEmpty())
        lines << QString() << m_rangeLines;
    return lines;
}

QList<PrintLine> ClasslessWindow::resultsPrintLines() const
{
    QList<PrintLine> printed;
    const QStringList lines = resultsFileLines();
    for (qsizetype i = 0; i < lines.size(); ++i)
        printed.append(i == 0 ? PrintLine{lines[i], 12, true, false}
                              : PrintLine{lines[i], 10, false, false});
    return printed;
}

Message ClasslessWindow::nothingToPrint() const
{
    return output::ResultsLayout::nothingToPrint();
}

} // namespace corvane::classless
