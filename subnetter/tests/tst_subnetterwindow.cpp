#include "common/entrytext.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "subnetter/subnetterwindow.h"
#include "testsupport/testsupport.h"
#include "testsupport/toolhost.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::subnetter;

namespace {

const QColor blue(0, 0, 255);
const QString CRLF = QStringLiteral("\r\n");
const QString numericsOnly = QStringLiteral("Invalid Input - Numerics Only");

QString lines2(const char *a, const char *b)
{
    return QString::fromLatin1(a) + CRLF + QString::fromLatin1(b);
}

// The window shown on its own, with the controls by their names.
struct Fixture
{
    QLabel help; // the help-text panel, unless the test has one of its own
    SubnetterWindow form;

    Fixture()
    {
        if (!HelpText::panel())
            HelpText::setPanel(&help);
        form.show();
        form.activateWindow();
    }
    ~Fixture()
    {
        if (HelpText::panel() == &help)
            HelpText::setPanel(nullptr);
    }
    bool ready() { return QTest::qWaitForWindowActive(&form); }

    QLineEdit *edit(const QString &name) { return form.findChild<QLineEdit *>(name); }
    QLineEdit *octet(int i) { return edit(controlName(QStringLiteral("Text1"), i)); }
    QLineEdit *subnets() { return edit(QStringLiteral("Text2")); }
    QLineEdit *hosts() { return edit(QStringLiteral("Text3")); }
    QLabel *panel(const QString &name) { return form.findChild<QLabel *>(name); }
    QPushButton *button(const QString &name) { return form.findChild<QPushButton *>(name); }
    QListWidget *list() { return form.findChild<QListWidget *>(QStringLiteral("List1")); }

    // The texts of the six result panels: mask, class, subnets, hosts per subnet, total, wasted.
    QStringList results()
    {
        QStringList texts;
        for (const char *name :
                {"SSPanel10", "SSPanel11", "SSPanel12", "SSPanel14", "SSPanel13", "SSPanel15"})
            texts << panel(QString::fromLatin1(name))->text();
        return texts;
    }

    // Types into a field as a user does: it gets the focus, then the keys.
    void type(QLineEdit *field, const QString &keys)
    {
        field->setFocus();
        QTest::keyClicks(field, keys);
    }

    // Types a whole address the usual way: the focus moves on by itself after three digits.
    void typeAddress(const QStringList &octets)
    {
        for (int i = 0; i < octets.size(); ++i)
            if (octet(i)->isEnabled())
                type(octet(i), octets[i]);
    }

    void click(const QString &name) { QTest::mouseClick(button(name), Qt::LeftButton); }
};

// One row for each input field, by its name.
void inputFieldRows()
{
    QTest::addColumn<QString>("field");
    for (const char *field : {"Text1(0)", "Text1(1)", "Text1(2)", "Text2", "Text3"})
        QTest::newRow(field) << QString::fromLatin1(field);
}

bool looksEnabled(QLineEdit *field, const QColor &base)
{
    return field->isEnabled() && field->palette().color(QPalette::Text) == blue
            && field->palette().color(QPalette::Base) == base;
}

bool looksDisabled(QLineEdit *field, const QColor &base)
{
    return !field->isEnabled() && field->palette().color(QPalette::Text) == base
            && field->palette().color(QPalette::Base) == blue;
}

} // namespace

class SubnetterWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsAndInitialState();
    void focusOrder();
    void helpTexts_data();
    void helpTexts();
    void firstOctetSetsFieldStates();
    void classBAfterTypingOneSevenTwo();
    void focusPassesOverFourthField();
    void refusedKeys_data();
    void refusedKeys();
    void keypadDigits_data();
    void keypadDigits();
    void emptyOctetFieldTakesAnyKey();
    void editingShortcuts_data();
    void editingShortcuts();
    void pastedAddressFillsRow_data();
    void pastedAddressFillsRow();
    void shiftTabIsNotTyping();
    void calculateResults_data();
    void calculateResults();
    void enterRunsCalculate_data();
    void enterRunsCalculate();
    void calculateErrors_data();
    void calculateErrors();
    void selectionErrorClearsResults();
    void pastedTextIsNamed();
    void resetOnTypingComesFirst();
    void pastingResetsResults();
    void clearAllFields();
    void displayAddressRange();
    void displayWithoutResult();
    void bigListingAndBusyPointer();
    void openedInItsFrame();
    void resultsAsTheWindowShowsThem();
    void screenshots();
};

void SubnetterWindowTest::initTestCase()
{
    applyApplicationLook(*qApp);
}

void SubnetterWindowTest::controlsAndInitialState()
{
    Fixture f;
    QVERIFY(f.ready());
    QCOMPARE(f.form.objectName(), QStringLiteral("Form5"));
    QCOMPARE(f.form.windowTitle(), QStringLiteral("TCP/IP Subnetter "));
    QCOMPARE(f.form.designedSize(), QSizeF(9060, 5265));
    QCOMPARE(f.form.border(), ChildForm::Border::Fixed);

    const QList<QPair<const char *, const char *>> frames = {
            {"SSFrame1", "1. Enter Network Address and Number of Subnets or Hosts"},
            {"SSFrame3", "2. Subnet Mask, Subnet and Host Details"},
            {"SSFrame2", "3. Display Address Range"}};
    for (const auto &[name, title] : frames)
        QCOMPARE(f.form.findChild<QGroupBox *>(QString::fromLatin1(name))->title(),
                QString::fromLatin1(title));
    const QList<QPair<const char *, const char *>> captions = {{"SSPanel2", "Enter Address"},
            {"SSPanel3", "Enter Number of Subnets"}, {"SSPanel17", "OR Enter Number of Hosts"},
            {"SSPanel4(0)", "Subnet Mask Result"}, {"SSPanel5", "IP Class"},
            {"SSPanel7", "Total Host Id's Available with this Subnet Mask"},
            {"SSPanel6", "Actual Subnets Available With This Subnet Mask"},
            {"SSPanel8", "Number of Host Id's per subnet"},
            {"SSPanel9", "Total Host Id's wasted with this subnet mask"}};
    for (const auto &[name, caption] : captions)
        QCOMPARE(f.panel(QString::fromLatin1(name))->text(), QString::fromLatin1(caption));
    const QList<QPair<const char *, const char *>> buttons = {{"SSCommand1", "Calculate Mask"},
            {"SSCommand2", "Clear All Fields"}, {"SSCommand3", "Done"},
            {"SSCommand4", "Display Address Range"}};
    for (const auto &[name, caption] : buttons)
        QCOMPARE(f.button(QString::fromLatin1(name))->text(), QString::fromLatin1(caption));
    for (int i = 1; i <= 3; ++i)
        QVERIFY(f.form.findChild<QWidget *>(QStringLiteral("Shape%1").arg(i)));

    // Empty fields and results, the fourth octet fixed at "0".
    const QColor base = f.form.palette().color(QPalette::Base);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.octet(i)->text(), QString());
        QCOMPARE(f.octet(i)->maxLength(), 3);
        QVERIFY(looksEnabled(f.octet(i), base));
        QVERIFY(f.octet(i)->font().bold());
    }
    QCOMPARE(f.octet(3)->text(), QStringLiteral("0"));
    QVERIFY(!f.octet(3)->isEnabled());
    QCOMPARE(f.octet(3)->palette().color(QPalette::Base), blue);
    QCOMPARE(f.octet(3)->palette().color(QPalette::Text), QColor(128, 128, 128));
    QCOMPARE(f.subnets()->maxLength(), 7);
    QVERIFY(f.hosts()->maxLength() >= 32767);
    QVERIFY(looksEnabled(f.subnets(), base) && looksEnabled(f.hosts(), base));
    QCOMPARE(f.results(), QStringList(6));
    QCOMPARE(f.list()->count(), 0);
    QCOMPARE(f.form.focusWidget(), f.octet(0));

    // Every control lies inside the window's designed inside.
    const QRect inside(QPoint(0, 0), Twips::size(9060, 5265));
    for (QWidget *w : f.form.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect r(w->mapTo(&f.form, QPoint(0, 0)), w->size());
        QVERIFY2(inside.contains(r), qPrintable(w->objectName()));
    }
}

void SubnetterWindowTest::focusOrder()
{
    Fixture f;
    QVERIFY(f.ready());
    f.octet(0)->setFocus();
    const QStringList expected = {"Text1(1)", "Text1(2)", "Text2", "Text3", "SSCommand1",
            "SSCommand2", "SSCommand3", "SSCommand4", "List1", "Text1(0)"};
    for (const QString &name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // Class A: the second and third fields are disabled and passed over.
    QTest::keyClicks(f.octet(0), QStringLiteral("10"));
    QTest::keyClick(f.octet(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.subnets());
}

void SubnetterWindowTest::helpTexts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const QString welcome = QStringLiteral("Welcome to the TCP/IP Subnetter");
    for (const char *name : {"SSPanel2", "SSPanel3", "SSPanel17", "SSFrame3", "SSPanel4(0)",
                 "SSPanel5", "SSPanel7", "SSPanel6", "SSPanel8", "SSPanel9"})
        QTest::newRow(name) << QString::fromLatin1(name) << welcome;
    for (int i = 0; i < 4; ++i)
        QTest::addRow("Text1(%d)", i)
                << controlName(QStringLiteral("Text1"), i) << "Enter TCP/IP Network Address here";
    QTest::newRow("Text2") << "Text2"
                           << "Enter desired number of subnets for the TCP/IP Network Address";
    QTest::newRow("Text3") << "Text3"
                           << "Enter desired number of hosts for the TCP/IP Network Address";
    QTest::newRow("SSCommand1") << "SSCommand1"
                                << "Click here to perform the Calculation";
    QTest::newRow("SSCommand2") << "SSCommand2"
                                << "Click here to clear the contents of the input fields";
    QTest::newRow("SSCommand3") << "SSCommand3"
                                << "Click here to return to the main options screen";
    QTest::newRow("SSCommand4") << "SSCommand4"
                                << "Click here to display the TCP/IP Address Range for the given "
                                   "Network Address and Subnet Mask";
    QTest::newRow("SSPanel10")
            << "SSPanel10"
            << "Displays the calculated subnet mask that meets the user entered # subnets";
    QTest::newRow("SSPanel11") << "SSPanel11"
                               << "Displays the class of TCP/IP address entered";
    QTest::newRow("SSPanel13")
            << "SSPanel13"
            << "Displays the total number of  host id's available with this subnet mask";
    QTest::newRow("SSPanel12")
            << "SSPanel12"
            << "Displays the actual subnets available with the above subnet mask";
    QTest::newRow("SSPanel14") << "SSPanel14"
                               << "Displays the number of host id's for each available subnet";
    QTest::newRow("SSPanel15")
            << "SSPanel15"
            << "Displays the number of host id's wasted when using this calculated subnet mask";
    QTest::newRow("List1") << "List1"
                           << "Displays the TCP/IP address range";
    // No text of their own: the panel keeps what it showed.
    for (const char *name : {"SSFrame1", "SSFrame2", "Shape1", "Shape2", "Shape3"})
        QTest::newRow(name) << QString::fromLatin1(name) << QString();
}

void SubnetterWindowTest::helpTexts()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QLabel panel;
    HelpText::setPanel(&panel);
    HelpText::installTracker();
    Fixture f;
    QVERIFY(f.ready());
    panel.setText(QStringLiteral("before"));
    QWidget *w = f.form.findChild<QWidget *>(control);
    QVERIFY(w);
    // A point of the control that no child covers (a frame's title, a list's viewport).
    testsupport::hover(
            w, qobject_cast<QGroupBox *>(w) ? QPoint(w->width() - 4, 6) : w->rect().center());
    QCOMPARE(panel.text(), text.isEmpty() ? QStringLiteral("before") : text);
    // The window's own background.
    testsupport::hover(&f.form, QPoint(f.form.width() - 2, f.form.height() - 2));
    QCOMPARE(panel.text(), QStringLiteral("Welcome to the TCP/IP Subnetter"));
    HelpText::setPanel(nullptr);
}

void SubnetterWindowTest::firstOctetSetsFieldStates()
{
    Fixture f;
    QVERIFY(f.ready());
    const QColor base = f.form.palette().color(QPalette::Base);
    f.type(f.octet(0), QStringLiteral("10"));
    QCOMPARE(f.octet(1)->text(), QStringLiteral("0"));
    QCOMPARE(f.octet(2)->text(), QStringLiteral("0"));
    QVERIFY(looksDisabled(f.octet(1), base));
    QVERIFY(looksDisabled(f.octet(2), base));
    QVERIFY(f.octet(0)->hasFocus());

    MessageRecorder rec;
    f.type(f.subnets(), QStringLiteral("4"));
    f.click(QStringLiteral("SSCommand1"));
    QCOMPARE(rec.messages.size(), 0);
    QCOMPARE(f.results(), (QStringList{"255.224.0.0", "A", "6", "2097150", "12582900", "4194314"}));

    // A class C first octet gives the fields back, their texts unchanged.
    f.octet(0)->clear();
    f.type(f.octet(0), QStringLiteral("192"));
    QVERIFY(looksEnabled(f.octet(1), base));
    QVERIFY(looksEnabled(f.octet(2), base));
    QCOMPARE(f.octet(1)->text(), QStringLiteral("0"));
    QVERIFY(f.octet(1)->hasFocus());
    // Values outside every class change nothing.
    f.octet(0)->setText(QStringLiteral("23"));
    f.type(f.octet(0), QStringLiteral("0"));
    QVERIFY(looksEnabled(f.octet(1), base) && looksEnabled(f.octet(2), base));
    f.octet(0)->setText(QStringLiteral("12"));
    f.type(f.octet(0), QStringLiteral("7"));
    QVERIFY(looksEnabled(f.octet(1), base) && looksEnabled(f.octet(2), base));
    // While typing, each value so far counts: "2" is a class A value.
    f.octet(0)->clear();
    f.type(f.octet(0), QStringLiteral("2"));
    QVERIFY(looksDisabled(f.octet(1), base) && looksDisabled(f.octet(2), base));
    QCOMPARE(rec.messages.size(), 0);
}

void SubnetterWindowTest::classBAfterTypingOneSevenTwo()
{
    Fixture f;
    QVERIFY(f.ready());
    const QColor base = f.form.palette().color(QPalette::Base);
    f.octet(0)->setFocus();
    QTest::keyClick(f.octet(0), Qt::Key_1);
    QVERIFY(looksDisabled(f.octet(1), base) && looksDisabled(f.octet(2), base));
    QTest::keyClick(f.octet(0), Qt::Key_7);
    QVERIFY(looksDisabled(f.octet(1), base) && looksDisabled(f.octet(2), base));
    QCOMPARE(f.octet(1)->text(), QStringLiteral("0"));
    QTest::keyClick(f.octet(0), Qt::Key_2);
    QVERIFY(looksEnabled(f.octet(1), base));
    QCOMPARE(f.octet(1)->text(), QStringLiteral("0"));
    QVERIFY(looksDisabled(f.octet(2), base));
    QCOMPARE(f.octet(2)->text(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), f.octet(1));
}

void SubnetterWindowTest::focusPassesOverFourthField()
{
    Fixture f;
    QVERIFY(f.ready());
    f.type(f.octet(0), QStringLiteral("192"));
    QCOMPARE(QApplication::focusWidget(), f.octet(1));
    QTest::keyClicks(f.octet(1), QStringLiteral("168"));
    QCOMPARE(QApplication::focusWidget(), f.octet(2));
    QTest::keyClicks(f.octet(2), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), f.octet(2));
    QTest::keyClicks(f.octet(2), QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget(), f.octet(2));
    QTest::keyClicks(f.octet(2), QStringLiteral("5"));
    QCOMPARE(QApplication::focusWidget(), f.subnets());
    // A navigation key with three characters in the box moves on too; Shift and the side arrows do not.
    f.octet(2)->setFocus();
    QTest::keyClick(f.octet(2), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), f.octet(2));
    QTest::keyClick(f.octet(2), Qt::Key_Home);
    QCOMPARE(QApplication::focusWidget(), f.subnets());
}

// Shifted digits, symbols and letters are refused in every input field: they never land, the
// field keeps its number, and the help panel says why instead of a box.
void SubnetterWindowTest::refusedKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char *field : {"Text1(0)", "Text1(1)", "Text1(2)", "Text2", "Text3"}) {
        QTest::addRow("%s shift 5", field)
                << QString::fromLatin1(field) << int(Qt::Key_5) << int(Qt::ShiftModifier);
        QTest::addRow("%s percent", field)
                << QString::fromLatin1(field) << int(Qt::Key_Percent) << int(Qt::ShiftModifier);
        QTest::addRow("%s letter", field) << QString::fromLatin1(field) << int(Qt::Key_A) << 0;
    }
}

void SubnetterWindowTest::refusedKeys()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Fixture f;
    QVERIFY(f.ready());
    f.type(f.octet(0), QStringLiteral("19")); // class C: every field open
    f.octet(0)->setText(QStringLiteral("19"));
    QLineEdit *target = f.edit(field);
    target->setText(QStringLiteral("1"));
    target->setFocus();
    target->end(false);
    MessageRecorder rec;
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(f.help.text(), numericsOnly);
    QCOMPARE(target->text(), QStringLiteral("1"));
}

// Digits from the numeric keypad are digits, in every input field: they land and move on as
// the digits of the main keyboard do.
void SubnetterWindowTest::keypadDigits_data()
{
    inputFieldRows();
}

void SubnetterWindowTest::keypadDigits()
{
    QFETCH(QString, field);
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"192", "168", "1"});
    QLineEdit *target = f.edit(field);
    target->clear();
    target->setFocus();
    for (Qt::Key key : {Qt::Key_2, Qt::Key_0, Qt::Key_9})
        QTest::keyClick(target, key, Qt::KeypadModifier);
    QCOMPARE(target->text(), QStringLiteral("209"));
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(f.help.text(), QString());
    if (field.startsWith(u"Text1"))
        QVERIFY(!target->hasFocus());
}

// Keys that type nothing are not checked: an empty octet field takes any of them, and so does a
// count field.
void SubnetterWindowTest::emptyOctetFieldTakesAnyKey()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.octet(0)->setFocus();
    QTest::keyClick(f.octet(0), Qt::Key_Pause);
    QTest::keyClick(f.octet(0), Qt::Key_A, Qt::ControlModifier);
    f.subnets()->setFocus();
    QTest::keyClick(f.subnets(), Qt::Key_Pause);
    QTest::keyClick(f.subnets(), Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(rec.messages.size(), 0);
    QCOMPARE(f.help.text(), QString());
}

// Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V are editing, not typing: no field refuses them, and what
// Ctrl+V brings in is checked as typed text is.
void SubnetterWindowTest::editingShortcuts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("help");
    for (const char *field : {"Text1(1)", "Text2", "Text3"}) {
        QTest::addRow("%s 500", field) << QString::fromLatin1(field) << "500"
                                       << "500"
                                       << "";
        QTest::addRow("%s 5a", field) << QString::fromLatin1(field) << "5a"
                                      << "" << numericsOnly;
    }
    QTest::newRow("Text2 eight digits") << "Text2"
                                        << "12345678"
                                        << "" << EntryText::tooLong(7);
    QTest::newRow("Text3 ten digits") << "Text3"
                                      << "1234567890"
                                      << "1234567890"
                                      << "";
}

void SubnetterWindowTest::editingShortcuts()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"192", "168", "1"});
    QLineEdit *target = f.edit(field);
    target->clear();
    f.type(target, QStringLiteral("12"));
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(target->text(), QString());
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(rec.messages.isEmpty());
    QTEST(target->text(), "text");
    QTEST(f.help.text(), "help");
}

// A whole address pasted into any octet field fills the row and is read as a typed first octet is.
void SubnetterWindowTest::pastedAddressFillsRow_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("class C") << 0 << "192.168.1.0" << QStringList{"192", "168", "1", "0"}
                             << QList<bool>{true, true, true, false};
    QTest::newRow("class B into the third")
            << 2 << " 172.16.5.0\n"
            << QStringList{"172", "16", "0", "0"} << QList<bool>{true, true, false, false};
    QTest::newRow("class A, a host") << 1 << "10.1.2.3" << QStringList{"10", "0", "0", "0"}
                                     << QList<bool>{true, false, false, false};
}

void SubnetterWindowTest::pastedAddressFillsRow()
{
    QFETCH(int, field);
    QFETCH(QString, pasted);
    QFETCH(QList<bool>, enabled);
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"200", "1", "1"});
    f.type(f.subnets(), QStringLiteral("2"));
    f.click(QStringLiteral("SSCommand1"));
    QVERIFY(f.form.currentPlan());
    f.octet(field)->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(f.octet(field), Qt::Key_V, Qt::ControlModifier);
    QTEST((QStringList{
                  f.octet(0)->text(), f.octet(1)->text(), f.octet(2)->text(), f.octet(3)->text()}),
            "octets");
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.octet(i)->isEnabled(), enabled[i]);
    // The results of the old address went.
    QCOMPARE(f.results(), QStringList(6));
    QVERIFY(!f.form.currentPlan());
    QVERIFY(rec.messages.isEmpty());
}

// Tab and Shift+Tab move the focus; they are not typing and no key check refuses them.
void SubnetterWindowTest::shiftTabIsNotTyping()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"192", "168", "1"});
    f.type(f.subnets(), QStringLiteral("6"));
    QTest::keyClick(f.subnets(), Qt::Key_Return);
    QCOMPARE(f.results().first(), QStringLiteral("255.255.255.224"));
    QTest::keyClick(f.subnets(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.hosts());
    QCOMPARE(f.results().first(), QStringLiteral("255.255.255.224"));
    QCOMPARE(f.subnets()->text(), QStringLiteral("6"));
    // Backwards: the Shift key itself is a key pressed in the field, but the Tab is no refused key.
    QTest::keyClick(f.hosts(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.subnets());
    f.subnets()->setText(QStringLiteral("6"));
    QTest::keyClick(f.subnets(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.octet(2));
    QTest::keyClick(f.octet(2), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.octet(1));
    QCOMPARE(rec.messages.size(), 0);
    QCOMPARE(f.octet(1)->text(), QStringLiteral("168"));
    QCOMPARE(f.octet(2)->text(), QStringLiteral("1"));
    QCOMPARE(f.subnets()->text(), QStringLiteral("6"));
}

void SubnetterWindowTest::calculateResults_data()
{
    QTest::addColumn<QStringList>("address");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("C 6 subnets") << QStringList{"192", "168", "1"} << "6"
                                 << ""
                                 << QStringList{"255.255.255.224", "C", "6", "30", "180", "74"};
    QTest::newRow("C 0 subnets") << QStringList{"192", "168", "1"} << "0"
                                 << ""
                                 << QStringList{"255.255.255.0", "C", "None", "254", "254", "None"};
    QTest::newRow("C 3 hosts") << QStringList{"223", "255", "255"} << ""
                               << "3"
                               << QStringList{"255.255.255.248", "C", "30", "6", "180", "74"};
    QTest::newRow("B 200 subnets")
            << QStringList{"172", "16"} << "200"
            << "" << QStringList{"255.255.255.0", "B", "254", "254", "64516", "1018"};
    QTest::newRow("B 16383 hosts")
            << QStringList{"128", "0"} << ""
            << "16383" << QStringList{"255.255.0.0", "B", "None", "65534", "65534", "None"};
    QTest::newRow("A 4194302 hosts")
            << QStringList{"126"} << ""
            << "4194302" << QStringList{"255.192.0.0", "A", "2", "4194302", "8388604", "8388610"};
    QTest::newRow("A leading zero")
            << QStringList{"010"} << "131070"
            << "" << QStringList{"255.255.255.128", "A", "131070", "126", "16514820", "262394"};
}

void SubnetterWindowTest::calculateResults()
{
    QFETCH(QStringList, address);
    QFETCH(QString, subnets);
    QFETCH(QString, hosts);
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress(address);
    if (!subnets.isEmpty())
        f.type(f.subnets(), subnets);
    if (!hosts.isEmpty())
        f.type(f.hosts(), hosts);
    f.click(QStringLiteral("SSCommand1"));
    QCOMPARE(rec.messages.size(), 0);
    QTEST(f.results(), "results");
    QVERIFY(f.form.currentPlan());
    // The inputs stay as typed.
    QCOMPARE(f.octet(0)->text(), address.first());
    QCOMPARE(f.subnets()->text(), subnets);
    QCOMPARE(f.hosts()->text(), hosts);
}

// Enter in any input field runs Calculate Mask with all its checks.
void SubnetterWindowTest::enterRunsCalculate_data()
{
    inputFieldRows();
}

void SubnetterWindowTest::enterRunsCalculate()
{
    QFETCH(QString, field);
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"192", "168", "1"});
    f.type(f.hosts(), QStringLiteral("30"));
    QLineEdit *target = f.edit(field);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    if (field == QLatin1String("Text2")) {
        // Any key in the subnet field empties the host field first: nothing is left to count.
        QCOMPARE(f.hosts()->text(), QString());
        QCOMPARE(rec.texts(),
                QStringList{
                        lines2("Please enter number of subnets", "OR number of hosts required")});
        QCOMPARE(f.results(), QStringList(6));
        return;
    }
    QCOMPARE(rec.messages.size(), 0);
    QCOMPARE(f.results(), (QStringList{"255.255.255.224", "C", "6", "30", "180", "74"}));
    QCOMPARE(QApplication::focusWidget(), target);
    // Keypad Enter too, and the checks run: an empty octet is named.
    f.octet(2)->clear();
    QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(rec.texts(), QStringList{QStringLiteral("Please enter IP Network Address")});
}

// The checks of Calculate Mask: the box, the field set to "1", and results left alone.
void SubnetterWindowTest::calculateErrors_data()
{
    QTest::addColumn<QStringList>("octets");
    QTest::addColumn<QString>("subnets");
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("setToOne");
    const QString error = QStringLiteral("Error");
    QTest::newRow("octet empty") << QStringList{"192", "168", ""} << "2"
                                 << ""
                                 << "Please enter IP Network Address" << error << -1;
    QTest::newRow("no count") << QStringList{"192", "168", "1"} << ""
                              << ""
                              << lines2("Please enter number of subnets",
                                         "OR number of hosts required")
                              << error << -1;
    QTest::newRow("first 0") << QStringList{"0", "1", "1"} << "2"
                             << ""
                             << lines2("Invalid TCP/IP Address",
                                        "Address byte 1 outside range 1 to 223")
                             << error << 0;
    QTest::newRow("first 224") << QStringList{"224", "1", "1"} << "2"
                               << ""
                               << lines2("Invalid TCP/IP Address",
                                          "Address byte 1 outside range 1 to 223")
                               << error << 0;
    QTest::newRow("second 256") << QStringList{"172", "256"} << "2"
                                << ""
                                << lines2("Invalid TCP/IP Address",
                                           "Address field must be between 0 and 255")
                                << error << 1;
    QTest::newRow("third 300") << QStringList{"200", "1", "300"} << "2"
                               << ""
                               << lines2("Invalid TCP/IP Address",
                                          "Address field must be between 0 and 255")
                               << error << 2;
    QTest::newRow("loopback") << QStringList{"127", "0", "0"} << "2"
                              << ""
                              << "Address used for loopback - invalid as address" << error << -1;
    QTest::newRow("C subnets 63")
            << QStringList{"192", "168", "1"} << "63"
            << ""
            << lines2("A Class C address cannot handle that number of  subnets",
                       "Please enter a value between 2 and 62")
            << "" << -1;
    QTest::newRow("C hosts 1") << QStringList{"192", "168", "1"} << ""
                               << "1"
                               << "Please enter a host value between 2 and 62" << error << -1;
    QTest::newRow("B hosts 65535") << QStringList{"172", "16"} << ""
                                   << "65535"
                                   << lines2("A Class B address cannot handle that number of hosts",
                                              "Please enter a value between 2 and 65534")
                                   << "" << -1;
    QTest::newRow("A hosts 200 digits")
            << QStringList{"10"} << "" << QString(200, u'7')
            << lines2("A Class A address cannot handle that number of hosts",
                       "Please enter a value between 2 and 16,777214")
            << "" << -1;
    QTest::newRow("A subnets 4194303")
            << QStringList{"10"} << "4194303"
            << ""
            << lines2("A Class A address cannot handle that number of subnets",
                       "Please enter a value between 2 and 4194302")
            << "" << -1;
}

void SubnetterWindowTest::calculateErrors()
{
    QFETCH(QStringList, octets);
    QFETCH(QString, subnets);
    QFETCH(QString, hosts);
    QFETCH(int, setToOne);
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    // A good result first, with a listing.
    f.typeAddress({"192", "168", "1"});
    f.type(f.subnets(), QStringLiteral("2"));
    f.click(QStringLiteral("SSCommand1"));
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 2);
    const QStringList before = f.results();

    // The inputs put in place as pasted text, so that nothing resets the results.
    for (int i = 0; i < 3; ++i)
        f.octet(i)->setText(octets.value(i, QStringLiteral("0")));
    f.subnets()->setText(subnets);
    f.hosts()->setText(hosts);
    const QStringList typed = {
            f.octet(0)->text(), f.octet(1)->text(), f.octet(2)->text(), f.octet(3)->text()};
    f.click(QStringLiteral("SSCommand1"));
    QCOMPARE(rec.messages.size(), 1);
    QTEST(rec.messages[0].text, "text");
    QTEST(rec.messages[0].title, "title");
    QCOMPARE(rec.messages[0].style, 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.octet(i)->text(), i == setToOne ? QStringLiteral("1") : typed[i]);
    QCOMPARE(f.list()->count(), 2); // Calculate Mask never touches the listing
    const bool selectionError = QString(QTest::currentDataTag()).contains(QLatin1String("subnets "))
            || QString(QTest::currentDataTag()).contains(QLatin1String("hosts "));
    if (selectionError) {
        QCOMPARE(f.results(), QStringList(6));
        QCOMPARE(f.subnets()->text(), QString());
        QCOMPARE(f.hosts()->text(), QString());
        QVERIFY(!f.form.currentPlan());
    } else {
        QCOMPARE(f.results(), before);
        QCOMPARE(f.subnets()->text(), subnets);
        QCOMPARE(f.hosts()->text(), hosts);
    }
}

void SubnetterWindowTest::selectionErrorClearsResults()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"192", "168", "1"});
    f.type(f.hosts(), QStringLiteral("255"));
    f.click(QStringLiteral("SSCommand1"));
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages[0].title, QString());
    QCOMPARE(f.results(), QStringList(6));
    QCOMPARE(f.hosts()->text(), QString());
    // With the class panel empty the listing has nothing to work from.
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 0);
}

// Text that only pasting can bring is named, and no result is worked out from it.
void SubnetterWindowTest::pastedTextIsNamed()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"192", "168", "1"});
    f.subnets()->setText(QStringLiteral("1e3"));
    f.click(QStringLiteral("SSCommand1"));
    QCOMPARE(rec.texts(),
            QStringList{QStringLiteral(
                    "The number of subnets must be written with the digits 0 to 9 only")});
    QCOMPARE(f.results(), QStringList(6));
    QCOMPARE(f.subnets()->text(), QStringLiteral("1e3"));
    f.subnets()->setText(QStringLiteral("6"));
    f.octet(1)->setText(QStringLiteral("1 8"));
    f.click(QStringLiteral("SSCommand1"));
    QCOMPARE(rec.lastText(),
            lines2("Invalid TCP/IP Address", "Address field 2 must hold the digits 0 to 9 only"));
    QCOMPARE(f.octet(1)->text(), QStringLiteral("1 8"));
    QCOMPARE(f.results(), QStringList(6));
}

// Typing empties the other count field, the results and the listing before the character lands.
void SubnetterWindowTest::pastingResetsResults()
{
    Fixture f;
    QVERIFY(f.ready());
    f.typeAddress({"192", "168", "1"});
    f.type(f.subnets(), QStringLiteral("6"));
    f.click(QStringLiteral("SSCommand1"));
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 6);
    QCOMPARE(f.panel(QStringLiteral("SSPanel10"))->text(), QStringLiteral("255.255.255.224"));
    // A new third octet pasted with the mouse's menu: the old plan and listing go.
    QGuiApplication::clipboard()->setText(QStringLiteral("2"));
    f.octet(2)->selectAll();
    f.octet(2)->paste();
    QCOMPARE(f.octet(2)->text(), QStringLiteral("2"));
    QCOMPARE(f.list()->count(), 0);
    QCOMPARE(f.panel(QStringLiteral("SSPanel10"))->text(), QString());
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 0);
}

void SubnetterWindowTest::resetOnTypingComesFirst()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"172", "16"});
    f.type(f.hosts(), QStringLiteral("500"));
    f.click(QStringLiteral("SSCommand1"));
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 126);

    QStringList seen;
    auto watch = connect(f.subnets(), &QLineEdit::textChanged, [&] {
        seen << f.hosts()->text() << f.results().join(QString())
             << QString::number(f.list()->count());
    });
    f.type(f.subnets(), QStringLiteral("7"));
    disconnect(watch);
    QCOMPARE(seen, (QStringList{QString(), QString(), QStringLiteral("0")}));
    QVERIFY(!f.form.currentPlan());

    // The same for an octet field and the host field.
    f.click(QStringLiteral("SSCommand1"));
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 14);
    f.octet(1)->setFocus();
    // Moving about the field types nothing and keeps the results; Backspace types.
    QTest::keyClick(f.octet(1), Qt::Key_End);
    QTest::keyClick(f.octet(1), Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(f.list()->count(), 14);
    QCOMPARE(f.results().first(), QStringLiteral("255.255.240.0"));
    QTest::keyClick(f.octet(1), Qt::Key_Backspace);
    QCOMPARE(f.results(), QStringList(6));
    QCOMPARE(f.list()->count(), 0);
    QCOMPARE(f.subnets()->text(), QStringLiteral("7"));
    f.type(f.hosts(), QStringLiteral("9"));
    QCOMPARE(f.subnets()->text(), QString());
    QCOMPARE(rec.messages.size(), 0);
}

void SubnetterWindowTest::clearAllFields()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    const QColor base = f.form.palette().color(QPalette::Base);
    f.typeAddress({"10"});
    f.type(f.subnets(), QStringLiteral("2"));
    f.click(QStringLiteral("SSCommand1"));
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 2);
    f.click(QStringLiteral("SSCommand2"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.octet(i)->text(), QString());
    QCOMPARE(f.octet(3)->text(), QStringLiteral("0"));
    QVERIFY(looksDisabled(f.octet(1), base) && looksDisabled(f.octet(2), base));
    QCOMPARE(f.subnets()->text(), QString());
    QCOMPARE(f.results(), QStringList(6));
    QCOMPARE(f.list()->count(), 0);
    QVERIFY(!f.form.currentPlan());
    f.type(f.octet(0), QStringLiteral("200"));
    QVERIFY(looksEnabled(f.octet(1), base) && looksEnabled(f.octet(2), base));
    QCOMPARE(rec.messages.size(), 0);
}

void SubnetterWindowTest::displayAddressRange()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"192", "168", "1"});
    f.type(f.subnets(), QStringLiteral("2"));
    f.click(QStringLiteral("SSCommand1"));
    f.click(QStringLiteral("SSCommand4"));
    const QStringList expected = {"Subnet 1 - Address Range => 192.168.1.65 to 192.168.1.126 - "
                                  "Broadcast Address is => 192.168.1.127",
            "Subnet 2 - Address Range => 192.168.1.129 to 192.168.1.190 - Broadcast Address is => "
            "192.168.1.191"};
    auto listed = [&] {
        QStringList lines;
        for (int i = 0; i < f.list()->count(); ++i)
            lines << f.list()->item(i)->text();
        return lines;
    };
    QCOMPARE(listed(), expected);
    // Twice gives the same list, not a doubled one.
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(listed(), expected);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(rec.messages.size(), 0);
}

void SubnetterWindowTest::displayWithoutResult()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 0);
    // A result whose count fields were emptied since lists nothing.
    f.typeAddress({"192", "168", "1"});
    f.type(f.subnets(), QStringLiteral("2"));
    f.click(QStringLiteral("SSCommand1"));
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 2);
    f.subnets()->setText(QString());
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(f.list()->count(), 0);
    QCOMPARE(rec.messages.size(), 0);
}

void SubnetterWindowTest::bigListingAndBusyPointer()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    f.typeAddress({"10"});
    f.type(f.subnets(), QStringLiteral("131070"));
    f.click(QStringLiteral("SSCommand1"));
    QCOMPARE(f.results().first(), QStringLiteral("255.255.255.128"));
    // The busy pointer shows while the list is filled, and only then.
    QList<bool> busyDuringFill;
    connect(f.list()->model(), &QAbstractItemModel::rowsInserted, [&] {
        busyDuringFill << (QApplication::overrideCursor()
                && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    });
    f.click(QStringLiteral("SSCommand4"));
    QCOMPARE(busyDuringFill, QList<bool>{true}); // one insertion: the list is filled in one go
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(f.list()->count(), 1534);
    QCOMPARE(f.list()->item(0)->text(), QStringLiteral("This subnet mask can generate a big list"));
    QCOMPARE(f.list()->item(4)->text(),
            QStringLiteral("Subnet  1 - Address Range => 10.0.0.129 to 10.0.0.254 - Broadcast "
                           "Address is => 10.0.0.255"));
    QCOMPARE(f.list()->item(1533)->text(),
            QStringLiteral("Phew,..That was hard work,..I'll stop here now thanks!!!"));
    QCOMPARE(rec.messages.size(), 0);
}

// Opened in its frame as the toolbar opens it: its caption and size, the focus in the first field.
void SubnetterWindowTest::openedInItsFrame()
{
    testsupport::ToolHost host;
    host.opener.add(QStringLiteral("Form5"), [] { return new SubnetterWindow; });
    QVERIFY(host.ready());
    auto *form = qobject_cast<SubnetterWindow *>(host.opener.open(QStringLiteral("Form5")));
    QVERIFY(form);
    QCOMPARE(host.active(), form);
    QTRY_COMPARE(
            QApplication::focusWidget(), form->findChild<QWidget *>(QStringLiteral("Text1(0)")));
    QMdiSubWindow *frame = form->frame();
    QCOMPARE(frame->windowTitle(), QStringLiteral("TCP/IP Subnetter "));
    QCOMPARE(form->size(), Twips::size(9060, 5265));
    QCOMPARE(frame->pos(), Twips::point(120, 120));
}

// What the window offers Save and Print is what it shows, from the first result to the next typing.
void SubnetterWindowTest::resultsAsTheWindowShowsThem()
{
    Fixture f;
    QVERIFY(f.ready());
    MessageRecorder rec;
    const ResultsSource &results = f.form;
    QVERIFY(!results.hasResults());
    f.typeAddress({QStringLiteral("172"), QStringLiteral("16")});
    f.type(f.hosts(), QStringLiteral("500"));
    f.click(QStringLiteral("SSCommand1"));
    QVERIFY(results.hasResults());
    f.click(QStringLiteral("SSCommand4"));
    const auto shown = f.form.shownResults();
    QCOMPARE(shown.octets, (QStringList{"172", "16", "0", "0"}));
    QCOMPARE(shown.hostsWanted, QStringLiteral("500"));
    QCOMPARE(QStringList() << shown.mask << shown.addressClass << shown.subnets
                           << shown.hostsPerSubnet << shown.totalHosts << shown.hostsWasted,
            f.results());
    QCOMPARE(shown.ranges.size(), f.list()->count());
    QCOMPARE(shown.ranges.constLast(), f.list()->item(f.list()->count() - 1)->text());
    const QStringList file = results.resultsFileLines();
    QVERIFY(file.contains(QStringLiteral("Subnet Mask Required: ")
            + f.panel(QStringLiteral("SSPanel10"))->text()));
    QCOMPARE(file.constLast(), shown.ranges.constLast());
    QCOMPARE(results.resultsPrintLines().constLast().text, shown.ranges.constLast());
    QCOMPARE(results.resultsTitle(), f.form.windowTitle());
    QCOMPARE(results.nothingToPrint().text, QStringLiteral("Nothing to Print"));

    // Typing makes the results stale: there are none to offer.
    f.type(f.hosts(), QStringLiteral("0"));
    QVERIFY(!results.hasResults());
    QCOMPARE(rec.messages.size(), 0);
}

// Pictures of the window with results, for looking at (saved when CORVANE_SHOTS is set).
void SubnetterWindowTest::screenshots()
{
    auto shoot = [](const QStringList &address, const QString &subnets, const QString &hosts,
                         const QString &name) {
        testsupport::ToolHost host(QSize(1000, 640));
        host.opener.add(QStringLiteral("Form5"), [] { return new SubnetterWindow; });
        QVERIFY(QTest::qWaitForWindowExposed(&host.area));
        auto *form = qobject_cast<SubnetterWindow *>(host.opener.open(QStringLiteral("Form5")));
        for (int i = 0; i < address.size(); ++i) {
            auto *field = form->findChild<QLineEdit *>(controlName(QStringLiteral("Text1"), i));
            if (field->isEnabled()) {
                field->setFocus();
                QTest::keyClicks(field, address[i]);
            }
        }
        auto *count = form->findChild<QLineEdit *>(
                subnets.isEmpty() ? QStringLiteral("Text3") : QStringLiteral("Text2"));
        count->setFocus();
        QTest::keyClicks(count, subnets.isEmpty() ? hosts : subnets);
        QTest::mouseClick(
                form->findChild<QPushButton *>(QStringLiteral("SSCommand1")), Qt::LeftButton);
        QTest::mouseClick(
                form->findChild<QPushButton *>(QStringLiteral("SSCommand4")), Qt::LeftButton);
        QVERIFY(form->findChild<QListWidget *>(QStringLiteral("List1"))->count() > 0);
        QTest::qWait(20);
        testsupport::saveShot(form->frame(), name);
    };
    MessageRecorder rec;
    shoot({"192", "168", "1"}, QStringLiteral("6"), {}, QStringLiteral("subnetter-class-c"));
    shoot({"172", "16"}, {}, QStringLiteral("500"), QStringLiteral("subnetter-class-b"));
    shoot({"10"}, QStringLiteral("131070"), {}, QStringLiteral("subnetter-class-a-big"));
    QCOMPARE(rec.messages.size(), 0);
}

QTEST_MAIN(SubnetterWindowTest)
#include "tst_subnetterwindow.moc"
