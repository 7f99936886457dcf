#pragma once

#include "planner/segmentdetails.h"

#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace corvane::planner {

// The details of the segment selected in the segment list: its status, VLAN, description, the
// addresses kept at its start and a cloud provider's rule. A change the user makes is reported by
// edited(); details shown by the list are not.
class SegmentDetailsEditor : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SegmentDetailsEditor)

public:
    explicit SegmentDetailsEditor(QWidget *parent = nullptr);

    SegmentDetails details() const;
    // Shows the details of a segment; without one, the controls are empty and off.
    void showDetails(const std::optional<SegmentDetails> &details);

signals:
    void edited(const corvane::planner::SegmentDetails &details);

private:
    void report();

    QComboBox *m_status = nullptr;
    QSpinBox *m_vlan = nullptr;
    QLineEdit *m_description = nullptr;
    QSpinBox *m_reserved = nullptr;
    QComboBox *m_cloud = nullptr;
    bool m_filling = false;
};

} // namespace corvane::planner
