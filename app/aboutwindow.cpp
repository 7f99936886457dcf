#include "app/aboutwindow.h"

#include "app/emblem.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/theme.h"
#include "common/version.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace corvane::app {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::app::AboutWindow)
};
} // namespace

using namespace common;

AboutWindow::AboutWindow(QWidget *parent)
    : ChildForm(QStringLiteral("Form2"), Tr::tr("About"), QSizeF(6570, 2985), Border::Fixed, parent)
{
    HelpText::set(this, QString());

    addEmblemPicture(this, QStringLiteral("Image1"), 120, 120, 1095, 975);

    QLabel *title = addPanel(this, QStringLiteral("SSPanel1"), 1320, 0, 3975, 375,
            programCaption() + Tr::tr(" for Win95"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(10);
    title->setFont(bold);

    addPanel(this, QStringLiteral("SSPanel5"), 1320, 360, 5175, 855,
            Tr::tr("TCP/IP Corvane chooses subnet masks, checks addresses against masks, "
                   "plans class C VLSM "
                   "blocks and converts numbers and MAC addresses for people who lay out "
                   "IPv4 networks by "
                   "hand."));
    addPanel(this, QStringLiteral("SSPanel8"), 1320, 1320, 5175, 735,
            Tr::tr("It sends and receives nothing over the network: every result is worked "
                   "out on this "
                   "computer and can be saved or printed."));
    // The version line ends flush with the window's bottom edge rather than 2 pixels below it.
    addPanel(this, QStringLiteral("SSPanel3"), 3240, 2730, 3255, 255,
            Tr::tr("Version ") + versionText());

    QPushButton *ok =
            addButton(this, QStringLiteral("SSCommand1"), 0, 2400, 1095, 495, Tr::tr("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ChildForm::hideWindow);
}

void AboutWindow::load()
{
    setLeft(100);
    setTop(100);
}

// The background picture: a quiet gradient with the emblem faintly in the corner.
void AboutWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, themeColour(ThemeRole::AboutTop));
    fill.setColorAt(1, themeColour(ThemeRole::AboutBottom));
    p.fillRect(rect(), fill);
    p.setOpacity(0.12);
    const int side = height() / 2;
    emblem().paint(&p, QRect(width() - side - 8, height() - side - 8, side, side));
}

} // namespace corvane::app
