/*
 * Child window for a classless calculator that parses one prefix or address from a text field,
 * reports how it was read on a message line, and passes the parsed result to the results and split
 * tabs. readInput runs once at construction and again on every edit, so m_prefix always matches
 * the field's current text. The summarise and range tabs are only read back for their lines. The
 * results methods build plain text lines from the prefix, its split, the summary and the range,
 * and the print form styles those same lines.
 */
#include "classless/classlesswindow.h"

#include "classless/prefixresultstab.h"
#include "classless/rangetab.h"
#include "classless/splittab.h"
#include "classless/splittext.h"
#include "classless/summarisetab.h"
#include "classless/windowparts.h"
#include "common/helptext.h"
#include "output/resultslayout.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corvane::classless {

namespace {
// Gives this file's strings a static tr with the ClasslessWindow context, so they translate under
// that class name.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::classless::ClasslessWindow)
};
} // namespace

using namespace ip;
using namespace common;
using namespace WindowParts;

ClasslessWindow::ClasslessWindow(QWidget *parent)
    : ChildForm(QStringLiteral("ClasslessForm"), Tr::tr("Classless Calculator"),
            QSizeF(10200, 8700), Border::Sizable, parent)
{
    HelpText::set(this, QString());
    setMinimizeButton(true);

    auto *column = new QVBoxLayout(this);
    auto *inputRow = new QHBoxLayout;
    auto *inputCaption = new QLabel(Tr::tr("Prefix or address:"), this);
    inputCaption->setObjectName(QStringLiteral("inputCaption"));
    m_input = field(this, QStringLiteral("prefixInput"), Tr::tr("10.20.30.40/14   2001:db8::1/48"),
            Tr::tr("Type an IPv4 or IPv6 address, with a prefix length (/24), a netmask, a "
                   "wildcard "
                   "mask or a hexadecimal mask, or alone for a single host"));
    m_input->setFont(fixedFont(font()));
    inputCaption->setBuddy(m_input);
    HelpText::set(inputCaption, HelpText::of(m_input));
    inputRow->addWidget(inputCaption);
    inputRow->addWidget(m_input, 1);
    column->addLayout(inputRow);

    m_reading = messageLine(this, QStringLiteral("readingLine"));
    HelpText::set(m_reading, Tr::tr("How the input was read, or exactly what is wrong with it"));
    column->addWidget(m_reading);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    // These tabs are created without a parent; addTab reparents each one into m_tabs.
    m_resultsTab = new PrefixResultsTab;
    m_splitTab = new SplitTab(this);
    m_summariseTab = new SummariseTab;
    m_rangeTab = new RangeTab;
    m_tabs->addTab(m_resultsTab, Tr::tr("&Results"));
    m_tabs->addTab(m_splitTab, Tr::tr("S&plit"));
    m_tabs->addTab(m_summariseTab, Tr::tr("S&ummarise"));
    m_tabs->addTab(m_rangeTab, Tr::tr("R&ange"));
    HelpText::set(m_tabs->tabBar(),
            Tr::tr("The prefix's results, its split into subnets, the summary of a "
                   "list of prefixes, and an address range as prefixes"));
    column->addWidget(m_tabs, 1);

    connect(m_input, &QLineEdit::textChanged, this, &ClasslessWindow::readInput);
    // A prefix produced in the results tab replaces the field's text, and the textChanged
    // connection then runs readInput on it.
    connect(m_resultsTab, &PrefixResultsTab::prefixGenerated, m_input, &QLineEdit::setText);
    // Run once so the reading line and tabs reflect the empty field before any typing.
    readInput();
}

void ClasslessWindow::load()
{
    m_input->setFocus();
}

void ClasslessWindow::readInput()
{
    m_prefix = readPrefix(m_input->text());
    // An empty field is not a mistake: the line says what to type, in the usual colour.
    const bool typed = !m_input->text().trimmed().isEmpty();
    say(m_reading, m_prefix.ok() ? m_prefix.description : sentence(m_prefix.error),
            typed && !m_prefix.ok());
    m_resultsTab->showPrefix(m_prefix);
    // On a failed parse the split tab gets nullopt, so on each edit it is given either the current
    // valid prefix or nothing.
    m_splitTab->setPrefix(m_prefix.ok() ? std::optional(m_prefix.prefix) : std::nullopt);
}

const SplitTableModel &ClasslessWindow::splitModel() const
{
    return m_splitTab->model();
}

std::optional<common::ResultsRows> ClasslessWindow::resultsRows() const
{
    return m_splitTab->resultsRows();
}

bool ClasslessWindow::hasResults() const
{
    // A valid prefix counts as a result on its own, even with no split; otherwise a non-empty
    // summary or range is needed.
    return m_prefix.ok() || !m_summariseTab->summaryLines().isEmpty()
            || !m_rangeTab->rangeLines().isEmpty();
}

QString ClasslessWindow::resultsTitle() const
{
    return windowTitle();
}

QStringList ClasslessWindow::resultsFileLines() const
{
    // The title and a blank line always come first, and each later section is preceded by a blank
    // line only when it is present. For example, a valid prefix with no split and an empty summary
    // and range gives the title, a blank line and the prefix lines.
    QStringList lines{windowTitle(), QString()};
    if (m_prefix.ok()) {
        // Labels the prefix lines with the trimmed text exactly as typed.
        lines << prefixLines(m_input->text().trimmed(), m_prefix);
        if (const std::optional<ip::SubnetSplit> &split = m_splitTab->model().split())
            lines << QString() << splitLines(*split);
    }
    if (!m_summariseTab->summaryLines().isEmpty())
        lines << QString() << m_summariseTab->summaryLines();
    if (!m_rangeTab->rangeLines().isEmpty())
        lines << QString() << m_rangeTab->rangeLines();
    return lines;
}

QList<PrintLine> ClasslessWindow::resultsPrintLines() const
{
    QList<PrintLine> printed;
    const QStringList lines = resultsFileLines();
    // Only index 0, the window title, is printed at size 12 with the first flag set; every other
    // line is printed at size 10 with both flags clear.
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
