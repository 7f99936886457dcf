#include "vlsm/vlsmwindow.h"

#include "common/fieldentry.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/keyhooks.h"
#include "common/messagebox.h"
#include "common/octetfield.h"
#include "common/theme.h"
#include "output/resultslayout.h"
#include "vlsm/vlsmlayout.h"
#include "vlsm/vlsmtable.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace corvane::vlsm {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::vlsm::VlsmWindow)
};
} // namespace

using namespace common;
using namespace VlsmWizard;

namespace {

} // namespace

VlsmWindow::VlsmWindow(QWidget *parent)
    : ChildForm(QStringLiteral("Form10"), Tr::tr("TCP/IP Class C VLSM Assistant"),
            QSizeF(9405, 5190), Border::Fixed, parent)
{
    setMinimizeButton(true);
    buildControls();
}

void VlsmWindow::buildControls()
{
    m_frame = addControl<QGroupBox>(this, QStringLiteral("SSFrame1"), 0, 0, 9375, 5175);
    m_frame->setTitle(Tr::tr("Please enter details as instructed below"));
    HelpText::set(m_frame, Tr::tr("Welcome to the Class C Variable Subnet Wizard"));

    m_prompt = addPanel(m_frame, QStringLiteral("SSPanel1"), 120, 240, 4815, 855,
            Tr::tr("This subnet wizard will calculate variable subnet masks for your Class C "
                   "address. Please enter your Class C address then click the continue button "
                   "to continue."));
    HelpText::set(
            m_prompt, Tr::tr("The wizard uses this area to question your subnet requirements"));

    const double octetLefts[] = {600, 1560, 2520};
    for (int i = 0; i < 3; ++i) {
        auto *octet = addControl<OctetField>(
                m_frame, controlName(QStringLiteral("Text1"), i), octetLefts[i], 1200, 615, 375);
        setTextRole(octet, ThemeRole::EntryAccent);
        octet->setKeyRule(
                KeyCodes::OctetKeyStyle::Checked, Tr::tr("Invalid Input - Numerics Only"));
        m_octets[i] = octet;
        octet->setAccessibleName(tr("Class C address, octet %1").arg(i + 1));
    }
    // A pasted address gives the first three octets; the fourth of the network is always 0.
    new OctetRow({m_octets[0], m_octets[1], m_octets[2]}, OctetRow::Address, this);
    m_lastOctet = addControl<QLineEdit>(
            m_frame, controlName(QStringLiteral("Text1"), 3), 3480, 1200, 615, 375);
    m_lastOctet->setText(QStringLiteral("0"));
    m_lastOctet->setMaxLength(3);
    m_lastOctet->setEnabled(false);
    m_lastOctet->setFocusPolicy(Qt::NoFocus);
    setTextRole(m_lastOctet, ThemeRole::EntryAccent);
    setBackRole(m_lastOctet, ThemeRole::FixedOctetBack);

    m_segments = addControl<QComboBox>(m_frame, QStringLiteral("Combo1"), 1560, 1680, 1575, 315);
    m_segments->setEditable(true);
    m_segments->setInsertPolicy(QComboBox::NoInsert);
    m_segments->hide();
    m_segments->setAccessibleName(tr("Number of subnets"));

    const double boxLefts[] = {360, 1320, 2280, 3240, 4200};
    const double labelLefts[] = {120, 1080, 2040, 3000, 3960};
    const double rowTops[] = {2160, 2520, 2880, 3240, 3600, 3960};
    for (int i = 0; i < HostBoxes; ++i) {
        const int row = i / 5, column = i % 5;
        m_hosts[i] = addControl<QLineEdit>(m_frame, controlName(QStringLiteral("Text2"), i),
                boxLefts[column], rowTops[row], 735, 375);
        m_hosts[i]->setMaxLength(2);
        // A third digit is refused aloud rather than dropped without a word.
        FieldEntry::of(m_hosts[i])
                ->setTooLong(Tr::tr("Too many digits - a segment has 1 to 62 hosts"));
        m_hosts[i]->hide();
        m_hosts[i]->setAccessibleName(tr("Hosts in subnet %1").arg(i + 1));
        m_hostLabels[i] = addPanel(m_frame, controlName(QStringLiteral("SSPanel2"), i),
                labelLefts[column], rowTops[row], 255, 375, QString::number(i + 1));
        m_hostLabels[i]->hide();
    }

    m_note = addPanel(m_frame, QStringLiteral("SSPanel3"), 5040, 240, 4215, 975,
            Tr::tr("The VLSM Assistant will variably subnet the Class C address based on the "
                   "entered subnets only. It does not take future subnet expansion into account "
                   "in its calculations. "));

    m_results = addControl<QListWidget>(m_frame, QStringLiteral("List1"), 5040, 1320, 4215, 3570);
    m_results->setSortingEnabled(false);
    m_results->setAccessibleName(tr("Results"));
    HelpText::set(m_results, Tr::tr("This area displays the results of the wizards calculations"));

    m_continue = addButton(
            m_frame, QStringLiteral("SSCommand1"), 360, 4440, 1695, 615, Tr::tr("Continue"));
    connect(m_continue, &QPushButton::clicked, this, &VlsmWindow::continueClicked);

    m_clear = addButton(m_frame, QStringLiteral("SSCommand3"), 2880, 4440, 975, 615,
            Tr::tr("Clear Input"), Tr::tr("Click here to reset the wizard and start again"));
    connect(m_clear, &QPushButton::clicked, this, &VlsmWindow::clearInput);

    m_done = addButton(m_frame, QStringLiteral("SSCommand2"), 3960, 4440, 975, 615, Tr::tr("Done"),
            Tr::tr("Click here to return to the previous window"));
    connect(m_done, &QPushButton::clicked, this, &ChildForm::hideWindow);

    // Enter on a focused button presses it; anywhere else in the window it continues.
    for (QPushButton *button : {m_continue, m_clear, m_done})
        button->setAutoDefault(true);

    QList<QWidget *> tabOrder{m_octets[0], m_octets[1], m_octets[2], m_segments};
    for (QLineEdit *box : m_hosts)
        tabOrder << box;
    tabOrder << m_continue << m_clear << m_done << m_results;
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
}

void VlsmWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        continueClicked();
        return;
    }
    ChildForm::keyPressEvent(event);
}

void VlsmWindow::load()
{
    m_step = AddressStep;
}

QStringList VlsmWindow::octetTexts() const
{
    return {m_octets[0]->text(), m_octets[1]->text(), m_octets[2]->text()};
}

void VlsmWindow::setPrompt(const QString &text)
{
    m_prompt->setText(text);
}

void VlsmWindow::showHostBoxes(int count)
{
    m_shownBoxes = count;
    for (int i = 0; i < count; ++i) {
        m_hosts[i]->show();
        m_hostLabels[i]->show();
    }
}

void VlsmWindow::hideHostBoxes()
{
    for (int i = 0; i < HostBoxes; ++i) {
        m_hosts[i]->hide();
        m_hosts[i]->setAccessibleName(tr("Hosts in subnet %1").arg(i + 1));
        m_hostLabels[i]->hide();
    }
}

void VlsmWindow::continueClicked()
{
    switch (m_step) {
    case AddressStep:
        continueAtAddress();
        break;
    case SegmentCountStep:
        continueAtSegmentCount();
        break;
    case HostCountStep:
        continueAtHostCount();
        break;
    case Finished:
        continueWhenFinished();
        break;
    }
}

void VlsmWindow::continueAtAddress()
{
    const AddressCheck check = checkAddress(octetTexts());
    if (check.outcome == AddressCheck::NothingHappens)
        return;
    if (check.outcome == AddressCheck::Refused) {
        QPointer<VlsmWindow> self(this);
        showMessage(check.message);
        if (self)
            m_octets[check.focusField]->setFocus();
        return;
    }
    for (OctetField *octet : m_octets)
        octet->setEnabled(false);
    for (QLineEdit *box : m_hosts)
        box->clear();
    m_allocation.freeAll();
    m_results->clear();
    m_tableRows.clear();
    m_segments->clear();
    m_segments->clearEditText();
    m_segments->show();
    setPrompt(Tr::tr("How many segments do you have?"));
    for (int i = 1; i <= HostBoxes; ++i)
        m_segments->addItem(QString::number(i));
    // Adding the items must not choose one: the text stays empty until the user picks or types.
    m_segments->setCurrentIndex(-1);
    m_segments->clearEditText();
    m_step = SegmentCountStep;
}

void VlsmWindow::continueAtSegmentCount()
{
    const SegmentCountCheck check = checkSegmentCount(m_segments->currentText());
    if (!check.accepted) {
        QPointer<VlsmWindow> self(this);
        showMessage(check.message);
        if (self && check.emptyText)
            m_segments->clearEditText();
        return;
    }
    m_results->addItems(segmentCountLines(check.count));
    // Emptying the list keeps the typed text; the combo is hidden until the next address.
    const QString typed = m_segments->currentText();
    m_segments->clear();
    m_segments->setEditText(typed);
    m_segments->hide();
    m_segments->setAccessibleName(tr("Number of subnets"));
    setPrompt(Tr::tr("Enter the number of hosts for each segment"));
    showHostBoxes(check.boxes);
    m_step = HostCountStep;
}

void VlsmWindow::continueAtHostCount()
{
    QStringList hostTexts;
    for (int i = 0; i < m_shownBoxes; ++i)
        hostTexts << m_hosts[i]->text();
    const VlsmAllocation::Result result = m_allocation.run(octetTexts(), hostTexts);
    if (result.rejected) {
        QPointer<VlsmWindow> self(this);
        showMessage(result.message);
        if (self && result.segmentToEmpty > 0)
            m_hosts[result.segmentToEmpty - 1]->clear();
        return;
    }
    m_segments->hide();
    m_segments->setAccessibleName(tr("Number of subnets"));
    hideHostBoxes();
    m_results->addItems(result.lines);
    m_tableRows = VlsmTable::rows(octetTexts(), result);
    m_step = Finished;
    setPrompt(Tr::tr("Click the Continue button below to use the wizard again"));
}

void VlsmWindow::continueWhenFinished()
{
    for (OctetField *octet : m_octets)
        octet->setEnabled(true);
    m_step = AddressStep;
    setPrompt(Tr::tr("Enter your Class C address then click the Continue button to continue"));
}

void VlsmWindow::clearInput()
{
    m_step = AddressStep;
    setPrompt(Tr::tr("Enter your class C address and click the Continue button below to "
                     "use the wizard again"));
    m_segments->hide();
    m_segments->setAccessibleName(tr("Number of subnets"));
    hideHostBoxes();
    for (OctetField *octet : m_octets)
        octet->setEnabled(true);
    m_results->clear();
    m_tableRows.clear();
}

QStringList VlsmWindow::resultLines() const
{
    QStringList lines;
    lines.reserve(m_results->count());
    for (int row = 0; row < m_results->count(); ++row)
        lines.append(m_results->item(row)->text());
    return lines;
}

bool VlsmWindow::hasResults() const
{
    return m_results->count() > 0;
}

QString VlsmWindow::resultsTitle() const
{
    return windowTitle();
}

QStringList VlsmWindow::resultsFileLines() const
{
    return VlsmLayout::fileLines(resultLines());
}

QList<PrintLine> VlsmWindow::resultsPrintLines() const
{
    return VlsmLayout::printLines(resultLines());
}

std::optional<ResultsTable> VlsmWindow::resultsTable() const
{
    return ResultsTable{VlsmTable::columns(), m_tableRows};
}

// The VLSM Assistant answers a print without results as it answers a save.
Message VlsmWindow::nothingToPrint() const
{
    return output::ResultsLayout::nothingToWrite();
}

} // namespace corvane::vlsm
