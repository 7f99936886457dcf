/*
 * Drives the calculator window the way a user would and checks what it shows. The window is opened
 * by name through a ToolOpener inside a fresh QMdiArea before each test and deleted after it, so
 * no state carries from one test to the next except the shared help panel, which is cleared in
 * init. Real key clicks, mouse clicks and clipboard pastes go into the eight octet fields, the
 * mask slider, the options and the buttons. The tests then read back the result panels, the two
 * coloured binary lines, the accessible texts, the help panel and the message boxes that
 * MessageRecorder captures. Data-driven tests pair a _data method, which lists rows, with a method
 * that reads each row through QFETCH or QTEST.
 */
#include "calculator/calculatorwindow.h"
#include "calculator/maskentry.h"
#include "common/entrytext.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "common/toolopener.h"
#include "testsupport/testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::calculator;

namespace {

using Run = QPair<QString, QColor>;

// Expected text colours for the coloured captions and result panels; runsOf and controls compare
// these exactly, so any other shade fails.
const QColor red(255, 0, 0), blue(0, 0, 255), darkYellow(128, 128, 0), green(0, 128, 0),
        darkGrey(64, 64, 64);

// The coloured runs of a binary line, as drawn.
QList<Run> runsOf(const QTextEdit *box)
{
    // Gathers the fragments of every block in order, so a box holding more than one paragraph
    // still yields one flat list.
    QList<Run> runs;
    // A QTextBlock's fragments are maximal runs that share a character format, so neighbouring
    // characters of one colour come back as a single run, as the expected lists in validClassBPair
    // assume.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs << Run(it.fragment().text(), it.fragment().charFormat().foreground().color());
    // An empty list means nothing is drawn in the box.
    return runs;
}

// Picks the visible text by widget kind: a label's text, a group box's title, a button's text, and
// the window title for anything else.
QString captionOf(const QWidget *w)
{
    // QLabel is tested first; QGroupBox and QAbstractButton come after it, and a widget that is
    // none of these falls through to its window title.
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(w))
        return frame->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return w->windowTitle();
}

} // namespace

// Test fixture for one calculator window; the private slots are run by QtTest in declaration
// order, each wrapped by init and cleanup.
class CalculatorWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void helpTexts_data();
    void helpTexts();
    void tabOrder();
    void typingMovesOnAndFillsMask();
    void arrowsAndCtrlStay();
    void refusedKeys_data();
    void refusedKeys();
    void keypadDigits();
    void typedAndPastedAddresses_data();
    void typedAndPastedAddresses();
    void changedInputClearsResults_data();
    void changedInputClearsResults();
    void enterValidates_data();
    void enterValidates();
    void sliderBoundAndMask_data();
    void sliderBoundAndMask();
    void risingBoundKeepsTypedMask();
    void sliderSaysItsMask();
    void validClassBPair();
    void refusalRewritesMask();
    void emptyFieldsMessage();
    void hostMaskUnticksBinary();
    void subnetZeroOption();
    void clearPaths();
    void pressOnBinaryLineClearsHelp();

private:
    // The calculator under test, set in init and reset in cleanup once the area that owns it is
    // deleted.
    CalculatorWindow *form = nullptr;
    // Top-level window hosting the calculator; deleting it in cleanup takes the opener and the
    // sub-window with it.
    QMdiArea *area = nullptr;
    // Opens tools by name; created with the area as its parent, so it is never deleted on its own.
    ToolOpener *opener = nullptr;
    // Lives as long as the fixture and is handed to HelpText once in initTestCase, so every test
    // reads and clears this same label.
    QLabel helpPanel;

    // Looks a control up by object name among the window's descendants; a name that is missing
    // stops the whole run with qFatal, so callers never get a null pointer.
    template <class W = QWidget>
    W *control(const QString &name) const
    {
        // findChild searches children only, so the window itself cannot be found this way;
        // controls handles that case apart.
        auto *w = form->findChild<W *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Fields 0 to 3 hold the address octets and 4 to 7 the mask octets; their object names are
    // built by controlName, as in "Text1(0)".
    QLineEdit *field(int i) const
    {
        return control<QLineEdit>(controlName(QStringLiteral("Text1"), i));
    }
    // Returns the text of a result or caption label, such as "SSPanel16"; an empty string means
    // the panel was cleared.
    QString panel(const char *name) const { return control<QLabel>(QLatin1String(name))->text(); }
    // What a screen reader says of a control besides its name.
    QString description(const QString &name) const
    {
        // Reads the accessible description through the window's accessibility interface, the same
        // text an assistive tool gets.
        return QAccessible::queryAccessibleInterface(control<QWidget>(name))
                ->text(QAccessible::Description);
    }
    // Joins four consecutive fields with dots without any validation: empty fields give "...", and
    // a half-filled mask "255" then three empty fields gives "255...".
    QString quad(int first) const
    {
        // first is 0 for the address row and 4 for the mask row.
        QStringList parts;
        for (int i = first; i < first + 4; ++i)
            parts << field(i)->text();
        return parts.join(u'.');
    }
    // Types an address and a mask into the fields with real keys.
    void typePair(const QString &address, const QString &mask);
    // Presses the "Validate Address" button with the mouse, so the click handler runs as it would
    // for a user.
    void validate()
    {
        QTest::mouseClick(control<QPushButton>(QStringLiteral("SSCommand1")), Qt::LeftButton);
    }
};

// Runs once before any test: the help text of every hovered control is routed into helpPanel,
// where the tests read it.
void CalculatorWindowTest::initTestCase()
{
    // Applies the shared application look so fonts and sizes match what the fit checks in controls
    // and refusalRewritesMask expect.
    applyApplicationLook(*qApp);
    HelpText::setPanel(&helpPanel);
    HelpText::installTracker();
}

// Builds a fresh window for every test so results, options and slider position start from the same
// state each time.
void CalculatorWindowTest::init()
{
    // The area is resized before the calculator opens, giving the sub-window a fixed amount of
    // room for its geometry steps.
    area = new QMdiArea;
    area->resize(900, 600);
    opener = new ToolOpener(area, area);
    // Registers the calculator under the name "Form6" with its factory and geometry steps; open
    // then creates it and returns the widget.
    opener->add(QStringLiteral("Form6"), [] { return new CalculatorWindow; },
            {{GeometryStep::Width, 9405}, {GeometryStep::Height, 5295}});
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area));
    // The cast fails, and QVERIFY stops the test, if the opened widget is not a CalculatorWindow.
    form = qobject_cast<CalculatorWindow *>(opener->open(QStringLiteral("Form6")));
    QVERIFY(form);
    // Key clicks need an active window to deliver focus changes, so the area is made active before
    // any typing.
    QApplication::setActiveWindow(area);
    // helpPanel outlives the tests, so text left by the previous test is wiped here.
    helpPanel.clear();
}

// Deleting the area destroys the opener and the calculator it owns; both raw pointers are cleared
// so no test can reach a dead window.
void CalculatorWindowTest::cleanup()
{
    delete area;
    area = nullptr;
    form = nullptr;
}

// Each string must hold exactly three dots: "10..." splits into "10", "", "", "", and an empty
// part types nothing, leaving that field empty.
void CalculatorWindowTest::typePair(const QString &address, const QString &mask)
{
    // The eight parts line up with fields 0 to 7, address first then mask.
    const QStringList parts = address.split(u'.') + mask.split(u'.');
    // Focus is set again for every field because a full field moves the focus on by itself, and
    // clearing first drops what was in the field.
    for (int i = 0; i < 8; ++i) {
        field(i)->setFocus();
        field(i)->clear();
        // keyClicks sends real key events, so the window's key handling, refusals and mask filling
        // all run as they would for a user.
        QTest::keyClicks(field(i), parts[i]);
    }
}

// Every control's caption and text colour; an invalid colour stands for the default.
void CalculatorWindowTest::controls_data()
{
    // One row per control: its object name, the caption it must show and its text colour.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    // A default-constructed QColor is invalid, which controls reads as "don't check the colour".
    const QColor plain;
    // The row's tag is the object name, so a failure names the control directly.
    const auto row = [](const char *name, const char *caption, QColor colour) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption) << colour;
    };
    // "Form6" is the window itself; its caption is the window title.
    row("Form6", "TCP/IP Calculator", plain);
    row("SSFrame1", "1. Enter Calculator Options", plain);
    row("SSCheck2", "Show Address/Mask in Binary ", plain);
    row("SSCheck1", "Enable Subnet Zero", plain);
    row("SSFrame2", "2. Enter IP Address and Subnet Mask", plain);
    row("SSPanel1", "IP Address", plain);
    row("SSPanel2", "Subnet Mask", plain);
    row("SSCommand1", "Validate Address", plain);
    row("SSPanel27", "Address in Binary", plain);
    row("SSPanel28", "Mask in Binary", plain);
    row("SSPanel31", "Network in Red", red);
    row("SSPanel32", "Subnet in Blue", blue);
    row("SSPanel33", "Host in Yellow", darkYellow);
    row("SSFrame3", "3. IP Calculator Validation Results and Address Breakdown Details", plain);
    row("SSPanel3", "Address Valid with this mask", plain);
    row("SSPanel4", "", red);
    row("SSPanel5", "Class of IP Address", plain);
    row("SSPanel6", "", plain);
    row("SSPanel7", "Network ", plain);
    row("SSPanel8", "", red);
    row("SSPanel9", "Subnet ", plain);
    row("SSPanel10", "", blue);
    row("SSPanel11", "Host ", plain);
    row("SSPanel12", "", darkYellow);
    row("SSPanel13", "Network Address", plain);
    row("SSPanel14", "", red);
    row("SSPanel15", "Subnet Address", plain);
    row("SSPanel16", "", blue);
    row("SSPanel29", "Host Address", plain);
    row("SSPanel30", "", darkYellow);
    row("SSFrame4", "IP Address Reference", plain);
    row("SSPanel24", "1. Class A -> 1.x.x.x to 126.x.x.x", red);
    row("SSPanel25", "2. Class B -> 128.0.x.x to 191.255.x.x", blue);
    row("SSPanel26", "3. Class C -> 192.0.0.x to 223.255.255.x", green);
    row("SSFrame5", "4. IP Address Subnet Details", plain);
    row("SSPanel17", "IP Address Subnet Details", darkGrey);
    row("SSPanel18", "In Subnet Address Range", plain);
    row("SSPanel19", "", green);
    row("SSPanel20", "TO", plain);
    row("SSPanel21", "", green);
    row("SSPanel22", "Broadcast Address", plain);
    row("SSPanel23", "", green);
    row("SSCommand4", "Clear All", plain);
    row("SSCommand3", "Clear Input", plain);
    row("SSCommand2", "Done", plain);
}

// Checks the caption, the colour when one is given, and that the caption is not clipped by the
// label or button that shows it.
void CalculatorWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    // The window cannot find itself among its children, so its own name selects the form directly.
    QWidget *w = name == form->objectName() ? form : control(name);
    QCOMPARE(captionOf(w), caption);
    // Only captions coloured on purpose are compared; the others keep the application's default
    // palette.
    if (colour.isValid())
        QCOMPARE(w->palette().color(QPalette::WindowText), colour);
    // Every caption fits its control.
    if (auto *label = qobject_cast<QLabel *>(w); label && !caption.isEmpty()) {
        // Lays out the caption centred and word-wrapped inside the label's contents, as the label
        // draws it; a result wider or taller than contentsRect means the text is cut.
        const QRect needed = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, caption);
        QVERIFY2(label->contentsRect().contains(needed), qPrintable(name));
    }
    // A button narrower than its size hint would elide or clip its text.
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(name));
}

// One row per control: the help text hovering over it must write, where "" means the panel is
// emptied.
void CalculatorWindowTest::helpTexts_data()
{
    QTest::addColumn<QString>("name");
    // A "-" row checks that hovering leaves the panel exactly as it was.
    QTest::addColumn<QString>("text"); // "-" writes nothing
    const auto row = [](const char *name, const char *text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text);
    };
    row("SSCheck2", "Click here to display the calculated address and mask in colour-coded binary");
    row("SSCheck1", "Click this field to enable subnet zero calculations");
    row("SSFrame2", "");
    row("Text1(0)", "Enter the TCP/IP Address in the top four (4) fields");
    row("Text1(3)", "Enter the TCP/IP Address in the top four (4) fields");
    row("Text1(4)", "Enter the TCP/IP subnet mask in the bottom four (4) fields");
    row("Text1(7)", "Enter the TCP/IP subnet mask in the bottom four (4) fields");
    row("Slider1", "Move the slider sideways to change the subnet mask you require");
    row("SSCommand1", "Click here to validate the IP address");
    row("SSFrame3",
            "The IP validation results and address breakdown details are contained in this frame");
    row("SSPanel6", "The class of IP address is shown in this field");
    row("SSPanel8", "The network component of the address is shown in this field");
    row("SSPanel10", "The subnet component of the address is shown in this field");
    row("SSPanel12", "The host component of the IP address is shown in this field");
    row("SSPanel14", "The full network address is shown in this field");
    row("SSPanel16", "The full subnet address is shown in this field");
    row("SSPanel30", "The full host address is shown in this field");
    row("SSFrame4", "This frame provides a handy reference for IP class address boundaries");
    row("SSFrame5", "The IP Address Subnet details are contained in this frame");
    row("SSCommand4", "Click here to clear all the fields");
    row("SSCommand3", "Click here to clear the input fields");
    row("SSCommand2", "Click here to end the calculator");
    row("SSPanel1", "-");
    row("SSPanel4", "-");
    row("SSPanel19", "-");
    row("SSPanel24", "-");
    row("SSPanel31", "-");
    row("RichTextBox1", "-");
}

// Hovers each control and compares the help panel, then hovers the window's own surface to check
// the welcome text replaces it.
void CalculatorWindowTest::helpTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget *w = control(name);
    // A known marker, so a control that writes nothing can be told apart from one that writes an
    // empty string.
    helpPanel.setText(QStringLiteral("before"));
    // Frames are hovered in a corner that no control covers.
    testsupport::hover(w,
            qobject_cast<QGroupBox *>(w) ? QPoint(w->width() - 3, w->height() - 3)
                                         : QPoint(-1, -1));
    // For a "-" row the panel must still say "before"; otherwise it must hold the row's text, ""
    // included.
    QCOMPARE(helpPanel.text(), text == u"-" ? QStringLiteral("before") : text);

    // The window's own surface, between the frames.
    testsupport::hover(form, QPoint(form->width() - 3, form->height() - 3));
    // Hovering the bare window surface writes the welcome line, which also proves the previous
    // control's text is replaced rather than kept.
    QCOMPARE(helpPanel.text(), QStringLiteral("Welcome to the TCP/IP Calculator"));
}

// Walks nine Tab presses from the first address field and records each focused control, giving ten
// names in all.
void CalculatorWindowTest::tabOrder()
{
    // Starting in field 0 fixes the head of the chain; each Tab is sent to whatever widget holds
    // the focus at that moment.
    field(0)->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // The eight fields in order, then the validate button, then the slider.
    QCOMPARE(order,
            QStringList({"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)",
                    "Text1(6)", "Text1(7)", "SSCommand1", "Slider1"}));
}

// Follows the automatic moves: three digits move the focus to the next field, and typing in the
// second address field fills an empty mask from the first octet's class.
void CalculatorWindowTest::typingMovesOnAndFillsMask()
{
    // Records any message box; none may appear while typing.
    MessageRecorder rec;
    field(0)->setFocus();
    // Three digits in field 0 move the focus to field 1.
    QTest::keyClicks(field(0), QStringLiteral("192"));
    QVERIFY(field(1)->hasFocus());
    QTest::keyClicks(field(1), QStringLiteral("168"));
    QCOMPARE(quad(4), QStringLiteral("255.255.255.0"));
    QVERIFY(field(2)->hasFocus());
    // Three digits in every field walk on to the button.
    QTest::keyClicks(field(2), QStringLiteral("001"));
    // Field 2 is full after "001", so the focus is already in field 3 here.
    QTest::keyClicks(field(3), QStringLiteral("130"));
    QVERIFY(field(4)->hasFocus());
    // The mask fields are cleared and retyped; "192" in field 7 completes the mask and moves the
    // focus on to the validate button.
    for (int i = 4; i < 8; ++i) {
        field(i)->clear();
        QTest::keyClicks(field(i), i < 7 ? QStringLiteral("255") : QStringLiteral("192"));
    }
    QVERIFY(control(QStringLiteral("SSCommand1"))->hasFocus());
    QCOMPARE(quad(0), QStringLiteral("192.168.001.130"));
    QCOMPARE(quad(4), QStringLiteral("255.255.255.192"));

    // With the mask filled, the second address field leaves it alone; so does every other field.
    field(1)->setFocus();
    // The mask is full now, so retyping field 1 with "16" must not touch it.
    field(1)->clear();
    QTest::keyClicks(field(1), QStringLiteral("16"));
    QCOMPARE(quad(4), QStringLiteral("255.255.255.192"));
    field(0)->clear();
    field(5)->clear();
    field(6)->clear();
    field(7)->clear();
    field(0)->setFocus();
    // Typing in field 0 never fills the mask; with only field 4 holding "255", the row stays
    // "255...".
    QTest::keyClicks(field(0), QStringLiteral("10"));
    QCOMPARE(quad(4), QStringLiteral("255..."));
    // An empty first field fills nothing.
    field(0)->clear();
    // Field 0 is empty here, so a key in field 1 has no class to fill the mask from.
    field(1)->setFocus();
    QTest::keyClick(field(1), Qt::Key_5);
    QCOMPARE(quad(4), QStringLiteral("255..."));
    // setText sends no key event, so nothing fills yet; the next key in field 1 does, giving the
    // class A default 255.0.0.0.
    field(0)->setText(QStringLiteral("10"));
    field(1)->clear();
    QTest::keyClick(field(1), Qt::Key_5);
    QCOMPARE(quad(4), QStringLiteral("255.0.0.0"));
    QVERIFY(rec.messages.isEmpty());
}

// Checks which key releases move on from a full field and which leave the focus where it is.
void CalculatorWindowTest::arrowsAndCtrlStay()
{
    MessageRecorder rec;
    field(2)->setFocus();
    // Two digits do not fill the field, so the focus stays in field 2.
    QTest::keyClicks(field(2), QStringLiteral("12"));
    // Arrows in a full field stay; so does a key released while Ctrl is held.
    field(2)->setText(QStringLiteral("123"));
    // With "123" set directly, the arrow keys and a Ctrl-held release leave focus and text alone.
    QTest::keyClick(field(2), Qt::Key_Left);
    QTest::keyClick(field(2), Qt::Key_Right);
    // A bare release event with Ctrl held is sent, not a full click, so only the release handling
    // is exercised.
    QKeyEvent ctrlDigit(QEvent::KeyRelease, Qt::Key_5, Qt::ControlModifier);
    QApplication::sendEvent(field(2), &ctrlDigit);
    QVERIFY(field(2)->hasFocus());
    QCOMPARE(field(2)->text(), QStringLiteral("123"));
    // Home is no arrow: the full field moves on.
    QTest::keyClick(field(2), Qt::Key_Home);
    // Home on the full field moves the focus to field 3 without changing the three digits.
    QVERIFY(field(3)->hasFocus());
    QCOMPARE(field(2)->text(), QStringLiteral("123"));
    QVERIFY(rec.messages.isEmpty());
}

// Rows give a field, its text before the key, the key with its modifiers, and the help text the
// refusal must show.
void CalculatorWindowTest::refusedKeys_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("help");
    const QString numericsOnly = QStringLiteral("Invalid Input - Enter Numerics Only");
    // A letter in field 0 after "1" is refused as non-numeric.
    QTest::newRow("letter") << 0 << "1" << int(Qt::Key_A) << int(Qt::NoModifier) << numericsOnly;
    QTest::newRow("Shift+5") << 3 << "" << int(Qt::Key_Percent) << int(Qt::ShiftModifier)
                             << numericsOnly;
    QTest::newRow("comma") << 6 << "25" << int(Qt::Key_Comma) << int(Qt::NoModifier)
                           << numericsOnly;
    QTest::newRow("letter as third character")
            << 4 << "25" << int(Qt::Key_X) << int(Qt::NoModifier) << numericsOnly;
    // A fourth character in a three-digit field is refused with the text EntryText::tooLong builds
    // for a limit of 3.
    QTest::newRow("fourth digit") << 1 << "168" << int(Qt::Key_1) << int(Qt::NoModifier)
                                  << EntryText::tooLong(3);
}

// A refused key never lands: the field keeps its number and the focus, a beep and the help panel
// say why, and no box interrupts the typing.
void CalculatorWindowTest::refusedKeys()
{
    QFETCH(int, index);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    // A refusal must not open a message box; the recorder stays empty.
    MessageRecorder rec;
    field(index)->setText(before);
    field(index)->setFocus();
    // Puts the cursor after the existing text, so the key would append if it were accepted.
    field(index)->end(false);
    // The key is clicked with its modifiers, as Shift+5 arrives for the percent sign.
    QTest::keyClick(field(index), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(rec.messages.isEmpty());
    // The help panel holds the refusal text from the row.
    QTEST(helpPanel.text(), "help");
    QCOMPARE(field(index)->text(), before);
    QVERIFY(field(index)->hasFocus());
}

// Keypad digits are digits: a whole address typed on the keypad walks through the fields and
// fills the mask as the main keyboard's digits do.
void CalculatorWindowTest::keypadDigits()
{
    // Types 192, 168, 001 and 130 digit by digit with the keypad modifier, each key going to
    // whatever widget has the focus.
    MessageRecorder rec;
    field(0)->setFocus();
    // Twelve digits, three per octet; each full field moves the focus on, so no explicit focus
    // change is needed.
    for (const char *octet : {"192", "168", "001", "130"})
        for (const char *digit = octet; *digit; ++digit)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_0 + (*digit - '0')),
                    Qt::KeypadModifier);
    QCOMPARE(quad(0), QStringLiteral("192.168.001.130"));
    QCOMPARE(quad(4), QStringLiteral("255.255.255.0"));
    // After field 3 fills, the focus lands in the first mask field; typing in field 1 has already
    // filled the mask with the 192 default.
    QVERIFY(field(4)->hasFocus());
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(helpPanel.text(), QString());
}

// Addresses type and paste as people write them: "." moves on, a pasted address fills its row,
// a prefix length fills the mask; pasted text that is no number never reaches a field.
void CalculatorWindowTest::typedAndPastedAddresses_data()
{
    // Rows give the field that takes the paste, the clipboard text, the expected address and mask
    // rows, and the help text.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("help");
    const QString numericsOnly = QStringLiteral("Invalid Input - Enter Numerics Only");
    // The refusal text for a row paste that is not an address is taken from EntryText itself, so
    // the test follows its wording.
    const QString notAnAddress = EntryText::readRowPaste(u"x.", false).refusal;
    QTest::newRow("address") << 1 << "172.16.5.70"
                             << "172.16.5.70"
                             << "255.255.0.0"
                             << "";
    // "/26" after the address sets the mask: 26 bits give 255.255.255.192.
    QTest::newRow("address with prefix") << 3 << "192.168.1.5/26"
                                         << "192.168.1.5"
                                         << "255.255.255.192"
                                         << "";
    QTest::newRow("prefix into the mask") << 6 << "/20"
                                          << "10.1.1.1"
                                          << "255.255.240.0"
                                          << "";
    QTest::newRow("dotted mask") << 4 << "255.255.255.128"
                                 << "10.1.1.1"
                                 << "255.255.255.128"
                                 << "";
    // Letters pasted into one field are refused with the numerics-only text and change nothing.
    QTest::newRow("letters") << 1 << "ab;"
                             << "10.1.1.1"
                             << "255.255.0.0" << numericsOnly;
    // A dotted paste with letters in it is refused as a whole, so no field takes even its valid
    // octets.
    QTest::newRow("letters in an address") << 0 << "192.ab;.1.5"
                                           << "10.1.1.1"
                                           << "255.255.0.0" << notAnAddress;
    // A prefix pasted into the address row is refused; prefixes belong in the mask.
    QTest::newRow("prefix into the address") << 0 << "/26"
                                             << "10.1.1.1"
                                             << "255.255.0.0" << notAnAddress;
}

// Fills the fields by typing, validates, then pastes into one field and checks the rows, the help
// text, the slider and the results.
void CalculatorWindowTest::typedAndPastedAddresses()
{
    QFETCH(int, index);
    QFETCH(QString, pasted);
    // Any message box during typing or pasting fails the row.
    MessageRecorder rec;
    // Typed with dots, as written.
    field(0)->setFocus();
    // Each key goes where the focus is, as a user's keys do.
    for (const char c : QByteArrayLiteral("10.1.1.1.255.255.0.0"))
        QTest::keyClick(QApplication::focusWidget(), c);
    QCOMPARE(quad(0), QStringLiteral("10.1.1.1"));
    QCOMPARE(quad(4), QStringLiteral("255.255.0.0"));
    QCOMPARE(helpPanel.text(), QString());
    // Validating fills the host panel, used below to tell whether the paste cleared the results.
    validate();
    QCOMPARE(panel("SSPanel30"), QStringLiteral("10.1.1.1"));

    // The paste goes to the focused field through Ctrl+V, as a user would paste.
    field(index)->setFocus();
    // The system clipboard is shared, so each row sets its own text before pasting.
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(field(index), Qt::Key_V, Qt::ControlModifier);
    QTEST(quad(0), "address");
    QTEST(quad(4), "mask");
    QTEST(helpPanel.text(), "help");
    QVERIFY(rec.messages.isEmpty());
    // The slider shows the mask in the fields.
    const QStringList mask = quad(4).split(u'.');
    // The slider must agree with whatever mask the fields now show; MaskEntry::sliderPosition
    // gives the position for the four octets, and -1 stands in when it has none.
    QCOMPARE(control<QSlider>(QStringLiteral("Slider1"))->value(),
            MaskEntry::sliderPosition({mask[0], mask[1], mask[2], mask[3]}).value_or(-1));
    // A paste that changed the fields took the old results with it.
    QCOMPARE(panel("SSPanel30").isEmpty(), helpPanel.text().isEmpty());
    // Only this row validates again and saves a screenshot of the window holding the pasted
    // prefix.
    if (QTest::currentDataTag() == QLatin1String("address with prefix")) {
        validate();
        testsupport::saveShot(form->window(), QStringLiteral("calculator-pasted-prefix"));
    }
}

// Results that no longer match the fields go as soon as an input changes: typed, pasted, by the
// slider or by the subnet-zero option. "Clear Input" is the one way to keep them (clearPaths).
void CalculatorWindowTest::changedInputClearsResults_data()
{
    // Five ways to change an input after validating; each row must leave every result empty.
    QTest::addColumn<QString>("change");
    for (const char *change : {"digit", "backspace in the mask", "cut", "slider", "subnet zero"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void CalculatorWindowTest::changedInputClearsResults()
{
    QFETCH(QString, change);
    MessageRecorder rec;
    // With 26 mask bits, 70 (01000110) keeps its top two bits, 01000000, so the subnet address is
    // 172.16.5.64.
    typePair(QStringLiteral("172.16.5.70"), QStringLiteral("255.255.255.192"));
    validate();
    QCOMPARE(panel("SSPanel16"), QStringLiteral("172.16.5.64"));
    if (change == u"digit") {
        field(3)->setFocus();
        field(3)->end(false);
        // Backspace then "1" turns "70" into "71", changing the address by one digit.
        QTest::keyClick(field(3), Qt::Key_Backspace);
        QTest::keyClick(field(3), Qt::Key_1);
    } else if (change == u"backspace in the mask") {
        field(7)->setFocus();
        field(7)->end(false);
        // Removing the last digit of "192" leaves "19" in field 7, changing the mask.
        QTest::keyClick(field(7), Qt::Key_Backspace);
    } else if (change == u"cut") {
        field(2)->setFocus();
        // Ctrl+A then Ctrl+X cuts the whole of field 2, changing the field without typing a digit.
        QTest::keyClick(field(2), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field(2), Qt::Key_X, Qt::ControlModifier);
    } else if (change == u"slider") {
        auto *slider = control<QSlider>(QStringLiteral("Slider1"));
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(quad(4), QStringLiteral("255.255.255.128"));
    } else {
        QTest::mouseClick(control(QStringLiteral("SSCheck1")), Qt::LeftButton);
    }
    // The reason, class, network, subnet, host, the three addresses and the range and broadcast
    // panels.
    for (const char *name : {"SSPanel4", "SSPanel6", "SSPanel8", "SSPanel10", "SSPanel12",
                 "SSPanel14", "SSPanel16", "SSPanel30", "SSPanel19", "SSPanel21", "SSPanel23"})
        QCOMPARE(panel(name), QString());
    // Both binary lines must also be empty.
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText(), QString());
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox2"))->toPlainText(), QString());
    // Nor do their words stay behind.
    QCOMPARE(description(QStringLiteral("RichTextBox1")), QString());
}

// Enter validates from every field and from the window's other controls, and the focus stays.
void CalculatorWindowTest::enterValidates_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::newRow("first field") << "Text1(0)" << int(Qt::Key_Return);
    // Field 3 is full, so Enter must validate rather than be taken as a key that moves on.
    QTest::newRow("full address field") << "Text1(3)" << int(Qt::Key_Return);
    // Keypad Enter is Qt::Key_Enter with the keypad modifier, which the click sets below.
    QTest::newRow("mask field, keypad Enter") << "Text1(7)" << int(Qt::Key_Enter);
    QTest::newRow("slider") << "Slider1" << int(Qt::Key_Return);
    QTest::newRow("option") << "SSCheck2" << int(Qt::Key_Return);
}

// Types an address and mask, sends Enter or Return to the row's control, and checks that
// validation ran and the focus stayed.
void CalculatorWindowTest::enterValidates()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    MessageRecorder rec;
    // 170 is 10101010; with 192 as the last mask octet only the top two bits stay, 10000000, so
    // the subnet address is 172.16.5.128.
    typePair(QStringLiteral("172.16.5.170"), QStringLiteral("255.255.255.192"));
    QWidget *target = this->control(control);
    target->setFocus();
    // Only keypad Enter carries the keypad modifier; Return is sent bare.
    QTest::keyClick(
            target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // The subnet panel proves validation ran from this control.
    QCOMPARE(panel("SSPanel16"), QStringLiteral("172.16.5.128"));
    QVERIFY(target->hasFocus());
    QVERIFY(rec.messages.isEmpty());
}

// Rows give the first octet, the slider minimum it sets, the Right presses after Home, and the
// mask that results.
void CalculatorWindowTest::sliderBoundAndMask_data()
{
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("steps"); // Right presses after Home
    QTest::addColumn<QString>("mask");
    // From minimum 0, ten steps give slider value 10; with value = prefix - 8 that is /18,
    // 255.255.192.0.
    QTest::newRow("10, slider at 10") << "10" << 0 << 10 << "255.255.192.0";
    QTest::newRow("10, slider at 0") << "10" << 0 << 0 << "255.0.0.0";
    QTest::newRow("empty") << "" << 0 << 3 << "255.224.0.0";
    // A first octet of 127 sets the minimum to 8, so Home lands on 8, which is /16.
    QTest::newRow("127") << "127" << 8 << 0 << "255.255.0.0";
    QTest::newRow("172") << "172" << 8 << 4 << "255.255.240.0";
    QTest::newRow("200") << "200" << 16 << 1 << "255.255.255.128";
    // From minimum 16, thirty steps stop at the maximum 22, which is /30 and 255.255.255.252.
    QTest::newRow("250, slider at end") << "250" << 16 << 30 << "255.255.255.252";
}

// Types a first octet, lets a key release set the slider's minimum, then moves the slider by keys
// and checks the mask it writes.
void CalculatorWindowTest::sliderBoundAndMask()
{
    QFETCH(QString, firstField);
    QFETCH(int, bound);
    QFETCH(int, steps);
    QFETCH(QString, mask);

    MessageRecorder rec;
    field(0)->setFocus();
    QTest::keyClicks(field(0), firstField);
    // Backspace goes to whichever field has the focus; after three digits that is field 1, which
    // is still empty, so field 0 keeps its text.
    QTest::keyClick(QApplication::focusWidget(),
            Qt::Key_Backspace); // a key release in any field sets the bound
    auto *slider = control<QSlider>(QStringLiteral("Slider1"));
    // The maximum is 22 whatever the class; only the minimum moves.
    QCOMPARE(slider->minimum(), bound);
    QCOMPARE(slider->maximum(), 22);
    slider->setFocus();
    // End then Home makes sure the slider really sits at its minimum before the steps start.
    QTest::keyClick(slider, Qt::Key_End);
    QTest::keyClick(slider, Qt::Key_Home);
    // Each Right press is one step, one more mask bit; for "172", 8 + 4 = 12 gives /20,
    // 255.255.240.0.
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    // Moving the slider left its minimum where the first octet set it.
    QCOMPARE(quad(4), mask);
    QCOMPARE(slider->minimum(), bound);
}

// Typing a first octet of a higher class raises the slider with its bound, without writing the
// mask: what was typed into the mask stays.
void CalculatorWindowTest::risingBoundKeepsTypedMask()
{
    // Starts from a class A first octet with a mask typed by hand, then raises the class.
    auto *slider = control<QSlider>(QStringLiteral("Slider1"));
    // Only field 0 and the mask row are filled; "10" puts the slider at 0.
    typePair(QStringLiteral("10..."), QStringLiteral("255.255.255.100"));
    QCOMPARE(slider->value(), 0);
    field(0)->setFocus();
    field(0)->clear();
    // 172 raises the minimum to 8, and the value rises with it, as Qt clamps a value below the new
    // minimum.
    QTest::keyClicks(field(0), QStringLiteral("172"));
    QCOMPARE(slider->minimum(), 8);
    // The slider stands at 8, yet the typed mask with its odd last octet stays in the fields.
    QCOMPARE(slider->value(), 8);
    QCOMPARE(quad(4), QStringLiteral("255.255.255.100"));
    // Moving it then writes the mask again.
    slider->setFocus();
    // One step from 8 gives 9, /17, so the mask is rewritten to 255.255.128.0.
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(quad(4), QStringLiteral("255.255.128.0"));
}

// The slider's description says the mask it stands for, however it came to its place: moved by
// keys, raised with its bound, or following a mask typed into the fields.
void CalculatorWindowTest::sliderSaysItsMask()
{
    // Checks the slider's accessible name and that its description follows every way the slider
    // can move.
    auto *slider = control<QSlider>(QStringLiteral("Slider1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Name),
            QStringLiteral("Subnet mask"));
    // At the start the slider stands at 0, which is /8.
    QCOMPARE(description(QStringLiteral("Slider1")), QStringLiteral("255.0.0.0 (/8)"));
    slider->setFocus();
    // One step right gives /9, described as 255.128.0.0.
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(description(QStringLiteral("Slider1")), QStringLiteral("255.128.0.0 (/9)"));
    field(0)->setFocus();
    // Typing 200 raises the minimum to 16, so the slider and its description move to /24.
    QTest::keyClicks(field(0), QStringLiteral("200"));
    QCOMPARE(slider->value(), 16);
    QCOMPARE(description(QStringLiteral("Slider1")), QStringLiteral("255.255.255.0 (/24)"));
    typePair(QStringLiteral("200.1.1.1"), QStringLiteral("255.255.255.240"));
    QCOMPARE(slider->value(), 20);
    QCOMPARE(description(QStringLiteral("Slider1")), QStringLiteral("255.255.255.240 (/28)"));
}

// Validates a class B pair and checks every result panel, both binary lines, their accessible
// texts and that both lines fit their boxes.
void CalculatorWindowTest::validClassBPair()
{
    MessageRecorder rec;
    typePair(QStringLiteral("172.16.5.70"), QStringLiteral("255.255.255.192"));
    validate();
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(panel("SSPanel4"), QString());
    const QStringList shown{panel("SSPanel6"), panel("SSPanel8"), panel("SSPanel10"),
            panel("SSPanel12"), panel("SSPanel14"), panel("SSPanel16"), panel("SSPanel30"),
            panel("SSPanel19"), panel("SSPanel21"), panel("SSPanel23")};
    // Network 172.16; subnet bits 00000101 01 give 5.64; host bits 000110 give 6, shown as " 6";
    // the range runs .65 to .126 and .127 is the broadcast.
    QCOMPARE(shown,
            QStringList({"B", "172.16", "5.64", " 6", "172.16.0.0", "172.16.5.64", "172.16.5.70",
                    "172.16.5.65", "172.16.5.126", "172.16.5.127"}));
    QCOMPARE(form->addressClass(), AddressClass::B);

    auto *addressLine = control<QTextEdit>(QStringLiteral("RichTextBox1"));
    auto *maskLine = control<QTextEdit>(QStringLiteral("RichTextBox2"));
    // Bits are split into octets joined by three spaces; 70 is 01000110, so its first two bits
    // join the blue run and the last six are yellow.
    QCOMPARE(runsOf(addressLine),
            QList<Run>({{"10101100   00010000   ", red}, {"00000101   01", blue},
                    {"000110", darkYellow}}));
    QCOMPARE(runsOf(maskLine),
            QList<Run>({{"11111111   11111111   ", red}, {"11111111   11", blue},
                    {"000000", darkYellow}}));
    // The colours in words, under the name of the caption beside each line.
    QCOMPARE(description(QStringLiteral("RichTextBox1")),
            QStringLiteral(
                    "network bits 10101100 00010000; subnet bits 00000101 01; host bits 000110"));
    QCOMPARE(QAccessible::queryAccessibleInterface(maskLine)->text(QAccessible::Name),
            QStringLiteral("Mask in Binary"));
    QVERIFY(addressLine->isReadOnly());
    QVERIFY(maskLine->isReadOnly());
    // Both lines are wholly visible in their boxes.
    for (QTextEdit *box : {addressLine, maskLine}) {
        const QRectF text =
                box->document()->documentLayout()->blockBoundingRect(box->document()->begin());
        // The whole line fits the viewport's width and its first block its height, so nothing
        // scrolls out of view.
        QVERIFY(box->document()->idealWidth() <= box->viewport()->width());
        QVERIFY(text.height() <= box->viewport()->height());
    }
    testsupport::saveShot(form->frame(), QStringLiteral("calculator-class-b"));

    // The next check empties the lines first; with the option off none are drawn.
    control<QCheckBox>(QStringLiteral("SSCheck2"))->click();
    // The option is now off: validating empties both lines but still fills the result panels.
    validate();
    // Either no runs remain or the plain text is empty; both mean nothing is shown.
    QVERIFY(runsOf(addressLine).isEmpty() || addressLine->toPlainText().isEmpty());
    QCOMPARE(maskLine->toPlainText(), QString());
    // The results are computed as before.
    QCOMPARE(panel("SSPanel10"), QStringLiteral("5.64"));
}

// Checks that a class C address with a too-short mask is refused, the mask is rewritten to its
// class default, and a second press then validates it.
void CalculatorWindowTest::refusalRewritesMask()
{
    MessageRecorder rec;
    typePair(QStringLiteral("192.168.1.1"), QStringLiteral("255.255.0.0"));
    validate();
    QCOMPARE(panel("SSPanel4"),
            QStringLiteral("Incorrect Subnet Mask  - Reason: Class C subnet mask must start with "
                           "255.255.255.x"));
    QCOMPARE(quad(4), QStringLiteral("255.255.255.0"));
    // The host panel still shows the address after a refusal, while the class and the binary line
    // stay empty.
    QCOMPARE(panel("SSPanel30"), QStringLiteral("192.168.1.1"));
    QCOMPARE(panel("SSPanel6"), QString());
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText(), QString());

    // The longest reason fits its panel.
    typePair(QStringLiteral("192.168.1.1"), QStringLiteral("255.255.255.100"));
    // A mask octet of 100 gives a different reason, the longest one checked here.
    validate();
    auto *reason = control<QLabel>(QStringLiteral("SSPanel4"));
    // Only the first 28 characters are compared, so the rest of the reason may change without
    // breaking the test.
    QCOMPARE(reason->text().left(28), QStringLiteral("Invalid subnet mask - Reason"));
    // Same fit check as in controls: the reason laid out centred and wrapped must lie within the
    // label.
    const QRect needed = reason->fontMetrics().boundingRect(
            reason->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, reason->text());
    QVERIFY(reason->contentsRect().contains(needed));
    testsupport::saveShot(form->frame(), QStringLiteral("calculator-refusal"));

    // Pressing again validates the corrected mask.
    typePair(QStringLiteral("192.168.1.130"), QStringLiteral("255.255.0.0"));
    // The first press refuses and rewrites the mask; the second validates the corrected pair.
    validate();
    QCOMPARE(quad(4), QStringLiteral("255.255.255.0"));
    validate();
    QCOMPARE(panel("SSPanel4"), QString());
    // With exactly the class C default mask there are no subnet bits, so the subnet panel says
    // "None".
    QCOMPARE(panel("SSPanel10"), QStringLiteral("None"));
    QVERIFY(rec.messages.isEmpty());
}

// Clears the fields after a good validation and validates again: a message box must say that all
// fields need data.
void CalculatorWindowTest::emptyFieldsMessage()
{
    MessageRecorder rec;
    typePair(QStringLiteral("172.16.5.70"), QStringLiteral("255.255.255.192"));
    validate();
    QVERIFY(!control<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText().isEmpty());
    // Marks the help panel so the test can see it is emptied.
    helpPanel.setText(QStringLiteral("help"));
    // Clear Input empties the fields but keeps the results until the next validation.
    control<QPushButton>(QStringLiteral("SSCommand3"))->click();
    validate();
    // Exactly one message box is recorded, with the text, the number 64 and the title "Error".
    QCOMPARE(rec.messages,
            QList<Message>({Message{QStringLiteral("Please enter data in all fields"), 64,
                    QStringLiteral("Error")}}));
    // The host panel shows the four empty octets joined as "..."; the other results, both lines
    // and the help text are cleared.
    QCOMPARE(panel("SSPanel30"), QStringLiteral("..."));
    QCOMPARE(panel("SSPanel8"), QString());
    QCOMPARE(panel("SSPanel23"), QString());
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText(), QString());
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox2"))->toPlainText(), QString());
    QCOMPARE(helpPanel.text(), QString());
    // With no valid address the window reports no class.
    QCOMPARE(form->addressClass(), AddressClass::None);

    // An octet out of range is told in a box with the program's title.
    typePair(QStringLiteral("10.1.1.1"), QStringLiteral("255.0.0.256"));
    // 256 is out of range in the last mask octet.
    validate();
    // This box is recorded with 0 and an empty title.
    QCOMPARE(rec.messages.last(),
            (Message{QStringLiteral("Invalid IP Address - Reason: Address and/or mask fields must "
                                    "be between 0 and 255"),
                    0, QString()}));
}

// A mask of all ones is refused and unticks the binary option, which stays off until the user
// ticks it again.
void CalculatorWindowTest::hostMaskUnticksBinary()
{
    auto *option = control<QCheckBox>(QStringLiteral("SSCheck2"));
    // The binary option starts ticked in a fresh window.
    QVERIFY(option->isChecked());
    typePair(QStringLiteral("192.168.1.1"), QStringLiteral("255.255.255.255"));
    validate();
    QCOMPARE(panel("SSPanel4"),
            QStringLiteral("Invalid mask - Reason: This program doesnt support host subnet masks"));
    // The refusal untickes the option, and the binary lines stay empty.
    QVERIFY(!option->isChecked());
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText(), QString());
    // It stays off until ticked again.
    typePair(QStringLiteral("192.168.1.130"), QStringLiteral("255.255.255.192"));
    validate();
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText(), QString());
    // A mouse click ticks the option again, so the next validation draws the line.
    QTest::mouseClick(option, Qt::LeftButton);
    validate();
    // 192, 168, 1 and 130 in binary, octets joined by three spaces.
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText(),
            QStringLiteral("11000000   10101000   00000001   10000010"));
}

// Checks that a subnet of all zero bits is refused with the option off and accepted with it on.
void CalculatorWindowTest::subnetZeroOption()
{
    auto *option = control<QCheckBox>(QStringLiteral("SSCheck1"));
    QVERIFY(!option->isChecked());
    QCOMPARE(form->subnetZeroEnabled(), false);
    typePair(QStringLiteral("192.168.1.5"), QStringLiteral("255.255.255.192"));
    validate();
    // With the option off, the reason panel says so.
    QCOMPARE(panel("SSPanel4"), QStringLiteral("Invalid IP Address - Reason: Using subnet zero"));
    // Ticking the option changes the window's state at once, before validating.
    QTest::mouseClick(option, Qt::LeftButton);
    QCOMPARE(form->subnetZeroEnabled(), true);
    validate();
    QCOMPARE(panel("SSPanel4"), QString());
    QCOMPARE(panel("SSPanel16"), QStringLiteral("192.168.1.0"));
    // The range end for subnet zero.
    QCOMPARE(panel("SSPanel21"), QStringLiteral("192.168.1.62"));
    QTest::mouseClick(option, Qt::LeftButton);
    QCOMPARE(form->subnetZeroEnabled(), false);
}

// Checks what Clear Input and Clear All each remove and what they keep.
void CalculatorWindowTest::clearPaths()
{
    MessageRecorder rec;
    auto *slider = control<QSlider>(QStringLiteral("Slider1"));
    typePair(QStringLiteral("172.16.5.70"), QStringLiteral("255.255.255.192"));
    // Turns on subnet zero so the test can see that Clear All keeps the option.
    QTest::mouseClick(control(QStringLiteral("SSCheck1")), Qt::LeftButton);
    // The typed mask has 26 bits, so the slider stands at 18.
    validate();
    // The slider follows the typed mask.
    QCOMPARE(slider->value(), 18);

    // Clear Input: the fields only.
    control<QPushButton>(QStringLiteral("SSCommand3"))->click();
    // Clear Input empties all eight fields, giving six dots for the two joined rows.
    QCOMPARE(quad(0) + quad(4), QStringLiteral("......"));
    // The results of the last validation are kept, and the mask line still holds its bits.
    QCOMPARE(panel("SSPanel16"), QStringLiteral("172.16.5.64"));
    QVERIFY(!control<QTextEdit>(QStringLiteral("RichTextBox2"))->toPlainText().isEmpty());

    // Clear All: fields, every result, both lines and the help text; options and slider stay.
    typePair(QStringLiteral("172.16.5.70"), QStringLiteral("255.255.255.192"));
    // Marks the help panel so Clear All can be seen to empty it.
    helpPanel.setText(QStringLiteral("help"));
    // Clear All empties the fields, every result panel, both lines and the help panel.
    control<QPushButton>(QStringLiteral("SSCommand4"))->click();
    QCOMPARE(quad(0) + quad(4), QStringLiteral("......"));
    for (const char *name : {"SSPanel4", "SSPanel6", "SSPanel8", "SSPanel10", "SSPanel12",
                 "SSPanel14", "SSPanel16", "SSPanel30", "SSPanel19", "SSPanel21", "SSPanel23"})
        QCOMPARE(panel(name), QString());
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText(), QString());
    QCOMPARE(control<QTextEdit>(QStringLiteral("RichTextBox2"))->toPlainText(), QString());
    QCOMPARE(helpPanel.text(), QString());
    // Both options keep their state.
    QVERIFY(control<QCheckBox>(QStringLiteral("SSCheck1"))->isChecked());
    QVERIFY(control<QCheckBox>(QStringLiteral("SSCheck2"))->isChecked());
    // The slider keeps its place even though the mask fields are now empty.
    QCOMPARE(slider->value(), 18);
}

// Presses inside each binary line and checks that the help panel is emptied.
void CalculatorWindowTest::pressOnBinaryLineClearsHelp()
{
    // Both lines are checked, with the panel reset before each press.
    for (const char *name : {"RichTextBox1", "RichTextBox2"}) {
        helpPanel.setText(QStringLiteral("help"));
        // QTextEdit takes mouse input on its viewport, so the press is sent there rather than to
        // the box.
        QTest::mousePress(control<QTextEdit>(QLatin1String(name))->viewport(), Qt::LeftButton);
        // The press alone must empty the panel.
        QCOMPARE(helpPanel.text(), QString());
    }
}

// Creates the application object and runs every private slot of the fixture.
QTEST_MAIN(CalculatorWindowTest)
#include "tst_calculatorwindow.moc"
