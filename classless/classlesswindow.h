#pragma once

#include "classless/splittablemodel.h"
#include "common/childform.h"
#include "common/resultssource.h"
#include "ip/prefixinput.h"

#include <QHash>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextEdit;

namespace corvane::common {
class CommonDialog;
} // namespace corvane::common

namespace corvane::classless {

// The Classless Calculator: one field takes an IPv4 or IPv6 address with a prefix length, a mask
// or nothing, and a line under it says how the input was read or exactly why it is not an input.
// Its tabs show the prefix's results, split it into subnets (a table of any size, computed as it
// is shown), summarise a list of prefixes and turn an address range into prefixes.
class ClasslessWindow : public common::ChildForm, public common::ResultsSource
{
    Q_OBJECT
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

    const classless::SplitTableModel &splitModel() const { return *m_model; }

private:
    struct ResultField
    {
        QLabel *caption = nullptr;
        QLineEdit *value = nullptr;
        QLabel *note = nullptr;
    };

    QWidget *buildResultsTab();
    QWidget *buildSplitTab();
    QWidget *buildSummariseTab();
    QWidget *buildRangeTab();

    void readInput();
    void showResults();
    ResultField &resultField(const QString &label);
    void showBinary(const QString &bits, int boundary);
    void split();
    void clearSplit();
    void showSplitState();
    void turnPage(int step);
    void goToAddress();
    // The split's rows as copied, selected or all; nothing where there are none or too many.
    std::optional<QString> copiedRows(bool selectedOnly) const;
    std::optional<QString> copiedSplit() const;
    void summarise();
    void convertRange();

    QLineEdit *m_input;
    QLabel *m_reading;
    QTabWidget *m_tabs;
    ip::PrefixReading m_prefix;

    QGridLayout *m_resultGrid = nullptr;
    QHash<QString, ResultField> m_resultFields;
    QLabel *m_binaryCaption = nullptr;
    QTextEdit *m_binary = nullptr;
    QString m_binaryText;

    QComboBox *m_splitBy = nullptr;
    QLineEdit *m_splitValue = nullptr;
    QLabel *m_splitSummary = nullptr;
    QLabel *m_splitTotals = nullptr;
    QLineEdit *m_goTo = nullptr;
    QLabel *m_goToMessage = nullptr;
    QTableView *m_table = nullptr;
    classless::SplitTableModel *m_model = nullptr;
    QPushButton *m_previousPage = nullptr;
    QPushButton *m_nextPage = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_copyRows = nullptr;
    QPushButton *m_exportCsv = nullptr;
    common::CommonDialog *m_dialog = nullptr;

    QPlainTextEdit *m_summariseInput = nullptr;
    QPlainTextEdit *m_summariseOutput = nullptr;
    QLineEdit *m_supernet = nullptr;
    QLabel *m_summariseMessage = nullptr;
    QStringList m_summaryLines;

    QLineEdit *m_rangeInput = nullptr;
    QPlainTextEdit *m_rangeOutput = nullptr;
    QLabel *m_rangeMessage = nullptr;
    QStringList m_rangeLines;
};

} // namespace corvane::classless
