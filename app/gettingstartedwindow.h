#pragma once

#include "common/childform.h"

class QLabel;
class QTimer;

namespace corvane::app {

// Greets the user when the main window opens and closes itself after a 45-second countdown.
class GettingStartedWindow : public common::ChildForm
{
    Q_OBJECT
public:
    explicit GettingStartedWindow(QWidget *parent = nullptr);

    void load() override;

    QTimer *timer() const { return m_timer; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void tick();

    QLabel *m_countdown;
    QTimer *m_timer;
};

} // namespace corvane::app
