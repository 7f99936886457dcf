#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "common/twips.h"
#include "testsupport/testsupport.h"
#include "vlsm/vlsmwindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::vlsm;

using namespace VlsmWizard;

namespace {

const QString rangeMessage = QStringLiteral("Class C segment cant handle 63\r\nhosts in a "
                                            "subnet\r\nPlease enter a number between 1 and 62");

// A shown wizard and its controls, found by name as Save and Print find them.
struct Wizard
{
    QLabel help; // the help-text panel, unless the test has one of its own
    VlsmWindow window;

    Wizard()
    {
        if (!HelpText::panel())
            HelpText::setPanel(&help);
        window.load();
        window.show();
    }
    ~Wizard()
    {
        if (HelpText::panel() == &help)
            HelpText::setPanel(nullptr);
    }
    template <class W = QWidget>
    W *control(const QString &name) const
    {
        auto *w = window.findChild<W *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit *octet(int i) const
    {
        return control<QLineEdit>(controlName(QStringLiteral("Text1"), i));
    }
    QLineEdit *host(int i) const
    {
        return control<QLineEdit>(controlName(QStringLiteral("Text2"), i));
    }
    QLabel *hostLabel(int i) const
    {
        return control<QLabel>(controlName(QStringLiteral("SSPanel2"), i));
    }
    QComboBox *combo() const { return control<QComboBox>(QStringLiteral("Combo1")); }
    QLabel *prompt() const { return control<QLabel>(QStringLiteral("SSPanel1")); }
    QListWidget *list() const { return control<QListWidget>(QStringLiteral("List1")); }
    QStringList lines() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts << list()->item(i)->text();
        return texts;
    }
    void clickContinue() const
    {
        QTest::mouseClick(control<QPushButton>(QStringLiteral("SSCommand1")), Qt::LeftButton);
    }
    void clickClear() const
    {
        QTest::mouseClick(control<QPushButton>(QStringLiteral("SSCommand3")), Qt::LeftButton);
    }

    void typeAddress(const QStringList &octets) const
    {
        for (int i = 0; i < 3; ++i) {
            octet(i)->setFocus();
            QTest::keyClicks(octet(i), octets[i]);
        }
    }
    void typeSegments(const QString &text) const
    {
        combo()->setFocus();
        QTest::keyClicks(combo(), text);
    }
    void typeHosts(const QStringList &hosts) const
    {
        for (int i = 0; i < hosts.size(); ++i) {
            host(i)->setFocus();
            QTest::keyClicks(host(i), hosts[i]);
        }
    }
    // Walks the wizard up to the given step with the address 192.168.1, three segments and
    // the host counts 50, 20, 20.
    void reach(Step step) const
    {
        typeAddress({QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")});
        if (step == AddressStep)
            return;
        clickContinue();
        if (step == SegmentCountStep)
            return;
        typeSegments(QStringLiteral("3"));
        clickContinue();
        if (step == HostCountStep)
            return;
        typeHosts({QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("20")});
        clickContinue();
    }
    int visibleHostBoxes() const
    {
        int shown = 0;
        for (int i = 0; i < VlsmWindow::HostBoxes; ++i) {
            if (host(i)->isVisible() != hostLabel(i)->isVisible())
                return -1; // a box without its label, or the other way round
            // The shown boxes are always the first ones.
            if (host(i)->isVisible() && shown != i)
                return -1;
            shown += host(i)->isVisible() ? 1 : 0;
        }
        return shown;
    }
};

} // namespace

class VlsmWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void design_data();
    void design();
    void designState();
    void hostBoxGrid();
    void helpTexts();
    void fullRun();
    void typedFractionalCount();
    void thirtySegments();
    void addressRefusal_data();
    void addressRefusal();
    void emptyOctetDoesNothing();
    void octetKeys_data();
    void octetKeys();
    void hostBoxThirdDigit();
    void enterContinues();
    void pastedAddress();
    void octetFieldsMoveOn();
    void segmentCountRefusal_data();
    void segmentCountRefusal();
    void hostCountRefusal_data();
    void hostCountRefusal();
    void clearInput_data();
    void clearInput();
    void continueAfterRun();
    void resultsAsTheWindowShowsThem();
};

void VlsmWindowTest::initTestCase()
{
    applyApplicationLook(*qApp);
}

void VlsmWindowTest::design_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");

    QTest::newRow("SSFrame1") << "SSFrame1" << Twips::rect(0, 0, 9375, 5175)
                              << "Please enter details as instructed below";
    QTest::newRow("SSPanel1")
            << "SSPanel1" << Twips::rect(120, 240, 4815, 855)
            << "This subnet wizard will calculate variable subnet masks for your Class C address. "
               "Please enter your Class C address then click the continue button to continue.";
    QTest::newRow("Text1(0)") << "Text1(0)" << Twips::rect(600, 1200, 615, 375) << "";
    QTest::newRow("Text1(1)") << "Text1(1)" << Twips::rect(1560, 1200, 615, 375) << "";
    QTest::newRow("Text1(2)") << "Text1(2)" << Twips::rect(2520, 1200, 615, 375) << "";
    QTest::newRow("Text1(3)") << "Text1(3)" << Twips::rect(3480, 1200, 615, 375) << "0";
    QTest::newRow("Combo1") << "Combo1" << Twips::rect(1560, 1680, 1575, 315) << "";
    QTest::newRow("SSPanel3")
            << "SSPanel3" << Twips::rect(5040, 240, 4215, 975)
            << "The VLSM Assistant will variably subnet the Class C address based on the entered "
               "subnets only. It does not take future subnet expansion into account in its "
               "calculations. ";
    QTest::newRow("List1") << "List1" << Twips::rect(5040, 1320, 4215, 3570) << "";
    QTest::newRow("SSCommand1") << "SSCommand1" << Twips::rect(360, 4440, 1695, 615) << "Continue";
    QTest::newRow("SSCommand3") << "SSCommand3" << Twips::rect(2880, 4440, 975, 615)
                                << "Clear Input";
    QTest::newRow("SSCommand2") << "SSCommand2" << Twips::rect(3960, 4440, 975, 615) << "Done";
}

void VlsmWindowTest::design()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    Wizard w;
    QWidget *control = w.control(name);
    QCOMPARE(control->geometry(), place);
    // Everything lies inside the frame.
    if (name != QLatin1String("SSFrame1"))
        QCOMPARE(control->parentWidget()->objectName(), QStringLiteral("SSFrame1"));
    QString text;
    if (auto *box = qobject_cast<QGroupBox *>(control))
        text = box->title();
    else if (auto *label = qobject_cast<QLabel *>(control))
        text = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        text = edit->text();
    else if (auto *button = qobject_cast<QPushButton *>(control))
        text = button->text();
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        text = combo->currentText();
    QCOMPARE(text, caption);
}

void VlsmWindowTest::designState()
{
    Wizard w;
    QCOMPARE(w.window.objectName(), QStringLiteral("Form10"));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("TCP/IP Class C VLSM Assistant"));
    QCOMPARE(w.window.designedSize(), QSizeF(9405, 5190));
    QCOMPARE(w.window.step(), AddressStep);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(w.octet(i)->maxLength(), 3);
        QCOMPARE(w.octet(i)->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(w.octet(i)->isEnabled(), i < 3);
    }
    QCOMPARE(w.octet(3)->palette().color(QPalette::Base), QColor(128, 128, 128));
    QVERIFY(!w.combo()->isVisible());
    QVERIFY(w.combo()->isEditable());
    QCOMPARE(w.visibleHostBoxes(), 0);
    QCOMPARE(w.list()->count(), 0);
    QVERIFY(!w.list()->isSortingEnabled());
}

void VlsmWindowTest::hostBoxGrid()
{
    Wizard w;
    // Six rows of five, the index running left to right, then row by row; each label just left of
    // its box and captioned with the segment number.
    for (int i = 0; i < VlsmWindow::HostBoxes; ++i) {
        const double top = 2160 + 360 * (i / 5);
        QCOMPARE(w.host(i)->geometry(), Twips::rect(360 + 960 * (i % 5), top, 735, 375));
        QCOMPARE(w.host(i)->maxLength(), 2);
        QCOMPARE(w.hostLabel(i)->geometry(), Twips::rect(120 + 960 * (i % 5), top, 255, 375));
        QCOMPARE(w.hostLabel(i)->text(), QString::number(i + 1));
    }
}

void VlsmWindowTest::helpTexts()
{
    QLabel panel;
    HelpText::setPanel(&panel);
    HelpText::installTracker();
    Wizard w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QList<std::pair<QString, QString>> texts{
            {QStringLiteral("SSPanel1"),
                    QStringLiteral(
                            "The wizard uses this area to question your subnet requirements")},
            {QStringLiteral("List1"),
                    QStringLiteral("This area displays the results of the wizards calculations")},
            {QStringLiteral("SSCommand3"),
                    QStringLiteral("Click here to reset the wizard and start again")},
            {QStringLiteral("SSCommand2"),
                    QStringLiteral("Click here to return to the previous window")},
    };
    for (const auto &[name, text] : texts) {
        panel.clear();
        testsupport::hover(name == QLatin1String("List1") ? w.list()->viewport() : w.control(name));
        QCOMPARE(panel.text(), text);
    }
    // The frame's own area; then controls without a text leave the last text standing.
    const QString welcome = QStringLiteral("Welcome to the Class C Variable Subnet Wizard");
    auto *frame = w.control(QStringLiteral("SSFrame1"));
    testsupport::hover(frame, Twips::point(4000, 4300));
    QCOMPARE(panel.text(), welcome);
    for (const char *name : {"SSCommand1", "Text1(0)", "SSPanel3", "Text1(3)"}) {
        testsupport::hover(w.control(QString::fromLatin1(name)));
        QCOMPARE(panel.text(), welcome);
    }
    HelpText::setPanel(nullptr);
}

void VlsmWindowTest::fullRun()
{
    MessageRecorder rec;
    Wizard w;
    w.typeAddress({QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")});
    w.clickContinue();
    QCOMPARE(w.window.step(), SegmentCountStep);
    QCOMPARE(w.prompt()->text(), QStringLiteral("How many segments do you have?"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!w.octet(i)->isEnabled());
    QVERIFY(w.combo()->isVisible());
    QCOMPARE(w.combo()->currentText(), QString());
    QCOMPARE(w.combo()->count(), 30);
    for (int i = 0; i < 30; ++i)
        QCOMPARE(w.combo()->itemText(i), QString::number(i + 1));

    // The segment count chosen from the list.
    w.combo()->setFocus();
    QTest::keyClick(w.combo(), Qt::Key_Down);
    QTest::keyClick(w.combo(), Qt::Key_Down);
    QTest::keyClick(w.combo(), Qt::Key_Down);
    QCOMPARE(w.combo()->currentText(), QStringLiteral("3"));
    w.clickContinue();
    QCOMPARE(w.window.step(), HostCountStep);
    QCOMPARE(w.prompt()->text(), QStringLiteral("Enter the number of hosts for each segment"));
    QVERIFY(!w.combo()->isVisible());
    QCOMPARE(w.visibleHostBoxes(), 3);
    QCOMPARE(w.lines(),
            (QStringList{QString(), QStringLiteral("Number of segments chosen is 3"), QString()}));

    w.typeHosts({QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("20")});
    w.clickContinue();
    QCOMPARE(w.window.step(), Finished);
    QCOMPARE(w.prompt()->text(),
            QStringLiteral("Click the Continue button below to use the wizard again"));
    QCOMPARE(w.visibleHostBoxes(), 0);
    QCOMPARE(w.lines(),
            (QStringList{
                    QString(),
                    QStringLiteral("Number of segments chosen is 3"),
                    QString(),
                    QStringLiteral("Segment 1 has 50 hosts"),
                    QStringLiteral("Segment 2 has 20 hosts"),
                    QStringLiteral("Segment 3 has 20 hosts"),
                    QString(),
                    QStringLiteral("Subnet 1 lower address is 192.168.1.129"),
                    QStringLiteral("Subnet 1 upper address is 192.168.1.190"),
                    QStringLiteral("Subnet mask for segment 1 is 255.255.255.192"),
                    QString(),
                    QStringLiteral("Subnet 2 lower address is 192.168.1.97"),
                    QStringLiteral("Subnet 2 upper address is 192.168.1.126"),
                    QStringLiteral("Subnet mask for segment 2 is 255.255.255.224"),
                    QString(),
                    QStringLiteral("Subnet 3 lower address is 192.168.1.65"),
                    QStringLiteral("Subnet 3 upper address is 192.168.1.94"),
                    QStringLiteral("Subnet mask for segment 3 is 255.255.255.224"),
                    QString(),
            }));
    QVERIFY(rec.messages.isEmpty());
    testsupport::saveShot(&w.window, QStringLiteral("vlsm-results"));
}

void VlsmWindowTest::typedFractionalCount()
{
    MessageRecorder rec;
    Wizard w;
    w.reach(SegmentCountStep);
    w.typeSegments(QStringLiteral("2.5"));
    w.clickContinue();
    QCOMPARE(w.lines(),
            (QStringList{
                    QString(), QStringLiteral("Number of segments chosen is 2.5"), QString()}));
    QCOMPARE(w.visibleHostBoxes(), 2);
    // The run has two segments.
    w.typeHosts({QStringLiteral("1"), QStringLiteral("1")});
    w.clickContinue();
    QCOMPARE(w.window.step(), Finished);
    QCOMPARE(w.lines().mid(3, 3),
            (QStringList{QStringLiteral("Segment 1 has 1 hosts"),
                    QStringLiteral("Segment 2 has 1 hosts"), QString()}));
    QCOMPARE(w.lines().size(), 3 + 3 + 2 * 4);
    QVERIFY(rec.messages.isEmpty());
}

void VlsmWindowTest::thirtySegments()
{
    Wizard w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.reach(SegmentCountStep);
    w.typeSegments(QStringLiteral("30"));
    w.clickContinue();
    QCOMPARE(w.visibleHostBoxes(), 30);
    QStringList hosts;
    for (int i = 0; i < 30; ++i)
        hosts << QString::number(i % 3 == 0 ? 2 : 1 + i % 6);
    w.typeHosts(hosts);
    // Tab goes from box to box in index order, and from the last box to Continue.
    w.host(4)->setFocus();
    QTest::keyClick(w.host(4), Qt::Key_Tab);
    QVERIFY(w.host(5)->hasFocus());
    w.host(29)->setFocus();
    QTest::keyClick(w.host(29), Qt::Key_Tab);
    QVERIFY(w.control(QStringLiteral("SSCommand1"))->hasFocus());
    testsupport::saveShot(&w.window, QStringLiteral("vlsm-thirty-boxes"));
}

void VlsmWindowTest::addressRefusal_data()
{
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focusField");

    const QString notC = QStringLiteral("Please enter a class C address");
    const QString range = QStringLiteral("Entered number must be between 0 and 255");
    QTest::newRow("191") << QStringList{"191", "168", "1"} << notC << 0;
    QTest::newRow("224") << QStringList{"224", "168", "1"} << notC << 0;
    QTest::newRow("second 256") << QStringList{"192", "256", "1"} << range << 1;
    QTest::newRow("third 256") << QStringList{"223", "168", "256"} << range << 2;
}

void VlsmWindowTest::addressRefusal()
{
    QFETCH(QStringList, octets);
    QFETCH(QString, message);
    QFETCH(int, focusField);
    MessageRecorder rec;
    Wizard w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.typeAddress(octets);
    w.clickContinue();
    QCOMPARE(rec.messages, (QList<Message>{Message{message, 0, QString()}}));
    QCOMPARE(w.window.step(), AddressStep);
    QVERIFY(w.octet(focusField)->hasFocus());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w.octet(i)->text(), octets[i]);
        QVERIFY(w.octet(i)->isEnabled());
    }
    QVERIFY(!w.combo()->isVisible());
}

void VlsmWindowTest::emptyOctetDoesNothing()
{
    MessageRecorder rec;
    Wizard w;
    w.list()->addItem(QStringLiteral("earlier line"));
    w.typeAddress({QStringLiteral("10"), QString(), QStringLiteral("1")});
    w.clickContinue();
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(w.window.step(), AddressStep);
    QCOMPARE(w.list()->count(), 1);
}

void VlsmWindowTest::octetKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("refused");

    QTest::newRow("main-keyboard digit") << int(Qt::Key_5) << Qt::KeyboardModifiers() << false;
    QTest::newRow("keypad digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false;
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << true;
    QTest::newRow("comma") << int(Qt::Key_Comma) << Qt::KeyboardModifiers() << true;
    QTest::newRow("digit with Shift")
            << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << false;
}

// A refused key never lands: the field keeps its digits, and the help panel says why.
void VlsmWindowTest::octetKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, refused);
    MessageRecorder rec;
    Wizard w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QLineEdit *octet = w.octet(1);
    octet->setFocus();
    QTest::keyClick(octet, Qt::Key_1);
    QTest::keyClick(octet, Qt::Key(key), modifiers);
    QVERIFY(rec.messages.isEmpty());
    if (refused) {
        QCOMPARE(w.help.text(), QStringLiteral("Invalid Input - Numerics Only"));
        QCOMPARE(octet->text(), QStringLiteral("1"));
    } else {
        QCOMPARE(w.help.text(), QString());
        QVERIFY(octet->text().startsWith(u'1'));
    }
    QVERIFY(octet->hasFocus());
}

// A host count has at most two digits: a third is refused aloud, typed or pasted, never dropped
// without a word.
void VlsmWindowTest::hostBoxThirdDigit()
{
    MessageRecorder rec;
    Wizard w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.reach(HostCountStep);
    const QString why = QStringLiteral("Too many digits - a segment has 1 to 62 hosts");
    w.host(0)->setFocus();
    QTest::keyClicks(w.host(0), QStringLiteral("200"));
    QCOMPARE(w.host(0)->text(), QStringLiteral("20"));
    QCOMPARE(w.help.text(), why);
    w.help.clear();
    w.host(1)->setFocus();
    QTest::keyClick(w.host(1), Qt::Key_4, Qt::KeypadModifier);
    QCOMPARE(w.host(1)->text(), QStringLiteral("4"));
    QCOMPARE(w.help.text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("200"));
    w.host(2)->setFocus();
    QTest::keyClick(w.host(2), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.host(2)->text(), QString());
    QCOMPARE(w.help.text(), why);
    QVERIFY(rec.messages.isEmpty());
}

// Enter continues at every step, from the field the step asks to fill.
void VlsmWindowTest::enterContinues()
{
    MessageRecorder rec;
    Wizard w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.typeAddress({QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1")});
    w.octet(2)->setFocus();
    QTest::keyClick(w.octet(2), Qt::Key_Return);
    QCOMPARE(w.window.step(), SegmentCountStep);
    w.typeSegments(QStringLiteral("3"));
    QTest::keyClick(w.combo(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.window.step(), HostCountStep);
    w.typeHosts({QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("20")});
    QTest::keyClick(w.host(2), Qt::Key_Return);
    QCOMPARE(w.window.step(), Finished);
    QCOMPARE(w.lines().size(), 19);
    w.list()->setFocus();
    QTest::keyClick(w.list(), Qt::Key_Return);
    QCOMPARE(w.window.step(), AddressStep);
    QVERIFY(rec.messages.isEmpty());
}

// A pasted address fills the three octet fields; its last octet is the fixed 0.
void VlsmWindowTest::pastedAddress()
{
    MessageRecorder rec;
    Wizard w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QGuiApplication::clipboard()->setText(QStringLiteral("192.168.10.77"));
    w.octet(1)->setFocus();
    QTest::keyClick(w.octet(1), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.octet(0)->text() + w.octet(1)->text() + w.octet(2)->text(),
            QStringLiteral("19216810"));
    QCOMPARE(w.octet(3)->text(), QStringLiteral("0"));
    w.clickContinue();
    QCOMPARE(w.window.step(), SegmentCountStep);
    QVERIFY(rec.messages.isEmpty());
}

void VlsmWindowTest::octetFieldsMoveOn()
{
    MessageRecorder rec;
    Wizard w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.octet(0)->setFocus();
    QTest::keyClicks(w.octet(0), QStringLiteral("19"));
    QVERIFY(w.octet(0)->hasFocus());
    QTest::keyClick(w.octet(0), Qt::Key_2);
    QVERIFY(w.octet(1)->hasFocus());
    // In a full field the arrows move the cursor and keep the focus.
    QTest::keyClicks(w.octet(1), QStringLiteral("16"));
    QTest::keyClick(w.octet(1), Qt::Key_8, Qt::ControlModifier);
    QTest::keyClicks(w.octet(1), QStringLiteral("8"));
    QVERIFY(w.octet(2)->hasFocus());
    QTest::keyClicks(w.octet(2), QStringLiteral("001"));
    // The combo and the host boxes are hidden, so the third field moves on to Continue.
    QVERIFY(w.control(QStringLiteral("SSCommand1"))->hasFocus());
    w.octet(2)->setFocus();
    QTest::keyClick(w.octet(2), Qt::Key_Left);
    QVERIFY(w.octet(2)->hasFocus());
    // "." after a number moves on as well.
    w.octet(2)->setText(QStringLiteral("1"));
    QTest::keyClick(w.octet(2), Qt::Key_Period);
    QVERIFY(w.control(QStringLiteral("SSCommand1"))->hasFocus());
    w.octet(2)->setText(QStringLiteral("001"));
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(w.octet(0)->text() + w.octet(1)->text() + w.octet(2)->text(),
            QStringLiteral("192168001"));
}

void VlsmWindowTest::segmentCountRefusal_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("textAfter");

    const QString range = QStringLiteral("Number of subnets mudt be 1 to 30 - Try again");
    QTest::newRow("empty") << ""
                           << "Please choose a value"
                           << "";
    QTest::newRow("0") << "0" << range << "";
    QTest::newRow("31") << "31" << range << "";
    QTest::newRow("not a number") << "many" << range << "";
}

void VlsmWindowTest::segmentCountRefusal()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, textAfter);
    MessageRecorder rec;
    Wizard w;
    w.reach(SegmentCountStep);
    w.typeSegments(typed);
    w.clickContinue();
    QCOMPARE(rec.texts(), QStringList{message});
    QCOMPARE(rec.messages[0].title, QString());
    QCOMPARE(w.window.step(), SegmentCountStep);
    QCOMPARE(w.combo()->currentText(), textAfter);
    QVERIFY(w.combo()->isVisible());
    QCOMPARE(w.combo()->count(), 30);
    QCOMPARE(w.visibleHostBoxes(), 0);
    QVERIFY(w.lines().isEmpty());
    // A good count afterwards goes on.
    w.typeSegments(QStringLiteral("1"));
    w.clickContinue();
    QCOMPARE(w.window.step(), HostCountStep);
}

void VlsmWindowTest::hostCountRefusal_data()
{
    QTest::addColumn<QStringList>("hosts");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("emptied");

    const QString empty = QStringLiteral("Please enter data in all fields");
    QTest::newRow("63 in box 2") << QStringList{"10", "63", "5"} << rangeMessage << 1;
    QTest::newRow("empty box 1, 63 in box 2") << QStringList{"", "63", "5"} << empty << -1;
    QTest::newRow("63 in box 1, empty box 3") << QStringList{"63", "5", ""} << rangeMessage << 0;
}

void VlsmWindowTest::hostCountRefusal()
{
    QFETCH(QStringList, hosts);
    QFETCH(QString, message);
    QFETCH(int, emptied);
    MessageRecorder rec;
    Wizard w;
    w.reach(HostCountStep);
    w.typeHosts(hosts);
    w.clickContinue();
    QCOMPARE(rec.messages, (QList<Message>{Message{message, 0, QString()}}));
    QCOMPARE(w.window.step(), HostCountStep);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w.host(i)->text(), i == emptied ? QString() : hosts[i]);
    QCOMPARE(w.visibleHostBoxes(), 3);
    QCOMPARE(w.lines(),
            (QStringList{QString(), QStringLiteral("Number of segments chosen is 3"), QString()}));
    QCOMPARE(w.prompt()->text(), QStringLiteral("Enter the number of hosts for each segment"));
}

void VlsmWindowTest::clearInput_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("address step") << int(AddressStep);
    QTest::newRow("segment-count step") << int(SegmentCountStep);
    QTest::newRow("host-count step") << int(HostCountStep);
    QTest::newRow("finished") << int(Finished);
}

void VlsmWindowTest::clearInput()
{
    QFETCH(int, step);
    MessageRecorder rec;
    Wizard w;
    w.reach(Step(step));
    QCOMPARE(int(w.window.step()), step);
    w.clickClear();
    QCOMPARE(w.window.step(), AddressStep);
    QCOMPARE(w.prompt()->text(),
            QStringLiteral("Enter your class C address and click the Continue button below to use "
                           "the wizard again"));
    QVERIFY(!w.combo()->isVisible());
    QCOMPARE(w.visibleHostBoxes(), 0);
    QCOMPARE(w.list()->count(), 0);
    for (int i = 0; i < 3; ++i)
        QVERIFY(w.octet(i)->isEnabled());
    QCOMPARE(w.octet(0)->text() + u'.' + w.octet(1)->text() + u'.' + w.octet(2)->text(),
            QStringLiteral("192.168.1"));
    // The host texts stay until the next accepted address empties them.
    if (step == Finished)
        QCOMPARE(w.host(0)->text(), QStringLiteral("50"));
    w.clickContinue();
    QCOMPARE(w.window.step(), SegmentCountStep);
    QCOMPARE(w.host(0)->text(), QString());
    QVERIFY(rec.messages.isEmpty());
}

void VlsmWindowTest::continueAfterRun()
{
    MessageRecorder rec;
    Wizard w;
    w.reach(Finished);
    const QStringList results = w.lines();
    QCOMPARE(results.size(), 19);
    w.clickContinue();
    QCOMPARE(w.window.step(), AddressStep);
    QCOMPARE(w.prompt()->text(),
            QStringLiteral(
                    "Enter your Class C address then click the Continue button to continue"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(w.octet(i)->isEnabled());
    QCOMPARE(w.octet(2)->text(), QStringLiteral("1"));
    QCOMPARE(w.lines(), results);
    // The list keeps the results while a new address is typed, up to its acceptance.
    w.octet(2)->clear();
    QTest::keyClicks(w.octet(2), QStringLiteral("2"));
    QCOMPARE(w.lines(), results);
    w.clickContinue();
    QCOMPARE(w.window.step(), SegmentCountStep);
    QVERIFY(w.lines().isEmpty());
    // A second run on the new network starts from a free network.
    w.typeSegments(QStringLiteral("1"));
    w.clickContinue();
    w.typeHosts({QStringLiteral("62")});
    w.clickContinue();
    QCOMPARE(w.lines().mid(5, 2),
            (QStringList{QStringLiteral("Subnet 1 lower address is 192.168.2.129"),
                    QStringLiteral("Subnet 1 upper address is 192.168.2.190")}));
    QVERIFY(rec.messages.isEmpty());
}

// What the window offers Save and Print is what its results list shows.
void VlsmWindowTest::resultsAsTheWindowShowsThem()
{
    Wizard w;
    MessageRecorder rec;
    const ResultsSource &results = w.window;
    QVERIFY(!results.hasResults());
    w.reach(Finished);
    QVERIFY(results.hasResults());
    QCOMPARE(w.window.resultLines(), w.lines());
    const QStringList file = results.resultsFileLines();
    QCOMPARE(file.mid(7, w.lines().size()), w.lines());
    const QList<PrintLine> printed = results.resultsPrintLines();
    QCOMPARE(printed.constLast().text, w.lines().constLast());
    QCOMPARE(results.resultsTitle(), QStringLiteral("TCP/IP Class C VLSM Assistant"));
    // Asked to print without results, the assistant answers as Save does.
    QCOMPARE(results.nothingToPrint().text, QStringLiteral("Nothing to Write"));
    w.clickClear();
    QVERIFY(!results.hasResults());
    QVERIFY(rec.messages.isEmpty());
}

QTEST_MAIN(VlsmWindowTest)
#include "tst_vlsmwindow.moc"
