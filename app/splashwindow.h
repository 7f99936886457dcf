#pragma once

#include <QWidget>
#include <functional>

class QTimer;

namespace corvane::app {

// The splash window: shown centred on the screen when the program starts. Five seconds later
// its timer opens the main window and the splash window closes itself; a click or a key on it
// does the same at once.
class SplashWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplashWindow)
public:
    // openMain makes, loads and shows the main window; it runs when the timer fires.
    explicit SplashWindow(std::function<void()> openMain, QWidget *parent = nullptr);

    QTimer *timer() const { return m_timer; }

    // Opens the main window now and closes the splash window, as the timer would.
    void dismiss();

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void timerFired();

    std::function<void()> m_openMain;
    QTimer *m_timer;
};

} // namespace corvane::app
