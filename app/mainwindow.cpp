#include "app/mainwindow.h"

#include "app/emblem.h"
#include "app/shellsettings.h"
#include "app/windowarrangement.h"
#include "common/childform.h"
#include "common/commondialog.h"
#include "common/documentwindow.h"
#include "common/helptext.h"
#include "common/localenumbers.h"
#include "common/twips.h"
#include "common/version.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <memory>

namespace corvane::app {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::app::MainWindow)
};
} // namespace

using namespace common;

namespace {

QString welcome()
{
    return Tr::tr("Welcome to the New TCP/IP Corvane");
}

} // namespace

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = window->frameGeometry().size();
    window->move(area.x() + (area.width() - frame.width()) / 2,
            area.y() + (area.height() - frame.height()) / 2);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(programCaption());
    setWindowIcon(emblem());
    setAttribute(Qt::WA_DeleteOnClose);

    m_commands = new Commands(this);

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
    HelpText::set(m_area, welcome());
    HelpText::set(m_area->viewport(), welcome());
    column->addWidget(m_area, 1);
    setCentralWidget(central);

    m_commonDialog = new CommonDialog(this);
    m_opener = new ToolOpener(m_area, this);

    buildMenus();
    buildStatusBar();
    resize(Twips::size(9450, 5880));

    setCommand(Command::Exit, [this] { close(); });
    setCommand(Command::HelpPanel, [this] { toggleHelpPanel(); });
    setCommand(Command::Cascade, [this] { cascade(); });
    setCommand(Command::TileHorizontally, [this] { tileHorizontally(); });
    setCommand(Command::TileVertically, [this] { tileVertically(); });
    setCommand(Command::Arrange, [this] { arrangeIcons(); });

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
    HelpText::set(strip, welcome());
    for (const Command command : Commands::toolbar()) {
        const ToolbarPlace place = Commands::toolbarPlace(command);
        QAction *action = m_commands->action(command);
        auto *button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(place.name));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setGeometry(Twips::rect(place.left, 0, 375, place.height));
        button->setIconSize(button->size() - QSize(6, 6));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(action->iconText());
        HelpText::set(button, HelpText::of(action));
        m_buttons[std::size_t(command)] = button;
    }
}

void MainWindow::buildMenus()
{
    auto addMenu = [this](const char *name, const QString &caption) {
        QMenu *menu = menuBar()->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu *file = addMenu("File", Tr::tr("&File"));
    file->addAction(action(Command::OpenPlan));
    file->addAction(action(Command::Save));
    file->addAction(action(Command::ExportCsv));
    file->addAction(action(Command::Print));
    file->addAction(action(Command::PrintPreview));
    file->addAction(action(Command::ExportPdf));
    file->addSeparator()->setObjectName(QStringLiteral("Break"));
    file->addAction(action(Command::Exit));

    // Every tool, with its key.
    QMenu *tools = addMenu("Tools", Tr::tr("&Tools"));
    for (const Command command : Commands::tools())
        tools->addAction(action(command));
    tools->addSeparator();
    tools->addAction(action(Command::Settings));

    m_windowMenu = addMenu("Window", Tr::tr("&Window"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::fillWindowList);
    fillWindowList();

    QMenu *help = addMenu("Help", Tr::tr("&Help"));
    help->addAction(action(Command::Help));
    help->addAction(action(Command::WebHelp));
    // The panel's toggle is a toolbar button; here the keyboard reaches it too.
    help->addAction(action(Command::HelpPanel));
    help->addSeparator();
    help->addAction(action(Command::About));
}

// The Window menu: the four arrangements, then the open child windows with the active one checked.
void MainWindow::fillWindowList()
{
    m_windowMenu->clear();
    for (Command command : {Command::Cascade, Command::TileHorizontally, Command::TileVertically,
                 Command::Arrange})
        m_windowMenu->addAction(action(command));

    QList<QMdiSubWindow *> open;
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (sub->isVisible())
            open.append(sub);
    if (open.isEmpty())
        return;
    m_windowMenu->addSeparator();
    int number = 1;
    for (QMdiSubWindow *sub : open) {
        // A title's "[*]" shows whether the window has changes that are not saved.
        QString title = sub->windowTitle();
        title.replace(
                QStringLiteral("[*]"), sub->isWindowModified() ? QStringLiteral("*") : QString());
        QAction *entry = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(title));
        entry->setCheckable(true);
        entry->setChecked(sub == m_area->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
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
    HelpText::set(bar, welcome());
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
    // The locale of the language chosen: the system's own when it speaks that language.
    m_time->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
    m_date->setText(common::formatDate(QDate::currentDate()));
}

void MainWindow::load()
{
    m_loaded = true;
    const ShellSettings settings;
    if (!restoreGeometry(settings.mainWindowGeometry())) {
        fitFirstStart();
        centreOnScreen(this);
    }
    if (settings.showGettingStarted())
        openTool(QStringLiteral("Form11"));
}

QSize MainWindow::largestToolSize() const
{
    // The frame's title bar and borders, as a tool window's frame has them.
    QMdiSubWindow *probe = m_area->addSubWindow(new QWidget,
            Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                    | Qt::WindowCloseButtonHint);
    const QMargins edge = probe->contentsMargins();
    m_area->removeSubWindow(probe);
    delete probe;

    QSize largest;
    for (const PluggedTool &tool : m_plugged) {
        const std::unique_ptr<ChildForm> form(tool.factory());
        QRect outer(QPoint(0, 0),
                Twips::size(form->designedSize().width(), form->designedSize().height())
                        + QSize(edge.left() + edge.right(), edge.top() + edge.bottom()));
        for (const GeometryStep &step : tool.geometry) {
            const int pixels = Twips::toPixels(step.twips);
            switch (step.field) {
            case GeometryStep::Left:
                outer.moveLeft(pixels);
                break;
            case GeometryStep::Top:
                outer.moveTop(pixels);
                break;
            case GeometryStep::Width:
                outer.setWidth(pixels);
                break;
            case GeometryStep::Height:
                outer.setHeight(pixels);
                break;
            }
        }
        largest = largest.expandedTo(QSize(outer.right() + 1, outer.bottom() + 1));
    }
    return largest;
}

// The first start: the client area shows the largest tool window whole, as far as the screen allows.
void MainWindow::fitFirstStart()
{
    // Lay the window out as it stands, outside in, to learn what it needs besides its client area.
    layout()->activate();
    centralWidget()->layout()->activate();
    const QSize around = size() - m_area->contentsRect().size();
    // A scroll bar's width to spare, so that a window at the very edge brings no scroll bars.
    const int spare = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    QSize wanted = size().expandedTo(largestToolSize() + around + QSize(spare, spare));
    // Title bar and borders, as far as the platform knows them before the window is shown.
    winId();
    const QMargins edge = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size()
                - QSize(edge.left() + edge.right(), edge.top() + edge.bottom()));
    resize(wanted);
}

void MainWindow::openTool(const QString &formName)
{
    ChildForm *form = m_opener->open(formName);
    if (!form || !form->frame())
        return;
    // Esc and Ctrl+F4 that no control of the window took end it (see eventFilter).
    form->frame()->removeEventFilter(this);
    form->frame()->installEventFilter(this);
    scrollIntoView(form->frame());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::ShortcutOverride)
            && watched == m_area->activeSubWindow()) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeyCombination pressed = key->keyCombination();
        if (pressed == QKeyCombination(Qt::Key_Escape)
                || pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_F4)) {
            // Claimed ahead of the frame's own Ctrl+F4 (its close box), so that the key comes here.
            key->accept();
            if (press)
                closeActiveChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::scrollIntoView(QMdiSubWindow *sub)
{
    if (!sub)
        return;
    const QSize view = m_area->viewport()->size();
    const QRect place = sub->geometry();
    // How far the window reaches out on one side, never so far that its other start slips out.
    const auto shift = [](int start, int end, int room) {
        if (start < 0)
            return start;
        return end > room ? std::min(end - room, start) : 0;
    };
    const int dx = shift(place.left(), place.right() + 1, view.width());
    const int dy = shift(place.top(), place.bottom() + 1, view.height());
    if (dx)
        m_area->horizontalScrollBar()->setValue(m_area->horizontalScrollBar()->value() + dx);
    if (dy)
        m_area->verticalScrollBar()->setValue(m_area->verticalScrollBar()->value() + dy);
}

namespace {

// The button with which a window ends itself: Done in the tools, OK in About, Close This Window in
// Getting Started.
QAbstractButton *closingButtonOf(QWidget *window)
{
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (const QString &caption : {Tr::tr("Done"), Tr::tr("OK"), Tr::tr("Close This Window")})
        for (QAbstractButton *button : buttons)
            if (button->text().remove(QLatin1Char('&')) == caption && button->isVisibleTo(window)
                    && button->isEnabled())
                return button;
    return nullptr;
}

} // namespace

void MainWindow::closeActiveChild()
{
    QMdiSubWindow *sub = m_area->activeSubWindow();
    if (!sub)
        return;
    if (QAbstractButton *button = sub->widget() ? closingButtonOf(sub->widget()) : nullptr)
        button->click();
    else
        sub->close();
}

// Closing the main window ends the program with every window in it: a document with unsaved
// changes asks first, and Cancel keeps everything open.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!settleDocuments()) {
        event->ignore();
        return;
    }
    if (m_loaded)
        ShellSettings().setMainWindowGeometry(saveGeometry());
    QMainWindow::closeEvent(event);
}

bool MainWindow::settleDocuments()
{
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (auto *document = dynamic_cast<DocumentWindow *>(sub->widget());
                document && !document->settleChanges())
            return false;
    return true;
}

void MainWindow::plugInTool(Command command, const QString &formName, ToolOpener::Factory factory,
        QList<GeometryStep> geometry)
{
    m_plugged.append({factory, geometry});
    m_opener->add(formName, std::move(factory), std::move(geometry));
    setCommand(command, [this, formName] { openTool(formName); });
}

void MainWindow::setCommand(Command command, std::function<void()> handler)
{
    m_commands->setHandler(command, std::move(handler));
}

QAbstractButton *MainWindow::button(Command command) const
{
    return m_buttons[std::size_t(command)];
}

QWidget *MainWindow::activeChild() const
{
    QMdiSubWindow *sub = m_area->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

ChildForm *MainWindow::activeForm() const
{
    return qobject_cast<ChildForm *>(activeChild());
}

QString MainWindow::activeFormName() const
{
    const QWidget *child = activeChild();
    return child ? child->objectName() : QString();
}

void MainWindow::toggleHelpPanel()
{
    if (m_helpPanelFlag == HelpPanelFlag::Hidden) {
        m_helpPanelFlag = HelpPanelFlag::Shown;
        m_helpPanel->show();
    } else {
        m_helpPanelFlag = HelpPanelFlag::Hidden;
        m_helpPanel->hide();
    }
}

void MainWindow::cascade()
{
    m_area->cascadeSubWindows();
}

void MainWindow::tileHorizontally()
{
    WindowArrangement::tileHorizontally(m_area);
}

void MainWindow::tileVertically()
{
    WindowArrangement::tileVertically(m_area);
}

void MainWindow::arrangeIcons()
{
    WindowArrangement::arrangeIcons(m_area);
}

} // namespace corvane::app
