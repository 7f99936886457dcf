#pragma once

#include "common/childform.h"

class QListWidget;

namespace corvane::lists {

// The Common Lists window: three buttons each fill the list with one of the fixed reference lists
// (vendor codes, ports, multicast addresses). Done hides the window and keeps the list; the close
// box empties it and unloads the window.
class CommonListsWindow : public common::ChildForm
{
    Q_OBJECT
public:
    explicit CommonListsWindow(QWidget *parent = nullptr);

    void load() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showList(const QStringList &lines);

    QListWidget *m_list;
};

} // namespace corvane::lists
