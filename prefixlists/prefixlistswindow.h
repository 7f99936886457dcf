#pragma once

#include "common/childform.h"
#include "common/resultssource.h"
#include "prefixlists/listcomputation.h"

#include <QElapsedTimer>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;
class QTimer;

namespace corvane::prefixlists {

class ListField;

// The Prefix Lists window: lists A and B (typed, pasted, opened from a file or dropped), an
// operation with its limits, and the result with its counts; compare shows what is only in A,
// only in B and in both. Lists are read and computed on a thread of their own, with progress and
// Cancel, so that a list of a million lines never stops the window; nothing is computed while
// the user types.
class PrefixListsWindow : public common::ChildForm, public common::ResultsSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrefixListsWindow)
public:
    static const QString formName;

    explicit PrefixListsWindow(QWidget *parent = nullptr);
    ~PrefixListsWindow() override;

    // Reads a text or CSV file into list A (0) or B (1); false, and a message, when it cannot.
    bool openFile(int list, const QString &path);
    // Starts the computation; the result shows when it ends.
    void compute();
    void cancel();
    bool isComputing() const { return m_thread != nullptr; }

    bool hasResults() const override;
    QString resultsTitle() const override;
    QStringList resultsFileLines() const override;
    QList<common::PrintLine> resultsPrintLines() const override;
    common::Message nothingToPrint() const override;
    std::optional<common::ResultsRows> resultsRows() const override;

signals:
    void computed();

private:
    struct Job;
    // What a result shows, made on the computing thread so that showing it costs the window no
    // more than putting the text in place: the counts, each part's caption and first lines, and
    // the lines refused and notes.
    struct Shown
    {
        QString counts;
        QStringList captions;
        QList<QStringList> lines;
        QStringList problems;
    };
    static Shown prepareShown(const ListResult &r, Operation operation, bool asRanges);
    static QList<std::pair<QString, const AddressSet *>> partsOf(
            const ListResult &r, Operation operation);

    QWidget *buildList(int list);
    void chooseFile(int list);
    void finish();
    void showResult(const Shown &shown);
    // Adds the next chunk of each result list's lines still to show.
    void feedResults();
    void operationChosen();
    void copyResult();
    bool asRanges() const;
    // The lines of each shown part: a caption and the entries.
    QList<std::pair<QString, const AddressSet *>> parts() const;

    ListField *m_lists[2] = {};
    QComboBox *m_operation = nullptr;
    QSpinBox *m_maxEntries = nullptr;
    QSpinBox *m_maxLength4 = nullptr;
    QSpinBox *m_maxLength6 = nullptr;
    QCheckBox *m_ranges = nullptr;
    QPushButton *m_compute = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_copy = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_timing = nullptr;
    QLabel *m_counts = nullptr;
    QLabel *m_resultCaptions[3] = {};
    QPlainTextEdit *m_results[3] = {};
    QPlainTextEdit *m_problems = nullptr;
    QTimer *m_poll = nullptr;
    QTimer *m_feed = nullptr;
    // The lines still to show of each result list and of the problems, from m_pendingAt.
    QStringList m_pending[4];
    qsizetype m_pendingAt[4] = {};

    std::shared_ptr<Job> m_job;
    QThread *m_thread = nullptr;
    std::optional<ListResult> m_result;
    Operation m_shownOperation = Operation::Merge;
};

} // namespace corvane::prefixlists
