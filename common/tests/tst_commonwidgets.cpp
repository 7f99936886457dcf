#include "common/childform.h"
#include "common/fieldentry.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/keycodes.h"
#include "common/keyhooks.h"
#include "common/messagebox.h"
#include "common/octetfield.h"
#include "testsupport/layoutcheck.h"
#include "testsupport/testsupport.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;

namespace {

// A window with three octet boxes and a button, as the tool windows build them.
class OctetForm : public ChildForm
{
public:
    OctetForm()
        : ChildForm(QStringLiteral("FormT"), QStringLiteral("Test"), QSizeF(4000, 2000))
    {
        for (int i = 0; i < 3; ++i) {
            boxes[i] = addControl<OctetField>(
                    this, controlName(QStringLiteral("Text1"), i), 100 + i * 600, 100, 500, 300);
            boxes[i]->setKeyRule(KeyCodes::OctetKeyStyle::Checked, QStringLiteral("Digits only"));
        }
        row = new OctetRow({boxes[0], boxes[1], boxes[2]}, OctetRow::Address, this);
        button = addControl<QPushButton>(this, QStringLiteral("SSCommand1"), 100, 600, 1000, 300);
        disabled = addControl<QLineEdit>(this, QStringLiteral("Text2"), 100, 1000, 500, 300);
        disabled->setEnabled(false);
        setTabOrder(boxes[0], boxes[1]);
        setTabOrder(boxes[1], disabled);
        setTabOrder(disabled, boxes[2]);
        setTabOrder(boxes[2], button);
    }
    OctetField *boxes[3];
    OctetRow *row;
    QPushButton *button;
    QLineEdit *disabled;
};

// The help-text panel, for as long as a test runs.
struct HelpPanel
{
    QLabel panel;
    HelpPanel() { HelpText::setPanel(&panel); }
    ~HelpPanel() { HelpText::setPanel(nullptr); }
};

} // namespace

class CommonWidgetsTest : public QObject
{
    Q_OBJECT
private slots:
    void octetFieldMovesOnAfterThree();
    void octetFieldRefusesKey();
    void shortcutsAndPaste_data();
    void shortcutsAndPaste();
    void contextMenuPaste();
    void dotMovesOn();
    void keyFromAnotherControlIsNotChecked();
    void modifierKeyStates();
    void keyHandlersAddUp();
    void tabStaysInsideWindow();
    void helpTextWriteRule();
    void messageRecorderStacks();
    void layoutCheckSeesFaults();
};

void CommonWidgetsTest::octetFieldMovesOnAfterThree()
{
    OctetForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.boxes[0]->setFocus();
    QTest::keyClicks(form.boxes[0], QStringLiteral("19"));
    QVERIFY(form.boxes[0]->hasFocus());
    QTest::keyClick(form.boxes[0], Qt::Key_2);
    QCOMPARE(form.boxes[0]->text(), QStringLiteral("192"));
    QVERIFY(form.boxes[1]->hasFocus());
    // The disabled box is passed over.
    QTest::keyClicks(form.boxes[1], QStringLiteral("168"));
    QVERIFY(form.boxes[2]->hasFocus());
}

// A refused key never lands: the box keeps its number, a beep and the help panel say why, and
// no box interrupts the typing. Keypad digits are digits.
void CommonWidgetsTest::octetFieldRefusesKey()
{
    HelpPanel help;
    OctetForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageRecorder recorder;
    QSignalSpy checked(form.boxes[0], &OctetField::keyChecked);
    form.boxes[0]->setFocus();
    QTest::keyClicks(form.boxes[0], QStringLiteral("1a"));
    QCOMPARE(form.boxes[0]->text(), QStringLiteral("1"));
    QCOMPARE(help.panel.text(), QStringLiteral("Digits only"));
    // The window heard of the digit only.
    QCOMPARE(checked.size(), 1);
    QCOMPARE(checked.at(0).at(2).toBool(), true);
    QTest::keyClick(form.boxes[0], Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(form.boxes[0]->text(), QStringLiteral("15"));
    QVERIFY(form.boxes[0]->hasFocus());
    QTest::keyClick(form.boxes[0], Qt::Key_0, Qt::KeypadModifier);
    QCOMPARE(form.boxes[0]->text(), QStringLiteral("150"));
    QVERIFY(form.boxes[1]->hasFocus());
    // A fourth digit in a full box is said, not dropped without a word.
    help.panel.clear();
    form.boxes[0]->setFocus();
    form.boxes[0]->end(false);
    QTest::keyClick(form.boxes[0], Qt::Key_7);
    QCOMPARE(form.boxes[0]->text(), QStringLiteral("150"));
    QCOMPARE(help.panel.text(), EntryText::tooLong(3));
    QVERIFY(recorder.messages.isEmpty());
}

// Editing shortcuts are no typing; what Ctrl+V brings is checked as typed text is.
void CommonWidgetsTest::shortcutsAndPaste_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("help");
    const QString digitsOnly = QStringLiteral("Digits only");
    QTest::newRow("a number") << 0 << ""
                              << "172" << QStringList{"172", "", ""} << "";
    QTest::newRow("a number with a line end") << 0 << ""
                                              << "12\n"
                                              << QStringList{"12", "", ""} << "";
    QTest::newRow("letters") << 0 << "1"
                             << "ab;" << QStringList{"1", "", ""} << digitsOnly;
    QTest::newRow("too long") << 0 << "1"
                              << "234" << QStringList{"1", "", ""} << EntryText::tooLong(3);
    QTest::newRow("address into the first box")
            << 0 << ""
            << "172.16.0.0" << QStringList{"172", "16", "0"} << "";
    QTest::newRow("address into the last box")
            << 2 << "9"
            << "192.168.1.1" << QStringList{"192", "168", "1"} << "";
    QTest::newRow("not an address") << 1 << "5"
                                    << "192.ab;.1.5" << QStringList{"", "5", ""}
                                    << EntryText::readRowPaste(u"192.ab;.1.5", false).refusal;
}

void CommonWidgetsTest::shortcutsAndPaste()
{
    QFETCH(int, box);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    HelpPanel help;
    OctetForm form;
    form.boxes[1]->setEnabled(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageRecorder recorder;
    QSignalSpy filled(form.row, &OctetRow::filled);
    OctetField *target = form.boxes[box];
    target->setText(before);
    target->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    for (Qt::Key key : {Qt::Key_A, Qt::Key_C, Qt::Key_X})
        QTest::keyClick(target, key, Qt::ControlModifier);
    // Select all and cut took the text out; paste brings the clipboard's text in.
    QCOMPARE(target->text(), QString());
    QCOMPARE(help.panel.text(), QString());
    if (!before.isEmpty())
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
    QGuiApplication::clipboard()->setText(pasted);
    target->setText(before);
    target->end(false);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QTEST(QStringList({form.boxes[0]->text(), form.boxes[1]->text(), form.boxes[2]->text()}),
            "after");
    QTEST(help.panel.text(), "help");
    QCOMPARE(filled.size(), pasted.contains(u'.') && help.panel.text().isEmpty() ? 1 : 0);
    QVERIFY(recorder.messages.isEmpty());
}

// The field's own context menu pastes through the same checks.
void CommonWidgetsTest::contextMenuPaste()
{
    HelpPanel help;
    OctetForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.boxes[2]->setFocus();
    for (const QString &pasted : {QStringLiteral("x"), QStringLiteral("10.1.2.3")}) {
        QGuiApplication::clipboard()->setText(pasted);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                form.boxes[2]->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(form.boxes[2], &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        paste->trigger();
        menu->close();
    }
    QCOMPARE(help.panel.text(), QStringLiteral("Digits only"));
    QCOMPARE(form.boxes[0]->text(), QStringLiteral("10"));
    QCOMPARE(form.boxes[2]->text(), QStringLiteral("2"));
}

// "." ends the number in a box and moves to the next box of the row; right after the focus moved
// on by itself it has nothing to end. From the row's last box it moves on as a Tab would.
void CommonWidgetsTest::dotMovesOn()
{
    HelpPanel help;
    OctetForm form;
    form.boxes[1]->setEnabled(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.boxes[0]->setFocus();
    QTest::keyClicks(form.boxes[0], QStringLiteral("172."));
    QVERIFY(form.boxes[1]->hasFocus());
    QTest::keyClicks(form.boxes[1], QStringLiteral("16."));
    QVERIFY(form.boxes[2]->hasFocus());
    QTest::keyClick(form.boxes[2], Qt::Key_Period);
    QVERIFY(form.boxes[2]->hasFocus());
    QTest::keyClicks(form.boxes[2], QStringLiteral("5."));
    QVERIFY(form.button->hasFocus());
    QCOMPARE(QStringList({form.boxes[0]->text(), form.boxes[1]->text(), form.boxes[2]->text()}),
            (QStringList{"172", "16", "5"}));
    QCOMPARE(help.panel.text(), QString());
}

void CommonWidgetsTest::keyFromAnotherControlIsNotChecked()
{
    OctetForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageRecorder recorder;
    form.boxes[1]->setText(QStringLiteral("168"));
    form.boxes[2]->setText(QStringLiteral("abc"));
    // Shift+Tab from the last box: the focus moves back before the keys come up, and their
    // releases reach the full box. They were not typed there: no message, nothing emptied, no skip.
    form.boxes[2]->setFocus();
    QTest::keyPress(form.boxes[2], Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyPress(form.boxes[2], Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(form.boxes[1]->hasFocus());
    QTest::keyRelease(form.boxes[1], Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyRelease(form.boxes[1], Qt::Key_Shift, Qt::NoModifier);
    QVERIFY(form.boxes[1]->hasFocus());
    QCOMPARE(form.boxes[1]->text(), QStringLiteral("168"));
    QVERIFY(recorder.messages.isEmpty());
    // A letter typed there is still refused.
    HelpPanel help;
    QTest::keyClick(form.boxes[1], Qt::Key_X);
    QCOMPARE(help.panel.text(), QStringLiteral("Digits only"));
    QCOMPARE(form.boxes[1]->text(), QStringLiteral("168"));
}

void CommonWidgetsTest::modifierKeyStates()
{
    QLineEdit edit;
    QList<QPair<int, int>> seen; // code, shift
    KeyHooks::of(&edit)->addPressed([&](const KeyInfo &k) {
        seen.append({k.code, k.shift});
        return true;
    });
    KeyHooks::of(&edit)->addReleased([&](const KeyInfo &k) { seen.append({k.code, k.shift}); });
    // Platforms differ in what they report for a modifier's own events; the hooks do not.
    auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers mods) {
        QKeyEvent event(type, key, mods);
        QApplication::sendEvent(&edit, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    send(QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier);
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
    send(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier);
    send(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier);
    const QList<QPair<int, int>> expected = {{16, 1}, {16, 0}, {17, 3}, {17, 1}, {65, 1}, {65, 1}};
    QCOMPARE(seen, expected);
}

// A window's own key handlers come on top of the octet field's check, which keeps working; a
// pressed handler that swallows a key keeps it from the handlers after it and from the field.
void CommonWidgetsTest::keyHandlersAddUp()
{
    OctetForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageRecorder recorder;
    OctetField *box = form.boxes[0];
    QStringList seen;
    KeyHooks *hooks = KeyHooks::of(box);
    hooks->addPressed([&](const KeyInfo &k) {
        seen << QStringLiteral("first down %1").arg(k.text);
        return k.text != u"2";
    });
    hooks->addPressed([&](const KeyInfo &k) {
        seen << QStringLiteral("second down %1").arg(k.text);
        return true;
    });
    hooks->addReleased([&](const KeyInfo &k) {
        seen << QStringLiteral("window up %1 in \"%2\"").arg(k.text, box->text());
    });
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("12"));
    QCOMPARE(box->text(), QStringLiteral("1"));
    QVERIFY(recorder.messages.isEmpty());
    QTest::keyClick(box, Qt::Key_A);
    // The field's own check ran first: it refused the letter before any handler heard of it.
    QVERIFY(recorder.messages.isEmpty());
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(seen,
            (QStringList{QStringLiteral("first down 1"), QStringLiteral("second down 1"),
                    QStringLiteral("window up 1 in \"1\""), QStringLiteral("first down 2"),
                    QStringLiteral("window up 2 in \"1\"")}));
}

void CommonWidgetsTest::tabStaysInsideWindow()
{
    QWidget outer;
    auto *before = new QLineEdit(&outer);
    before->setObjectName(QStringLiteral("outside"));
    auto *form = new OctetForm;
    form->setParent(&outer);
    outer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&outer));
    form->button->setFocus();
    QTest::keyClick(form->button, Qt::Key_Tab);
    QVERIFY(form->boxes[0]->hasFocus());
    QTest::keyClick(form->boxes[0], Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(form->button->hasFocus());
}

void CommonWidgetsTest::helpTextWriteRule()
{
    QLabel panel;
    HelpText::setPanel(&panel);
    HelpText::installTracker();
    OctetForm form;
    HelpText::set(&form, QStringLiteral("background"));
    HelpText::set(form.boxes[0], QStringLiteral("first octet"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    testsupport::hover(form.boxes[0]);
    QCOMPARE(panel.text(), QStringLiteral("first octet"));
    // A named control without a text leaves the last text, even over a window that has one.
    testsupport::hover(form.button);
    QCOMPARE(panel.text(), QStringLiteral("first octet"));
    testsupport::hover(&form, QPoint(form.width() - 3, form.height() - 3));
    QCOMPARE(panel.text(), QStringLiteral("background"));
    // The panel's text is replaced whole, also when it was changed by hand.
    panel.setText(QStringLiteral("stale"));
    testsupport::hover(&form, QPoint(form.width() - 4, form.height() - 4));
    QCOMPARE(panel.text(), QStringLiteral("background"));
    HelpText::setPanel(nullptr);
}

void CommonWidgetsTest::messageRecorderStacks()
{
    MessageRecorder outer;
    {
        MessageRecorder inner;
        showMessage(QStringLiteral("one"), Message::Information, QStringLiteral("T"));
        QCOMPARE(inner.messages.size(), 1);
        QCOMPARE(inner.messages[0].style, 64);
    }
    showMessage(QStringLiteral("two"));
    QCOMPARE(outer.texts(), QStringList{QStringLiteral("two")});
    QCOMPARE(outer.messages[0].title, QString());
    QCOMPARE(applicationTitle(), QStringLiteral("TCP/IP Corvane for Win95"));
}

// The window tests' layout check finds what a user would see as wrong, and only that.
void CommonWidgetsTest::layoutCheckSeesFaults()
{
    ChildForm form(QStringLiteral("FormL"), QStringLiteral("Layout"), QSizeF(3000, 2000));
    form.resize(Twips::size(3000, 2000));
    auto *frame = addControl<QGroupBox>(&form, QStringLiteral("SSFrame1"), 0, 0, 3000, 1000);
    frame->setTitle(QStringLiteral("A frame"));
    addButton(frame, QStringLiteral("SSCommand1"), 60, 300, 1200, 375, QStringLiteral("Fits"));
    addButton(frame, QStringLiteral("SSCommand2"), 1245, 300, 1200, 375, QStringLiteral("Shares"));
    addControl<QLineEdit>(&form, QStringLiteral("Text1"), 60, 1200, 600, 375)->setMaxLength(3);
    QCOMPARE(testsupport::layoutFaults(&form).join(u';'), QString());

    frame->setTitle(QStringLiteral("A title far too long for a frame of two hundred pixels"));
    addButton(frame, QStringLiteral("SSCommand3"), 60, 300, 300, 375, QStringLiteral("Covering"));
    addButton(&form, QStringLiteral("SSCommand4"), 2700, 1600, 600, 375, QStringLiteral("Out"));
    addControl<QLineEdit>(&form, QStringLiteral("Text2"), 1000, 1200, 150, 375)->setMaxLength(12);
    QStringList faults = testsupport::layoutFaults(&form);
    for (QString &fault : faults)
        fault = fault.section(QLatin1Char(' '), 0, 1);
    faults.sort();
    QCOMPARE(faults.join(u','),
            (QStringList{"SSCommand1 covers", "SSCommand3: the", "SSCommand4 reaches",
                    "SSFrame1: the", "Text2: a"}
                            .join(u',')));
}

QTEST_MAIN(CommonWidgetsTest)
#include "tst_commonwidgets.moc"
