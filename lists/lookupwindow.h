#pragma once

#include "common/childform.h"

class QLineEdit;
class QPlainTextEdit;

namespace corvane::lists {

class ReferenceLookup;

// The Look Up window: a port or service name answered from the system's services database, a MAC
// address or vendor prefix from the IEEE registries (or the built-in vendor list), each with the
// built-in list's line where it has one. The databases are read in the background; the window
// says "Looking up..." until the answer is there and stays usable meanwhile. Done hides the window
// and keeps what it shows.
class LookupWindow : public common::ChildForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LookupWindow)
public:
    // Answers from the given look-up; the program's shared one when none is given.
    explicit LookupWindow(ReferenceLookup *lookup = nullptr, QWidget *parent = nullptr);

    void load() override;

private:
    void lookUpPort();
    void lookUpVendor();
    // Shows an answer's lines, unless a later question has been asked since.
    void answer(int question, const QStringList &lines);

    ReferenceLookup *m_lookup;
    QLineEdit *m_port;
    QLineEdit *m_mac;
    QPlainTextEdit *m_answer;
    int m_question = 0; // the number of the last question asked
};

} // namespace corvane::lists
