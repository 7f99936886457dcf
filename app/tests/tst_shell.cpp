/*
 * Qt Test cases for the program's shell: the splash window that hands over to the main window, the
 * main window's toolbar, menus and help panel, the opener that creates, reuses and places tool
 * windows in the MDI area, the Getting Started countdown window, and the exit path that asks about
 * an unsaved plan. Each case builds its own MainWindow, usually plugs the real tools in with
 * plugInTools and calls load(), then drives it through buttons, actions, keys or hovering. It
 * checks object names, places in twips and window lifetimes through QPointer. init() deletes the
 * settings file before every case, so each case begins as a first start. A few cases have one
 * window write that file and a later window in the same case read it back.
 */
#include "app/aboutwindow.h"
#include "app/gettingstartedwindow.h"
#include "app/mainwindow.h"
#include "app/shellsettings.h"
#include "app/splashwindow.h"
#include "app/tools.h"
#include "common/commondialog.h"
#include "common/formcontrols.h"
#include "common/twips.h"
#include "common/unsavedchanges.h"
#include "planner/planwindow.h"
#include "testsupport/drive.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::app;

namespace {

// A tool window for the opener's rules: remembers how often its load step ran.
class ProbeForm : public ChildForm
{
public:
    // Builds a form named FormP, captioned Probe, with a designed size of 3000 by 2000 twips,
    // which arrangeLinesUpMinimisedWindows compares the restored widget with; loads points at a
    // counter owned by the test, which must outlive the form.
    explicit ProbeForm(int *loads, Border border = Border::Fixed)
        : ChildForm(QStringLiteral("FormP"), QStringLiteral("Probe"), QSizeF(3000, 2000), border)
        , m_loads(loads)
    {
        // One label lets the tests tell a reused form (its text kept) from a freshly loaded one
        // (its text empty).
        edit = addControl<QLabel>(this, QStringLiteral("Label1"), 0, 0, 1000, 300);
    }
    // Each call bumps the shared counter; tests compare it with 1 or 2 to tell reuse of a loaded
    // form from a second load.
    void load() override { ++*m_loads; }
    QLabel *edit;

private:
    // Not owned: it points at a local int of the test that creates the form.
    int *m_loads;
};

// The entry of a menu with the given object name, or null when the menu does not list it.
QAction *entry(const QMenu *menu, const QString &name)
{
    // Matches the object name rather than the caption, so entries whose text carries an
    // access-letter ampersand are still found; the first match wins.
    for (QAction *action : menu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Finds the MDI frame whose inner widget has the given object name, skipping frames with no
// widget; returns the first match in subWindowList order, or null when none matches.
QMdiSubWindow *frameOf(MainWindow &main, const QString &form)
{
    for (QMdiSubWindow *sub : main.mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == form)
            return sub;
    return nullptr;
}

} // namespace

// Each private slot is a Qt Test case; a slot ending in _data supplies the rows for the case of
// the same name, which QTest runs once per row, with init() called before each run.
class ShellTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startUpOrder();
    void splashEndsOnClickOrKey_data();
    void splashEndsOnClickOrKey();
    void mainWindowControls();
    void menuEntriesHaveAccessLetters_data();
    void menuEntriesHaveAccessLetters();
    void toolsMenuListsEveryTool();
    void gettingStartedAtStartUpIsKept();
    void mainWindowPlaceIsKept_data();
    void mainWindowPlaceIsKept();
    void firstStartShowsEveryToolWhole();
    void toolOutOfViewIsScrolledIn();
    void buttonsAndMenuEntriesShareTheirCommand_data();
    void buttonsAndMenuEntriesShareTheirCommand();
    void openerLoadsOnceAndSetsGeometry();
    void openerStartsAfreshAfterClose();
    void buttonWithoutToolDoesNothing();
    void everyToolOpensFromItsButton_data();
    void everyToolOpensFromItsButton();
    void toolbarHelpTexts();
    void helpPanelTexts_data();
    void helpPanelTexts();
    void helpPanelToggle();
    void countdownClosesWindow();
    void closingCountdownEarlyStopsTimer();
    void aboutHideKeepsPlaceCloseUnloads();
    void windowMenu();
    void arrangeLinesUpMinimisedWindows();
    void sizableWindowKeepsItsFrame();
    void exitClosesEverything();
    void exitAsksAboutChangedPlan_data();
    void exitAsksAboutChangedPlan();
};

void ShellTest::initTestCase()
{
    // Test mode makes QStandardPaths hand out test-only writable locations, and it is switched on
    // before any window is built.
    QStandardPaths::setTestModeEnabled(true);
    // Applied once, before any case runs, so every window the cases build is drawn with the
    // application look, including the saved shots.
    applyApplicationLook(*qApp);
}

// Every test starts as a first start: nothing kept from an earlier run.
void ShellTest::init()
{
    // QFile::remove does nothing when the file is absent, so this also works before the first
    // case; without it, a maximised state or a Getting Started choice kept by one case would carry
    // into the next.
    QFile::remove(ShellSettings::path());
}

// Traces the hand-over from splash to main window: the callback given to SplashWindow appends each
// step to order, so the final list shows that the main window was built before Getting Started was
// found loaded.
void ShellTest::startUpOrder()
{
    QStringList order;
    // A QPointer, so the final checks see null if the main window were deleted along the way,
    // rather than a dangling pointer.
    QPointer<MainWindow> main;
    // The callback mirrors the program's start: build, plug in tools, load, show, then record
    // whether load opened Getting Started (Form11).
    auto *splash = new SplashWindow([&] {
        order << QStringLiteral("main");
        main = new MainWindow;
        plugInTools(*main);
        main->load();
        main->show();
        order << (main->opener().loaded(QStringLiteral("Form11"))
                        ? QStringLiteral("getting started")
                        : QStringLiteral("none"));
    });
    // WA_DeleteOnClose makes closing the splash delete it; the QPointer watch below turns that
    // deletion into a null that can be tested.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<SplashWindow> watch(splash);
    splash->show();
    QCOMPARE(splash->objectName(), QStringLiteral("Form4"));
    QCOMPARE(splash->timer()->objectName(), QStringLiteral("Timer1"));
    // The real wait is 5000 ms; instead of sleeping that long, the case shortens the interval
    // further down.
    QCOMPARE(splash->timer()->interval(), 5000);
    QVERIFY(splash->timer()->isActive());
    QCOMPARE(splash->size(), Twips::size(6495, 3495));
    // The version, made from the project's version 4.1.0, as the splash window writes it.
    QCOMPARE(splash->windowTitle(), QStringLiteral("TCP/IP Corvane V4.01"));
    QCOMPARE(splash->findChild<QLabel *>(QStringLiteral("SSPanel2"))->text(),
            QStringLiteral("TCP/IP Corvane V4.01 for Win95"));
    QCOMPARE(splash->findChild<QLabel *>(QStringLiteral("SSPanel3"))->text(),
            QStringLiteral("Version 4.01"));
    // Until the timer fires, nothing more happens.
    QTest::qWait(50);
    // After 50 ms the splash is still up and the callback has not run, because only the timer, a
    // click or a key ends it.
    QVERIFY(watch && watch->isVisible());
    QVERIFY(order.isEmpty());

    // Shortening the interval and restarting the timer makes it fire after 10 ms; the splash must
    // then run the callback and close itself, and QTRY_VERIFY waits for that up to its default
    // timeout.
    splash->timer()->setInterval(10);
    splash->timer()->start();
    QTRY_VERIFY(!watch);
    // The second entry is "getting started" because init() removed the settings, so this is a
    // first start and load() opens Form11.
    QCOMPARE(order, (QStringList{QStringLiteral("main"), QStringLiteral("getting started")}));
    QVERIFY(main && main->isVisible());
    QCOMPARE(main->windowTitle(), QStringLiteral("TCP/IP Corvane V4.01"));
    QCOMPARE(main->activeFormName(), QStringLiteral("Form11"));
    // main was created with new and has no parent, so the case deletes it itself.
    delete main;
}

// A click or any key on the splash window opens the main window at once, and only once.
void ShellTest::splashEndsOnClickOrKey_data()
{
    QTest::addColumn<int>("key"); // 0 for a click
    QTest::newRow("click") << 0;
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("letter") << int(Qt::Key_Q);
    // A modifier pressed on its own must also end the splash.
    QTest::newRow("Shift") << int(Qt::Key_Shift);
}

void ShellTest::splashEndsOnClickOrKey()
{
    QFETCH(int, key);
    int opened = 0;
    auto *splash = new SplashWindow([&] { ++opened; });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<SplashWindow> watch(splash);
    splash->show();
    // Key events go to the active window, so the case waits for the splash to become active before
    // sending any.
    QVERIFY(QTest::qWaitForWindowActive(splash));
    // A key of 0 stands for a left click at a point inside the splash.
    if (key)
        QTest::keyClick(splash, Qt::Key(key));
    else
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(20, 20));
    // The count is checked straight after the event with no event-loop turn, so the callback must
    // run synchronously.
    QCOMPARE(opened, 1);
    QTRY_VERIFY(!watch);
    // Checked again once the splash is gone: closing it must not run the callback a second time.
    QCOMPARE(opened, 1);
}

void ShellTest::mainWindowControls()
{
    MainWindow main;
    QCOMPARE(main.objectName(), QStringLiteral("MDIForm1"));
    auto *strip = main.findChild<QWidget *>(QStringLiteral("Picture1"));
    QVERIFY(strip);
    QVERIFY(main.findChild<QObject *>(QStringLiteral("CommonDialog1")));
    QVERIFY(main.findChild<QWidget *>(QStringLiteral("StatusBar1")));
    QCOMPARE(main.helpPanel()->objectName(), QStringLiteral("SSPanel1"));
    QCOMPARE(main.helpPanel()->text(), QString());

    // The toolbar: its buttons in one row along the top of the strip, left to right, none covering
    // another (neighbours may share a line of one pixel), each a picture that names its command and
    // leaves the keyboard focus where it is.
    const QStringList order{"SSCommand1", "SSCommand3", "SSCommand4", "SSCommand5", "SSCommand6",
            "SSCommand2", "SSCommand7", "SSCommand8", "SSCommand9", "SSCommand10", "SSCommand12",
            "SSCommand13", "SSCommand14", "SSCommand15", "SSCommand16", "SSCommand17"};
    // seen collects the button names in Commands::toolbar() order for the order check; right holds
    // the previous button's right edge.
    QStringList seen;
    // Starting at -1 lets the first button sit at x 0.
    int right = -1;
    for (const Command command : Commands::toolbar()) {
        QAbstractButton *b = main.button(command);
        QVERIFY(b);
        seen << b->objectName();
        QCOMPARE(b->parentWidget(), strip);
        QCOMPARE(b->y(), 0);
        // The check is >= and not > because QRect::right() is the last pixel column, so a
        // neighbour that starts on that column shares one line, as the comment above allows.
        QVERIFY2(b->x() >= right, qPrintable(b->objectName()));
        right = b->geometry().right();
        QVERIFY(b->height() <= strip->height() && b->width() == Twips::toPixels(375));
        QCOMPARE(qobject_cast<QToolButton *>(b)->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(!b->icon().isNull());
        // An icon can be non-null yet yield no pixmap at the button's icon size; this checks that
        // a picture is really drawn.
        QVERIFY(!b->icon().pixmap(b->iconSize()).isNull());
        QVERIFY(!b->accessibleName().isEmpty());
        // The tool tip begins with the accessible name and may go on, for example with the key
        // sequence shown in the tool tips of buttonsAndMenuEntriesShareTheirCommand_data.
        QVERIFY(b->toolTip().startsWith(b->accessibleName()));
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        // findChild returns the first child with this name, so the button's name must be unique in
        // the window.
        QCOMPARE(b, main.findChild<QAbstractButton *>(b->objectName()));
    }
    QCOMPARE(seen, order);
    // The help-panel toggle is drawn a little lower than the others.
    QCOMPARE(main.button(Command::HelpPanel)->height(), Twips::toPixels(360));
    // Exit has the normal button height, to set against the lower height of the help-panel toggle
    // above.
    QCOMPARE(main.button(Command::Exit)->height(), Twips::toPixels(375));

    // The menus and their entries, by name.
    QStringList menus;
    // Each menu-bar action carries a QMenu; the menu's object name is compared, not the caption.
    for (const QAction *menu : main.menuBar()->actions())
        menus << menu->menu()->objectName();
    QCOMPARE(menus, (QStringList{"File", "Tools", "Window", "Help"}));
    const auto menu = [&](const char *name) {
        return main.findChild<QMenu *>(QLatin1String(name));
    };
    for (const char *item : {"OpenPlan", "Save", "Print", "Break", "Exit"})
        QVERIFY2(entry(menu("File"), QLatin1String(item)), item);
    for (const char *item : {"whelp", "hhelp", "About"})
        QVERIFY2(entry(menu("Help"), QLatin1String(item)), item);
    // Emitting aboutToShow by hand stands in for opening the menu, so whatever the Window menu
    // does when shown has happened before its entries are looked up.
    emit menu("Window")->aboutToShow();
    for (const char *item : {"Cas", "th", "tv", "Arr"})
        QVERIFY2(entry(menu("Window"), QLatin1String(item)), item);
}

// The menu entries keep their captions and carry an access letter each, none taken twice in a menu.
void ShellTest::menuEntriesHaveAccessLetters_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QChar>("letter");
    // row() adds one data row named "menu item"; an empty menu name means the item is a top-level
    // menu on the menu bar.
    const auto row = [](const char *menu, const char *item, const char *caption, char letter) {
        QTest::addRow("%s %s", menu, item)
                << QString::fromLatin1(menu) << QString::fromLatin1(item)
                << QString::fromLatin1(caption) << QChar::fromLatin1(letter);
    };
    row("", "File", "File", 'F');
    row("", "Tools", "Tools", 'T');
    row("", "Window", "Window", 'W');
    row("", "Help", "Help", 'H');
    row("File", "OpenPlan", "Open Plan...", 'O');
    row("File", "Save", "Save As...", 'S');
    row("File", "Print", "Print", 'P');
    // Exit uses x, not E, so the letters O, S, P and x stay distinct within File.
    row("File", "Exit", "Exit", 'x');
    row("Window", "Cas", "Cascade", 'C');
    row("Window", "th", "Tile Horizontally", 'H');
    row("Window", "tv", "Tile Vertically", 'V');
    row("Window", "Arr", "Arrange", 'A');
    row("Help", "whelp", "Help (Windows format)", 'H');
    row("Help", "hhelp", "Help (WWW format)", 'W');
    row("Help", "About", "About", 'A');
}

void ShellTest::menuEntriesHaveAccessLetters()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QChar, letter);
    MainWindow main;
    QList<QAction *> siblings;
    QAction *action = nullptr;
    // An empty menu name means searching the menu bar's actions by the object name of each one's
    // QMenu; if several matched, the last would be kept.
    if (menu.isEmpty()) {
        siblings = main.menuBar()->actions();
        for (QAction *a : siblings)
            if (a->menu()->objectName() == item)
                action = a;
    } else {
        auto *owner = main.findChild<QMenu *>(menu);
        // Emitted first so that a menu which fills itself on showing, such as Window, has its
        // entries.
        emit owner->aboutToShow();
        siblings = owner->actions();
        action = entry(owner, item);
    }
    QVERIFY(action);
    QString text = action->text();
    // The first ampersand marks the access letter and must have a character after it; for "Tile
    // &Vertically", amp is 5, the letter is V, and removing the ampersand leaves "Tile
    // Vertically".
    const qsizetype amp = text.indexOf(QLatin1Char('&'));
    QVERIFY2(amp >= 0 && amp + 1 < text.size(), qPrintable(text));
    QCOMPARE(text.at(amp + 1), letter);
    QCOMPARE(text.remove(amp, 1), caption);
    // Siblings with no ampersand, or with one at the very end (separators have empty text), are
    // skipped; the others must not use the same letter, ignoring case, so H and h count as a
    // clash.
    for (const QAction *other : std::as_const(siblings)) {
        const qsizetype at = other->text().indexOf(QLatin1Char('&'));
        if (other != action && at >= 0 && at + 1 < other->text().size())
            QVERIFY2(other->text().at(at + 1).toLower() != letter.toLower(),
                    qPrintable(other->text()));
    }
}

// The Tools menu offers every command that opens a tool, as the toolbar button does, with its key.
void ShellTest::toolsMenuListsEveryTool()
{
    MainWindow main;
    auto *tools = main.findChild<QMenu *>(QStringLiteral("Tools"));
    QVERIFY(tools);
    QList<QAction *> expected;
    // expected is built in Commands::tools() order, which is the order the menu must list the
    // tools in.
    for (const Command command : Commands::tools()) {
        expected << main.action(command);
        QVERIFY(!main.action(command)->shortcut().isEmpty());
        // qobject_cast gives null for a missing button or one that is not a QToolButton, and the
        // check is then skipped.
        if (auto *button = qobject_cast<QToolButton *>(
                    main.button(command))) // some tools have no button
            QCOMPARE(button->defaultAction(), main.action(command));
    }
    // Requiring Subnetter in the list keeps the order checks below from passing on an empty tools
    // list.
    QVERIFY(expected.contains(main.action(Command::Subnetter)));
    // The tools, then apart from them the Settings dialog.
    const QList<QAction *> entries = tools->actions();
    // Layout: the tool entries in order, one separator, then Settings, so the menu holds exactly
    // two actions more than there are tools.
    QCOMPARE(entries.mid(0, expected.size()), expected);
    QCOMPARE(entries.size(), expected.size() + 2);
    QVERIFY(entries[expected.size()]->isSeparator());
    QCOMPARE(entries.constLast(), main.action(Command::Settings));
    // Its entries run the tools.
    plugInTools(main);
    main.show();
    // The first entry must open Form6, the Calculator form in everyToolOpensFromItsButton_data, so
    // Calculator is listed first.
    tools->actions().constFirst()->trigger();
    QCOMPARE(main.activeFormName(), QStringLiteral("Form6"));
}

// A toolbar button and the menu entry of its command are one action: its key, its state.
void ShellTest::buttonsAndMenuEntriesShareTheirCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("tip");
    // Standard keys are given by their role, so the compared sequences follow the platform; an
    // empty QKeySequence means the command has no key.
    QTest::newRow("Exit") << int(Command::Exit) << "SSCommand1"
                          << "Exit" << QKeySequence(QKeySequence::Quit) << "Exit";
    QTest::newRow("Save") << int(Command::Save) << "SSCommand8"
                          << "Save" << QKeySequence(QKeySequence::Save) << "Save results";
    QTest::newRow("Print") << int(Command::Print) << "SSCommand9"
                           << "Print" << QKeySequence(QKeySequence::Print) << "Print results";
    QTest::newRow("About") << int(Command::About) << "SSCommand10"
                           << "About" << QKeySequence() << "About";
    QTest::newRow("Help") << int(Command::Help) << "SSCommand12"
                          << "whelp" << QKeySequence(QKeySequence::HelpContents) << "Help";
    QTest::newRow("Web help") << int(Command::WebHelp) << "SSCommand13"
                              << "hhelp" << QKeySequence() << "Web help";
    // The tools have no menu entries: their tool tips show their keys.
    QTest::newRow("Calculator") << int(Command::Calculator) << "SSCommand3"
                                << "" << QKeySequence("Ctrl+Shift+C")
                                << "TCP/IP Calculator (Ctrl+Shift+C)";
    QTest::newRow("Subnetter") << int(Command::Subnetter) << "SSCommand4"
                               << "" << QKeySequence("Ctrl+Shift+S")
                               << "TCP/IP Subnetter (Ctrl+Shift+S)";
    QTest::newRow("VLSM") << int(Command::Vlsm) << "SSCommand5"
                          << "" << QKeySequence("Ctrl+Shift+V")
                          << "Class C VLSM Assistant (Ctrl+Shift+V)";
    QTest::newRow("MAC") << int(Command::MacConverter) << "SSCommand6"
                         << "" << QKeySequence("Ctrl+Shift+M") << "MAC Converter (Ctrl+Shift+M)";
    QTest::newRow("Bin/Dec/Hex") << int(Command::BinDecHex) << "SSCommand2"
                                 << "" << QKeySequence("Ctrl+Shift+B")
                                 << "Bin/Dec/Hex (Ctrl+Shift+B)";
    QTest::newRow("Common Lists") << int(Command::CommonLists) << "SSCommand7"
                                  << "" << QKeySequence("Ctrl+Shift+L")
                                  << "Common Lists (Ctrl+Shift+L)";
    QTest::newRow("Classless") << int(Command::Classless) << "SSCommand15"
                               << "" << QKeySequence("Ctrl+Shift+I")
                               << "Classless Calculator (Ctrl+Shift+I)";
    QTest::newRow("Address Planner")
            << int(Command::Planner) << "SSCommand16"
            << "" << QKeySequence("Ctrl+Shift+P") << "Address Planner (Ctrl+Shift+P)";
    QTest::newRow("Prefix Lists") << int(Command::PrefixLists) << "SSCommand17"
                                  << "" << QKeySequence("Ctrl+Shift+R")
                                  << "Prefix Lists (Ctrl+Shift+R)";
    // The help-panel toggle has neither a menu entry nor a key.
    QTest::newRow("help panel") << int(Command::HelpPanel) << "SSCommand14"
                                << "" << QKeySequence() << "Show or hide the help text";
}

void ShellTest::buttonsAndMenuEntriesShareTheirCommand()
{
    QFETCH(int, command);
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, tip);
    MainWindow main;
    QAction *action = main.action(Command(command));
    // Looked up by object name and cast to QToolButton; a button of another kind makes the QVERIFY
    // fail.
    auto *b = qobject_cast<QToolButton *>(main.findChild<QAbstractButton *>(button));
    QVERIFY(b);
    // The button's default action is the command's action, so the button and any menu entry share
    // one action and with it the key and the enabled state.
    QCOMPARE(b->defaultAction(), action);
    QCOMPARE(b->toolTip(), tip);
    QCOMPARE(action->shortcut(), keys);
    // Tools have no menu entry, so an empty entry name skips this lookup.
    if (!entry.isEmpty())
        QCOMPARE(main.findChild<QAction *>(entry), action);
    // Run from the button, the entry or the key, it does the one thing it was given to do.
    int runs = 0;
    // setCommand binds a handler to the command; one button click plus one trigger give runs == 2,
    // so both paths reach the same handler once each.
    main.setCommand(Command(command), [&runs] { ++runs; });
    b->click();
    action->trigger();
    QCOMPARE(runs, 2);
    // An empty handler unbinds the command: a further click must leave runs at 2 and break
    // nothing.
    main.setCommand(Command(command), {});
    b->click();
    QCOMPARE(runs, 2);
    // Switched off, the button is too.
    action->setEnabled(false);
    QVERIFY(!b->isEnabled());
}

void ShellTest::openerLoadsOnceAndSetsGeometry()
{
    MainWindow main;
    main.show();
    int loads = 0;
    // plugInTool registers a factory under a command and a form name, with optional geometry steps
    // in twips; here Left 100, Top 100 and Width 4500 are applied to the frame on each opening,
    // and the height is left to the form's designed 2000.
    main.plugInTool(Command::BinDecHex, QStringLiteral("FormP"),
            [&] { return new ProbeForm(&loads); },
            {{GeometryStep::Left, 100}, {GeometryStep::Top, 100}, {GeometryStep::Width, 4500}});
    QTest::mouseClick(main.button(Command::BinDecHex), Qt::LeftButton);
    QCOMPARE(loads, 1);
    QMdiSubWindow *frame = frameOf(main, QStringLiteral("FormP"));
    QVERIFY(frame);
    QCOMPARE(frame->pos(), Twips::point(100, 100));
    // Width sizes the frame, while the inner widget keeps the form's designed height because no
    // Height step is given.
    QCOMPARE(frame->width(), Twips::toPixels(4500));
    QCOMPARE(frame->widget()->height(), Twips::toPixels(2000));
    QCOMPARE(main.activeFormName(), QStringLiteral("FormP"));

    // Moved by the user, hidden, then opened again: same window, back in its place, contents kept.
    auto *form = static_cast<ProbeForm *>(frame->widget());
    form->edit->setText(QStringLiteral("kept"));
    // Moved in pixels; because Left and Top are set, the next opening must undo this move.
    frame->move(300, 200);
    // hideWindow only hides the frame: loads stays at 1, and the same frame with the same label
    // text comes back.
    form->hideWindow();
    QVERIFY(!frame->isVisible());
    // With its only tool hidden the main window has no active form, reported as an empty name.
    QCOMPARE(main.activeFormName(), QString());
    QTest::mouseClick(main.button(Command::BinDecHex), Qt::LeftButton);
    QCOMPARE(loads, 1);
    QCOMPARE(frameOf(main, QStringLiteral("FormP")), frame);
    // Still one subwindow, so reopening reused the frame instead of adding another.
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->pos(), Twips::point(100, 100));
    QCOMPARE(form->edit->text(), QStringLiteral("kept"));
    QCOMPARE(main.activeFormName(), QStringLiteral("FormP"));

    // The button's key opens the tool too.
    form->hideWindow();
    // The shortcut reaches the main window only while it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Ctrl+Shift+B is the Bin/Dec/Hex key from the data above; shortcuts act through the event
    // loop, hence the QTRY.
    QTest::keyClick(&main, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(frame->isVisible());
    // Still one load: the key reused the hidden form as well.
    QCOMPARE(loads, 1);
}

void ShellTest::openerStartsAfreshAfterClose()
{
    MainWindow main;
    main.show();
    int loads = 0;
    // Plugged in with no geometry steps.
    main.plugInTool(
            Command::Subnetter, QStringLiteral("FormP"), [&] { return new ProbeForm(&loads); });
    main.action(Command::Subnetter)->trigger();
    QPointer<QMdiSubWindow> frame = frameOf(main, QStringLiteral("FormP"));
    // No geometry of its own: the opener never moves it.
    frame->move(40, 30);
    main.action(Command::Subnetter)->trigger();
    // Triggered again while open, the frame stays where the user put it.
    QCOMPARE(frame->pos(), QPoint(40, 30));
    static_cast<ProbeForm *>(frame->widget())->edit->setText(QStringLiteral("gone"));
    // Closing the frame, unlike hiding it, ends in its deletion, which the QPointer frame reports
    // as null.
    frame->close();
    QTRY_VERIFY(!frame);
    main.action(Command::Subnetter)->trigger();
    // A closed tool is loaded anew: loads goes from 1 to 2 and the label starts empty.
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
    // Three rounds over five buttons, with About twice in each round, give six clicks on About;
    // there must still be exactly one About window, Form2.
    for (int round = 0; round < 3; ++round)
        for (Command command : {Command::BinDecHex, Command::Calculator, Command::About,
                     Command::About, Command::HelpPanel})
            QTest::mouseClick(main.button(command), Qt::LeftButton);
    int about = 0;
    // Adding the bool counts 0 or 1 for each frame holding Form2.
    for (QMdiSubWindow *sub : main.mdiArea()->subWindowList())
        about += sub->widget()->objectName() == QLatin1String("Form2");
    QCOMPARE(about, 1);
}

void ShellTest::everyToolOpensFromItsButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry"); // twips of the frame; -1 where the toolbar sets nothing
    QTest::newRow("Calculator") << int(Command::Calculator) << "Form6"
                                << "TCP/IP Calculator" << QRect(-1, -1, 9405, 5295);
    // Subnetter's caption ends with a space, and it has no geometry, so a moved frame stays where
    // it was moved.
    QTest::newRow("Subnetter") << int(Command::Subnetter) << "Form5"
                               << "TCP/IP Subnetter " << QRect(-1, -1, -1, -1);
    QTest::newRow("VLSM") << int(Command::Vlsm) << "Form10"
                          << "TCP/IP Class C VLSM Assistant" << QRect(-1, -1, 9525, 5640);
    // For MAC only Left 3000 and Top 1000 twips are set; its width and height are the form's own.
    QTest::newRow("MAC") << int(Command::MacConverter) << "Form3"
                         << "Mac Converter" << QRect(3000, 1000, -1, -1);
    QTest::newRow("Bin/Dec/Hex") << int(Command::BinDecHex) << "Form1"
                                 << "Bin/Dec/Hex" << QRect(100, 100, -1, -1);
    QTest::newRow("Common Lists") << int(Command::CommonLists) << "Form9"
                                  << "Common Lists" << QRect(-1, -1, 6885, 4365);
    QTest::newRow("About") << int(Command::About) << "Form2"
                           << "About" << QRect(-1, -1, -1, -1);
    // [*] is Qt's placeholder for the modified marker; windowTitle() returns the title with the
    // placeholder still in it.
    QTest::newRow("Address Planner") << int(Command::Planner) << "PlannerForm"
                                     << "Address Planner - Untitled[*]" << QRect(-1, -1, -1, -1);
}

void ShellTest::everyToolOpensFromItsButton()
{
    QFETCH(int, button);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    MainWindow main;
    plugInTools(main);
    main.load();
    main.resize(1000, 760); // room around every tool: a moved window stays where it was put
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTest::mouseClick(main.button(Command(button)), Qt::LeftButton);
    QCOMPARE(main.activeFormName(), form);
    QMdiSubWindow *frame = frameOf(main, form);
    QCOMPARE(frame->windowTitle(), caption);
    if (form == QLatin1String("Form6"))
        QCOMPARE(frame->pos(), QPoint(0, 0)); // placed by nothing: the top left corner
    // Moved away by the user, it comes back where the toolbar puts it.
    const QPoint moved = frame->pos() + QPoint(13, 7);
    frame->move(moved);
    QTest::mouseClick(main.button(Command(button)), Qt::LeftButton);
    // When all four fields are -1 the toolbar sets no geometry, so the frame must stay where it
    // was moved; otherwise each set field is checked on its own against its twips converted to
    // pixels.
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
    QTest::newRow("Picture1") << "Picture1" << welcome;
    QTest::newRow("client area") << "MDIClient" << welcome;
    QTest::newRow("StatusBar1") << "StatusBar1" << welcome;
    // Over the help panel itself the text becomes empty, so the "before" marker written by the
    // case must be cleared.
    QTest::newRow("SSPanel1") << "SSPanel1" << QString();
}

// Each toolbar button writes a text of its own that says what clicking it does.
void ShellTest::toolbarHelpTexts()
{
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QStringList texts;
    for (const Command command : Commands::toolbar()) {
        // Reset to a marker before each hover, so a button that writes nothing leaves "before" and
        // fails the prefix check.
        main.helpPanel()->setText(QStringLiteral("before"));
        testsupport::hover(main.button(command));
        const QString text = main.helpPanel()->text();
        QVERIFY2(text.startsWith(QLatin1String("Click here ")), qPrintable(text));
        // texts holds the texts of the earlier buttons, so two buttons with the same text fail
        // here.
        QVERIFY2(!texts.contains(text), qPrintable(text));
        texts << text;
    }
}

void ShellTest::helpPanelTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The marker lets the check tell a newly written text from an unchanged one.
    main.helpPanel()->setText(QStringLiteral("before"));
    auto *widget = main.findChild<QWidget *>(control);
    QVERIFY(widget);
    // Over the strip, point beside the buttons.
    const QPoint at = control == QLatin1String("Picture1")
            ? QPoint(widget->width() - 5, widget->height() / 2)
            : QPoint(widget->width() / 2, widget->height() / 2);
    testsupport::hover(widget, at);
    QCOMPARE(main.helpPanel()->text(), text);
}

void ShellTest::helpPanelToggle()
{
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QAbstractButton *toggle = main.button(Command::HelpPanel);
    // Height taken before the first click, for the growth check below.
    const int areaHeight = main.mdiArea()->height();
    // The flag is Untouched until the first click; after that it alternates between Hidden and
    // Shown.
    QCOMPARE(main.helpPanelFlag(), MainWindow::HelpPanelFlag::Untouched);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(main.helpPanelFlag(), MainWindow::HelpPanelFlag::Hidden);
    QVERIFY(main.helpPanel()->isHidden());
    // Hiding gives the panel's 615 twips to the MDI area; the layout settles through events, hence
    // QTRY_COMPARE.
    QTRY_COMPARE(main.mdiArea()->height(), areaHeight + Twips::toPixels(615));
    // Texts written while hidden show once the panel is back.
    testsupport::hover(main.button(Command::Exit));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(main.helpPanelFlag(), MainWindow::HelpPanelFlag::Shown);
    QVERIFY(main.helpPanel()->isVisible());
    QCOMPARE(main.helpPanel()->text(), QStringLiteral("Click here to quit the application"));
    // A third click hides it again; the flag never goes back to Untouched.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(main.helpPanelFlag(), MainWindow::HelpPanelFlag::Hidden);
}

void ShellTest::countdownClosesWindow()
{
    MainWindow main;
    plugInTools(main);
    main.load();
    main.show();
    // opener().loaded returns the form while it is loaded and null otherwise.
    ChildForm *form = main.opener().loaded(QStringLiteral("Form11"));
    QVERIFY(form);
    QPointer<QMdiSubWindow> frame = form->frame();
    QCOMPARE(frame->pos(), Twips::point(100, 100));
    QCOMPARE(frame->height(), Twips::toPixels(3840));
    // The width of the form itself, not its frame, is the designed 7080 twips, while the height
    // above is the frame's.
    QCOMPARE(static_cast<QWidget *>(form)->width(), Twips::toPixels(7080));
    testsupport::saveShot(&main, QStringLiteral("main-getting-started"));
    auto *gs = static_cast<GettingStartedWindow *>(form);
    auto *count = gs->findChild<QLabel *>(QStringLiteral("SSPanel5"));
    // The count starts at 45 and the timer ticks every 1000 ms.
    QCOMPARE(count->text(), QStringLiteral("45"));
    QCOMPARE(gs->timer()->objectName(), QStringLiteral("Timer2"));
    QCOMPARE(gs->timer()->interval(), 1000);
    QVERIFY(gs->timer()->isActive());
    // Each tick's caption, read right after the window's own handler wrote it.
    QStringList shown{count->text()};
    // Qt calls slots in the order they were connected, and this one is connected after the
    // window's own, so on each tick it runs second.
    connect(gs->timer(), &QTimer::timeout, count, [&] { shown << count->text(); });
    // A 1 ms interval runs the countdown quickly; the frame must close after the last tick.
    gs->timer()->setInterval(1);
    QTRY_VERIFY(!frame);
    // 46 captions: the first 45, then one per tick from 44 down to 0, so for example shown[3] is
    // "42"; the window closes only after "0" is written.
    QCOMPARE(shown.size(), 46);
    for (int i = 0; i <= 45; ++i)
        QCOMPARE(shown[i], QString::number(45 - i));
    QTRY_VERIFY(!frame);
    // Closing the frame also unloads the form, so the opener no longer has Form11.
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
    // SSCommand1 is a push button inside Getting Started; after the click the timer must be
    // stopped or already gone, and then both the frame and the timer are deleted.
    QTest::mouseClick(gs->findChild<QPushButton *>(QStringLiteral("SSCommand1")), Qt::LeftButton);
    QVERIFY(!timer || !timer->isActive());
    QTRY_VERIFY(!frame);
    // The timer is gone along with the window, so it cannot tick for a form that no longer exists.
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
    main.resize(1000, 760);
    main.show();
    main.action(Command::About)->trigger();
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
    QTest::mouseClick(frame->widget()->findChild<QPushButton *>(QStringLiteral("SSCommand1")),
            Qt::LeftButton);
    QVERIFY(!frame->isVisible());
    // Reopened through the menu entry named About, which is the same action as
    // main.action(Command::About).
    main.findChild<QAction *>(QStringLiteral("About"))->trigger();
    QCOMPARE(frameOf(main, QStringLiteral("Form2")), frame);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->pos(), QPoint(200, 120));

    // The close box unloads it; the next opening places it afresh.
    QPointer<QMdiSubWindow> watch(frame);
    frame->close();
    QTRY_VERIFY(!watch);
    main.action(Command::About)->trigger();
    // A fresh load goes back to 100, 100 twips, not to the 200, 120 pixels the user chose.
    QCOMPARE(frameOf(main, QStringLiteral("Form2"))->pos(), Twips::point(100, 100));
}

void ShellTest::windowMenu()
{
    MainWindow main;
    plugInTools(main);
    main.load();
    main.show();
    main.action(Command::About)->trigger();
    auto *menu = main.findChild<QMenu *>(QStringLiteral("Window"));
    QVERIFY(menu);
    // Each arrangement in turn; aboutToShow is emitted again before each lookup, and after every
    // choice, Cascade and Arrange included, the tv entry reads checked with its caption unchanged.
    for (const char *item : {"Cas", "th", "Arr", "tv"}) {
        emit menu->aboutToShow();
        QAction *action = entry(menu, QLatin1String(item));
        QVERIFY2(action, item);
        action->trigger();
        emit menu->aboutToShow();
        QAction *tv = entry(menu, QStringLiteral("tv"));
        QVERIFY(tv->isChecked());
        QCOMPARE(tv->text(), QStringLiteral("Tile &Vertically"));
    }
    // Every action after the first separator is listed: the open windows, numbered &1 and &2 in
    // the order they were opened, with the active one, About, checked.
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
    QCOMPARE(listed,
            (QStringList{QStringLiteral("&1 Getting Started"), QStringLiteral("&2 About")}));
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
    // Two probe forms with minimise boxes; the second is renamed FormQ so frameOf can tell the two
    // apart, and both share the loads counter.
    main.plugInTool(Command::BinDecHex, QStringLiteral("FormP"), [&] {
        auto *form = new ProbeForm(&loads);
        form->setMinimizeButton(true);
        return form;
    });
    main.plugInTool(Command::MacConverter, QStringLiteral("FormQ"), [&] {
        auto *form = new ProbeForm(&loads);
        form->setObjectName(QStringLiteral("FormQ"));
        form->setMinimizeButton(true);
        return form;
    });
    main.action(Command::BinDecHex)->trigger();
    main.action(Command::MacConverter)->trigger();
    QMdiSubWindow *p = frameOf(main, QStringLiteral("FormP"));
    QMdiSubWindow *q = frameOf(main, QStringLiteral("FormQ"));
    // Asking for a minimise box does not bring a maximise box with it.
    QVERIFY(p->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!p->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    p->showMinimized();
    q->showMinimized();
    // arrangeIcons lines the minimised frames up along the bottom of the viewport from x 0, each
    // one right after the last: p at 0, q at p's width.
    main.arrangeIcons();
    const int bottom = main.mdiArea()->viewport()->height();
    // bottom() + 1 because QRect::bottom() is the last pixel row, not the one below it.
    QCOMPARE(p->geometry().bottom() + 1, bottom);
    QCOMPARE(q->geometry().bottom() + 1, bottom);
    QCOMPARE(p->x(), 0);
    QCOMPARE(q->x(), p->width());
    // Restored, a window has its designed size again.
    p->showNormal();
    QCOMPARE(p->widget()->size(), Twips::size(3000, 2000));
}

// A sizable tool window that asks for a minimise box still has its title and close box.
void ShellTest::sizableWindowKeepsItsFrame()
{
    MainWindow main;
    main.show();
    int loads = 0;
    main.plugInTool(Command::BinDecHex, QStringLiteral("FormP"), [&] {
        auto *form = new ProbeForm(&loads, ChildForm::Border::Sizable);
        form->setMinimizeButton(true);
        return form;
    });
    main.action(Command::BinDecHex)->trigger();
    QMdiSubWindow *frame = frameOf(main, QStringLiteral("FormP"));
    QVERIFY(frame);
    const Qt::WindowFlags flags = frame->windowFlags();
    for (const Qt::WindowType hint :
            {Qt::WindowTitleHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint})
        QVERIFY2(flags & hint, qPrintable(QString::number(int(hint), 16)));
    QCOMPARE(frame->windowTitle(), QStringLiteral("Probe"));
}

void ShellTest::exitClosesEverything()
{
    // On the heap because Exit must end in the main window's deletion, which the QPointer watch
    // checks; a stack object would be deleted twice.
    auto *main = new MainWindow;
    plugInTools(*main);
    main->load();
    main->show();
    main->action(Command::About)->trigger();
    QPointer<MainWindow> watch(main);
    QPointer<QMdiSubWindow> about = frameOf(*main, QStringLiteral("Form2"));
    main->findChild<QAction *>(QStringLiteral("Exit"))->trigger();
    QTRY_VERIFY(!watch);
    // The About frame in the MDI area goes with the main window.
    QVERIFY(!about);
}

// The Getting Started window's check box decides whether it greets the user at the next start.
void ShellTest::gettingStartedAtStartUpIsKept()
{
    // start plugs in the tools, loads and shows the window, and returns Getting Started if load
    // opened it, null otherwise.
    const auto start = [](MainWindow &main) {
        plugInTools(main);
        main.load();
        main.show();
        return static_cast<GettingStartedWindow *>(main.opener().loaded(QStringLiteral("Form11")));
    };
    {
        // First start: there is no settings file, so Getting Started opens with its box checked.
        MainWindow main;
        GettingStartedWindow *gs = start(main);
        QVERIFY(gs);
        QCheckBox *box = gs->showAtStart();
        QCOMPARE(box->objectName(), QStringLiteral("SSCheck1"));
        QCOMPARE(box->text(), QStringLiteral("Show at start-up"));
        QVERIFY(box->isChecked());
        const QStringList faults = testsupport::layoutFaults(gs);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Clicked 5 pixels from the box's left edge at half height; leaving the block destroys
        // main, and the next block shows that the unchecked choice was kept.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(!box->isChecked());
    }
    {
        MainWindow main;
        // Second start: the kept choice stops Getting Started from opening, so the client area is
        // empty.
        QVERIFY(!start(main));
        QVERIFY(main.mdiArea()->subWindowList().isEmpty());
        // Opened some other way, it shows the choice and takes it back.
        main.opener().open(QStringLiteral("Form11"));
        auto *gs =
                static_cast<GettingStartedWindow *>(main.opener().loaded(QStringLiteral("Form11")));
        QVERIFY(!gs->showAtStart()->isChecked());
        // Ticked again, so the third start below opens Getting Started once more.
        gs->showAtStart()->click();
    }
    MainWindow main;
    QVERIFY(start(main));
}

// The main window comes back with the size, place and state it had when the program ended.
void ShellTest::mainWindowPlaceIsKept_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

void ShellTest::mainWindowPlaceIsKept()
{
    QFETCH(bool, maximised);
    // Place and size in pixels that the next window must reproduce in the normal rows.
    const QRect placed(40, 30, 700, 500);
    {
        auto *main = new MainWindow;
        main->load();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // The normal place is set before maximising, so even the maximised row has a normal place
        // behind it.
        main->setGeometry(placed);
        if (maximised)
            main->showMaximized();
        QTRY_COMPARE(main->isMaximized(), maximised);
        // Closing is what keeps the place; the next window reads it in load().
        main->close();
    }
    MainWindow again;
    again.load();
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.isMaximized(), maximised);
    if (!maximised)
        QCOMPARE(again.geometry(), placed);
    // A main window that was never loaded (as in a test) keeps nothing.
    MainWindow other;
    other.show();
    other.setGeometry(QRect(10, 10, 400, 300));
    // Closed without load(), so it must not overwrite the place kept above, as third shows.
    other.close();
    MainWindow third;
    third.load();
    QCOMPARE(third.isMaximized(), maximised);
    if (!maximised)
        QCOMPARE(third.geometry(), placed);
}

// On a first start the client area shows every tool window whole where it opens, the screen
// allowing, and the main window is no taller or wider than the screen.
void ShellTest::firstStartShowsEveryToolWhole()
{
    MainWindow main;
    plugInTools(main);
    main.load();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QRect screen = main.screen()->availableGeometry();
    // The whole main window, frame included, must fit on the screen's available area.
    QVERIFY(main.frameGeometry().height() <= screen.height()
            && main.frameGeometry().width() <= screen.width());
    QVERIFY(main.size().width() >= Twips::toPixels(9450)
            && main.size().height() >= Twips::toPixels(5880));
    const QSize largest = main.largestToolSize();
    // The largest tool must be at least 9525 by 5640 twips, the VLSM size in
    // everyToolOpensFromItsButton_data.
    QVERIFY(largest.width() >= Twips::toPixels(9525) && largest.height() >= Twips::toPixels(5640));
    // 200 pixels are left for the rest of the main window; a screen without that room skips the
    // case.
    if (largest.height() + 200 > screen.height())
        QSKIP("This screen is too small to show the largest tool window whole");
    // Each beside Getting Started, which opens with the main window: the largest shows where it
    // opens, with no scroll bar taking room; one placed lower is scrolled in whole.
    for (const Command command : Commands::tools()) {
        main.action(command)->trigger();
        // The tool just opened is the active subwindow.
        QPointer<QMdiSubWindow> frame = main.mdiArea()->activeSubWindow();
        QVERIFY(frame);
        // A short wait lets any scrolling into view finish before the frame is measured.
        QTest::qWait(20);
        const QRect view(QPoint(0, 0), main.mdiArea()->viewport()->size());
        QVERIFY2(view.contains(frame->geometry()), qPrintable(frame->windowTitle()));
        if (command == Command::Vlsm)
            QVERIFY(!main.mdiArea()->horizontalScrollBar()->isVisible()
                    && !main.mdiArea()->verticalScrollBar()->isVisible());
        // Each tool is closed before the next one opens, so every tool is checked beside Getting
        // Started alone.
        frame->close();
        QTRY_VERIFY(!frame);
    }
}

// A tool window that opens partly outside a small client area is scrolled into view: whole where
// it fits, else from its top left corner.
void ShellTest::toolOutOfViewIsScrolledIn()
{
    MainWindow main;
    plugInTools(main);
    main.show();
    // Resized after show to 420 by 400, too small for the MAC place of 3000, 1000 twips to fit
    // without scrolling.
    main.resize(420, 400);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.action(Command::MacConverter)->trigger(); // Left 3000, Top 1000: reaches out on the right
    QMdiSubWindow *frame = main.mdiArea()->activeSubWindow();
    const QSize view = main.mdiArea()->viewport()->size();
    QVERIFY(frame->width() < view.width() && frame->height() < view.height());
    QVERIFY(QRect(QPoint(0, 0), view).contains(frame->geometry()));
    // Too large for the area: its top left corner shows.
    main.action(Command::Vlsm)->trigger();
    frame = main.mdiArea()->activeSubWindow();
    // Pushed partly out of view at negative coordinates; reopening must bring its top left to 0, 0
    // because it is wider than the view.
    frame->move(-50, -40);
    main.action(Command::Vlsm)->trigger();
    QCOMPARE(frame->pos(), QPoint(0, 0));
    QVERIFY(frame->width() > view.width());
}

void ShellTest::exitAsksAboutChangedPlan_data()
{
    QTest::addColumn<bool>("openPlan");
    QTest::addColumn<bool>("changePlan");
    QTest::addColumn<bool>("byCloseBox"); // the main window's close box rather than Exit
    QTest::addColumn<int>("answer"); // UnsavedAnswer
    QTest::addColumn<QString>("saveAs"); // the save dialog's answer; empty: Cancel
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("ends");

    // Expected questions: none, or the single question about the new plan.
    const QStringList none;
    const QStringList asked{QStringLiteral("Save the changes to the new plan?")};
    const int cancel = int(UnsavedAnswer::Cancel);
    const int discard = int(UnsavedAnswer::Discard);
    const int save = int(UnsavedAnswer::Save);
    // No plan, or an unchanged plan: no question is asked and the program ends.
    QTest::newRow("no plan") << false << false << false << cancel << QString() << none << true;
    QTest::newRow("plan without changes")
            << true << false << false << cancel << QString() << none << true;
    QTest::newRow("Cancel") << true << true << false << cancel << QString() << asked << false;
    QTest::newRow("Cancel, close box")
            << true << true << true << cancel << QString() << asked << false;
    QTest::newRow("Don't Save") << true << true << false << discard << QString() << asked << true;
    QTest::newRow("Don't Save, close box")
            << true << true << true << discard << QString() << asked << true;
    // Save is chosen but the save dialog is cancelled (saveAs is empty), so everything stays open.
    QTest::newRow("Save, dialog cancelled")
            << true << true << false << save << QString() << asked << false;
    // Save with a file name writes the plan into the temporary folder and the program ends.
    QTest::newRow("Save") << true << true << false << save << QStringLiteral("site.json") << asked
                          << true;
}

// Exit ends the program at once, except that a plan with unsaved changes asks first, as closing
// its own window does; Cancel, or a Save that does not happen, keeps everything open as it was.
void ShellTest::exitAsksAboutChangedPlan()
{
    QFETCH(bool, openPlan);
    QFETCH(bool, changePlan);
    QFETCH(bool, byCloseBox);
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(QStringList, questions);
    QFETCH(bool, ends);

    // The temporary folder is removed when dir goes out of scope, after the file check at the end.
    QTemporaryDir dir;
    const QString path = saveAs.isEmpty() ? QString() : dir.filePath(saveAs);
    // The common dialog's answer for this row: the path, or nullopt, which acts as Cancel, when
    // saveAs is empty.
    CommonDialog::setTestAnswer([path](CommonDialog::Kind, const QString &, const QString &) {
        return path.isEmpty() ? std::nullopt : std::optional(path);
    });
    QStringList asked;
    // Records each question it is asked and answers with this row's choice.
    setTestUnsavedChangesAnswer([&](const QString &question) {
        asked << question;
        return UnsavedAnswer(answer);
    });
    // Resets both answers however the case ends, so they do not carry into later cases.
    const auto restore = qScopeGuard([] {
        setTestUnsavedChangesAnswer({});
        CommonDialog::setTestAnswer({});
    });

    auto *main = new MainWindow;
    QPointer<MainWindow> watch(main);
    // Deletes the main window if it survived, as in the Cancel rows; after a completed exit watch
    // is null, and deleting null does nothing.
    const auto cleanUp = qScopeGuard([&] { delete watch; });
    plugInTools(*main);
    main->load();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QPointer<planner::PlanWindow> plan;
    if (openPlan) {
        main->action(Command::Planner)->trigger();
        plan = qobject_cast<planner::PlanWindow *>(main->activeChild());
        QVERIFY(plan);
    }
    if (changePlan) {
        // Typing a parent prefix and pasting one line marks the plan as modified.
        testsupport::type(plan, QStringLiteral("ParentPrefix"), QStringLiteral("10.1.0.0/16"));
        plan->pasteLines(QStringLiteral("Office 50"));
        QVERIFY(plan->isWindowModified());
    }
    const QString before = plan ? plan->windowTitle() : QString();

    // Closing the platform window goes the way the close box does, as opposed to triggering Exit.
    if (byCloseBox)
        main->windowHandle()->close();
    else
        main->findChild<QAction *>(QStringLiteral("Exit"))->trigger();
    // Compared right after the call, so any question must be asked before the close or trigger
    // returns.
    QCOMPARE(asked, questions);
    if (ends) {
        QTRY_VERIFY(!watch);
        QVERIFY(!plan);
    } else {
        // One event-loop turn, so a deferred close would already have happened before the checks
        // that nothing closed.
        QTest::qWait(0);
        QVERIFY(watch && main->isVisible());
        QVERIFY(plan && plan->isVisible() && plan->isWindowModified());
        QCOMPARE(plan->windowTitle(), before);
        QCOMPARE(testsupport::control<QLineEdit>(plan, QStringLiteral("ParentPrefix"))->text(),
                QStringLiteral("10.1.0.0/16"));
    }
    if (!path.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file must hold the typed parent prefix in its JSON.
        QVERIFY(file.readAll().contains("\"parent\": \"10.1.0.0/16\""));
    }
}

// QTEST_MAIN creates the application object that initTestCase reaches through qApp, then runs the
// cases.
QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
