#include "converters/macconverterwindow.h"

#include "converters/macipv6.h"

#include "common/entering.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/keycodes.h"
#include "common/keyhooks.h"
#include "common/messagebox.h"
#include "common/theme.h"
#include "converters/numberconversion.h"
#include "converters/smallletters.h"
#include "lists/ieeeregistry.h"
#include "lists/referencelookup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvane::converters {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::converters::MacConverterWindow)
};
} // namespace

using namespace common;
using namespace MacConversion;

namespace {

// The layout in twips: two rows of selection button, field and command button, and below them
// the keypad's two rows of square keys with Clear and Done at the right; the vendor's line at the
// bottom, with the IPv6 line under it, and under that a /64 prefix to form the SLAAC address in,
// with its line. The fields are wide enough for an address written with separators.
constexpr double margin = 60, gap = 60;
constexpr double rowHeight = 375;
constexpr double firstRow = 60, secondRow = 480;
constexpr double selectionWidth = 2160;
constexpr double fieldLeft = margin + selectionWidth + gap, fieldWidth = 1920;
constexpr double commandLeft = fieldLeft + fieldWidth + gap, commandWidth = 1320;
constexpr double insideWidth = commandLeft + commandWidth + margin;
constexpr double keySide = 375, keyStep = 405;
constexpr double upperKeys = 1020, lowerKeys = upperKeys + keyStep;
constexpr double vendorTop = lowerKeys + keySide + gap, vendorHeight = 300;
constexpr double ipv6Top = vendorTop + vendorHeight + gap, ipv6Height = 300;
constexpr double slaacTop = ipv6Top + ipv6Height + gap;
constexpr double slaacLineTop = slaacTop + rowHeight + gap, slaacLineHeight = 300;
constexpr double insideHeight = slaacLineTop + slaacLineHeight + margin;

// A key that would add a thirteenth digit to a field (without a selection to replace).
bool overfills(const QLineEdit *field, const KeyInfo &key)
{
    return key.text.size() == 1 && reverseNibble(key.text[0]) && !field->hasSelectedText()
            && hexDigits(field->text()) >= AddressLength;
}

// The editing keys that bring text in or take it out: Ctrl with V, X, Y or Z. The text is
// checked in place of the key.
bool editsText(const KeyInfo &key)
{
    return (key.shift & KeyCodes::CtrlBit)
            && (key.code == 'V' || key.code == 'X' || key.code == 'Y' || key.code == 'Z');
}

} // namespace

MacConverterWindow::MacConverterWindow(lists::ReferenceLookup *lookup, QWidget *parent)
    : ChildForm(QStringLiteral("Form3"), Tr::tr("Mac Converter"), QSizeF(insideWidth, insideHeight),
            Border::Fixed, parent)
    , m_lookup(lookup ? lookup : lists::ReferenceLookup::shared())
{
    HelpText::set(this, QString());

    auto button = [this](const QString &name, double left, double top, double width,
                          const QString &caption, const QString &help) {
        return addButton(this, name, left, top, width, rowHeight, caption, help);
    };
    auto field = [this](const QString &name, double top, BitOrder order, const QString &help) {
        auto *f = addControl<QLineEdit>(this, name, fieldLeft, top, fieldWidth, rowHeight);
        f->setMaxLength(LongestText);
        HelpText::set(f, help);
        // Entering a field chooses its mode.
        whenEntered(f, [this, order] { selectMode(order); });
        return f;
    };

    // Made in the focus order.
    m_canonicalMode = button(QStringLiteral("SSCommand4"), margin, firstRow, selectionWidth,
            Tr::tr("Canonical Address"),
            Tr::tr("Click here to enter a canonical format mac address"));
    m_canonical = field(QStringLiteral("Text1"), firstRow, BitOrder::Canonical,
            Tr::tr("Enter a Canonical (e.g. Ethernet) MAC Address here"));
    m_nonCanonicalMode = button(QStringLiteral("SSCommand5"), margin, secondRow, selectionWidth,
            Tr::tr("NonCanonical Address"),
            Tr::tr("Click here to enter a non-canonical format mac address"));
    m_nonCanonical = field(QStringLiteral("Text2"), secondRow, BitOrder::NonCanonical,
            Tr::tr("Enter a Non-Canonical (e.g. Token Ring) MAC Address here"));
    m_canonical->setAccessibleName(tr("Canonical MAC address"));
    m_nonCanonical->setAccessibleName(tr("Non-canonical MAC address"));
    for (int index = 0; index < 16; ++index) {
        const double left = margin + (index % 8) * keyStep;
        const double top = index < 8 ? lowerKeys : upperKeys;
        auto *key = addButton(this, controlName(QStringLiteral("SSCommand3"), index), left, top,
                keySide, keySide, keypadCaption(index));
        connect(key, &QPushButton::clicked, this, [this, index] { keypadKey(index); });
        m_keys[index] = key;
    }
    auto *convertButton = button(QStringLiteral("SSCommand1"), commandLeft, firstRow, commandWidth,
            Tr::tr("Convert MAC"),
            Tr::tr("Click here to convert the MAC address entered to the other (Non) "
                   "canonical format"));
    auto *back = button(QStringLiteral("SSCommand7"), commandLeft, secondRow, commandWidth,
            Tr::tr("Back One"), Tr::tr("Click here remove the last hexadecimal number entered"));
    auto *clear = button(QStringLiteral("SSCommand6"), commandLeft, upperKeys, commandWidth,
            Tr::tr("Clear"), Tr::tr("Click here to clear the input fields"));
    auto *done = button(QStringLiteral("SSCommand2"), commandLeft, lowerKeys, commandWidth,
            Tr::tr("Done"), Tr::tr("Click here to end the MAC address conversion utility"));

    QList<QWidget *> order{m_canonicalMode, m_canonical, m_nonCanonicalMode, m_nonCanonical};
    for (QPushButton *key : m_keys)
        order << key;
    order << convertButton << back << clear << done;
    buildSlaacRow();
    order << m_slaacPrefix;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(m_canonicalMode, &QPushButton::clicked, this,
            [this] { selectMode(BitOrder::Canonical); });
    connect(m_nonCanonicalMode, &QPushButton::clicked, this,
            [this] { selectMode(BitOrder::NonCanonical); });
    connect(convertButton, &QPushButton::clicked, this, &MacConverterWindow::convert);
    connect(back, &QPushButton::clicked, this, &MacConverterWindow::backOne);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_canonical->clear();
        m_nonCanonical->clear();
    });
    connect(done, &QPushButton::clicked, this, &ChildForm::hideWindow);

    m_vendor = addControl<QLabel>(this, QStringLiteral("Vendor"), margin, vendorTop,
            insideWidth - 2 * margin, vendorHeight);
    m_vendor->setTextFormat(Qt::PlainText);
    HelpText::set(m_vendor,
            Tr::tr("The vendor of the canonical address, from the IEEE registries or the "
                   "built-in vendor list"));
    m_ipv6 = addControl<QLabel>(this, QStringLiteral("Ipv6Line"), margin, ipv6Top,
            insideWidth - 2 * margin, ipv6Height);
    m_ipv6->setTextFormat(Qt::PlainText);
    m_ipv6->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ipv6->setAccessibleName(tr("IPv6 link-local address"));
    HelpText::set(m_ipv6,
            tr("The IPv6 link-local address and modified EUI-64 interface identifier of the "
               "canonical address"));

    for (QLineEdit *f : {m_canonical, m_nonCanonical}) {
        KeyHooks *hooks = KeyHooks::of(f);
        hooks->addPressed([this, f](const KeyInfo &key) {
            // Typing in one field makes the other's result stale; moving about does not.
            if (key.typesCharacter())
                otherField(f)->clear();
            if (overfills(f, key))
                return false;
            return !typeSmallLetter(f, key);
        });
        hooks->addReleased([this, f](const KeyInfo &key) { keyReleased(f, key); });
        connect(f, &QLineEdit::textChanged, this, &MacConverterWindow::forgetVendor);
    }
}

// A /64 prefix and the SLAAC address the canonical address takes in it.
void MacConverterWindow::buildSlaacRow()
{
    auto *caption = addControl<QLabel>(
            this, QStringLiteral("SlaacCaption"), margin, slaacTop, selectionWidth, rowHeight);
    caption->setText(tr("/&64 prefix for SLAAC:"));
    m_slaacPrefix = addControl<QLineEdit>(this, QStringLiteral("SlaacPrefix"), fieldLeft, slaacTop,
            insideWidth - margin - fieldLeft, rowHeight);
    // The longest /64 written with every group: "ffff:ffff:ffff:ffff:0000::/64".
    m_slaacPrefix->setMaxLength(29);
    caption->setBuddy(m_slaacPrefix);
    const QString help = tr("Enter an IPv6 /64 prefix here to see the SLAAC address that the "
                            "canonical address takes in it");
    HelpText::set(caption, help);
    HelpText::set(m_slaacPrefix, help);
    m_slaac = addControl<QLabel>(this, QStringLiteral("SlaacLine"), margin, slaacLineTop,
            insideWidth - 2 * margin, slaacLineHeight);
    m_slaac->setTextFormat(Qt::PlainText);
    m_slaac->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_slaac->setAccessibleName(tr("SLAAC address"));
    HelpText::set(m_slaac,
            tr("The address that stateless autoconfiguration forms from the prefix above and the "
               "canonical address"));
    connect(m_slaacPrefix, &QLineEdit::textChanged, this, &MacConverterWindow::showSlaac);
}

void MacConverterWindow::showSlaac()
{
    // Only for a converted address: the IPv6 line shows that it is one.
    const QString line = m_ipv6->text().isEmpty()
            ? QString()
            : slaacLine(m_canonical->text(), m_slaacPrefix->text());
    // A long reason shows whole in the tool tip.
    m_slaac->setToolTip(line);
    m_slaac->setText(m_slaac->fontMetrics().elidedText(
            line, Qt::ElideRight, m_slaac->contentsRect().width()));
}

void MacConverterWindow::load()
{
    m_canonicalMode->setFocus(Qt::OtherFocusReason);
    // The vendor databases are read while the user types the first address.
    m_lookup->prepare();
}

void MacConverterWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter converts, wherever the focus is in the window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        convert();
        return;
    }
    ChildForm::keyPressEvent(event);
}

void MacConverterWindow::selectMode(BitOrder mode)
{
    m_mode = mode;
    const bool canonical = mode == BitOrder::Canonical;
    setTextRole(canonical ? m_canonicalMode : m_nonCanonicalMode, ThemeRole::SelectedMode);
    clearColourRoles(canonical ? m_nonCanonicalMode : m_canonicalMode); // the button-text colour
    otherField(modeField())->clear();
}

QLineEdit *MacConverterWindow::modeField() const
{
    return m_mode == BitOrder::NonCanonical ? m_nonCanonical : m_canonical;
}

QLineEdit *MacConverterWindow::otherField(const QLineEdit *field) const
{
    return field == m_canonical ? m_nonCanonical : m_canonical;
}

void MacConverterWindow::keypadKey(int index)
{
    QLineEdit *field = modeField();
    if (hexDigits(field->text()) < AddressLength && field->text().size() < LongestText)
        field->setText(field->text() + keypadCaption(index));
}

void MacConverterWindow::backOne()
{
    QLineEdit *field = modeField();
    if (field->text().isEmpty())
        return;
    field->setText(field->text().chopped(1));
    otherField(field)->clear();
}

void MacConverterWindow::convert()
{
    const Outcome outcome =
            MacConversion::convert(Fields{m_canonical->text(), m_nonCanonical->text()});
    m_canonical->setText(outcome.fields.canonical);
    m_nonCanonical->setText(outcome.fields.nonCanonical);
    if (outcome.message) {
        showMessage(*outcome.message);
    } else {
        m_ipv6->setText(ipv6Line(m_canonical->text()));
        m_ipv6->setToolTip(ipv6Details(m_canonical->text()));
        showSlaac();
        lookUpVendor();
    }
}

void MacConverterWindow::keyReleased(QLineEdit *field, const KeyInfo &key)
{
    if (fieldAccepts(key.code))
        return;
    if (key.text.size() == 1 && isSeparator(key.text[0]))
        return;
    if (editsText(key) && holdsAddressCharacters(field->text()))
        return;
    refuseInput(field, keyRefused());
}

void MacConverterWindow::lookUpVendor()
{
    const int question = ++m_question;
    m_vendor->setText(Tr::tr("Vendor: looking up..."));
    m_vendor->setToolTip(QString());
    m_lookup->lookUpVendor(
            m_canonical->text(), this, [this, question](const lists::VendorAnswer &answer) {
                if (question == m_question)
                    showVendor(answer);
            });
}

void MacConverterWindow::showVendor(const lists::VendorAnswer &answer)
{
    // The whole answer in the tool tip, with the vendor's address and what the look-up says about
    // its databases.
    m_vendor->setToolTip(lists::vendorAnswerLines(answer).join(u'\n'));
    m_vendor->setText(m_vendor->fontMetrics().elidedText(
            lists::vendorLine(answer), Qt::ElideRight, m_vendor->contentsRect().width()));
}

void MacConverterWindow::forgetVendor()
{
    ++m_question;
    m_ipv6->clear();
    m_ipv6->setToolTip(QString());
    m_slaac->clear();
    m_slaac->setToolTip(QString());
    m_vendor->clear();
    m_vendor->setToolTip(QString());
}

} // namespace corvane::converters
