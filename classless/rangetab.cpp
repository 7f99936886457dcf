#include "classless/rangetab.h"

#include "classless/splittext.h"
#include "classless/windowparts.h"
#include "common/copysupport.h"
#include "common/helptext.h"
#include "common/localenumbers.h"
#include "ip/aggregation.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::classless {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::classless::RangeTab)
};
} // namespace

using namespace ip;
using namespace common;
using namespace WindowParts;

RangeTab::RangeTab(QWidget *parent)
    : QWidget(parent)
{
    QWidget *tab = this;
    setObjectName(QStringLiteral("rangeTab"));
    HelpText::set(this, QString());
    auto *column = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(Tr::tr("Range:"), tab);
    caption->setObjectName(QStringLiteral("rangeCaption"));
    m_rangeInput = field(tab, QStringLiteral("rangeInput"), Tr::tr("first - last"),
            Tr::tr("Type a range of addresses as first - last; Enter turns it into prefixes"));
    m_rangeInput->setFont(fixedFont(font()));
    caption->setBuddy(m_rangeInput);
    HelpText::set(caption, HelpText::of(m_rangeInput));
    QPushButton *go = button(tab, QStringLiteral("rangeButton"), Tr::tr("&To prefixes"),
            Tr::tr("Click here to find the fewest prefixes that cover exactly the range"));
    row->addWidget(caption);
    row->addWidget(m_rangeInput, 1);
    row->addWidget(go);
    column->addLayout(row);
    m_rangeMessage = messageLine(tab, QStringLiteral("rangeMessage"));
    HelpText::set(
            m_rangeMessage, Tr::tr("How many prefixes cover the range, or why it is not a range"));
    column->addWidget(m_rangeMessage);
    m_rangeOutput = new QPlainTextEdit(tab);
    m_rangeOutput->setObjectName(QStringLiteral("rangeOutput"));
    m_rangeOutput->setFont(fixedFont(font()));
    m_rangeOutput->setReadOnly(true);
    CopySupport::makeFieldCopyable(m_rangeOutput);
    const QString outputHelp = Tr::tr(
            "The prefixes that cover exactly the range, lowest first; right-click to copy them");
    HelpText::set(m_rangeOutput, outputHelp);
    m_rangeOutput->setAccessibleName(tr("Prefixes of the range"));
    HelpText::set(m_rangeOutput->viewport(), outputHelp);
    column->addWidget(m_rangeOutput, 1);

    connect(m_rangeInput, &QLineEdit::returnPressed, this, &RangeTab::convertRange);
    connect(go, &QPushButton::clicked, this, &RangeTab::convertRange);
}

void RangeTab::convertRange()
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
                    .arg(head, common::formatCount(prefixes.size()),
                            prefixes.size() == 1 ? Tr::tr("prefix") : Tr::tr("prefixes")));
    m_rangeLines << Tr::tr("Range %1:").arg(head) << prefixes;
}

} // namespace corvane::classless
