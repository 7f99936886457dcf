// Every window of the program as a screen reader meets it: each control that the keyboard can reach
// has a name of its own, and not merely the title of the frame around it.
#include "app/tests/program.h"
#include "common/childform.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "help/helpcommands.h"
#include "help/helpwindow.h"
#include "testsupport/drive.h"
#include "testsupport/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

using namespace corvane;
using namespace corvane::app;
using namespace corvane::common;
using namespace corvane::testsupport;

namespace {

// The name given to the control itself or by a label tied to it (its buddy): never one that Qt
// falls back on.
QString givenName(QWidget *w, QAccessibleInterface *iface)
{
    if (!w->accessibleName().trimmed().isEmpty())
        return w->accessibleName().trimmed();
    for (const auto &relation : iface->relations(QAccessible::Label))
        if (qobject_cast<QLabel *>(relation.first->object()))
            return relation.first->text(QAccessible::Name).trimmed();
    return {};
}

QString captionWithoutMnemonic(QString caption)
{
    return caption.remove(u'&').trimmed();
}

// Why a screen reader cannot name the control, or nothing when it can. A control without a name
// given to it is called by Qt after its own caption or, failing one, after the title of the frame
// around it, which says nothing of the control. Qt calls a combo box that only offers choices by
// its current choice, which is no name either.
QString nameFault(QWidget *w, QWidget *window)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return QStringLiteral("has no accessible interface");
    const QString given = givenName(w, iface);
    if (!given.isEmpty())
        return {};
    auto *combo = qobject_cast<QComboBox *>(w);
    const QString name =
            combo && !combo->isEditable() ? QString() : iface->text(QAccessible::Name).trimmed();
    // An empty line of text, where a message or result will stand, has nothing to say yet.
    if (name.isEmpty() && qobject_cast<QLabel *>(w) && static_cast<QLabel *>(w)->text().isEmpty())
        return {};
    if (name.isEmpty())
        return QStringLiteral("has no name");
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto *box = qobject_cast<QGroupBox *>(p);
                box && name == captionWithoutMnemonic(box->title()))
            return QStringLiteral("is called only by its frame, \"%1\"").arg(name);
    return {};
}

// The controls of a window that the keyboard reaches and a screen reader cannot name, each as
// "window: control (class) why".
QStringList unnamedControls(QWidget *window, const QString &where)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A part of a control that hands its focus on (the field of a spin box or combo box) is
        // announced as that control.
        if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || !w->isVisible()
                || w->focusProxy())
            continue;
        const QString fault = nameFault(w, window);
        if (!fault.isEmpty())
            faults << QStringLiteral("%1: %2 (%3) %4")
                              .arg(where, w->objectName(),
                                      QString::fromLatin1(w->metaObject()->className()), fault);
    }
    return faults;
}

// The faults of the window in each page of every tab widget in it, and with every page as it was.
QStringList unnamedControlsOnEveryPage(QWidget *window, const QString &where)
{
    QStringList faults = unnamedControls(window, where);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            faults << unnamedControls(window, where + u'/' + tabs->tabText(page));
        }
        tabs->setCurrentIndex(shown);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        applyApplicationLook(*qApp);
    }
    void everyControlHasAName_data();
    void everyControlHasAName();
    void tabReachesEveryControl_data() { everyControlHasAName_data(); }
    void tabReachesEveryControl();
    void everyCommandHasAKeyOrAMenuEntry();

private:
    // Opens the window of the row (the main window for none) and takes the row's steps in it.
    QWidget *openWindow(Program &program, const QString &form, const QStringList &steps);
};

// The steps that bring out the controls a tool shows only once it has something to show.
static const QMap<QString, QStringList> &stepsOfForms()
{
    static const QMap<QString, QStringList> steps{
            {QStringLiteral("Form5"),
                    {"type Text1(0) 10", "type Text2 130", "click SSCommand1", "click SSCommand4"}},
            {QStringLiteral("Form6"),
                    {"type Text1(0) 172", "type Text1(1) 16", "type Text1(2) 5", "type Text1(3) 70",
                            "type Text1(4) 255", "type Text1(5) 255", "type Text1(6) 255",
                            "type Text1(7) 192", "click SSCommand1"}},
            {QStringLiteral("Form10"),
                    {"type Text1(0) 192", "type Text1(1) 168", "type Text1(2) 1",
                            "click SSCommand1"}},
            {QStringLiteral("Form9"), {"click SSCommand2"}},
            {QStringLiteral("ClasslessForm"), {"type prefixInput 2001:db8::1/48"}},
            {QStringLiteral("LookUp"), {"type MacQuery 00:00:0c", "click LookUpMac"}},
            {QStringLiteral("PlannerForm"), {"type ParentPrefix 10.1.4.0/22"}},
            {QStringLiteral("PrefixListsForm"), {"click compute"}},
    };
    return steps;
}

// One row for each window of the program: the main window, the help window, and each tool of the
// program's tool table as it opens and, where it has more to show, after a user's first steps.
void AccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("main window") << QString() << QStringList();
    QTest::newRow("help window") << QStringLiteral("help") << QStringList();
    Program program;
    for (const QString &form : program.main.opener().formNames())
        QTest::addRow("%s", qPrintable(form)) << form << QStringList();
    for (auto it = stepsOfForms().cbegin(); it != stepsOfForms().cend(); ++it)
        QTest::addRow("%s in use", qPrintable(it.key())) << it.key() << it.value();
}

QWidget *AccessibilityTest::openWindow(
        Program &program, const QString &form, const QStringList &steps)
{
    if (!QTest::qWaitForWindowActive(&program.main))
        return nullptr;
    if (form.isEmpty())
        return &program.main;
    if (form == u"help") {
        QWidget *help = help::HelpCommands::showHelpWindow(&program.main);
        return QTest::qWaitForWindowActive(help) ? help : nullptr;
    }
    QWidget *window = program.main.opener().open(form);
    if (window)
        run(window, steps);
    return window;
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    Program program;
    MessageRecorder rec;
    QWidget *window = openWindow(program, form, steps);
    QVERIFY(window);
    const QStringList faults = unnamedControlsOnEveryPage(
            window, form.isEmpty() ? QStringLiteral("main window") : form);
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
}

// The Tab key alone reaches every control of the window that takes the focus from it, and no
// control keeps the key for itself: from the first control, Tab goes through all of them.
void AccessibilityTest::tabReachesEveryControl()
{
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    Program program;
    MessageRecorder rec;
    QWidget *window = openWindow(program, form, steps);
    QVERIFY(window);
    QList<QWidget *> reachable;
    for (QWidget *w : window->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()
                && !w->focusProxy())
            reachable << w;
    if (reachable.isEmpty())
        return;
    window->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window->window()));
    reachable.first()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(QApplication::focusWidget());
    QSet<QWidget *> reached;
    // A table moves through its cells with Tab before it lets go: a few presses more than
    // controls, and then some.
    for (int press = 0; press < 4 * reachable.size() + 20; ++press) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus,
                qPrintable(
                        QStringLiteral("the focus left the program after %1 presses").arg(press)));
        reached << focus;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QStringList missed;
    for (QWidget *w : reachable)
        if (!reached.contains(w) && w->isVisible())
            missed << QStringLiteral("%1 (%2)").arg(
                    w->objectName(), QString::fromLatin1(w->metaObject()->className()));
    QVERIFY2(missed.isEmpty(),
            qPrintable(QStringLiteral("Tab never reaches ") + missed.join(u", ")));
}

// Every command of the toolbar and the menus can be given from the keyboard: it has an entry in
// a menu of the menu bar, or a key.
void AccessibilityTest::everyCommandHasAKeyOrAMenuEntry()
{
    Program program;
    QSet<QAction *> inMenus;
    for (QAction *top : program.main.menuBar()->actions()) {
        emit top->menu()->aboutToShow();
        for (QAction *entry : top->menu()->actions())
            inMenus << entry;
    }
    QStringList unreachable;
    for (int c = 0; c < commandCount; ++c) {
        QAction *action = program.main.action(Command(c));
        if (!inMenus.contains(action) && action->shortcut().isEmpty())
            unreachable << action->text();
    }
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QStringLiteral("; "))));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
