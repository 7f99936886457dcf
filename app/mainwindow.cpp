#include "app/mainwindow.h"

#include "app/commondialog.h"
#include "app/emblem.h"
#include "common/childform.h"
#include "common/helptext.h"
#include "common/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane::app {

using namespace common;

namespace {

const QString welcome = QStringLiteral("Welcome to the New TCP/IP Corvane");

struct ToolbarButton {
    const char *name;
    int left; // twips
    int height;
    const char *icon;
    const char *label; // accessible name and tool tip
    const char *help;
    const char *shortcut = nullptr; // for the tools, which have no menu item
};

// Left to right, as the strip shows them.
const ToolbarButton toolbar[] = {
    {"SSCommand1", 0, 375, "exit", "Exit", "Click here to quit the application"},
    {"SSCommand3", 600, 375, "calculator", "TCP/IP Calculator",
     "Click here to start the TCP/IP Calculator for validation of an IP address against a subnet mask",
     "Ctrl+Shift+C"},
    {"SSCommand4", 960, 375, "subnetter", "TCP/IP Subnetter",
     "Click here to start the TCP/IP Subnetter for calculating the right subnet mask to use for a given network "
     "address",
     "Ctrl+Shift+S"},
    {"SSCommand5", 1320, 375, "vlsm", "Class C VLSM Assistant",
     "Click here to calculate VLSM for up to 30 subnets for a Class C IP Address", "Ctrl+Shift+V"},
    {"SSCommand6", 1680, 375, "mac", "MAC Converter", "Click here for the MAC address conversion utility",
     "Ctrl+Shift+M"},
    {"SSCommand2", 2040, 375, "bindechex", "Bin/Dec/Hex",
     "Click here for a Binary/Decimal/Hexadecimal Calculator", "Ctrl+Shift+B"},
    {"SSCommand7", 2400, 375, "lists", "Common Lists",
     "Click here for commmon listings of TCP/UDP port numbers, TCP/IP Multicast addresses and ethernet MAC vendor "
     "codes",
     "Ctrl+Shift+L"},
    {"SSCommand8", 3000, 375, "save", "Save results",
     "Click here to save the results of the Subnetter and VLSM output to an ASCII file"},
    {"SSCommand9", 3360, 375, "print", "Print results", "Click here to print the results of the Subnetter and VLSM output"},
    {"SSCommand10", 3960, 375, "about", "About", "Click here to details about the program"},
    {"SSCommand12", 4920, 375, "help", "Help", "Click here for Windows Help"},
    {"SSCommand13", 5280, 375, "webhelp", "Web help", "Click here for help in HTML (web) format"},
    {"SSCommand14", 5880, 360, "helppanel", "Show or hide the help text",
     "Click here hide/show the help text area immediately below this button"},
};

} // namespace

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("TCP/IP Corvane V4.01"));
    setWindowIcon(emblem());
    setAttribute(Qt::WA_DeleteOnClose);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    buildToolbar();
    column->addWidget(findChild<QFrame *>(QStringLiteral("Picture1")));

    m_helpPanel = new QLabel(central);
    m_helpPanel->setObjectName(QStringLiteral("SSPanel1"));
    m_helpPanel->setFrameShape(QFrame::Panel);
    m_helpPanel->setFrameShadow(QFrame::Sunken);
    m_helpPanel->setTextFormat(Qt::PlainText);
    m_helpPanel->setWordWrap(true);
    m_helpPanel->setAlignment(Qt::AlignCenter);
    m_helpPanel->setFixedHeight(Twips::toPixels(615));
    m_helpPanel->setMinimumWidth(0);
    m_helpPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    HelpText::set(m_helpPanel, QString());
    column->addWidget(m_helpPanel);
    HelpText::setPanel(m_helpPanel);

    m_area = new QMdiArea(central);
    m_area->setObjectName(QStringLiteral("MDIClient"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    HelpText::set(m_area, welcome);
    HelpText::set(m_area->viewport(), welcome);
    column->addWidget(m_area, 1);
    setCentralWidget(central);

    m_commonDialog = new CommonDialog(this);
    m_opener = new ToolOpener(m_area, this);

    buildMenus();
    buildStatusBar();
    resize(Twips::size(9450, 5880));

    setCommand(QStringLiteral("SSCommand1"), [this] { close(); });
    setCommand(QStringLiteral("SSCommand14"), [this] { toggleHelpPanel(); });

    HelpText::installTracker();
}

MainWindow::~MainWindow()
{
    HelpText::setPanel(nullptr);
}

void MainWindow::buildToolbar()
{
    auto *strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFixedHeight(Twips::toPixels(495));
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    HelpText::set(strip, welcome);
    for (const ToolbarButton &b : toolbar) {
        auto *button = new QPushButton(strip);
        const QString name = QString::fromLatin1(b.name);
        button->setObjectName(name);
        button->setGeometry(Twips::rect(b.left, 0, 375, b.height));
        button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(b.icon))));
        button->setIconSize(button->size() - QSize(6, 6));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(QString::fromLatin1(b.label));
        // The tools have no menu items: a key opens each of them too.
        QString tip = QString::fromLatin1(b.label);
        if (b.shortcut) {
            button->setShortcut(QKeySequence(QString::fromLatin1(b.shortcut)));
            tip += QStringLiteral(" (%1)").arg(button->shortcut().toString(QKeySequence::NativeText));
        }
        button->setToolTip(tip);
        HelpText::set(button, QString::fromLatin1(b.help));
        connect(button, &QPushButton::clicked, this, [this, name] { runCommand(name); });
        m_buttons.insert(name, button);
    }
}

void MainWindow::buildMenus()
{
    auto addItem = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    QAction *save = addItem(file, "Save", QStringLiteral("Save As..."));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this,
            [this] { runCommand(QStringLiteral("SSCommand8")); });
    QAction *print = addItem(file, "Print", QStringLiteral("Print"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this,
            [this] { runCommand(QStringLiteral("SSCommand9")); });
    file->addSeparator()->setObjectName(QStringLiteral("Break"));
    QAction *exit = addItem(file, "Exit", QStringLiteral("Exit"));
    exit->setShortcut(QKeySequence::Quit);
    connect(exit, &QAction::triggered, this,
            [this] { runCommand(QStringLiteral("SSCommand1")); });

    m_windowMenu = menuBar()->addMenu(QStringLiteral("&Window"));
    m_windowMenu->setObjectName(QStringLiteral("Window"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::fillWindowList);
    fillWindowList();

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    QAction *contents = addItem(help, "whelp", QStringLiteral("Help (Windows format)"));
    contents->setShortcut(QKeySequence::HelpContents);
    connect(contents, &QAction::triggered, this,
            [this] { runCommand(QStringLiteral("SSCommand12")); });
    connect(addItem(help, "hhelp", QStringLiteral("Help (WWW format)")), &QAction::triggered, this,
            [this] { runCommand(QStringLiteral("SSCommand13")); });
    help->addSeparator();
    connect(addItem(help, "About", QStringLiteral("About")), &QAction::triggered, this,
            [this] { runCommand(QStringLiteral("SSCommand10")); });
}

// The Window menu: the four arrangements, then the open child windows with the active one checked.
void MainWindow::fillWindowList()
{
    m_windowMenu->clear();
    auto addItem = [this](const char *name, const QString &caption, void (MainWindow::*command)()) {
        QAction *action = m_windowMenu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    addItem("Cas", QStringLiteral("Cascade"), &MainWindow::cascade);
    addItem("th", QStringLiteral("Tile Horizontally"), &MainWindow::tileHorizontally);
    QAction *tv = addItem("tv", QStringLiteral("Tile Vertically"), &MainWindow::tileVertically);
    tv->setCheckable(true);
    tv->setChecked(true);
    // The check mark is part of the item, not a state: choosing the item keeps it.
    connect(tv, &QAction::toggled, tv, [tv] { tv->setChecked(true); });
    addItem("Arr", QStringLiteral("Arrange"), &MainWindow::arrangeIcons);

    QList<QMdiSubWindow *> open;
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (sub->isVisible())
            open.append(sub);
    if (open.isEmpty())
        return;
    m_windowMenu->addSeparator();
    int number = 1;
    for (QMdiSubWindow *sub : open) {
        QAction *action = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(sub->windowTitle()));
        action->setCheckable(true);
        action->setChecked(sub == m_area->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub)
                m_area->setActiveSubWindow(sub);
        });
    }
}

void MainWindow::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setMinimumHeight(Twips::toPixels(270));
    HelpText::set(bar, welcome);
    m_time = new QLabel(bar);
    m_date = new QLabel(bar);
    for (QLabel *panel : {m_time, m_date}) {
        panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        bar->addPermanentWidget(panel);
    }
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::refreshClock);
    m_clock->start(1000);
    refreshClock();
}

void MainWindow::refreshClock()
{
    const QLocale locale = QLocale::system();
    m_time->setText(locale.toString(QTime::currentTime(), QLocale::ShortFormat));
    m_date->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
}

void MainWindow::load()
{
    centreOnScreen(this);
    m_opener->open(QStringLiteral("Form11"));
}

void MainWindow::plugInTool(const QString &button, const QString &formName, ToolOpener::Factory factory,
                            QList<GeometryStep> geometry)
{
    m_opener->add(formName, std::move(factory), std::move(geometry));
    setCommand(button, [this, formName] { m_opener->open(formName); });
}

void MainWindow::setCommand(const QString &button, std::function<void()> command)
{
    m_commands.insert(button, std::move(command));
}

void MainWindow::runCommand(const QString &button)
{
    const auto it = m_commands.constFind(button);
    if (it != m_commands.cend() && *it)
        (*it)();
}

QPushButton *MainWindow::button(const QString &name) const
{
    return m_buttons.value(name);
}

ChildForm *MainWindow::activeForm() const
{
    QMdiSubWindow *sub = m_area->activeSubWindow();
    return sub ? qobject_cast<ChildForm *>(sub->widget()) : nullptr;
}

QString MainWindow::activeFormName() const
{
    QMdiSubWindow *sub = m_area->activeSubWindow();
    return sub && sub->widget() ? sub->widget()->objectName() : QString();
}

void MainWindow::toggleHelpPanel()
{
    if (m_helpPanelFlag == QLatin1String("n")) {
        m_helpPanelFlag = QStringLiteral("y");
        m_helpPanel->show();
    } else {
        m_helpPanelFlag = QStringLiteral("n");
        m_helpPanel->hide();
    }
}

void MainWindow::cascade()
{
    m_area->cascadeSubWindows();
}

namespace {

QList<QMdiSubWindow *> arrangeable(QMdiArea *area)
{
    QList<QMdiSubWindow *> list;
    for (QMdiSubWindow *sub : area->subWindowList())
        if (sub->isVisible() && !sub->isMinimized())
            list.append(sub);
    return list;
}

// Puts a child window into a tile: a window of fixed size is moved there, others fill the tile.
void placeInTile(QMdiSubWindow *sub, const QRect &tile)
{
    if (sub->isMaximized())
        sub->showNormal();
    if (sub->minimumSize() == sub->maximumSize())
        sub->move(tile.topLeft());
    else
        sub->setGeometry(tile);
}

} // namespace

void MainWindow::tileHorizontally()
{
    const QList<QMdiSubWindow *> list = arrangeable(m_area);
    if (list.isEmpty())
        return;
    const QSize area = m_area->viewport()->size();
    const int h = area.height() / int(list.size());
    for (int i = 0; i < list.size(); ++i)
        placeInTile(list[i], QRect(0, i * h, area.width(), h));
}

void MainWindow::tileVertically()
{
    const QList<QMdiSubWindow *> list = arrangeable(m_area);
    if (list.isEmpty())
        return;
    const QSize area = m_area->viewport()->size();
    const int w = area.width() / int(list.size());
    for (int i = 0; i < list.size(); ++i)
        placeInTile(list[i], QRect(i * w, 0, w, area.height()));
}

void MainWindow::arrangeIcons()
{
    const QSize area = m_area->viewport()->size();
    int x = 0;
    for (QMdiSubWindow *sub : m_area->subWindowList()) {
        if (!sub->isVisible() || !sub->isMinimized())
            continue;
        sub->move(x, area.height() - sub->height());
        x += sub->width();
    }
}

} // namespace corvane::app
