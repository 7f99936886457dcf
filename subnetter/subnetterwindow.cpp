#include "subnetter/subnetterwindow.h"

#include "common/busypointer.h"
#include "common/fieldentry.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/keycodes.h"
#include "common/keyhooks.h"
#include "common/messagebox.h"
#include "common/numbertext.h"
#include "common/octetfield.h"
#include "common/theme.h"
#include "output/resultslayout.h"
#include "subnetter/calculation.h"
#include "subnetter/rangelisting.h"
#include "subnetter/subnettertable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <limits>

namespace corvane::subnetter {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::subnetter::SubnetterWindow)
};
} // namespace

using namespace common;

namespace {

QString welcome()
{
    return Tr::tr("Welcome to the TCP/IP Subnetter");
}
QString octetHelp()
{
    return Tr::tr("Enter TCP/IP Network Address here");
}

QString invalidInput()
{
    return Tr::tr("Invalid Input - Numerics Only");
}

// One of the small black dots between the octet fields.
class Dot : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(themeColour(ThemeRole::ShapeFill));
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

QLabel *valuePanel(QWidget *parent, const QString &name, double left, double top, double width,
        const QString &help)
{
    QLabel *panel = addPanel(parent, name, left, top, width, 375);
    HelpText::set(panel, help);
    return panel;
}

QLabel *labelPanel(QWidget *parent, const QString &name, double left, double top, double width,
        double height, const QString &caption)
{
    QLabel *panel = addPanel(parent, name, left, top, width, height, caption);
    HelpText::set(panel, welcome());
    return panel;
}

} // namespace

SubnetterWindow::SubnetterWindow(QWidget *parent)
    : ChildForm(QStringLiteral("Form5"), Tr::tr("TCP/IP Subnetter "), QSizeF(9060, 5265),
            Border::Fixed, parent)
{
    HelpText::set(this, welcome());
    QFont bold = font();
    bold.setBold(true);

    // 1. The network address and the wanted count.
    auto *input = addControl<QGroupBox>(this, QStringLiteral("SSFrame1"), 60, 0, 8940, 1650);
    input->setTitle(Tr::tr("1. Enter Network Address and Number of Subnets or Hosts"));

    labelPanel(input, QStringLiteral("SSPanel2"), 120, 300, 2700, 345, Tr::tr("Enter Address"));
    for (int i = 0; i < 4; ++i) {
        auto *field = addControl<OctetField>(
                input, controlName(QStringLiteral("Text1"), i), 2940 + i * 720, 300, 555, 345);
        field->setFont(bold);
        field->setAlignment(Qt::AlignCenter);
        field->setKeyRule(KeyCodes::OctetKeyStyle::Checked, invalidInput());
        HelpText::set(field, octetHelp());
        m_octets[i] = field;
        field->setAccessibleName(tr("Network address, octet %1").arg(i + 1));
        setFieldLook(field, true);
        KeyHooks::of(field)->addPressed(
                [this, field](const KeyInfo &key) { return inputKeyPressed(field, key); });
    }
    // The first octet decides the class as it is typed.
    connect(m_octets[0], &OctetField::keyChecked, this, [this](int, int, bool taken) {
        if (const std::optional<double> value = readNumber(m_octets[0]->text(), subnetterDigits);
                taken && value)
            setClassLook(int(*value));
    });
    // A pasted address fills the first three octets and is then read as the typed first octet is.
    auto *row = new OctetRow({m_octets[0], m_octets[1], m_octets[2]}, OctetRow::Address, this);
    connect(row, &OctetRow::filled, this, [this] {
        resetOnTyping();
        if (const std::optional<double> value = readNumber(m_octets[0]->text(), subnetterDigits))
            setClassLook(int(*value));
    });
    // The fourth octet of a network address is always 0.
    m_octets[3]->setText(QStringLiteral("0"));
    m_octets[3]->setEnabled(false);
    setTextRole(m_octets[3], ThemeRole::FixedOctetBack);
    setBackRole(m_octets[3], ThemeRole::EntryAccent);
    for (int i = 0; i < 3; ++i)
        addControl<Dot>(
                input, QStringLiteral("Shape%1").arg(i + 1), 2940 + i * 720 + 600, 525, 75, 75);

    labelPanel(input, QStringLiteral("SSPanel3"), 120, 735, 2700, 345,
            Tr::tr("Enter Number of Subnets"));
    m_subnets = addControl<QLineEdit>(input, QStringLiteral("Text2"), 2940, 735, 1275, 345);
    m_subnets->setMaxLength(7);
    HelpText::set(
            m_subnets, Tr::tr("Enter desired number of subnets for the TCP/IP Network Address"));

    labelPanel(input, QStringLiteral("SSPanel17"), 120, 1170, 2700, 345,
            Tr::tr("OR Enter Number of Hosts"));
    m_hosts = addControl<QLineEdit>(input, QStringLiteral("Text3"), 2940, 1170, 2715, 345);
    m_hosts->setMaxLength(std::numeric_limits<int>::max());
    HelpText::set(m_hosts, Tr::tr("Enter desired number of hosts for the TCP/IP Network Address"));

    // Text that arrives without a key (pasted, dropped, cut with the mouse) makes the results stale
    // just as typing does: they go, so that a listing or a saved file never mixes old and new input.
    for (QLineEdit *field :
            {static_cast<QLineEdit *>(m_octets[0]), static_cast<QLineEdit *>(m_octets[1]),
                    static_cast<QLineEdit *>(m_octets[2]), m_subnets, m_hosts})
        connect(field, &QLineEdit::textEdited, this, &SubnetterWindow::resetOnTyping);

    for (QLineEdit *count : {m_subnets, m_hosts}) {
        count->setFont(bold);
        setFieldLook(count, true);
        FieldEntry::of(count)->setNumericRule(invalidInput());
        KeyHooks::of(count)->addPressed(
                [this, count](const KeyInfo &key) { return inputKeyPressed(count, key); });
        // A count pasted into one field, like one typed there, empties the other.
        QLineEdit *other = count == m_subnets ? m_hosts : m_subnets;
        connect(count, &QLineEdit::textEdited, this, [other](const QString &text) {
            if (!text.isEmpty())
                other->clear();
        });
    }

    auto *calculate = addButton(input, QStringLiteral("SSCommand1"), 6840, 255, 1935, 405,
            Tr::tr("Calculate Mask"), Tr::tr("Click here to perform the Calculation"));
    connect(calculate, &QPushButton::clicked, this, &SubnetterWindow::calculateMask);

    auto *clear = addButton(input, QStringLiteral("SSCommand2"), 6840, 705, 1935, 405,
            Tr::tr("Clear All Fields"),
            Tr::tr("Click here to clear the contents of the input fields"));
    connect(clear, &QPushButton::clicked, this, &SubnetterWindow::clearAllFields);

    auto *done = addButton(input, QStringLiteral("SSCommand3"), 6840, 1155, 1935, 405,
            Tr::tr("Done"), Tr::tr("Click here to return to the main options screen"));
    connect(done, &QPushButton::clicked, this, &ChildForm::hideWindow);

    // 2. The mask and its counts, in two rows of three label and value pairs.
    auto *results = addControl<QGroupBox>(this, QStringLiteral("SSFrame3"), 60, 1695, 8940, 1590);
    results->setTitle(Tr::tr("2. Subnet Mask, Subnet and Host Details"));
    HelpText::set(results, welcome());
    const double labelWidth = 1560, rowTop[2] = {285, 900}, labelHeight = 570;
    const double pairLeft[3] = {90, 3180, 6030};
    const double valueWidth[3] = {1380, 1140, 1140};
    auto pair = [&](int row, int column, const QString &label, const QString &caption,
                        const QString &value, const QString &help) {
        labelPanel(results, label, pairLeft[column], rowTop[row], labelWidth, labelHeight, caption);
        return valuePanel(results, value, pairLeft[column] + labelWidth + 60,
                rowTop[row] + (labelHeight - 375) / 2, valueWidth[column], help);
    };
    m_mask = pair(0, 0, QStringLiteral("SSPanel4(0)"), Tr::tr("Subnet Mask Result"),
            QStringLiteral("SSPanel10"),
            Tr::tr("Displays the calculated subnet mask that meets the user entered # subnets"));
    m_class = pair(0, 1, QStringLiteral("SSPanel5"), Tr::tr("IP Class"),
            QStringLiteral("SSPanel11"), Tr::tr("Displays the class of TCP/IP address entered"));
    m_totalHosts = pair(0, 2, QStringLiteral("SSPanel7"),
            Tr::tr("Total Host Id's Available with this Subnet Mask"), QStringLiteral("SSPanel13"),
            Tr::tr("Displays the total number of  host id's available with this subnet mask"));
    m_subnetCount = pair(1, 0, QStringLiteral("SSPanel6"),
            Tr::tr("Actual Subnets Available With This Subnet Mask"), QStringLiteral("SSPanel12"),
            Tr::tr("Displays the actual subnets available with the above subnet mask"));
    m_hostsPerSubnet = pair(1, 1, QStringLiteral("SSPanel8"),
            Tr::tr("Number of Host Id's per subnet"), QStringLiteral("SSPanel14"),
            Tr::tr("Displays the number of host id's for each available subnet"));
    m_hostsWasted = pair(1, 2, QStringLiteral("SSPanel9"),
            Tr::tr("Total Host Id's wasted with this subnet mask"), QStringLiteral("SSPanel15"),
            Tr::tr("Displays the number of host id's wasted when using this calculated "
                   "subnet mask"));

    // 3. The address range of every subnet.
    auto *listing = addControl<QGroupBox>(this, QStringLiteral("SSFrame2"), 60, 3330, 8940, 1905);
    listing->setTitle(Tr::tr("3. Display Address Range"));
    auto *display = addButton(listing, QStringLiteral("SSCommand4"), 120, 255, 2535, 390,
            Tr::tr("Display Address Range"),
            Tr::tr("Click here to display the TCP/IP Address Range for the given Network "
                   "Address and Subnet Mask"));
    connect(display, &QPushButton::clicked, this, &SubnetterWindow::displayAddressRange);
    m_list = addControl<QListWidget>(listing, QStringLiteral("List1"), 120, 705, 8700, 1095);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    HelpText::set(m_list, Tr::tr("Displays the TCP/IP address range"));

    m_list->setAccessibleName(tr("Address ranges"));
    // The captions name the fields and results beside them.
    for (const auto &[caption, value] :
            {std::pair("SSPanel4(0)", "SSPanel10"), std::pair("SSPanel5", "SSPanel11"),
                    std::pair("SSPanel7", "SSPanel13"), std::pair("SSPanel6", "SSPanel12"),
                    std::pair("SSPanel8", "SSPanel14"), std::pair("SSPanel9", "SSPanel15")})
        findChild<QLabel *>(QLatin1String(caption))
                ->setBuddy(findChild<QLabel *>(QLatin1String(value)));
    findChild<QLabel *>(QStringLiteral("SSPanel3"))->setBuddy(m_subnets);
    findChild<QLabel *>(QStringLiteral("SSPanel17"))->setBuddy(m_hosts);

    setTabOrder(m_octets[0], m_octets[1]);
    setTabOrder(m_octets[1], m_octets[2]);
    setTabOrder(m_octets[2], m_octets[3]);
    setTabOrder(m_octets[3], m_subnets);
    setTabOrder(m_subnets, m_hosts);
    setTabOrder(m_hosts, calculate);
    setTabOrder(calculate, clear);
    setTabOrder(clear, done);
    setTabOrder(done, display);
    setTabOrder(display, m_list);
    m_octets[0]->setFocus();
}

void SubnetterWindow::load()
{
    // The window opens near the top left of the main window's work area.
    setLeft(120);
    setTop(120);
    m_octets[0]->setFocus();
}

QStringList SubnetterWindow::octetTexts() const
{
    QStringList texts;
    for (const OctetField *field : m_octets)
        texts.append(field->text());
    return texts;
}

void SubnetterWindow::setFieldLook(QLineEdit *field, bool enabled)
{
    field->setEnabled(enabled);
    // Blue text on the window-background colour, or that colour on blue.
    setTextRole(field, enabled ? ThemeRole::EntryAccent : ThemeRole::WindowBackground);
    setBackRole(field, enabled ? ThemeRole::WindowBackground : ThemeRole::EntryAccent);
}

// The first octet decides the class, and with it which of the next two octets are part of the
// network number the user types.
void SubnetterWindow::setClassLook(int firstOctet)
{
    switch (addressClassOf(firstOctet)) {
    case AddressClass::A:
        for (int i : {1, 2}) {
            m_octets[i]->setText(QStringLiteral("0"));
            setFieldLook(m_octets[i], false);
        }
        break;
    case AddressClass::B:
        m_octets[2]->setText(QStringLiteral("0"));
        setFieldLook(m_octets[2], false);
        setFieldLook(m_octets[1], true);
        break;
    case AddressClass::C:
        setFieldLook(m_octets[1], true);
        setFieldLook(m_octets[2], true);
        break;
    default:
        break;
    }
}

bool SubnetterWindow::inputKeyPressed(QLineEdit *field, const KeyInfo &key)
{
    // Only a key that types counts as typing: moving about the field, or Shift on its own, keeps
    // the results.
    if (!key.typesCharacter())
        return true;
    if (field == m_subnets)
        m_hosts->clear();
    else if (field == m_hosts)
        m_subnets->clear();
    resetOnTyping();
    if (key.code == KeyCodes::Enter) {
        calculateMask();
        return false;
    }
    return true;
}

void SubnetterWindow::resetOnTyping()
{
    m_list->clear();
    for (QLabel *panel :
            {m_mask, m_class, m_totalHosts, m_subnetCount, m_hostsPerSubnet, m_hostsWasted})
        panel->clear();
    m_plan.reset();
}

void SubnetterWindow::clearAfterError()
{
    m_subnets->clear();
    m_hosts->clear();
    for (QLabel *panel :
            {m_class, m_mask, m_subnetCount, m_hostsPerSubnet, m_hostsWasted, m_totalHosts})
        panel->clear();
    m_plan.reset();
}

void SubnetterWindow::calculateMask()
{
    QPointer<SubnetterWindow> self(this);
    const Calculation calculation =
            subnetter::calculateMask(octetTexts(), m_subnets->text(), m_hosts->text());
    const AddressCheck &check = calculation.check;
    if (!check.ok) {
        showMessage(check.message);
        if (self && check.fieldSetToOne >= 0)
            m_octets[check.fieldSetToOne]->setText(QStringLiteral("1"));
        return;
    }
    m_class->setText(addressClassLetter(check.addressClass));
    if (!calculation.selection.ok()) {
        showMessage(calculation.selection.error);
        if (self)
            clearAfterError();
        return;
    }
    const SubnetPlan &plan = *calculation.selection.plan;
    m_mask->setText(plan.maskText);
    m_subnetCount->setText(plan.subnets);
    m_hostsPerSubnet->setText(plan.hostsPerSubnet);
    m_totalHosts->setText(plan.totalHosts);
    m_hostsWasted->setText(plan.hostsWasted);
    m_plan = plan;
}

void SubnetterWindow::clearAllFields()
{
    for (int i = 0; i < 3; ++i)
        m_octets[i]->clear();
    m_subnets->clear();
    m_hosts->clear();
    resetOnTyping();
}

void SubnetterWindow::displayAddressRange()
{
    if (!m_plan || m_class->text().isEmpty()
            || (m_subnets->text().isEmpty() && m_hosts->text().isEmpty())) {
        m_list->clear();
        return;
    }
    BusyPointer busy;
    m_list->clear();
    m_list->addItems(addressRangeListing(*m_plan, octetTexts()));
}

SubnetterResults SubnetterWindow::shownResults() const
{
    SubnetterResults r = SubnetterTable::results(
            octetTexts(), m_subnets->text(), m_hosts->text(), m_plan.value_or(SubnetPlan{}));
    r.ranges.reserve(m_list->count());
    for (int row = 0; row < m_list->count(); ++row)
        r.ranges.append(m_list->item(row)->text());
    return r;
}

bool SubnetterWindow::hasResults() const
{
    return m_plan.has_value();
}

QString SubnetterWindow::resultsTitle() const
{
    return windowTitle();
}

QStringList SubnetterWindow::resultsFileLines() const
{
    return SubnetterLayout::fileLines(shownResults());
}

QList<PrintLine> SubnetterWindow::resultsPrintLines() const
{
    return SubnetterLayout::printLines(shownResults());
}

Message SubnetterWindow::nothingToPrint() const
{
    return output::ResultsLayout::nothingToPrint();
}

// The subnets of the range list, while it shows them.
std::optional<ResultsTable> SubnetterWindow::resultsTable() const
{
    if (!m_plan || m_list->count() == 0)
        return ResultsTable{SubnetterTable::columns(), {}};
    return SubnetterTable::table(*m_plan, octetTexts());
}

} // namespace corvane::subnetter
