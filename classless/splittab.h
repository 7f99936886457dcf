#pragma once

#include "classless/splittablemodel.h"
#include "common/resultssource.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace corvane::common {
class CommonDialog;
} // namespace corvane::common

namespace corvane::classless {

// The Classless Calculator's Split tab: splits the prefix read in the window into equal subnets
// by new length, by number or by hosts, shows them a page at a time in a table computed as it is
// shown, finds the subnet that holds an address, copies and exports the subnets.
class SplitTab : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplitTab)
public:
    // `resultsWindow` is the window whose results Export as CSV writes.
    explicit SplitTab(QWidget *resultsWindow, QWidget *parent = nullptr);

    // The prefix to split, or none; a split made from another prefix is cleared.
    void setPrefix(const std::optional<ip::Prefix> &prefix);

    const SplitTableModel &model() const { return *m_model; }
    // The split's rows, written a subnet at a time.
    common::ResultsRows resultsRows() const;

private:
    void split();
    void clearSplit();
    void showSplitState();
    void turnPage(int step);
    void goToAddress();
    // The split's rows as copied, selected or all; nothing where there are none or too many.
    std::optional<QString> copiedRows(bool selectedOnly) const;
    std::optional<QString> copiedSplit() const;

    std::optional<ip::Prefix> m_prefix;
    QComboBox *m_splitBy = nullptr;
    QLineEdit *m_splitValue = nullptr;
    QLabel *m_splitSummary = nullptr;
    QLabel *m_splitTotals = nullptr;
    QLineEdit *m_goTo = nullptr;
    QLabel *m_goToMessage = nullptr;
    QTableView *m_table = nullptr;
    SplitTableModel *m_model = nullptr;
    QPushButton *m_previousPage = nullptr;
    QPushButton *m_nextPage = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_copyRows = nullptr;
    QPushButton *m_exportCsv = nullptr;
    common::CommonDialog *m_dialog = nullptr;
};

} // namespace corvane::classless
