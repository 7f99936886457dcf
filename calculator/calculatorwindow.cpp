#include "calculator/calculatorwindow.h"

#include "calculator/addresscheck.h"
#include "calculator/maskentry.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/keycodes.h"
#include "common/keyhooks.h"
#include "common/messagebox.h"
#include "common/octetfield.h"
#include "common/theme.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QTextCursor>
#include <QTextEdit>

namespace corvane::calculator {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::calculator::CalculatorWindow)
};
} // namespace

using namespace common;

namespace {

// The layout is drawn on a grid of whole pixels: g(n) is n grid steps in twips.
constexpr double g(int n)
{
    return n * Twips::PerPixel;
}

// The theme's counterpart of each of the window's designed colours.
ThemeRole roleOf(const Rgb &c)
{
    if (c == CalculatorColours::Network)
        return ThemeRole::NetworkBits;
    if (c == CalculatorColours::Subnet)
        return ThemeRole::SubnetBits;
    if (c == CalculatorColours::Host)
        return ThemeRole::HostBits;
    if (c == CalculatorColours::Details)
        return ThemeRole::DetailText;
    return ThemeRole::HeadingText;
}

QGroupBox *addFrame(QWidget *parent, const QString &name, int left, int top, int width, int height,
        const QString &caption)
{
    auto *frame = addControl<QGroupBox>(parent, name, g(left), g(top), g(width), g(height));
    frame->setTitle(caption);
    return frame;
}

QLabel *addPanelAt(QWidget *parent, const QString &name, int left, int top, int width, int height,
        const QString &caption = {})
{
    return addPanel(parent, name, g(left), g(top), g(width), g(height), caption);
}

QLabel *addColouredPanel(QWidget *parent, const QString &name, int left, int top, int width,
        int height, const QString &caption, const Rgb &colour)
{
    QLabel *panel = addPanelAt(parent, name, left, top, width, height, caption);
    setTextRole(panel, roleOf(colour));
    return panel;
}

QPushButton *addButtonAt(QWidget *parent, const QString &name, int left, int top, int width,
        int height, const QString &caption, const QString &help)
{
    QPushButton *button =
            addButton(parent, name, g(left), g(top), g(width), g(height), caption, help);
    // Enter on a focused button presses it, as Space does.
    button->setAutoDefault(true);
    return button;
}

// A one-line box for a binary line: output only, its text can be selected with the mouse.
QTextEdit *addBinaryLine(
        QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = addControl<QTextEdit>(parent, name, g(left), g(top), g(width), g(height));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(1);
    QFont font = box->font();
    font.setPointSizeF(8.5);
    box->document()->setDefaultFont(font);
    return box;
}

QString numericsOnly()
{
    return Tr::tr("Invalid Input - Enter Numerics Only");
}

} // namespace

CalculatorWindow::CalculatorWindow(QWidget *parent)
    : ChildForm(QStringLiteral("Form6"), Tr::tr("TCP/IP Calculator"), QSizeF(9405, 5295),
            Border::Fixed, parent)
{
    HelpText::set(this, Tr::tr("Welcome to the TCP/IP Calculator"));

    // 1. Options, top left.
    QGroupBox *options = addFrame(
            this, QStringLiteral("SSFrame1"), 4, 2, 196, 68, Tr::tr("1. Enter Calculator Options"));
    m_showBinary =
            addControl<QCheckBox>(options, QStringLiteral("SSCheck2"), g(8), g(19), g(184), g(18));
    m_showBinary->setText(Tr::tr("Show Address/Mask in Binary "));
    m_showBinary->setChecked(true);
    HelpText::set(m_showBinary,
            Tr::tr("Click here to display the calculated address and mask in colour-coded "
                   "binary"));
    m_subnetZero =
            addControl<QCheckBox>(options, QStringLiteral("SSCheck1"), g(8), g(42), g(184), g(18));
    m_subnetZero->setText(Tr::tr("Enable Subnet Zero"));
    HelpText::set(m_subnetZero, Tr::tr("Click this field to enable subnet zero calculations"));
    // Subnet zero changes what the address is judged by: the last results no longer hold.
    connect(m_subnetZero, &QCheckBox::toggled, this, [this] { clearResults(); });

    // The class boundaries, beside the options.
    QGroupBox *reference = addFrame(
            this, QStringLiteral("SSFrame4"), 204, 2, 262, 68, Tr::tr("IP Address Reference"));
    HelpText::set(reference,
            Tr::tr("This frame provides a handy reference for IP class address boundaries"));
    addColouredPanel(reference, QStringLiteral("SSPanel24"), 6, 16, 250, 16,
            Tr::tr("1. Class A -> 1.x.x.x to 126.x.x.x"), CalculatorColours::Network);
    addColouredPanel(reference, QStringLiteral("SSPanel25"), 6, 32, 250, 16,
            Tr::tr("2. Class B -> 128.0.x.x to 191.255.x.x"), CalculatorColours::Subnet);
    addColouredPanel(reference, QStringLiteral("SSPanel26"), 6, 48, 250, 16,
            Tr::tr("3. Class C -> 192.0.0.x to 223.255.255.x"), CalculatorColours::Details);

    // 2. Entry: address and mask rows, the button beside them, the slider and the binary lines.
    QGroupBox *entry = addFrame(this, QStringLiteral("SSFrame2"), 4, 72, 462, 118,
            Tr::tr("2. Enter IP Address and Subnet Mask"));
    HelpText::set(entry, QString());
    addPanelAt(entry, QStringLiteral("SSPanel1"), 8, 16, 76, 20, Tr::tr("IP Address"));
    addPanelAt(entry, QStringLiteral("SSPanel2"), 8, 38, 76, 20, Tr::tr("Subnet Mask"));
    for (int i = 0; i < 8; ++i) {
        auto *field = addControl<OctetField>(entry, controlName(QStringLiteral("Text1"), i),
                g(90 + (i % 4) * 40), g(i < 4 ? 16 : 38), g(36), g(20));
        field->setKeyRule(KeyCodes::OctetKeyStyle::Eager, numericsOnly());
        HelpText::set(field,
                i < 4 ? Tr::tr("Enter the TCP/IP Address in the top four (4) fields")
                      : Tr::tr("Enter the TCP/IP subnet mask in the bottom four (4) fields"));
        // Every key in any field moves the slider's bound with the first field, before anything else.
        connect(field, &OctetField::keyReleased, this, &CalculatorWindow::setSliderLowerBound);
        connect(field, &OctetField::keyChecked, this, [this, i] { fieldKeyChecked(i); });
        // Results that no longer match the fields go as soon as the user changes one.
        connect(field, &QLineEdit::textEdited, this, &CalculatorWindow::clearResults);
        if (i >= 4)
            connect(field, &QLineEdit::textChanged, this, &CalculatorWindow::followMask);
        m_fields[static_cast<std::size_t>(i)] = field;
        field->setAccessibleName(i < 4 ? tr("IP Address, octet %1").arg(i + 1)
                                       : tr("Subnet Mask, octet %1").arg(i - 3));
    }
    auto *addressRow = new OctetRow(
            {m_fields[0], m_fields[1], m_fields[2], m_fields[3]}, OctetRow::Address, this);
    auto *maskRow = new OctetRow(
            {m_fields[4], m_fields[5], m_fields[6], m_fields[7]}, OctetRow::Mask, this);
    addressRow->setMaskRow(maskRow);
    for (OctetRow *row : {addressRow, maskRow})
        connect(row, &OctetRow::filled, this, [this] {
            setSliderLowerBound();
            clearResults();
        });
    auto *validate = addButtonAt(entry, QStringLiteral("SSCommand1"), 254, 16, 104, 42,
            Tr::tr("Validate Address"), Tr::tr("Click here to validate the IP address"));
    connect(validate, &QPushButton::clicked, this, &CalculatorWindow::validateAddress);

    m_slider = addControl<QSlider>(entry, QStringLiteral("Slider1"), g(86), g(60), g(164), g(18));
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setRange(0, MaskEntry::SliderMaximum);
    m_slider->setPageStep(1);
    m_slider->setValue(0);
    HelpText::set(
            m_slider, Tr::tr("Move the slider sideways to change the subnet mask you require"));
    connect(m_slider, &QSlider::valueChanged, this, &CalculatorWindow::sliderMoved);
    m_slider->setAccessibleName(tr("Subnet mask"));
    describeSlider();

    addPanelAt(entry, QStringLiteral("SSPanel27"), 8, 78, 90, 18, Tr::tr("Address in Binary"));
    m_addressLine = addBinaryLine(entry, QStringLiteral("RichTextBox1"), 100, 78, 258, 18);
    addPanelAt(entry, QStringLiteral("SSPanel28"), 8, 96, 90, 18, Tr::tr("Mask in Binary"));
    m_maskLine = addBinaryLine(entry, QStringLiteral("RichTextBox2"), 100, 96, 258, 18);
    for (QTextEdit *line : {m_addressLine, m_maskLine})
        line->viewport()->installEventFilter(this);
    entry->findChild<QLabel *>(QStringLiteral("SSPanel27"))->setBuddy(m_addressLine);
    entry->findChild<QLabel *>(QStringLiteral("SSPanel28"))->setBuddy(m_maskLine);
    addColouredPanel(entry, QStringLiteral("SSPanel31"), 364, 60, 92, 18, Tr::tr("Network in Red"),
            CalculatorColours::Network);
    addColouredPanel(entry, QStringLiteral("SSPanel32"), 364, 78, 92, 18, Tr::tr("Subnet in Blue"),
            CalculatorColours::Subnet);
    addColouredPanel(entry, QStringLiteral("SSPanel33"), 364, 96, 92, 18, Tr::tr("Host in Yellow"),
            CalculatorColours::Host);

    // 3. Results, bottom left.
    QGroupBox *results = addFrame(this, QStringLiteral("SSFrame3"), 4, 192, 462, 128,
            Tr::tr("3. IP Calculator Validation Results and Address Breakdown Details"));
    HelpText::set(results,
            Tr::tr("The IP validation results and address breakdown details are contained "
                   "in this frame"));
    addPanelAt(results, QStringLiteral("SSPanel3"), 6, 16, 86, 44,
            Tr::tr("Address Valid with this mask"));
    m_results[0] = addColouredPanel(results, QStringLiteral("SSPanel4"), 94, 16, 260, 44, QString(),
            CalculatorColours::Network);
    addPanelAt(results, QStringLiteral("SSPanel5"), 358, 16, 62, 44, Tr::tr("Class of IP Address"));
    m_results[1] = addPanelAt(results, QStringLiteral("SSPanel6"), 422, 16, 34, 44);
    HelpText::set(m_results[1], Tr::tr("The class of IP address is shown in this field"));

    struct Row
    {
        const char *label, *labelCaption, *result, *help;
        Rgb colour;
    };
    const Row components[] = {
            {"SSPanel7", QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow", "Network "),
                    "SSPanel8",
                    QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow",
                            "The network component of the address is shown in this field"),
                    CalculatorColours::Network},
            {"SSPanel9", QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow", "Subnet "),
                    "SSPanel10",
                    QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow",
                            "The subnet component of the address is shown in this field"),
                    CalculatorColours::Subnet},
            {"SSPanel11", QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow", "Host "),
                    "SSPanel12",
                    QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow",
                            "The host component of the IP address is shown in this field"),
                    CalculatorColours::Host},
    };
    const Row addresses[] = {
            {"SSPanel13",
                    QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow", "Network Address"),
                    "SSPanel14",
                    QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow",
                            "The full network address is shown in this field"),
                    CalculatorColours::Network},
            {"SSPanel15",
                    QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow", "Subnet Address"),
                    "SSPanel16",
                    QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow",
                            "The full subnet address is shown in this field"),
                    CalculatorColours::Subnet},
            {"SSPanel29",
                    QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow", "Host Address"),
                    "SSPanel30",
                    QT_TRANSLATE_NOOP("corvane::calculator::CalculatorWindow",
                            "The full host address is shown in this field"),
                    CalculatorColours::Host},
    };
    const std::size_t componentSlot[] = {2, 3, 4}, addressSlot[] = {5, 6, 7};
    for (int r = 0; r < 3; ++r) {
        const int top = 64 + r * 20;
        const Row &c = components[r];
        addPanelAt(results, QLatin1String(c.label), 6, top, 86, 18, Tr::tr(c.labelCaption));
        QLabel *component = addColouredPanel(
                results, QLatin1String(c.result), 94, top, 128, 18, QString(), c.colour);
        HelpText::set(component, Tr::tr(c.help));
        m_results[componentSlot[r]] = component;
        const Row &a = addresses[r];
        addPanelAt(results, QLatin1String(a.label), 228, top, 96, 18, Tr::tr(a.labelCaption));
        QLabel *address = addColouredPanel(
                results, QLatin1String(a.result), 326, top, 130, 18, QString(), a.colour);
        HelpText::set(address, Tr::tr(a.help));
        m_results[addressSlot[r]] = address;
    }

    // 4. The subnet's range and broadcast address, down the right-hand side.
    QGroupBox *details = addFrame(this, QStringLiteral("SSFrame5"), 470, 2, 146, 170,
            Tr::tr("4. IP Address Subnet Details"));
    HelpText::set(details, Tr::tr("The IP Address Subnet details are contained in this frame"));
    addColouredPanel(details, QStringLiteral("SSPanel17"), 6, 17, 134, 18,
            Tr::tr("IP Address Subnet Details"), CalculatorColours::Heading);
    addPanelAt(details, QStringLiteral("SSPanel18"), 6, 41, 134, 18,
            Tr::tr("In Subnet Address Range"));
    m_results[8] = addColouredPanel(details, QStringLiteral("SSPanel19"), 6, 59, 134, 18, QString(),
            CalculatorColours::Details);
    addPanelAt(details, QStringLiteral("SSPanel20"), 6, 83, 134, 18, Tr::tr("TO"));
    m_results[9] = addColouredPanel(details, QStringLiteral("SSPanel21"), 6, 101, 134, 18,
            QString(), CalculatorColours::Details);
    addPanelAt(details, QStringLiteral("SSPanel22"), 6, 125, 134, 18, Tr::tr("Broadcast Address"));
    m_results[10] = addColouredPanel(details, QStringLiteral("SSPanel23"), 6, 143, 134, 18,
            QString(), CalculatorColours::Details);

    // The buttons, stacked at the bottom right.
    auto *done = addButtonAt(this, QStringLiteral("SSCommand2"), 490, 212, 106, 28, Tr::tr("Done"),
            Tr::tr("Click here to end the calculator"));
    connect(done, &QPushButton::clicked, this, &ChildForm::hideWindow);
    auto *clearInputButton = addButtonAt(this, QStringLiteral("SSCommand3"), 490, 248, 106, 28,
            Tr::tr("Clear Input"), Tr::tr("Click here to clear the input fields"));
    connect(clearInputButton, &QPushButton::clicked, this, &CalculatorWindow::clearInput);
    auto *clearAllButton = addButtonAt(this, QStringLiteral("SSCommand4"), 490, 284, 106, 28,
            Tr::tr("Clear All"), Tr::tr("Click here to clear all the fields"));
    connect(clearAllButton, &QPushButton::clicked, this, &CalculatorWindow::clearAll);

    // The captions name the results beside them.
    for (const auto &[caption, value] : {std::pair("SSPanel3", "SSPanel4"),
                 std::pair("SSPanel5", "SSPanel6"), std::pair("SSPanel7", "SSPanel8"),
                 std::pair("SSPanel9", "SSPanel10"), std::pair("SSPanel11", "SSPanel12"),
                 std::pair("SSPanel13", "SSPanel14"), std::pair("SSPanel15", "SSPanel16"),
                 std::pair("SSPanel29", "SSPanel30"), std::pair("SSPanel18", "SSPanel19"),
                 std::pair("SSPanel20", "SSPanel21"), std::pair("SSPanel22", "SSPanel23")})
        findChild<QLabel *>(QLatin1String(caption))
                ->setBuddy(findChild<QLabel *>(QLatin1String(value)));

    // The eight fields in reading order, then the button they lead to.
    QWidget *previous = m_fields[0];
    const std::initializer_list<QWidget *> order{m_fields[1], m_fields[2], m_fields[3], m_fields[4],
            m_fields[5], m_fields[6], m_fields[7], validate, m_slider, m_showBinary, m_subnetZero,
            done, clearInputButton, clearAllButton};
    for (QWidget *next : order) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void CalculatorWindow::validateAddress()
{
    clearBinaryLines();
    HelpText::write(QString());

    AddressCheckInput input;
    for (std::size_t i = 0; i < 8; ++i)
        input.fields[i] = m_fields[i]->text();
    input.subnetZero = subnetZeroEnabled();
    input.showBinary = m_showBinary->isChecked();
    const AddressCheck check = ValidateAddress(input);

    const ResultPanels &p = check.panels;
    const QString texts[] = {p.validity, p.classLetter, p.networkComponent, p.subnetComponent,
            p.hostComponent, p.networkAddress, p.subnetAddress, p.hostAddress, p.rangeStart,
            p.rangeEnd, p.broadcastAddress};
    for (std::size_t i = 0; i < m_results.size(); ++i)
        m_results[i]->setText(texts[i]);
    for (std::size_t i = 0; i < 8; ++i)
        if (m_fields[i]->text() != check.fields[i])
            m_fields[i]->setText(check.fields[i]);
    m_addressClass = check.addressClass;
    m_showBinary->setChecked(check.showBinary);
    if (check.binary) {
        drawBinaryLine(m_addressLine, check.binary->address);
        drawBinaryLine(m_maskLine, check.binary->mask);
    }
    if (check.message)
        showMessage(*check.message);
}

void CalculatorWindow::clearInput()
{
    for (OctetField *field : m_fields)
        field->clear();
}

void CalculatorWindow::clearAll()
{
    clearInput();
    clearResults();
    HelpText::write(QString());
}

void CalculatorWindow::clearResults()
{
    for (QLabel *panel : m_results)
        panel->clear();
    clearBinaryLines();
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter anywhere in the window validates, as the button does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        validateAddress();
        return;
    }
    ChildForm::keyPressEvent(event);
}

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress
            && (watched == m_addressLine->viewport() || watched == m_maskLine->viewport()))
        HelpText::write(QString());
    return ChildForm::eventFilter(watched, event);
}

bool CalculatorWindow::subnetZeroEnabled() const
{
    return m_subnetZero->isChecked();
}

// A key the octet key rule checked in field `index`: typing the second address field fills in an
// empty mask with the natural mask of the first field's class.
void CalculatorWindow::fieldKeyChecked(int index)
{
    if (index == 1 && m_fields[5]->text().isEmpty() && m_fields[6]->text().isEmpty()
            && m_fields[7]->text().isEmpty()) {
        if (const auto mask = MaskEntry::naturalMask(m_fields[0]->text()))
            for (std::size_t i = 0; i < 4; ++i)
                m_fields[4 + i]->setText((*mask)[i]);
    }
}

// The bound follows the first address field. A bound above the slider's position moves the
// slider up to it without writing the mask: the fields keep what was typed into them.
void CalculatorWindow::setSliderLowerBound()
{
    const bool blocked = m_slider->blockSignals(true);
    m_slider->setMinimum(MaskEntry::sliderLowerBound(m_fields[0]->text()));
    m_slider->blockSignals(blocked);
    describeSlider();
}

void CalculatorWindow::sliderMoved()
{
    setSliderLowerBound();
    const auto mask = MaskEntry::sliderMask(m_slider->value());
    m_writingMask = true;
    for (std::size_t i = 0; i < 4; ++i)
        m_fields[4 + i]->setText(mask[i]);
    m_writingMask = false;
    clearResults();
}

// The slider shows a mask typed, pasted or corrected in the mask fields, where it has a place
// for it; it writes nothing back, so the fields keep the texts as they are.
void CalculatorWindow::followMask()
{
    if (m_writingMask)
        return;
    const std::optional<int> position = MaskEntry::sliderPosition(
            {m_fields[4]->text(), m_fields[5]->text(), m_fields[6]->text(), m_fields[7]->text()});
    if (!position || *position < m_slider->minimum())
        return;
    const bool blocked = m_slider->blockSignals(true);
    m_slider->setValue(*position);
    m_slider->blockSignals(blocked);
    describeSlider();
}

// A screen reader says the mask the slider stands for, as it moves.
void CalculatorWindow::describeSlider()
{
    m_slider->setAccessibleDescription(MaskEntry::sliderMaskText(m_slider->value()));
}

void CalculatorWindow::clearBinaryLines()
{
    m_addressLine->clear();
    m_maskLine->clear();
    for (QTextEdit *line : {m_addressLine, m_maskLine})
        line->setAccessibleDescription(QString());
}

void CalculatorWindow::drawBinaryLine(QTextEdit *box, const QList<BinaryRun> &runs)
{
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    for (const BinaryRun &run : runs) {
        QTextCharFormat format;
        format.setForeground(themeColour(roleOf(run.colour)));
        cursor.insertText(run.text, format);
    }
    // The colours in words.
    box->setAccessibleDescription(describeBinaryLine(runs));
}

} // namespace corvane::calculator
