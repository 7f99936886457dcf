#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace corvane::classless {

// The Classless Calculator's Summarise tab: a list of prefixes, addresses and ranges turned into
// the fewest prefixes that cover exactly the same addresses, and the one supernet of each family.
class SummariseTab : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SummariseTab)
public:
    explicit SummariseTab(QWidget *parent = nullptr);

    // The summary as saved and printed; empty before one is made.
    const QStringList &summaryLines() const { return m_summaryLines; }

private:
    void summarise();

    QPlainTextEdit *m_summariseInput = nullptr;
    QPlainTextEdit *m_summariseOutput = nullptr;
    QLineEdit *m_supernet = nullptr;
    QLabel *m_summariseMessage = nullptr;
    QStringList m_summaryLines;
};

} // namespace corvane::classless
