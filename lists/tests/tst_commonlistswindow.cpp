#include "common/formcontrols.h"
#include "common/twips.h"
#include "lists/commonlistswindow.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::lists;

namespace {

// What the help-text panel shows before a hover over a control without a help text.
const QString unchanged = QStringLiteral("(unchanged)");

// The Common Lists window in a frame of a client area, opened as the toolbar opens it.
struct Fixture
{
    testsupport::ToolHost host;

    Fixture()
    {
        host.opener.add(QStringLiteral("Form9"), [] { return new CommonListsWindow; });
    }

    ChildForm *open() { return host.opener.open(QStringLiteral("Form9")); }
    QLabel *helpPanel() { return &host.helpPanel; }
};

template <class W>
W *control(QWidget *form, const QString &name)
{
    auto *w = form->findChild<W *>(name);
    if (!w)
        qWarning("missing control %s", qPrintable(name));
    return w;
}

QStringList texts(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

} // namespace

class CommonListsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowPlaceAndSize();
    void controls_data();
    void controls();
    void buttonsFillList_data();
    void buttonsFillList();
    void anotherListReplacesTheFirst();
    void clearList();
    void listLinesUpColumns();
    void windowSurfaceEmptiesHelpPanel();
    void searchNarrowsTheList_data();
    void searchNarrowsTheList();
    void searchFollowsTheChosenList();
    void escEmptiesTheSearch();
};

void CommonListsWindowTest::initTestCase()
{
    applyApplicationLook(*qApp);
}

void CommonListsWindowTest::windowPlaceAndSize()
{
    Fixture f;
    ChildForm *form = f.open();
    QVERIFY(form);
    QCOMPARE(form->objectName(), QStringLiteral("Form9"));
    QCOMPARE(form->frame()->windowTitle(), QStringLiteral("Common Lists"));
    QCOMPARE(form->frame()->pos(), Twips::point(1920, 2220));
    QCOMPARE(form->size(), Twips::size(6765, 3915));
    QCOMPARE(f.host.active(), form);
    // Fixed border: no minimise or maximise box.
    const Qt::WindowFlags flags = form->frame()->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Every control lies inside the window.
    for (QWidget *w : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(form->rect().contains(w->geometry()), qPrintable(w->objectName()));
}

void CommonListsWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("help");

    QTest::newRow("SSPanel1")
            << QStringLiteral("SSPanel1")
            << QStringLiteral(
                       "Click any of the 3 bottons to the right to display the related information")
            << unchanged;
    QTest::newRow("SSCommand1")
            << QStringLiteral("SSCommand1") << QStringLiteral("Common Ethernet MAC Vendor Codes")
            << QStringLiteral("Click here to display common ethernet mac vendor codes");
    QTest::newRow("SSCommand2") << QStringLiteral("SSCommand2")
                                << QStringLiteral("Common TCP/UDP Port Numbers")
                                << QStringLiteral(
                                           "Click here to display common TCP/UDP port numbers");
    QTest::newRow("SSCommand3")
            << QStringLiteral("SSCommand3") << QStringLiteral("TCP/IP Multicast Addresses")
            << QStringLiteral("Click here to display common TCP/IP Multicast addresses");
    QTest::newRow("SSCommand5") << QStringLiteral("SSCommand5") << QStringLiteral("Clear List")
                                << QStringLiteral("Click here to clear the list below");
    QTest::newRow("SSCommand4") << QStringLiteral("SSCommand4") << QStringLiteral("Done")
                                << QStringLiteral("Click here to end the common list utility");
    QTest::newRow("List1") << QStringLiteral("List1") << QString() << unchanged;
}

void CommonListsWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, help);
    Fixture f;
    ChildForm *form = f.open();
    auto *w = control<QWidget>(form, name);
    QVERIFY(w);

    if (auto *button = qobject_cast<QPushButton *>(w)) {
        QCOMPARE(button->text(), caption);
        // The caption fits the button with room for its frame.
        QVERIFY(button->fontMetrics().horizontalAdvance(caption) + 12 <= button->width());
    } else if (auto *panel = qobject_cast<QLabel *>(w)) {
        QCOMPARE(panel->text(), caption);
        QVERIFY(panel->heightForWidth(panel->width()) <= panel->height());
    } else {
        auto *list = qobject_cast<QListWidget *>(w);
        QVERIFY(list);
        QCOMPARE(list->count(), 0);
        QVERIFY(!list->isSortingEnabled());
    }

    f.helpPanel()->setText(unchanged);
    testsupport::hover(w);
    QCOMPARE(f.helpPanel()->text(), help);
}

void CommonListsWindowTest::buttonsFillList_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("vendors") << QStringLiteral("SSCommand1") << 115
                             << QStringLiteral("000002       Internal Use Only")
                             << QStringLiteral("AA0004       DEC; Local logical address ");
    QTest::newRow("ports") << QStringLiteral("SSCommand2") << 237
                           << QStringLiteral("Port Numbers not shown are unassigned")
                           << QStringLiteral("996     Central Point Software");
    QTest::newRow("multicast") << QStringLiteral("SSCommand3") << 29
                               << QStringLiteral("224.0.0.0    Reserved")
                               << QStringLiteral("232.x.x.x  VMTP transient groups");
}

void CommonListsWindowTest::buttonsFillList()
{
    QFETCH(QString, button);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    Fixture f;
    ChildForm *form = f.open();
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    // Pressing the button twice shows the list once.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(control<QPushButton>(form, button), Qt::LeftButton);
        QCOMPARE(list->count(), count);
        QCOMPARE(list->item(0)->text(), first);
        QCOMPARE(list->item(count - 1)->text(), last);
    }
}

void CommonListsWindowTest::anotherListReplacesTheFirst()
{
    Fixture f;
    ChildForm *form = f.open();
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand1")), Qt::LeftButton);
    list->scrollToBottom();
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    QVERIFY(list->horizontalScrollBar()->value() > 0);
    QTRY_VERIFY(list->itemAt(2, 2) != list->item(0));
    // The keyboard works the buttons too.
    auto *ports = control<QPushButton>(form, QStringLiteral("SSCommand2"));
    ports->setFocus();
    QTest::keyClick(ports, Qt::Key_Space);
    QCOMPARE(list->count(), 237);
    QCOMPARE(list->item(4)->text(), QStringLiteral("0        Reserved"));
    QVERIFY(texts(list).filter(QStringLiteral("Internal Use Only")).isEmpty());
    // The new list shows from its first line and first column.
    QTRY_COMPARE(list->itemAt(2, 2), list->item(0));
    QCOMPARE(list->horizontalScrollBar()->value(), 0);
}

void CommonListsWindowTest::clearList()
{
    Fixture f;
    ChildForm *form = f.open();
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    auto *clear = control<QPushButton>(form, QStringLiteral("SSCommand5"));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand3")), Qt::LeftButton);
    QCOMPARE(list->count(), 29);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QVERIFY(form->isVisible());
}

void CommonListsWindowTest::listLinesUpColumns()
{
    Fixture f;
    ChildForm *form = f.open();
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    QVERIFY(QFontInfo(list->font()).fixedPitch());
    const QFontMetrics fm(list->font());
    QCOMPARE(fm.horizontalAdvance(QStringLiteral("0        ")),
            fm.horizontalAdvance(QStringLiteral("512/udp  ")));
    QCOMPARE(fm.horizontalAdvance(QStringLiteral("iiiiii")),
            fm.horizontalAdvance(QStringLiteral("WWWWWW")));

    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand2")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&f.host.area));
    list->scrollToItem(list->item(8));
    testsupport::saveShot(form->frame(), QStringLiteral("commonlists-ports"));
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand1")), Qt::LeftButton);
    testsupport::saveShot(form->frame(), QStringLiteral("commonlists-vendors"));
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand3")), Qt::LeftButton);
    testsupport::saveShot(form->frame(), QStringLiteral("commonlists-multicast"));
}

void CommonListsWindowTest::windowSurfaceEmptiesHelpPanel()
{
    Fixture f;
    ChildForm *form = f.open();
    f.helpPanel()->setText(QStringLiteral("before"));
    // The strip between the panel and the buttons is bare window surface.
    testsupport::hover(form, Twips::point(2580, 300));
    QCOMPARE(f.helpPanel()->text(), QString());
}

void CommonListsWindowTest::searchNarrowsTheList_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("count");
    QTest::newRow("telnet, any case")
            << "SSCommand2"
            << "TelNet"
            << QStringList{"23       telnet", "89       SU/MIT Telnet Gateway",
                       "107      Remote Telnet Service", "513/tcp  remote login a la telnet"}
            << "4 matches";
    QTest::newRow("a key")
            << "SSCommand2"
            << "512/"
            << QStringList{"512/tcp      remote process execution",
                       "512/udp    used by mail system to notify users of new mail received"}
            << "2 matches";
    QTest::newRow("cisco in the vendors")
            << "SSCommand1"
            << "cisco"
            << QStringList{"00000C       Cisco",
                       "02608C       3Com            IBM PC; Imagen; Valid; Cisco"}
            << "2 matches";
    QTest::newRow("one multicast line")
            << "SSCommand3"
            << "ntp" << QStringList{"224.0.1.1  NTP      Network Time Protocol"} << "1 match";
    QTest::newRow("nothing") << "SSCommand3"
                             << "ethernet" << QStringList() << "No match";
}

void CommonListsWindowTest::searchNarrowsTheList()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, count);
    Fixture f;
    ChildForm *form = f.open();
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    auto *search = control<QLineEdit>(form, QStringLiteral("Search"));
    auto *matches = control<QLabel>(form, QStringLiteral("Matches"));
    QTest::mouseClick(control<QPushButton>(form, button), Qt::LeftButton);
    const QStringList whole = texts(list);
    // Each keystroke narrows the list at once.
    QTest::mouseClick(search, Qt::LeftButton);
    QTest::keyClicks(search, typed.first(1));
    QVERIFY(list->count() < whole.size());
    QTest::keyClicks(search, typed.sliced(1));
    QCOMPARE(texts(list), lines);
    QCOMPARE(matches->text(), count);
    // The count fits beside the field.
    QVERIFY(matches->fontMetrics().horizontalAdvance(matches->text())
            <= matches->contentsRect().width());
    testsupport::saveShot(
            form->frame(), QStringLiteral("commonlists-search-") + QTest::currentDataTag());
    // Taking the text back out shows the whole list again, and no count.
    search->clear();
    QCOMPARE(texts(list), whole);
    QCOMPARE(matches->text(), QString());
}

// The search stays while another list is chosen, and narrows that list; Clear List empties the list
// and the count goes with it.
void CommonListsWindowTest::searchFollowsTheChosenList()
{
    Fixture f;
    ChildForm *form = f.open();
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    auto *search = control<QLineEdit>(form, QStringLiteral("Search"));
    auto *matches = control<QLabel>(form, QStringLiteral("Matches"));
    // A search with no list chosen shows nothing and counts nothing.
    QTest::keyClicks(search, QStringLiteral("sun"));
    QCOMPARE(list->count(), 0);
    QCOMPARE(matches->text(), QString());
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand1")), Qt::LeftButton);
    QCOMPARE(texts(list), (QStringList{"080020       Sun             Sun machines"}));
    QCOMPARE(matches->text(), QStringLiteral("1 match"));
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand2")), Qt::LeftButton);
    QCOMPARE(texts(list),
            (QStringList{"111      SUN Remote Procedure Call", "600      Sun IPC server"}));
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand5")), Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QCOMPARE(matches->text(), QString());
    QCOMPARE(search->text(), QStringLiteral("sun"));
    // Done keeps list and search; closing the window forgets both.
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand1")), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand4")), Qt::LeftButton);
    form = f.open();
    QCOMPARE(texts(control<QListWidget>(form, QStringLiteral("List1"))).size(), 1);
    form->frame()->close();
    form = f.open();
    QCOMPARE(control<QLineEdit>(form, QStringLiteral("Search"))->text(), QString());
    QCOMPARE(control<QListWidget>(form, QStringLiteral("List1"))->count(), 0);
}

void CommonListsWindowTest::escEmptiesTheSearch()
{
    Fixture f;
    ChildForm *form = f.open();
    QVERIFY(f.host.ready());
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    auto *search = control<QLineEdit>(form, QStringLiteral("Search"));
    // A shortcut of the main window on Esc, as a window closing on Esc would have: the search field
    // takes the key first while it holds text.
    int shortcutRuns = 0;
    QAction escape;
    escape.setShortcut(Qt::Key_Escape);
    escape.setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(&escape, &QAction::triggered, [&shortcutRuns] { ++shortcutRuns; });
    f.host.area.addAction(&escape);

    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand3")), Qt::LeftButton);
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("unassigned"));
    QCOMPARE(list->count(), 3);
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(search->text(), QString());
    QCOMPARE(list->count(), 29);
    QCOMPARE(control<QLabel>(form, QStringLiteral("Matches"))->text(), QString());
    QCOMPARE(shortcutRuns, 0);
    // An empty field leaves Esc to the window.
    QTest::keyClick(search, Qt::Key_Escape);
    QCOMPARE(shortcutRuns, 1);
}

QTEST_MAIN(CommonListsWindowTest)
#include "tst_commonlistswindow.moc"
