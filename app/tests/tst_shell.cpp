#include "app/aboutwindow.h"
#include "app/gettingstartedwindow.h"
#include "app/mainwindow.h"
#include "app/splashwindow.h"
#include "app/tools.h"
#include "common/formcontrols.h"
#include "common/twips.h"
#include "testsupport/testsupport.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::app;

namespace {

// A tool window for the opener's rules: remembers how often its load step ran.
class ProbeForm : public ChildForm
{
public:
    explicit ProbeForm(int *loads)
        : ChildForm(QStringLiteral("FormP"), QStringLiteral("Probe"), QSizeF(3000, 2000))
        , m_loads(loads)
    {
        edit = addControl<QLabel>(this, QStringLiteral("Label1"), 0, 0, 1000, 300);
    }
    void load() override { ++*m_loads; }
    QLabel *edit;

private:
    int *m_loads;
};

QMdiSubWindow *frameOf(MainWindow &main, const QString &form)
{
    for (QMdiSubWindow *sub : main.mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == form)
            return sub;
    return nullptr;
}

} // namespace

class ShellTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startUpOrder();
    void mainWindowControls();
    void openerLoadsOnceAndSetsGeometry();
    void openerStartsAfreshAfterClose();
    void buttonWithoutToolDoesNothing();
    void everyToolOpensFromItsButton_data();
    void everyToolOpensFromItsButton();
    void helpPanelTexts_data();
    void helpPanelTexts();
    void helpPanelToggle();
    void countdownClosesWindow();
    void closingCountdownEarlyStopsTimer();
    void aboutHideKeepsPlaceCloseUnloads();
    void windowMenu();
    void arrangeLinesUpMinimisedWindows();
    void exitClosesEverything();
};

void ShellTest::initTestCase()
{
    applyApplicationLook(*qApp);
}

void ShellTest::startUpOrder()
{
    QStringList order;
    QPointer<MainWindow> main;
    auto *splash = new SplashWindow([&] {
        order << QStringLiteral("main");
        main = new MainWindow;
        plugInTools(*main);
        main->load();
        main->show();
        order << (main->opener().loaded(QStringLiteral("Form11")) ? QStringLiteral("getting started")
                                                                   : QStringLiteral("none"));
    });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<SplashWindow> watch(splash);
    splash->show();
    QCOMPARE(splash->objectName(), QStringLiteral("Form4"));
    QCOMPARE(splash->timer()->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(splash->timer()->interval(), 5000);
    QVERIFY(splash->timer()->isActive());
    QCOMPARE(splash->size(), Twips::size(6495, 3495));
    // Clicking the splash window does not end it early.
    QTest::mouseClick(splash, Qt::LeftButton);
    QVERIFY(watch && watch->isVisible());
    QVERIFY(order.isEmpty());

    splash->timer()->setInterval(10);
    splash->timer()->start();
    QTRY_VERIFY(!watch);
    QCOMPARE(order, (QStringList{QStringLiteral("main"), QStringLiteral("getting started")}));
    QVERIFY(main && main->isVisible());
    QCOMPARE(main->windowTitle(), QStringLiteral("TCP/IP Corvane V4.01"));
    QCOMPARE(main->activeFormName(), QStringLiteral("Form11"));
    delete main;
}

void ShellTest::mainWindowControls()
{
    MainWindow main;
    QCOMPARE(main.objectName(), QStringLiteral("MDIForm1"));
    QVERIFY(main.findChild<QWidget *>(QStringLiteral("Picture1")));
    QVERIFY(main.findChild<QObject *>(QStringLiteral("CommonDialog1")));
    QVERIFY(main.findChild<QWidget *>(QStringLiteral("StatusBar1")));
    QCOMPARE(main.helpPanel()->objectName(), QStringLiteral("SSPanel1"));
    QCOMPARE(main.helpPanel()->text(), QString());
    const QList<QPair<int, int>> buttons = {{1, 0},     {3, 600},   {4, 960},   {5, 1320},   {6, 1680},
                                            {2, 2040},  {7, 2400},  {8, 3000},  {9, 3360},   {10, 3960},
                                            {12, 4920}, {13, 5280}, {14, 5880}};
    for (const auto &[number, left] : buttons) {
        QPushButton *b = main.button(QStringLiteral("SSCommand%1").arg(number));
        QVERIFY2(b, qPrintable(QString::number(number)));
        QCOMPARE(b->x(), Twips::toPixels(left));
        QCOMPARE(b->y(), 0);
        QVERIFY(b->text().isEmpty());
        QVERIFY(!b->icon().isNull());
        QCOMPARE(b->height(), Twips::toPixels(number == 14 ? 360 : 375));
    }
    QCOMPARE(main.menuBar()->actions().size(), 3);
    for (const char *item : {"Save", "Print", "Exit", "whelp", "hhelp", "About"})
        QVERIFY2(main.findChild<QAction *>(QLatin1String(item)), item);
}

void ShellTest::openerLoadsOnceAndSetsGeometry()
{
    MainWindow main;
    main.show();
    int loads = 0;
    main.plugInTool(QStringLiteral("SSCommand2"), QStringLiteral("FormP"), [&] { return new ProbeForm(&loads); },
                    {{GeometryStep::Left, 100}, {GeometryStep::Top, 100}, {GeometryStep::Width, 4500}});
    QTest::mouseClick(main.button(QStringLiteral("SSCommand2")), Qt::LeftButton);
    QCOMPARE(loads, 1);
    QMdiSubWindow *frame = frameOf(main, QStringLiteral("FormP"));
    QVERIFY(frame);
    QCOMPARE(frame->pos(), Twips::point(100, 100));
    QCOMPARE(frame->width(), Twips::toPixels(4500));
    QCOMPARE(frame->widget()->height(), Twips::toPixels(2000));
    QCOMPARE(main.activeFormName(), QStringLiteral("FormP"));

    // Moved by the user, hidden, then opened again: same window, back in its place, contents kept.
    auto *form = static_cast<ProbeForm *>(frame->widget());
    form->edit->setText(QStringLiteral("kept"));
    frame->move(300, 200);
    form->hideWindow();
    QVERIFY(!frame->isVisible());
    QCOMPARE(main.activeFormName(), QString());
    QTest::mouseClick(main.button(QStringLiteral("SSCommand2")), Qt::LeftButton);
    QCOMPARE(loads, 1);
    QCOMPARE(frameOf(main, QStringLiteral("FormP")), frame);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->pos(), Twips::point(100, 100));
    QCOMPARE(form->edit->text(), QStringLiteral("kept"));
    QCOMPARE(main.activeFormName(), QStringLiteral("FormP"));

    // The button's key opens the tool too.
    form->hideWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&main, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(frame->isVisible());
    QCOMPARE(loads, 1);
}

void ShellTest::openerStartsAfreshAfterClose()
{
    MainWindow main;
    main.show();
    int loads = 0;
    main.plugInTool(QStringLiteral("SSCommand4"), QStringLiteral("FormP"), [&] { return new ProbeForm(&loads); });
    main.runCommand(QStringLiteral("SSCommand4"));
    QPointer<QMdiSubWindow> frame = frameOf(main, QStringLiteral("FormP"));
    // No geometry of its own: the opener never moves it.
    frame->move(40, 30);
    main.runCommand(QStringLiteral("SSCommand4"));
    QCOMPARE(frame->pos(), QPoint(40, 30));
    static_cast<ProbeForm *>(frame->widget())->edit->setText(QStringLiteral("gone"));
    frame->close();
    QTRY_VERIFY(!frame);
    main.runCommand(QStringLiteral("SSCommand4"));
    QCOMPARE(loads, 2);
    auto *fresh = static_cast<ProbeForm *>(frameOf(main, QStringLiteral("FormP"))->widget());
    QCOMPARE(fresh->edit->text(), QString());
}

void ShellTest::buttonWithoutToolDoesNothing()
{
    MainWindow main;
    main.show();
    // Quick clicks on every button with and without a tool: nothing breaks, nothing opens twice.
    plugInTools(main);
    for (int round = 0; round < 3; ++round)
        for (const char *name : {"SSCommand2", "SSCommand3", "SSCommand10", "SSCommand10", "SSCommand14"})
            QTest::mouseClick(main.button(QLatin1String(name)), Qt::LeftButton);
    int about = 0;
    for (QMdiSubWindow *sub : main.mdiArea()->subWindowList())
        about += sub->widget()->objectName() == QLatin1String("Form2");
    QCOMPARE(about, 1);
}

void ShellTest::everyToolOpensFromItsButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry"); // twips of the frame; -1 where the toolbar sets nothing
    QTest::newRow("Calculator") << "SSCommand3" << "Form6" << "TCP/IP Calculator" << QRect(-1, -1, 9405, 5295);
    QTest::newRow("Subnetter") << "SSCommand4" << "Form5" << "TCP/IP Subnetter " << QRect(-1, -1, -1, -1);
    QTest::newRow("VLSM") << "SSCommand5" << "Form10" << "TCP/IP Class C VLSM Assistant" << QRect(-1, -1, 9525, 5640);
    QTest::newRow("MAC") << "SSCommand6" << "Form3" << "Mac Converter" << QRect(3000, 1000, -1, -1);
    QTest::newRow("Bin/Dec/Hex") << "SSCommand2" << "Form1" << "Bin/Dec/Hex" << QRect(100, 100, -1, -1);
    QTest::newRow("Common Lists") << "SSCommand7" << "Form9" << "Common Lists" << QRect(-1, -1, 6885, 4365);
    QTest::newRow("About") << "SSCommand10" << "Form2" << "About" << QRect(-1, -1, -1, -1);
}

void ShellTest::everyToolOpensFromItsButton()
{
    QFETCH(QString, button);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    MainWindow main;
    plugInTools(main);
    main.load();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTest::mouseClick(main.button(button), Qt::LeftButton);
    QCOMPARE(main.activeFormName(), form);
    QMdiSubWindow *frame = frameOf(main, form);
    QCOMPARE(frame->windowTitle(), caption);
    if (form == QLatin1String("Form6"))
        QCOMPARE(frame->pos(), QPoint(0, 0)); // placed by nothing: the top left corner
    // Moved away by the user, it comes back where the toolbar puts it.
    const QPoint moved = frame->pos() + QPoint(13, 7);
    frame->move(moved);
    QTest::mouseClick(main.button(button), Qt::LeftButton);
    if (geometry == QRect(-1, -1, -1, -1))
        QCOMPARE(frame->pos(), moved);
    if (geometry.x() >= 0)
        QCOMPARE(frame->x(), Twips::toPixels(geometry.x()));
    if (geometry.y() >= 0)
        QCOMPARE(frame->y(), Twips::toPixels(geometry.y()));
    if (geometry.width() >= 0)
        QCOMPARE(frame->width(), Twips::toPixels(geometry.width()));
    if (geometry.height() >= 0)
        QCOMPARE(frame->height(), Twips::toPixels(geometry.height()));
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2); // the tool and Getting Started
    testsupport::saveShot(&main, QStringLiteral("main-") + form);
}

void ShellTest::helpPanelTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const QString welcome = QStringLiteral("Welcome to the New TCP/IP Corvane");
    QTest::newRow("SSCommand1") << "SSCommand1" << "Click here to quit the application";
    QTest::newRow("SSCommand2") << "SSCommand2" << "Click here for a Binary/Decimal/Hexadecimal Calculator";
    QTest::newRow("SSCommand3") << "SSCommand3"
                                << "Click here to start the TCP/IP Calculator for validation of an IP address against a "
                                   "subnet mask";
    QTest::newRow("SSCommand4") << "SSCommand4"
                                << "Click here to start the TCP/IP Subnetter for calculating the right subnet mask to "
                                   "use for a given network address";
    QTest::newRow("SSCommand5") << "SSCommand5"
                                << "Click here to calculate VLSM for up to 30 subnets for a Class C IP Address";
    QTest::newRow("SSCommand6") << "SSCommand6" << "Click here for the MAC address conversion utility";
    QTest::newRow("SSCommand7") << "SSCommand7"
                                << "Click here for commmon listings of TCP/UDP port numbers, TCP/IP Multicast addresses "
                                   "and ethernet MAC vendor codes";
    QTest::newRow("SSCommand8") << "SSCommand8"
                                << "Click here to save the results of the Subnetter and VLSM output to an ASCII file";
    QTest::newRow("SSCommand9") << "SSCommand9" << "Click here to print the results of the Subnetter and VLSM output";
    QTest::newRow("SSCommand10") << "SSCommand10" << "Click here to details about the program";
    QTest::newRow("SSCommand12") << "SSCommand12" << "Click here for Windows Help";
    QTest::newRow("SSCommand13") << "SSCommand13" << "Click here for help in HTML (web) format";
    QTest::newRow("SSCommand14") << "SSCommand14"
                                 << "Click here hide/show the help text area immediately below this button";
    QTest::newRow("Picture1") << "Picture1" << welcome;
    QTest::newRow("client area") << "MDIClient" << welcome;
    QTest::newRow("StatusBar1") << "StatusBar1" << welcome;
    QTest::newRow("SSPanel1") << "SSPanel1" << QString();
}

void ShellTest::helpPanelTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.helpPanel()->setText(QStringLiteral("before"));
    auto *widget = main.findChild<QWidget *>(control);
    QVERIFY(widget);
    // Over the strip, point beside the buttons.
    const QPoint at = control == QLatin1String("Picture1") ? QPoint(widget->width() - 5, widget->height() / 2)
                                                           : QPoint(widget->width() / 2, widget->height() / 2);
    testsupport::hover(widget, at);
    QCOMPARE(main.helpPanel()->text(), text);
}

void ShellTest::helpPanelToggle()
{
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QPushButton *toggle = main.button(QStringLiteral("SSCommand14"));
    const int areaHeight = main.mdiArea()->height();
    QCOMPARE(main.helpPanelFlag(), QString());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(main.helpPanelFlag(), QStringLiteral("n"));
    QVERIFY(main.helpPanel()->isHidden());
    QTRY_COMPARE(main.mdiArea()->height(), areaHeight + Twips::toPixels(615));
    // Texts written while hidden show once the panel is back.
    testsupport::hover(main.button(QStringLiteral("SSCommand1")));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(main.helpPanelFlag(), QStringLiteral("y"));
    QVERIFY(main.helpPanel()->isVisible());
    QCOMPARE(main.helpPanel()->text(), QStringLiteral("Click here to quit the application"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(main.helpPanelFlag(), QStringLiteral("n"));
}

void ShellTest::countdownClosesWindow()
{
    MainWindow main;
    plugInTools(main);
    main.load();
    main.show();
    ChildForm *form = main.opener().loaded(QStringLiteral("Form11"));
    QVERIFY(form);
    QPointer<QMdiSubWindow> frame = form->frame();
    QCOMPARE(frame->pos(), Twips::point(100, 100));
    QCOMPARE(frame->height(), Twips::toPixels(3840));
    QCOMPARE(static_cast<QWidget *>(form)->width(), Twips::toPixels(7080));
    testsupport::saveShot(&main, QStringLiteral("main-getting-started"));
    auto *gs = static_cast<GettingStartedWindow *>(form);
    auto *count = gs->findChild<QLabel *>(QStringLiteral("SSPanel5"));
    QCOMPARE(count->text(), QStringLiteral("45"));
    QCOMPARE(gs->timer()->objectName(), QStringLiteral("Timer2"));
    QCOMPARE(gs->timer()->interval(), 1000);
    QVERIFY(gs->timer()->isActive());
    // Each tick's caption, read right after the window's own handler wrote it.
    QStringList shown{count->text()};
    connect(gs->timer(), &QTimer::timeout, count, [&] { shown << count->text(); });
    gs->timer()->setInterval(1);
    QTRY_VERIFY(!frame);
    QCOMPARE(shown.size(), 46);
    for (int i = 0; i <= 45; ++i)
        QCOMPARE(shown[i], QString::number(45 - i));
    QTRY_VERIFY(!frame);
    QVERIFY(!main.opener().loaded(QStringLiteral("Form11")));
}

void ShellTest::closingCountdownEarlyStopsTimer()
{
    MainWindow main;
    plugInTools(main);
    main.load();
    main.show();
    auto *gs = static_cast<GettingStartedWindow *>(main.opener().loaded(QStringLiteral("Form11")));
    QPointer<QTimer> timer = gs->timer();
    QPointer<QMdiSubWindow> frame = gs->frame();
    QTest::mouseClick(gs->findChild<QPushButton *>(QStringLiteral("SSCommand1")), Qt::LeftButton);
    QVERIFY(!timer || !timer->isActive());
    QTRY_VERIFY(!frame);
    QVERIFY(!timer);

    // Closed by its close box while counting.
    MainWindow second;
    plugInTools(second);
    second.load();
    second.show();
    gs = static_cast<GettingStartedWindow *>(second.opener().loaded(QStringLiteral("Form11")));
    timer = gs->timer();
    frame = gs->frame();
    frame->close();
    QTRY_VERIFY(!frame);
    QVERIFY(!timer);
}

void ShellTest::aboutHideKeepsPlaceCloseUnloads()
{
    MainWindow main;
    plugInTools(main);
    main.show();
    main.runCommand(QStringLiteral("SSCommand10"));
    QMdiSubWindow *frame = frameOf(main, QStringLiteral("Form2"));
    QVERIFY(frame);
    QCOMPARE(frame->windowTitle(), QStringLiteral("About"));
    QCOMPARE(frame->pos(), Twips::point(100, 100));
    QCOMPARE(frame->widget()->size(), Twips::size(6570, 2985));
    QCOMPARE(frame->widget()->findChild<QLabel *>(QStringLiteral("SSPanel1"))->text(),
             QStringLiteral("TCP/IP Corvane V4.01 for Win95"));
    testsupport::saveShot(frame, QStringLiteral("about"));

    // OK hides; the next opening shows it where the user left it.
    frame->move(200, 120);
    QTest::mouseClick(frame->widget()->findChild<QPushButton *>(QStringLiteral("SSCommand1")), Qt::LeftButton);
    QVERIFY(!frame->isVisible());
    main.findChild<QAction *>(QStringLiteral("About"))->trigger();
    QCOMPARE(frameOf(main, QStringLiteral("Form2")), frame);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->pos(), QPoint(200, 120));

    // The close box unloads it; the next opening places it afresh.
    QPointer<QMdiSubWindow> watch(frame);
    frame->close();
    QTRY_VERIFY(!watch);
    main.runCommand(QStringLiteral("SSCommand10"));
    QCOMPARE(frameOf(main, QStringLiteral("Form2"))->pos(), Twips::point(100, 100));
}

void ShellTest::windowMenu()
{
    MainWindow main;
    plugInTools(main);
    main.load();
    main.show();
    main.runCommand(QStringLiteral("SSCommand10"));
    auto *menu = main.findChild<QMenu *>(QStringLiteral("Window"));
    QVERIFY(menu);
    for (const char *item : {"Cas", "th", "Arr", "tv"}) {
        emit menu->aboutToShow();
        QAction *action = menu->findChild<QAction *>(QLatin1String(item));
        QVERIFY2(action, item);
        action->trigger();
        emit menu->aboutToShow();
        QAction *tv = menu->findChild<QAction *>(QStringLiteral("tv"));
        QVERIFY(tv->isChecked());
        QCOMPARE(tv->text(), QStringLiteral("Tile Vertically"));
    }
    emit menu->aboutToShow();
    QStringList listed;
    QString checked;
    bool afterSeparator = false;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator()) {
            afterSeparator = true;
            continue;
        }
        if (!afterSeparator)
            continue;
        listed << a->text();
        if (a->isChecked())
            checked = a->text();
    }
    QCOMPARE(listed, (QStringList{QStringLiteral("&1 Getting Started"), QStringLiteral("&2 About")}));
    QCOMPARE(checked, QStringLiteral("&2 About"));
    // Choosing an entry activates that window.
    menu->actions().at(menu->actions().size() - 2)->trigger();
    QCOMPARE(main.activeFormName(), QStringLiteral("Form11"));
}

void ShellTest::arrangeLinesUpMinimisedWindows()
{
    MainWindow main;
    main.show();
    int loads = 0;
    main.plugInTool(QStringLiteral("SSCommand2"), QStringLiteral("FormP"), [&] {
        auto *form = new ProbeForm(&loads);
        form->setMinimizeButton(true);
        return form;
    });
    main.plugInTool(QStringLiteral("SSCommand6"), QStringLiteral("FormQ"), [&] {
        auto *form = new ProbeForm(&loads);
        form->setObjectName(QStringLiteral("FormQ"));
        form->setMinimizeButton(true);
        return form;
    });
    main.runCommand(QStringLiteral("SSCommand2"));
    main.runCommand(QStringLiteral("SSCommand6"));
    QMdiSubWindow *p = frameOf(main, QStringLiteral("FormP"));
    QMdiSubWindow *q = frameOf(main, QStringLiteral("FormQ"));
    QVERIFY(p->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!p->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    p->showMinimized();
    q->showMinimized();
    main.arrangeIcons();
    const int bottom = main.mdiArea()->viewport()->height();
    QCOMPARE(p->geometry().bottom() + 1, bottom);
    QCOMPARE(q->geometry().bottom() + 1, bottom);
    QCOMPARE(p->x(), 0);
    QCOMPARE(q->x(), p->width());
    // Restored, a window has its designed size again.
    p->showNormal();
    QCOMPARE(p->widget()->size(), Twips::size(3000, 2000));
}

void ShellTest::exitClosesEverything()
{
    auto *main = new MainWindow;
    plugInTools(*main);
    main->load();
    main->show();
    main->runCommand(QStringLiteral("SSCommand10"));
    QPointer<MainWindow> watch(main);
    QPointer<QMdiSubWindow> about = frameOf(*main, QStringLiteral("Form2"));
    main->findChild<QAction *>(QStringLiteral("Exit"))->trigger();
    QTRY_VERIFY(!watch);
    QVERIFY(!about);
}

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
