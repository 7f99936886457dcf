// Every window of the program as a screen reader meets it: each control that the keyboard can reach
// has a name of its own, and not merely the title of the frame around it.
#include "app/tests/program.h"
#include "common/formcontrols.h"
#include "common/messagebox.h"
#include "help/helpcommands.h"
#include "help/helpwindow.h"
#include "testsupport/drive.h"
#include "testsupport/testsupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

using namespace corvane;
using namespace corvane::app;
using namespace corvane::common;
using namespace corvane::testsupport;

namespace {

// What a screen reader calls the control. Qt names a combo box that only offers choices by its
// current choice; its real name is the one given to it or the label tied to it.
QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return {};
    auto *combo = qobject_cast<QComboBox *>(w);
    if (!combo || combo->isEditable())
        return iface->text(QAccessible::Name).trimmed();
    if (!w->accessibleName().isEmpty())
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

// The controls of a window that the keyboard reaches and a screen reader cannot name: those with
// no name, and those whose only name is the title of a frame around them. Each as "window: control
// (class)".
QStringList unnamedControls(QWidget *window, const QString &where)
{
    QStringList faults;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A part of a control that hands its focus on (the field of a spin box or combo box) is
        // announced as that control.
        if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || !w->isVisible()
                || w->focusProxy())
            continue;
        const QString name = spokenName(w);
        bool frameTitleOnly = name.isEmpty();
        for (QWidget *p = w->parentWidget(); p && !frameTitleOnly && p != window;
                p = p->parentWidget()) {
            if (auto *box = qobject_cast<QGroupBox *>(p))
                frameTitleOnly = name == captionWithoutMnemonic(box->title());
        }
        if (frameTitleOnly)
            faults << QStringLiteral("%1: %2 (%3) is called \"%4\"")
                              .arg(where, w->objectName(),
                                      QString::fromLatin1(w->metaObject()->className()), name);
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
};

// The steps that bring out the controls a tool shows only once it has something to show.
static const QHash<QString, QStringList> &stepsOfForms()
{
    static const QHash<QString, QStringList> steps{
            {QStringLiteral("Form5"),
                    {"type Text1(0) 10", "type Text2 130", "click SSCommand1", "click SSCommand4"}},
            {QStringLiteral("Form6"),
                    {"type Text1(0) 172", "type Text1(1) 16", "type Text1(2) 5",
                            "type Text1(3) 70", "type Text1(4) 255", "type Text1(5) 255",
                            "type Text1(6) 255", "type Text1(7) 192", "click SSCommand1"}},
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

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    Program program;
    QVERIFY(QTest::qWaitForWindowExposed(&program.main));
    MessageRecorder rec;
    QWidget *window = &program.main;
    if (form == u"help") {
        window = help::HelpCommands::showHelpWindow(&program.main);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    } else if (!form.isEmpty()) {
        window = program.main.opener().open(form);
        QVERIFY(window);
        run(window, steps);
    }
    const QStringList faults = unnamedControlsOnEveryPage(
            window, form.isEmpty() ? QStringLiteral("main window") : form);
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
    if (window != &program.main)
        window->close();
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
