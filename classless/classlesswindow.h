#pragma once

#include "classless/splittablemodel.h"
#include "common/childform.h"
#include "common/resultssource.h"
#include "ip/prefixinput.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace corvane::classless {

class PrefixResultsTab;
class RangeTab;
class SplitTab;
class SummariseTab;

// The Classless Calculator: one field takes an IPv4 or IPv6 address with a prefix length, a mask
// or nothing, and a line under it says how the input was read or exactly why it is not an input.
// Its tabs show the prefix's results, split it into subnets (a table of any size, computed as it
// is shown), summarise a list of prefixes and turn an address range into prefixes; each tab is a
// widget of its own, and the window gathers their results for Save, Print and the exports.
class ClasslessWindow : public common::ChildForm, public common::ResultsSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClasslessWindow)
public:
    explicit ClasslessWindow(QWidget *parent = nullptr);

    void load() override;

    // The results: what the window shows now.
    bool hasResults() const override;
    QString resultsTitle() const override;
    QStringList resultsFileLines() const override;
    QList<common::PrintLine> resultsPrintLines() const override;
    common::Message nothingToPrint() const override;
    // The split, written a subnet at a time.
    std::optional<common::ResultsRows> resultsRows() const override;

    const SplitTableModel &splitModel() const;

private:
    void readInput();

    QLineEdit *m_input;
    QLabel *m_reading;
    QTabWidget *m_tabs;
    ip::PrefixReading m_prefix;

    PrefixResultsTab *m_resultsTab;
    SplitTab *m_splitTab;
    SummariseTab *m_summariseTab;
    RangeTab *m_rangeTab;
};

} // namespace corvane::classless
