#pragma once

#include "common/childform.h"

class QFont;
class QLabel;
class QLineEdit;
class QListWidget;

namespace corvane::lists {

// A fixed-width font of the base font's size, so that the key columns of the lists line up.
QFont listFont(const QFont &base);

// The Common Lists window: three buttons each fill the list with one of the fixed reference lists
// (vendor codes, ports, multicast addresses). Done hides the window and keeps the list; the close
// box empties it and unloads the window. The search field narrows the list shown to the lines that
// hold its text, in any letter case, and says how many do; Esc empties it.
class CommonListsWindow : public common::ChildForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CommonListsWindow)
public:
    explicit CommonListsWindow(QWidget *parent = nullptr);
    QString nameInMessages() const override { return QStringLiteral("Common Lists"); }

    void load() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showList(const QStringList &lines);
    // Fills the list box with the lines of the chosen list that hold the search text.
    void showMatches();

    QListWidget *m_list;
    QLineEdit *m_search;
    QLabel *m_count;
    QStringList m_lines; // the chosen list, whole
};

} // namespace corvane::lists
