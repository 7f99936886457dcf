#include "app/gettingstartedwindow.h"

#include "app/emblem.h"
#include "app/shellsettings.h"
#include "common/formcontrols.h"
#include "common/numbertext.h"
#include "common/version.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

namespace corvane::app {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::app::GettingStartedWindow)
};
} // namespace

using namespace common;

GettingStartedWindow::GettingStartedWindow(QWidget *parent)
    : ChildForm(QStringLiteral("Form11"), Tr::tr("Getting Started"), QSizeF(7080, 3435),
            Border::Fixed, parent)
{
    addEmblemPicture(this, QStringLiteral("Image1"), 120, 120, 1095, 975);

    QLabel *welcome = addPanel(this, QStringLiteral("SSPanel2"), 1560, 360, 5055, 375,
            Tr::tr("Welcome to the new TCP/IP Corvane for Win95"));
    QFont bold = welcome->font();
    bold.setBold(true);
    welcome->setFont(bold);

    QLabel *intro = addPanel(this, QStringLiteral("SSPanel1"), 120, 1080, 6855, 1335,
            Tr::tr("This is the all new TCP/IP Corvane. To get started, click on one of "
                   "the buttons on the above toolbar to "
                   "start using that function. As you move your mouse around the toolbar "
                   "buttons and active windows, the area "
                   "immediately below the toolbar will display a brief description of what "
                   "your mouse is pointing to. Dont "
                   "forget to view the new web based help by clicking on the toolbar "
                   "button that depicts a picture of a web. "
                   "This will guide you through some of the functions of the program, as "
                   "well as providing a handy quick "
                   "TCP/IP tutorial for the new user."));
    intro->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    intro->setMargin(3);

    addPanel(this, QStringLiteral("SSPanel4"), 120, 2520, 2295, 375,
            Tr::tr("This window will self destruct in"));
    m_countdown =
            addPanel(this, QStringLiteral("SSPanel5"), 2400, 2520, 255, 375, QStringLiteral("45"));
    addPanel(this, QStringLiteral("SSPanel6"), 2640, 2520, 615, 375, Tr::tr("seconds"));
    addPanel(this, QStringLiteral("SSPanel3"), 4560, 3120, 2415, 240, programCaption());

    QPushButton *close = addButton(
            this, QStringLiteral("SSCommand1"), 120, 3000, 2175, 375, Tr::tr("Close This Window"));
    connect(close, &QPushButton::clicked, this, &ChildForm::unloadWindow);

    // Whether the window greets the user at the next start; kept at once.
    m_showAtStart = addControl<QCheckBox>(this, QStringLiteral("SSCheck1"), 2520, 3000, 1935, 375);
    m_showAtStart->setText(Tr::tr("Show at start-up"));
    m_showAtStart->setChecked(ShellSettings().showGettingStarted());
    connect(m_showAtStart, &QCheckBox::toggled, this,
            [](bool show) { ShellSettings().setShowGettingStarted(show); });

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &GettingStartedWindow::tick);
    m_timer->start();
}

void GettingStartedWindow::load()
{
    setTop(100);
    setLeft(100);
    setHeight(3840);
}

void GettingStartedWindow::tick()
{
    const auto left = static_cast<qint64>(leadingNumberValue(m_countdown->text())) - 1;
    m_countdown->setText(plainNumber(left));
    if (left == 0) {
        m_timer->stop();
        unloadWindow();
    }
}

void GettingStartedWindow::closeEvent(QCloseEvent *event)
{
    // The countdown ends with the window.
    m_timer->stop();
    ChildForm::closeEvent(event);
}

} // namespace corvane::app
