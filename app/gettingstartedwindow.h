#pragma once

#include "common/childform.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace corvane::app {

// Greets the user when the main window opens and closes itself after a 45-second countdown.
// Its check box says whether it opens at the next start.
class GettingStartedWindow : public common::ChildForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GettingStartedWindow)
public:
    explicit GettingStartedWindow(QWidget *parent = nullptr);

    void load() override;

    QTimer *timer() const { return m_timer; }
    QCheckBox *showAtStart() const { return m_showAtStart; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void tick();

    QLabel *m_countdown;
    QCheckBox *m_showAtStart;
    QTimer *m_timer;
};

} // namespace corvane::app
