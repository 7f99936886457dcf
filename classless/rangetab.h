#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace corvane::classless {

// The Classless Calculator's Range tab: an address range (first - last) turned into the fewest
// prefixes that cover it exactly.
class RangeTab : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RangeTab)
public:
    explicit RangeTab(QWidget *parent = nullptr);

    // The range's prefixes as saved and printed; empty before a range is read.
    const QStringList &rangeLines() const { return m_rangeLines; }

private:
    void convertRange();

    QLineEdit *m_rangeInput = nullptr;
    QPlainTextEdit *m_rangeOutput = nullptr;
    QLabel *m_rangeMessage = nullptr;
    QStringList m_rangeLines;
};

} // namespace corvane::classless
