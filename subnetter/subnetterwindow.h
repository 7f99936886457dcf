#pragma once

#include "common/childform.h"
#include "common/resultssource.h"
#include "subnetter/maskselection.h"
#include "subnetter/subnetterlayout.h"

#include <QStringList>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvane::common {
class OctetField;
struct KeyInfo;
} // namespace corvane::common

namespace corvane::subnetter {

// The TCP/IP Subnetter: a network address and a wanted number of subnets or hosts per subnet
// give the subnet mask, its counts and the address range of every subnet. The results stay in
// the window (also while it is hidden), which offers them to Save and Print.
class SubnetterWindow : public common::ChildForm, public common::ResultsSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubnetterWindow)
public:
    explicit SubnetterWindow(QWidget *parent = nullptr);

    void load() override;

    // The buttons' actions.
    void calculateMask();
    void clearAllFields();
    void displayAddressRange();

    // The plan of the last successful calculation, while its results are shown.
    const std::optional<SubnetPlan> &currentPlan() const { return m_plan; }

    // The results as the window shows them: the input, the mask and its counts, and the listing.
    SubnetterResults shownResults() const;

    bool hasResults() const override;
    QString resultsTitle() const override;
    QStringList resultsFileLines() const override;
    QList<common::PrintLine> resultsPrintLines() const override;
    common::Message nothingToPrint() const override;
    std::optional<common::ResultsTable> resultsTable() const override;

private:
    bool inputKeyPressed(QLineEdit *field, const common::KeyInfo &key);
    void setClassLook(int firstOctet);
    void setFieldLook(QLineEdit *field, bool enabled);
    void resetOnTyping();
    void clearAfterError();
    QStringList octetTexts() const;

    common::OctetField *m_octets[4] = {};
    QLineEdit *m_subnets = nullptr;
    QLineEdit *m_hosts = nullptr;
    QLabel *m_mask = nullptr;
    QLabel *m_class = nullptr;
    QLabel *m_totalHosts = nullptr;
    QLabel *m_subnetCount = nullptr;
    QLabel *m_hostsPerSubnet = nullptr;
    QLabel *m_hostsWasted = nullptr;
    QListWidget *m_list = nullptr;
    std::optional<SubnetPlan> m_plan;
};

} // namespace corvane::subnetter
