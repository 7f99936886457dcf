#include "classless/prefixresultstab.h"

#include "classless/generatorbar.h"

#include "classless/prefixdetails.h"
#include "classless/windowparts.h"
#include "common/copysupport.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/localenumbers.h"
#include "common/theme.h"
#include "ip/interfaceid.h"
#include "lists/ieeeregistry.h"
#include "lists/referencelookup.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace corvane::classless {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::classless::PrefixResultsTab)
};
} // namespace

using namespace common;
using namespace WindowParts;

namespace {

// "First host" becomes "valueFirstHost". Made from a row's English key, so that a field keeps its
// name in every language.
QString fieldName(const QString &key)
{
    QString name = QStringLiteral("value");
    for (const QString &word : key.split(u' ', Qt::SkipEmptyParts))
        name += word.at(0).toUpper() + word.mid(1);
    return name;
}

// What the help panel says about a result, by its row's English key; `label` is as shown.
QString resultHelp(const QString &key, const QString &label)
{
    const auto is = [&key](const char *english) { return key == QLatin1String(english); };
    if (is("Kind"))
        return Tr::tr("What the block is for, from the special-purpose address registries");
    if (is("Classful class"))
        return Tr::tr("The class the address would have in classful addressing, shown for "
                      "reference only");
    if (is("Reverse DNS zone"))
        return Tr::tr("The reverse-DNS zone that holds the prefix (in-addr.arpa or ip6.arpa)");
    if (is("Usable hosts"))
        return Tr::tr("The addresses a host can use: a /31 has two (RFC 3021), a /32 one; "
                      "IPv6 counts them all");
    return Tr::tr("The %1 of the prefix read above; select it or right-click it to copy it")
            .arg(label.toLower());
}

} // namespace

PrefixResultsTab::PrefixResultsTab(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("resultsTab"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(tr("Results of the prefix"));
    auto *inside = new QWidget;
    inside->setObjectName(QStringLiteral("resultsArea"));
    const QString areaHelp = Tr::tr(
            "The results of the prefix read above; select a value or right-click it to copy it");
    HelpText::set(this, areaHelp);
    HelpText::set(inside, areaHelp);
    auto *column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    auto *generators = new GeneratorBar(inside);
    connect(generators, &GeneratorBar::generated, this, &PrefixResultsTab::prefixGenerated);
    column->addWidget(generators);
    auto *rows = new QWidget(inside);
    rows->setObjectName(QStringLiteral("resultRows"));
    HelpText::set(rows, areaHelp);
    column->addWidget(rows, 1);
    m_grid = new QGridLayout(rows);
    // The values keep the width of the longest one; the notes beside them take the rest, and
    // wrap where that is not enough.
    m_grid->setColumnStretch(2, 1);
    m_grid->setVerticalSpacing(3);

    m_binaryCaption = new QLabel(Tr::tr("Binary"), inside);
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
    const QString binaryHelp =
            Tr::tr("The address typed, in binary: the network bits in red, the host bits in olive");
    HelpText::set(m_binary, binaryHelp);
    HelpText::set(m_binary->viewport(), binaryHelp);
    HelpText::set(m_binaryCaption, binaryHelp);
    m_binaryCaption->setBuddy(m_binary);
    setWidget(inside);
}

PrefixResultsTab::ResultField &PrefixResultsTab::resultField(
        const QString &key, const QString &label)
{
    auto it = m_fields.find(key);
    if (it != m_fields.end())
        return *it;
    QWidget *inside = m_grid->parentWidget();
    ResultField f;
    f.caption = new QLabel(label, inside);
    f.caption->setObjectName(fieldName(key).replace(0, 5, QStringLiteral("caption")));
    f.value = new QLineEdit(inside);
    f.value->setObjectName(fieldName(key));
    f.value->setFont(fixedFont(font()));
    f.value->setReadOnly(true);
    // Wide enough for an IPv6 address written out in full, however long the captions beside it
    // are in the language shown.
    f.value->setMinimumWidth(f.value->fontMetrics().horizontalAdvance(QString(39, u'0')) + 16);
    CopySupport::makeFieldCopyable(f.value);
    f.note = new QLabel(inside);
    // A note longer than the room beside the values goes on to a second line.
    f.note->setWordWrap(true);
    f.note->setObjectName(fieldName(key).replace(0, 5, QStringLiteral("note")));
    f.caption->setBuddy(f.value);
    setTextRole(f.note, ThemeRole::NoteText);
    const QString help = resultHelp(key, label);
    for (QWidget *w : {static_cast<QWidget *>(f.caption), static_cast<QWidget *>(f.value),
                 static_cast<QWidget *>(f.note)})
        HelpText::set(w, help);
    return *m_fields.insert(key, f);
}

void PrefixResultsTab::showPrefix(const ip::PrefixReading &prefix)
{
    // The rows are laid out again in the order of the results, which differs between families.
    for (ResultField &f : m_fields) {
        for (QWidget *w : {static_cast<QWidget *>(f.caption), static_cast<QWidget *>(f.value),
                     static_cast<QWidget *>(f.note)}) {
            m_grid->removeWidget(w);
            w->hide();
        }
    }
    m_grid->removeWidget(m_binaryCaption);
    m_grid->removeWidget(m_binary);
    m_binaryCaption->hide();
    m_binary->hide();
    m_binaryText.clear();
    ++m_shown;
    if (!prefix.ok())
        return;

    const PrefixDetails details = detailsOf(prefix.address, prefix.prefix);
    int row = 0;
    for (const ResultRow &result : resultRows(details)) {
        if (result.key == QLatin1String("Binary")) {
            m_grid->addWidget(m_binaryCaption, row, 0);
            m_grid->addWidget(m_binary, row, 1, 1, 2);
            m_binaryCaption->show();
            m_binary->show();
            showBinary(details.binary.text, details.binary.boundary);
            m_binary->setAccessibleDescription(describeBinary(details.binary));
            ++row;
            continue;
        }
        ResultField &f = resultField(result.key, result.label);
        if (!result.help.isEmpty())
            for (QWidget *w : {static_cast<QWidget *>(f.caption), static_cast<QWidget *>(f.value),
                         static_cast<QWidget *>(f.note)})
                HelpText::set(w, result.help);
        // Counts are shown in the user's language; the saved text and the command line keep
        // plain digits.
        const bool count = result.key == QLatin1String("Addresses")
                || result.key == QLatin1String("Usable hosts");
        f.value->setText(count ? common::formatCount(result.value) : result.value);
        f.value->setCursorPosition(0);
        f.note->setText(result.note);
        if (details.eui64Mac && result.value == ip::macText(*details.eui64Mac))
            lookUpVendor(*details.eui64Mac, f.note);
        m_grid->addWidget(f.caption, row, 0);
        m_grid->addWidget(f.value, row, 1);
        m_grid->addWidget(f.note, row, 2);
        f.caption->show();
        f.value->show();
        f.note->show();
        ++row;
    }
    m_grid->setRowStretch(row, 1);
}

void PrefixResultsTab::lookUpVendor(quint64 mac, QLabel *note)
{
    const QString said = note->text();
    lists::ReferenceLookup::shared()->lookUpVendor(ip::macText(mac), this,
            [this, shown = m_shown, note, said](const lists::VendorAnswer &answer) {
                if (shown == m_shown)
                    note->setText(said + QStringLiteral("; ") + lists::vendorLine(answer));
            });
}

// The bits in two colours, split at the prefix boundary; an IPv6 address on two lines of 64 bits.
void PrefixResultsTab::showBinary(const QString &bits, int boundary)
{
    m_binaryText = bits;
    m_binary->clear();
    QTextCursor cursor(m_binary->document());
    QTextCharFormat network;
    network.setForeground(themeColour(ThemeRole::NetworkBits));
    QTextCharFormat host;
    host.setForeground(themeColour(ThemeRole::HostBits));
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

} // namespace corvane::classless
