#include "planner/segmentdetailseditor.h"

#include "common/helptext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace corvane::planner {

namespace HelpText = common::HelpText;

namespace {

const SegmentStatus statuses[] = {SegmentStatus::Planned, SegmentStatus::Active,
        SegmentStatus::Reserved, SegmentStatus::Deprecated};
const CloudRule clouds[] = {
        CloudRule::None, CloudRule::Aws, CloudRule::Azure, CloudRule::GoogleCloud};

template <class W>
W *named(QWidget *parent, const char *name, QLabel *caption, const QString &help)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    caption->setBuddy(w);
    HelpText::set(w, help);
    HelpText::set(caption, help);
    return w;
}

QLabel *caption(QWidget *parent, const QString &text, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

SegmentDetailsEditor::SegmentDetailsEditor(QWidget *parent)
    : QGroupBox(tr("Selected segment"), parent)
{
    setObjectName(QStringLiteral("SegmentDetails"));
    HelpText::set(this, tr("The details of the segment selected in the list"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);

    QLabel *statusCaption = caption(this, tr("S&tatus:"), "StatusCaption");
    m_status = named<QComboBox>(this, "SegmentStatus", statusCaption,
            tr("Choose where the segment stands: planned, active, reserved or deprecated"));
    m_status->addItems({tr("planned"), tr("active"), tr("reserved"), tr("deprecated")});
    QLabel *vlanCaption = caption(this, tr("&VLAN:"), "VlanCaption");
    m_vlan = named<QSpinBox>(this, "SegmentVlan", vlanCaption,
            tr("Type the segment's VLAN ID, 1 to 4094; none leaves it without one"));
    m_vlan->setRange(0, 4094);
    m_vlan->setSpecialValueText(tr("none"));
    m_vlan->setKeyboardTracking(false);
    QLabel *reservedCaption = caption(this, tr("Reserve&d at start:"), "ReservedCaption");
    m_reserved = named<QSpinBox>(this, "SegmentReserved", reservedCaption,
            tr("Type how many addresses after the network address are kept for the gateway and "
               "the like; they are not usable hosts"));
    m_reserved->setRange(0, 1000000);
    m_reserved->setKeyboardTracking(false);
    QLabel *cloudCaption = caption(this, tr("Cloud:"), "CloudCaption");
    m_cloud = named<QComboBox>(this, "SegmentCloud", cloudCaption,
            tr("Choose a cloud provider to keep the addresses it reserves in every subnet "
               "(IPv4 only); it replaces the addresses reserved at the start"));
    m_cloud->addItems({tr("none"), tr("AWS"), tr("Azure"), tr("Google Cloud")});
    QLabel *descriptionCaption = caption(this, tr("Des&cription:"), "DescriptionCaption");
    m_description = named<QLineEdit>(this, "SegmentDescription", descriptionCaption,
            tr("Type what the segment is for; Enter or leaving the field keeps it"));
    m_description->setMaxLength(200);

    grid->addWidget(statusCaption, 0, 0);
    grid->addWidget(m_status, 0, 1);
    grid->addWidget(vlanCaption, 0, 2);
    grid->addWidget(m_vlan, 0, 3);
    grid->addWidget(reservedCaption, 1, 0);
    grid->addWidget(m_reserved, 1, 1);
    grid->addWidget(cloudCaption, 1, 2);
    grid->addWidget(m_cloud, 1, 3);
    grid->addWidget(descriptionCaption, 2, 0);
    grid->addWidget(m_description, 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(m_status, &QComboBox::currentIndexChanged, this, &SegmentDetailsEditor::report);
    connect(m_cloud, &QComboBox::currentIndexChanged, this, &SegmentDetailsEditor::report);
    connect(m_vlan, &QSpinBox::valueChanged, this, &SegmentDetailsEditor::report);
    connect(m_reserved, &QSpinBox::valueChanged, this, &SegmentDetailsEditor::report);
    connect(m_description, &QLineEdit::editingFinished, this, &SegmentDetailsEditor::report);
    showDetails(std::nullopt);
}

SegmentDetails SegmentDetailsEditor::details() const
{
    SegmentDetails d;
    d.status = statuses[qBound(0, m_status->currentIndex(), 3)];
    d.vlan = m_vlan->value();
    d.description = m_description->text().trimmed();
    d.reservedAtStart = m_reserved->value();
    d.cloud = clouds[qBound(0, m_cloud->currentIndex(), 3)];
    return d;
}

void SegmentDetailsEditor::showDetails(const std::optional<SegmentDetails> &details)
{
    m_filling = true;
    const SegmentDetails d = details.value_or(SegmentDetails());
    m_status->setCurrentIndex(int(
            std::find(std::begin(statuses), std::end(statuses), d.status) - std::begin(statuses)));
    m_vlan->setValue(d.vlan);
    m_description->setText(d.description);
    m_reserved->setValue(d.reservedAtStart);
    m_cloud->setCurrentIndex(
            int(std::find(std::begin(clouds), std::end(clouds), d.cloud) - std::begin(clouds)));
    m_reserved->setEnabled(d.cloud == CloudRule::None);
    m_filling = false;
    setEnabled(details.has_value());
}

void SegmentDetailsEditor::report()
{
    m_reserved->setEnabled(m_cloud->currentIndex() == 0);
    if (!m_filling)
        emit edited(details());
}

} // namespace corvane::planner
