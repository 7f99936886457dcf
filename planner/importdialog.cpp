#include "planner/importdialog.h"

#include "common/helptext.h"
#include "common/localenumbers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvane::planner {

namespace HelpText = common::HelpText;

namespace {

// The column boxes, in the order of ColumnMapping's members.
enum Column { PrefixColumn, MaskColumn, NameColumn, DescriptionColumn, StatusColumn, VlanColumn };

int &memberOf(ColumnMapping &m, int column)
{
    switch (column) {
    case PrefixColumn:
        return m.prefix;
    case MaskColumn:
        return m.mask;
    case NameColumn:
        return m.name;
    case DescriptionColumn:
        return m.description;
    case StatusColumn:
        return m.status;
    default:
        return m.vlan;
    }
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

ImportDialog::ImportDialog(const QByteArray &bytes, const QString &fileName,
        std::optional<Prefix> parentPrefix, QWidget *parent)
    : QDialog(parent)
    , m_bytes(bytes)
    , m_parentPrefix(parentPrefix)
    , m_preview(previewCsv(bytes))
{
    setObjectName(QStringLiteral("ImportCsvDialog"));
    setWindowTitle(tr("Import CSV - %1").arg(fileName));
    auto *column = new QVBoxLayout(this);

    auto *columnsBox = new QGroupBox(tr("Columns"), this);
    columnsBox->setObjectName(QStringLiteral("ImportColumns"));
    auto *grid = new QGridLayout(columnsBox);
    const std::array<QString, 6> captions{tr("&Prefix:"), tr("&Mask:"), tr("&Name:"),
            tr("&Description:"), tr("S&tatus:"), tr("&VLAN:")};
    const std::array<const char *, 6> names{"PrefixColumn", "MaskColumn", "NameColumn",
            "DescriptionColumn", "StatusColumn", "VlanColumn"};
    const std::array<QString, 6> helps{
            tr("The column that holds each prefix, or the network address when a mask column "
               "gives its length"),
            tr("The column that holds the prefix length or netmask, when the prefix column "
               "holds the network address alone"),
            tr("The column that names each prefix"),
            tr("The column that describes each prefix; without a name column it names it"),
            tr("The column that holds the status: planned, active, reserved, deprecated or "
               "container"),
            tr("The column that holds the VLAN ID, or a VLAN name with its ID in parentheses")};
    QStringList choices{tr("(none)")};
    for (qsizetype i = 0; i < m_preview.header.size(); ++i) {
        const QString name = m_preview.header[i].trimmed();
        choices << (name.isEmpty() ? tr("Column %1").arg(i + 1) : name);
    }
    ColumnMapping start = m_preview.mapping;
    for (int c = 0; c < int(m_columns.size()); ++c) {
        auto *box = new QComboBox(columnsBox);
        box->setObjectName(QString::fromLatin1(names[c]));
        box->addItems(choices);
        box->setCurrentIndex(qBound(-1, memberOf(start, c), int(choices.size()) - 2) + 1);
        HelpText::set(box, helps[c]);
        box->setToolTip(helps[c]);
        auto *label = new QLabel(captions[c], columnsBox);
        label->setBuddy(box);
        // Two rows of three, each a caption and its box.
        grid->addWidget(label, c / 3, (c % 3) * 2);
        grid->addWidget(box, c / 3, (c % 3) * 2 + 1);
        grid->setColumnStretch((c % 3) * 2 + 1, 1);
        m_columns[c] = box;
        connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::reread);
    }
    column->addWidget(columnsBox);

    auto *asBox = new QGroupBox(tr("Import as"), this);
    asBox->setObjectName(QStringLiteral("ImportAs"));
    auto *asRow = new QHBoxLayout(asBox);
    m_asUsed = new QRadioButton(tr("Prefixes in &use (new segments go around them)"), asBox);
    m_asUsed->setObjectName(QStringLiteral("ImportAsUsed"));
    m_asSegments = new QRadioButton(tr("Se&gments, each pinned to its block"), asBox);
    m_asSegments->setObjectName(QStringLiteral("ImportAsSegments"));
    m_asUsed->setChecked(true);
    asRow->addWidget(m_asUsed);
    asRow->addWidget(m_asSegments);
    asRow->addStretch(1);
    column->addWidget(asBox);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("ImportError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    column->addWidget(m_error);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ImportSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    column->addWidget(m_summary);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    auto *tablePane = new QWidget(split);
    auto *tableColumn = new QVBoxLayout(tablePane);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    m_table = new QTableWidget(0, 6, tablePane);
    m_table->setObjectName(QStringLiteral("ImportPreview"));
    m_table->setHorizontalHeaderLabels(
            {tr("Line"), tr("Prefix"), tr("Name"), tr("Description"), tr("Status"), tr("VLAN")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAccessibleName(tr("What will be imported"));
    auto *tableCaption = new QLabel(tr("What will be imported:"), tablePane);
    tableCaption->setBuddy(m_table);
    tableColumn->addWidget(tableCaption);
    tableColumn->addWidget(m_table, 1);
    auto *rejectedPane = new QWidget(split);
    auto *rejectedColumn = new QVBoxLayout(rejectedPane);
    rejectedColumn->setContentsMargins(0, 0, 0, 0);
    m_rejected = new QListWidget(rejectedPane);
    m_rejected->setObjectName(QStringLiteral("ImportRejected"));
    m_rejected->setAccessibleName(tr("Lines not read"));
    auto *rejectedCaption = new QLabel(tr("&Lines not read:"), rejectedPane);
    rejectedCaption->setBuddy(m_rejected);
    rejectedColumn->addWidget(rejectedCaption);
    rejectedColumn->addWidget(m_rejected, 1);
    split->addWidget(tablePane);
    split->addWidget(rejectedPane);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    column->addWidget(split, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("ImportButtons"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&Import"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ImportOk"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ImportCancel"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(m_buttons);

    resize(720, 520);
    showPreview();
}

bool ImportDialog::asSegments() const
{
    return m_asSegments->isChecked();
}

ColumnMapping ImportDialog::mapping() const
{
    ColumnMapping m;
    for (int c = 0; c < int(m_columns.size()); ++c)
        memberOf(m, c) = m_columns[c]->currentIndex() - 1;
    return m;
}

void ImportDialog::reread()
{
    m_preview = previewCsv(m_bytes, mapping());
    showPreview();
}

void ImportDialog::showPreview()
{
    const ImportPreview &p = m_preview;
    m_error->setText(p.ok() ? QString() : tr("Nothing can be imported: %1").arg(p.error));
    m_error->setVisible(!p.ok());
    m_table->setRowCount(0);
    m_table->setRowCount(int(p.prefixes.size()));
    int outside = 0;
    for (int i = 0; i < p.prefixes.size(); ++i) {
        const UsedPrefix &u = p.prefixes[i];
        const QStringList texts{QString::number(p.lines.value(i)), u.prefix.toText(), u.name,
                u.description, statusName(u.status), u.vlan ? QString::number(u.vlan) : QString()};
        for (int c = 0; c < texts.size(); ++c)
            m_table->setItem(i, c, cell(texts[c]));
        if (m_parentPrefix && !m_parentPrefix->contains(u.prefix))
            ++outside;
    }
    m_rejected->clear();
    for (const RejectedLine &r : p.rejected)
        m_rejected->addItem(tr("Line %1: %2").arg(r.line).arg(r.reason));
    QString summary;
    if (p.ok()) {
        summary = tr("Prefixes to import: %1").arg(common::formatCount(p.prefixes.size()));
        if (!p.rejected.isEmpty())
            summary += tr("; lines not read: %1").arg(common::formatCount(p.rejected.size()));
        if (outside > 0)
            summary += tr("; outside the parent prefix %1: %2")
                               .arg(m_parentPrefix->toText(), common::formatCount(outside));
    }
    m_summary->setText(summary);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(p.ok() && !p.prefixes.isEmpty());
}

} // namespace corvane::planner
