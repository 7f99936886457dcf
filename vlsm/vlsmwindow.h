#pragma once

#include "common/childform.h"
#include "common/resultssource.h"
#include "vlsm/vlsmallocation.h"
#include "vlsm/wizardrules.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvane::common {
class OctetField;
} // namespace corvane::common

namespace corvane::vlsm {

// The VLSM Assistant: a wizard that asks, one Continue at a time, for a class C network, the
// number of its segments and the host count of each segment, then lists the block and mask
// that the allocation (vlsmallocation.h) gives every segment. The results list keeps the lines,
// also while the window is hidden, and the window offers them to Save and Print.
class VlsmWindow : public common::ChildForm, public common::ResultsSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VlsmWindow)

public:
    static constexpr int HostBoxes = 30;

    explicit VlsmWindow(QWidget *parent = nullptr);

    void load() override;

    VlsmWizard::Step step() const { return m_step; }

    // The lines of the results list.
    QStringList resultLines() const;

    bool hasResults() const override;
    QString resultsTitle() const override;
    QStringList resultsFileLines() const override;
    QList<common::PrintLine> resultsPrintLines() const override;
    common::Message nothingToPrint() const override;
    std::optional<common::ResultsTable> resultsTable() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void continueClicked();
    void continueAtAddress();
    void continueAtSegmentCount();
    void continueAtHostCount();
    void continueWhenFinished();
    void clearInput();
    void setPrompt(const QString &text);
    void showHostBoxes(int count);
    void hideHostBoxes();
    QStringList octetTexts() const;

    QGroupBox *m_frame = nullptr;
    QLabel *m_prompt = nullptr;
    std::array<common::OctetField *, 3> m_octets{};
    QLineEdit *m_lastOctet = nullptr;
    QComboBox *m_segments = nullptr;
    std::array<QLineEdit *, HostBoxes> m_hosts{};
    std::array<QLabel *, HostBoxes> m_hostLabels{};
    QLabel *m_note = nullptr;
    QListWidget *m_results = nullptr;
    QPushButton *m_continue = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_done = nullptr;

    VlsmWizard::Step m_step = VlsmWizard::AddressStep;
    int m_shownBoxes = 0;
    VlsmAllocation m_allocation;
    QList<QStringList> m_tableRows; // the segments of the run the results list shows
};

} // namespace corvane::vlsm
