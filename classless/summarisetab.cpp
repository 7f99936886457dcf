#include "classless/summarisetab.h"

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
    Q_DECLARE_TR_FUNCTIONS(corvane::classless::SummariseTab)
};
} // namespace

using namespace ip;
using namespace common;
using namespace WindowParts;

SummariseTab::SummariseTab(QWidget *parent)
    : QWidget(parent)
{
    QWidget *tab = this;
    setObjectName(QStringLiteral("summariseTab"));
    HelpText::set(this, QString());
    auto *grid = new QGridLayout(tab);

    auto *inCaption = new QLabel(Tr::tr("Prefixes, addresses and ranges:"), tab);
    inCaption->setObjectName(QStringLiteral("summariseInputCaption"));
    m_summariseInput = new QPlainTextEdit(tab);
    m_summariseInput->setObjectName(QStringLiteral("summariseInput"));
    m_summariseInput->setFont(fixedFont(font()));
    m_summariseInput->setPlaceholderText(Tr::tr("10.0.0.0/24\n10.0.1.0/24\n10.0.2.0 - 10.0.3.255"));
    m_summariseInput->setTabChangesFocus(true);
    const QString inputHelp =
            Tr::tr("Paste prefixes, addresses or ranges (first - last), one a line or "
                   "separated by blanks or commas; IPv4 and IPv6 may be mixed");
    HelpText::set(m_summariseInput, inputHelp);
    HelpText::set(m_summariseInput->viewport(), inputHelp);
    HelpText::set(inCaption, inputHelp);
    inCaption->setBuddy(m_summariseInput);

    auto *outCaption = new QLabel(Tr::tr("Covered exactly by:"), tab);
    outCaption->setObjectName(QStringLiteral("summariseOutputCaption"));
    m_summariseOutput = new QPlainTextEdit(tab);
    m_summariseOutput->setObjectName(QStringLiteral("summariseOutput"));
    m_summariseOutput->setFont(fixedFont(font()));
    m_summariseOutput->setReadOnly(true);
    CopySupport::makeFieldCopyable(m_summariseOutput);
    const QString outputHelp = Tr::tr("The fewest prefixes that cover exactly the "
                                      "addresses of the list; right-click to copy them");
    HelpText::set(m_summariseOutput, outputHelp);
    HelpText::set(m_summariseOutput->viewport(), outputHelp);
    HelpText::set(outCaption, outputHelp);
    outCaption->setBuddy(m_summariseOutput);

    QPushButton *go = button(tab, QStringLiteral("summariseButton"), Tr::tr("&Summarise"),
            Tr::tr("Click here to summarise the list into the fewest prefixes"));
    auto *superCaption = new QLabel(Tr::tr("Supernet:"), tab);
    superCaption->setObjectName(QStringLiteral("supernetCaption"));
    m_supernet = new QLineEdit(tab);
    m_supernet->setObjectName(QStringLiteral("supernetOutput"));
    m_supernet->setFont(fixedFont(font()));
    m_supernet->setReadOnly(true);
    CopySupport::makeFieldCopyable(m_supernet);
    const QString superHelp =
            Tr::tr("The one smallest prefix that holds the whole list (one per address family)");
    HelpText::set(m_supernet, superHelp);
    HelpText::set(superCaption, superHelp);
    superCaption->setBuddy(m_supernet);
    m_summariseMessage = messageLine(tab, QStringLiteral("summariseMessage"));
    HelpText::set(m_summariseMessage,
            Tr::tr("What the summary did, or which items are not read and why"));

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
    // The focus goes as the grid reads: the list, its summary and supernet, then the button below.
    setTabOrder(m_supernet, go);

    connect(go, &QPushButton::clicked, this, &SummariseTab::summarise);
}

void SummariseTab::summarise()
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
                Tr::tr("Type or paste the prefixes, addresses or ranges to summarise."), true);
        return;
    }
    const QStringList prefixes = prefixTexts(summary.prefixes);
    const QStringList supernets = prefixTexts(summary.supernets);
    m_summariseOutput->setPlainText(prefixes.join(u'\n'));
    m_supernet->setText(supernets.join(QStringLiteral(", ")));
    m_supernet->setCursorPosition(0);
    // The items as typed: a range is one item, whatever number of prefixes it becomes.
    const qsizetype items = summary.itemCount;
    QString message =
            Tr::tr("%1 %2 read, covered exactly by %3 %4.")
                    .arg(common::formatCount(items), items == 1 ? Tr::tr("item") : Tr::tr("items"),
                            common::formatCount(prefixes.size()),
                            prefixes.size() == 1 ? Tr::tr("prefix") : Tr::tr("prefixes"));
    // A supernet that holds more than the list says how much more.
    for (qsizetype i = 0; i < summary.supernets.size(); ++i) {
        const ExactCount extra = summary.supernetExtras.value(i);
        if (extra.isZero())
            continue;
        message += u'\n'
                + (extra == ExactCount(1)
                                ? tr("The supernet %1 also covers 1 address that is not in the "
                                     "list.")
                                          .arg(summary.supernets[i].toText())
                                : tr("The supernet %1 also covers %2 addresses that are not in "
                                     "the list.")
                                          .arg(summary.supernets[i].toText(),
                                                  common::formatCount(extra.toText())));
    }
    say(m_summariseMessage, message);
    m_summaryLines << Tr::tr("Summary of the list:") << prefixes
                   << Tr::tr("Supernet: ") + supernets.join(QStringLiteral(", "));
}

} // namespace corvane::classless
