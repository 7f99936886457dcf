#include "lists/lookupwindow.h"

#include "common/formcontrols.h"
#include "common/helptext.h"
#include "lists/commonlistswindow.h"
#include "lists/ieeeregistry.h"
#include "lists/referencelookup.h"
#include "lists/servicesdatabase.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvane::lists {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::lists::LookupWindow)
};
} // namespace

using namespace common;

namespace {

// The layout in twips: two rows of caption, field and button, the answer below them, Done at the
// bottom right.
constexpr double margin = 120, gap = 90;
constexpr double rowHeight = 375;
constexpr double captionWidth = 1980, fieldWidth = 3750, buttonWidth = 1125;
constexpr double fieldLeft = margin + captionWidth + gap, buttonLeft = fieldLeft + fieldWidth + gap;
constexpr double insideWidth = buttonLeft + buttonWidth + margin;
constexpr double portRow = 120, macRow = 600;
constexpr double answerTop = 1080, answerHeight = 2400;
constexpr double doneTop = answerTop + answerHeight + gap;
constexpr double insideHeight = doneTop + rowHeight + margin;

} // namespace

LookupWindow::LookupWindow(ReferenceLookup *lookup, QWidget *parent)
    : ChildForm(QStringLiteral("LookUp"), Tr::tr("Look Up"), QSizeF(insideWidth, insideHeight),
            Border::Fixed, parent)
    , m_lookup(lookup ? lookup : ReferenceLookup::shared())
{
    HelpText::set(this, QString());

    auto row = [this](const QString &name, double top, const QString &caption,
                       const QString &placeholder, const QString &help) {
        auto *label = addControl<QLabel>(
                this, name + QStringLiteral("Caption"), margin, top, captionWidth, rowHeight);
        label->setText(caption);
        auto *field = addControl<QLineEdit>(
                this, name + QStringLiteral("Query"), fieldLeft, top, fieldWidth, rowHeight);
        field->setPlaceholderText(placeholder);
        HelpText::set(field, help);
        label->setBuddy(field);
        return field;
    };
    m_port = row(QStringLiteral("Port"), portRow, Tr::tr("&Port or service:"),
            Tr::tr("443, https, 8080/tcp"),
            Tr::tr("Type a port number, a port with its protocol or a service name, then "
                   "press Enter"));
    auto *portButton = addButton(this, QStringLiteral("LookUpPort"), buttonLeft, portRow,
            buttonWidth, rowHeight, Tr::tr("Look Up"),
            Tr::tr("Click here to look the port or service up in the system's services "
                   "database"));
    m_mac = row(QStringLiteral("Mac"), macRow, Tr::tr("&MAC address or OUI:"),
            Tr::tr("00:00:0C, 0000.0c12.3456"),
            Tr::tr("Type a MAC address or its first six digits in any common form, then "
                   "press Enter"));
    auto *macButton = addButton(this, QStringLiteral("LookUpMac"), buttonLeft, macRow, buttonWidth,
            rowHeight, Tr::tr("Look Up"),
            Tr::tr("Click here to look the vendor up in the IEEE registries"));

    m_answer = addControl<QPlainTextEdit>(this, QStringLiteral("Answer"), margin, answerTop,
            insideWidth - 2 * margin, answerHeight);
    m_answer->setReadOnly(true);
    m_answer->setFont(listFont(font()));
    m_answer->setPlaceholderText(
            Tr::tr("Ports and services from /etc/services; MAC vendors from the IEEE "
                   "registries of package ieee-data, else from the built-in list."));

    auto *done = addButton(this, Tr::tr("Done"), insideWidth - margin - buttonWidth, doneTop,
            buttonWidth, rowHeight, Tr::tr("Done"),
            Tr::tr("Click here to end the look-up utility"));

    // The two buttons have one caption; a screen reader tells them apart by these names.
    portButton->setAccessibleName(tr("Look up port or service"));
    macButton->setAccessibleName(tr("Look up MAC vendor"));
    m_answer->setAccessibleName(tr("Answer"));

    setTabOrder(m_port, portButton);
    setTabOrder(portButton, m_mac);
    setTabOrder(m_mac, macButton);
    setTabOrder(macButton, m_answer);
    setTabOrder(m_answer, done);

    connect(portButton, &QPushButton::clicked, this, &LookupWindow::lookUpPort);
    connect(m_port, &QLineEdit::returnPressed, this, &LookupWindow::lookUpPort);
    connect(macButton, &QPushButton::clicked, this, &LookupWindow::lookUpVendor);
    connect(m_mac, &QLineEdit::returnPressed, this, &LookupWindow::lookUpVendor);
    connect(done, &QPushButton::clicked, this, &ChildForm::hideWindow);
}

void LookupWindow::load()
{
    // The databases are read while the user types the first question.
    m_lookup->prepare();
    m_port->setFocus(Qt::OtherFocusReason);
}

void LookupWindow::lookUpPort()
{
    const int question = ++m_question;
    m_answer->setPlainText(Tr::tr("Looking up..."));
    m_lookup->lookUpService(m_port->text(), this, [this, question](const ServiceAnswer &service) {
        answer(question, serviceAnswerLines(service));
    });
}

void LookupWindow::lookUpVendor()
{
    const int question = ++m_question;
    m_answer->setPlainText(Tr::tr("Looking up..."));
    m_lookup->lookUpVendor(m_mac->text(), this, [this, question](const VendorAnswer &vendor) {
        answer(question, vendorAnswerLines(vendor));
    });
}

void LookupWindow::answer(int question, const QStringList &lines)
{
    if (question != m_question)
        return;
    m_answer->setPlainText(lines.join(u'\n'));
}

} // namespace corvane::lists
