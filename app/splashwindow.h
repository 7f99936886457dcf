#pragma once

#include <QWidget>
#include <functional>

class QTimer;

namespace corvane::app {

// The splash window: shown centred on the screen when the program starts. Five seconds later
// its timer opens the main window and the splash window closes itself.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    // openMain makes, loads and shows the main window; it runs when the timer fires.
    explicit SplashWindow(std::function<void()> openMain, QWidget *parent = nullptr);

    QTimer *timer() const { return m_timer; }

private:
    void timerFired();

    std::function<void()> m_openMain;
    QTimer *m_timer;
};

} // namespace corvane::app
