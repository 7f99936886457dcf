#include "app/mainwindow.h"
#include "common/formcontrols.h"
#include "common/twips.h"
#include "lists/commonlistswindow.h"
#include "testsupport/testsupport.h"

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::lists;
using namespace corvane::app;

namespace {

// What the help-text panel shows before a hover over a control without a help text.
const QString unchanged = QStringLiteral("(unchanged)");

// The main window with the Common Lists window plugged in as the program does it.
struct Fixture {
    MainWindow main;

    Fixture()
    {
        main.plugInTool(QStringLiteral("SSCommand7"), QStringLiteral("Form9"), [] { return new CommonListsWindow; },
                        {{GeometryStep::Height, 4365}, {GeometryStep::Width, 6885}});
        main.resize(1000, 760);
        main.show();
    }

    ChildForm *open()
    {
        main.runCommand(QStringLiteral("SSCommand7"));
        return main.opener().loaded(QStringLiteral("Form9"));
    }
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
    void doneHidesAndKeeps();
    void closeBoxEmpties();
    void listLinesUpColumns();
    void windowSurfaceEmptiesHelpPanel();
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
    QCOMPARE(form->frame()->size(), Twips::size(6885, 4365));
    QCOMPARE(f.main.activeFormName(), QStringLiteral("Form9"));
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
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("help");

    QTest::newRow("SSPanel1")
        << QStringLiteral("SSPanel1") << Twips::rect(0, 0, 2535, 1935)
        << QStringLiteral("Click any of the 3 bottons to the right to display the related information") << unchanged;
    QTest::newRow("SSCommand1") << QStringLiteral("SSCommand1") << Twips::rect(2640, 120, 4095, 375)
                                << QStringLiteral("Common Ethernet MAC Vendor Codes")
                                << QStringLiteral("Click here to display common ethernet mac vendor codes");
    QTest::newRow("SSCommand2") << QStringLiteral("SSCommand2") << Twips::rect(2640, 600, 4095, 375)
                                << QStringLiteral("Common TCP/UDP Port Numbers")
                                << QStringLiteral("Click here to display common TCP/UDP port numbers");
    QTest::newRow("SSCommand3") << QStringLiteral("SSCommand3") << Twips::rect(2640, 1080, 4095, 375)
                                << QStringLiteral("TCP/IP Multicast Addresses")
                                << QStringLiteral("Click here to display common TCP/IP Multicast addresses");
    QTest::newRow("SSCommand5") << QStringLiteral("SSCommand5") << Twips::rect(2640, 1560, 2055, 375)
                                << QStringLiteral("Clear List") << QStringLiteral("Click here to clear the list below");
    QTest::newRow("SSCommand4") << QStringLiteral("SSCommand4") << Twips::rect(4800, 1560, 1935, 375)
                                << QStringLiteral("Done") << QStringLiteral("Click here to end the common list utility");
    QTest::newRow("List1") << QStringLiteral("List1") << Twips::rect(0, 2040, 6735, 1815) << QString() << unchanged;
}

void CommonListsWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, help);
    Fixture f;
    ChildForm *form = f.open();
    auto *w = control<QWidget>(form, name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), place);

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

    f.main.helpPanel()->setText(unchanged);
    testsupport::hover(w);
    QCOMPARE(f.main.helpPanel()->text(), help);
}

void CommonListsWindowTest::buttonsFillList_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("vendors") << QStringLiteral("SSCommand1") << 115 << QStringLiteral("000002       Internal Use Only")
                             << QStringLiteral("AA0004       DEC; Local logical address ");
    QTest::newRow("ports") << QStringLiteral("SSCommand2") << 237
                           << QStringLiteral("Port Numbers not shown are unassigned")
                           << QStringLiteral("996     Central Point Software");
    QTest::newRow("multicast") << QStringLiteral("SSCommand3") << 29 << QStringLiteral("224.0.0.0    Reserved")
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

void CommonListsWindowTest::doneHidesAndKeeps()
{
    Fixture f;
    ChildForm *form = f.open();
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand3")), Qt::LeftButton);
    QMdiSubWindow *frame = form->frame();
    frame->move(30, 40);
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand4")), Qt::LeftButton);
    QVERIFY(!frame->isVisible());
    QVERIFY(f.main.activeFormName().isEmpty());

    QCOMPARE(f.open(), form);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->pos(), QPoint(30, 40));
    QCOMPARE(texts(control<QListWidget>(form, QStringLiteral("List1"))).first(),
             QStringLiteral("224.0.0.0    Reserved"));
}

void CommonListsWindowTest::closeBoxEmpties()
{
    Fixture f;
    ChildForm *form = f.open();
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand2")), Qt::LeftButton);
    QPointer<QMdiSubWindow> frame(form->frame());
    QPointer<QListWidget> watch(list);
    frame->close();
    // Emptied as it closes, then unloaded.
    QVERIFY(!watch || watch->count() == 0);
    QTRY_VERIFY(!frame);

    ChildForm *again = f.open();
    QVERIFY(again);
    QCOMPARE(control<QListWidget>(again, QStringLiteral("List1"))->count(), 0);
    QCOMPARE(again->frame()->pos(), Twips::point(1920, 2220));
}

void CommonListsWindowTest::listLinesUpColumns()
{
    Fixture f;
    ChildForm *form = f.open();
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    QVERIFY(QFontInfo(list->font()).fixedPitch());
    const QFontMetrics fm(list->font());
    QCOMPARE(fm.horizontalAdvance(QStringLiteral("0        ")), fm.horizontalAdvance(QStringLiteral("512/udp  ")));
    QCOMPARE(fm.horizontalAdvance(QStringLiteral("iiiiii")), fm.horizontalAdvance(QStringLiteral("WWWWWW")));

    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand2")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&f.main));
    list->scrollToItem(list->item(8));
    testsupport::saveShot(form->frame(), QStringLiteral("commonlists-ports"));
    testsupport::saveShot(&f.main, QStringLiteral("commonlists-main"));
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand1")), Qt::LeftButton);
    testsupport::saveShot(form->frame(), QStringLiteral("commonlists-vendors"));
    QTest::mouseClick(control<QPushButton>(form, QStringLiteral("SSCommand3")), Qt::LeftButton);
    testsupport::saveShot(form->frame(), QStringLiteral("commonlists-multicast"));
}

void CommonListsWindowTest::windowSurfaceEmptiesHelpPanel()
{
    Fixture f;
    ChildForm *form = f.open();
    f.main.helpPanel()->setText(QStringLiteral("before"));
    // The strip between the panel and the buttons is bare window surface.
    testsupport::hover(form, Twips::point(2580, 300));
    QCOMPARE(f.main.helpPanel()->text(), QString());
}

QTEST_MAIN(CommonListsWindowTest)
#include "tst_commonlistswindow.moc"
