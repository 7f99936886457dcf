#include "app/splashwindow.h"

#include "app/emblem.h"
#include "app/mainwindow.h"
#include "common/formcontrols.h"
#include "common/theme.h"
#include "common/version.h"

#include <QCoreApplication>
#include <QIcon>
#include <QTimer>

namespace corvane::app {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::app::SplashWindow)
};
} // namespace

using namespace common;

SplashWindow::SplashWindow(std::function<void()> openMain, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_openMain(std::move(openMain))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(programCaption());
    setFixedSize(Twips::size(6495, 3495));

    QLabel *back = addPanel(this, QStringLiteral("SSPanel1"), 0, 0, 6495, 3495);
    back->setFrameShadow(QFrame::Raised);
    back->setLineWidth(2);

    QLabel *title = addPanel(back, QStringLiteral("SSPanel2"), 2400, 240, 3855, 1935,
            programCaption() + Tr::tr(" for Win95"));
    QFont big = title->font();
    big.setPointSize(18);
    big.setBold(true);
    title->setFont(big);
    setTextRole(title, ThemeRole::SplashTitle);

    addPanel(back, QStringLiteral("SSPanel3"), 2880, 3000, 2895, 375,
            Tr::tr("Version ") + versionText());
    addPanel(back, QStringLiteral("SSPanel5"), 600, 2280, 5175, 855,
            Tr::tr("Subnet masks, address ranges, VLSM plans and conversions for IPv4 networks, "
                   "worked out on your own desk."));

    addEmblemPicture(back, QStringLiteral("Image1"), 120, 120, 2055, 2295);
    auto *small = addControl<QLabel>(back, QStringLiteral("Image2"), 5760, 3000, 615, 375);
    small->setPixmap(emblem().pixmap(small->size()));
    small->setAlignment(Qt::AlignCenter);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(5000);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::timerFired);
    m_timer->start();

    setFocusPolicy(Qt::StrongFocus);
    centreOnScreen(this);
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The keyboard comes here, so that any key can end the wait.
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void SplashWindow::mousePressEvent(QMouseEvent *)
{
    dismiss();
}

void SplashWindow::keyPressEvent(QKeyEvent *)
{
    dismiss();
}

void SplashWindow::dismiss()
{
    // Once only: the main window may already be on its way.
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    timerFired();
}

void SplashWindow::timerFired()
{
    if (m_openMain)
        m_openMain();
    close();
}

} // namespace corvane::app
