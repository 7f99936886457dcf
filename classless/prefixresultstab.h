#pragma once

#include "ip/prefixinput.h"

#include <QHash>
#include <QScrollArea>

class QGridLayout;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace corvane::classless {

// The Classless Calculator's Results tab: every value of the prefix read, one labelled field a
// row with a note beside it, and the address in colour-coded binary. Above them a row makes new
// prefixes: a unique local /48 and a random private IPv4 network.
class PrefixResultsTab : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrefixResultsTab)
public:
    explicit PrefixResultsTab(QWidget *parent = nullptr);

    // Shows the values of the prefix read; nothing where it is not read.
    void showPrefix(const ip::PrefixReading &prefix);

signals:
    // A new unique local or private prefix from the row above the results, to be read as typed.
    void prefixGenerated(const QString &prefix);

private:
    struct ResultField
    {
        QLabel *caption = nullptr;
        QLineEdit *value = nullptr;
        QLabel *note = nullptr;
    };

    ResultField &resultField(const QString &key, const QString &label);
    // Adds the vendor of the MAC behind an EUI-64 interface identifier to its row's note once the
    // look-up answers, unless other results are shown by then.
    void lookUpVendor(quint64 mac, QLabel *note);
    void showBinary(const QString &bits, int boundary);

    QGridLayout *m_grid = nullptr;
    QHash<QString, ResultField> m_fields;
    QLabel *m_binaryCaption = nullptr;
    QTextEdit *m_binary = nullptr;
    QString m_binaryText;
    int m_shown = 0; // the number of the results shown, for answers that come late
};

} // namespace corvane::classless
