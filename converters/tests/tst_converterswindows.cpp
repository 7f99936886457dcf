/*
 * Qt Test suite that opens the Bin/Dec/Hex and MAC converter windows inside an MDI area through a
 * ToolOpener and drives them with simulated clicks, typed keys, mouse hovers and clipboard pastes.
 * init builds a fresh area and registers the two forms under the names "Form1" and "Form3" before
 * every test function and every data row; cleanup destroys the area, so each test starts from a
 * newly opened window. Helper methods open a form and let its events settle, find controls by
 * object name (aborting the run if one is missing), click them and type key sequences. Data-driven
 * checks pair each *_data table with the test of the same name; help texts are read back from a
 * QLabel registered once in initTestCase, and message boxes are captured by a MessageRecorder.
 */
#include "common/entrytext.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/messagebox.h"
#include "common/toolopener.h"
#include "common/twips.h"
#include "converters/bindechexwindow.h"
#include "converters/macconversion.h"
#include "converters/macconverterwindow.h"
#include "converters/numberconversion.h"
#include "testsupport/testsupport.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace corvane;
using namespace corvane::common;
using namespace corvane::converters;
using MacConversion::BitOrder;
using NumberConversion::Base;

namespace {

// Pure red is the caption colour that marks the active mode's button; isRed compares the
// ButtonText role against it exactly.
const QColor red(255, 0, 0);

bool isRed(const QPushButton *b)
{
    // Only the ButtonText role of the button's own palette is compared; other roles and the
    // background are not looked at.
    return b->palette().color(QPalette::ButtonText) == red;
}

bool hasNormalColour(const QPushButton *b)
{
    // Normal means equal to the application palette's ButtonText for this widget, so a button that
    // was turned red and then reset passes, and one still red fails.
    return b->palette().color(QPalette::ButtonText)
            == QApplication::palette(b).color(QPalette::ButtonText);
}

// Written into the panel before a hover; rows that expect it assert that hovering wrote nothing,
// which is the case for every keypad key.
const QString noHelp = QStringLiteral("<no help text>");

} // namespace

// Each private slot is run by Qt Test as a test function, and a slot ending in _data supplies the
// rows for the slot of the same name.
class ConvertersWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void binDecHexControls_data();
    void binDecHexControls();
    void binDecHexLoad();
    void modes_data();
    void modes();
    void keypadEntry_data();
    void keypadEntry();
    void typedKeys_data();
    void typedKeys();
    void enterKeys_data();
    void enterKeys();
    void convertFlow();
    void editingButtons();

    void macControls_data();
    void macControls();
    void macStartAndFocusOrder();
    void macRoundTrip();
    void macTypedKeys_data();
    void macTypedKeys();
    void macShortInput();
    void macKeypadBackOneClear();

    void captionsFit_data();
    void captionsFit();

private:
    ChildForm *open(const QString &form);
    template <class W>
    W *control(QWidget *form, const QString &name);
    void click(QWidget *form, const QString &name);
    void type(QLineEdit *field, const QString &keys, bool keypad = false);

    // Recreated by init for every test function and data row and destroyed by cleanup, so no state
    // carries over from one test to the next.
    std::unique_ptr<QMdiArea> m_area;
    // Built in init for the current area; it is only meaningful between init and cleanup.
    ToolOpener *m_opener = nullptr;
    // Never shown; HelpText writes hover help into it, and the tests read its text back.
    QLabel m_panel;
};

void ConvertersWindowsTest::initTestCase()
{
    // Runs once before any test, so the palettes and fonts compared later by hasNormalColour and
    // captionsFit come from this look.
    applyApplicationLook(*qApp);
    // The panel and the tracker are installed once for the whole run; every later hover reports
    // into m_panel.
    HelpText::setPanel(&m_panel);
    HelpText::installTracker();
}

void ConvertersWindowsTest::init()
{
    // A main window's client area with the two tools plugged in as the toolbar opens them.
    m_area = std::make_unique<QMdiArea>();
    // A fixed size, so each test gets the same client area to place its windows in.
    m_area->resize(900, 650);
    m_opener = new ToolOpener(m_area.get(), m_area.get());
    // Form1 is placed by steps Left 100 and Top 100; binDecHexLoad checks the frame at
    // Twips::point(100, 100).
    m_opener->add(QStringLiteral("Form1"), [] { return new BinDecHexWindow; },
            {{GeometryStep::Left, 100}, {GeometryStep::Top, 100}});
    // The steps are listed Top first, then Left; macStartAndFocusOrder expects the frame at
    // Twips::point(3000, 1000), that is left 3000 and top 1000.
    m_opener->add(QStringLiteral("Form3"), [] { return new MacConverterWindow; },
            {{GeometryStep::Top, 1000}, {GeometryStep::Left, 3000}});
    m_area->show();
    // Waiting for exposure and activation lets later focus checks and key clicks reach the focused
    // widget; an inactive window would not hold keyboard focus.
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
    m_area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_area.get()));
}

void ConvertersWindowsTest::cleanup()
{
    // Destroying the area also disposes of the windows opened inside it; the next init starts over
    // with a new area.
    m_area.reset();
}

ChildForm *ConvertersWindowsTest::open(const QString &form)
{
    // The events are processed only when a window came back, so pending show, layout and focus
    // events are done before the test reads geometry or focus.
    ChildForm *window = m_opener->open(form);
    if (window)
        QCoreApplication::processEvents();
    return window;
}

template <class W>
W *ConvertersWindowsTest::control(QWidget *form, const QString &name)
{
    // findChild searches recursively by object name. qFatal stops the whole run rather than
    // failing one row, so a renamed control shows up at once instead of as a null dereference.
    W *w = form->findChild<W *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

void ConvertersWindowsTest::click(QWidget *form, const QString &name)
{
    // QTest::mouseClick with no position clicks at the centre of the widget.
    QTest::mouseClick(control<QWidget>(form, name), Qt::LeftButton);
}

// Types each character as its key; with keypad set, digits come from the numeric keypad.
void ConvertersWindowsTest::type(QLineEdit *field, const QString &keys, bool keypad)
{
    // In keypad mode each character must be a digit: "57" is sent as Key_5 and then Key_7 with
    // KeypadModifier. Otherwise each character is sent through its Latin-1 char overload.
    for (QChar c : keys) {
        if (keypad)
            QTest::keyClick(field, Qt::Key(Qt::Key_0 + c.digitValue()), Qt::KeypadModifier);
        else
            QTest::keyClick(field, c.toLatin1());
    }
}

// ---------------------------------------------------------------------------------------------
// Bin/Dec/Hex

void ConvertersWindowsTest::binDecHexControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("help");
    // Placement is given in twips and converted to pixels by Twips::rect; an empty caption marks a
    // line edit, whose caption is never compared.
    struct Row
    {
        const char *name;
        int left, top, width, height;
        const char *caption, *help;
    };
    // The fixed controls of the window: three mode buttons with their fields, then Back One,
    // Clear, Done and Convert.
    const Row rows[] = {
            {"SSCommand1", 120, 120, 975, 375, "BINARY",
                    "Click here to calculate binary conversions"},
            {"Text1", 1200, 120, 1575, 375, "",
                    "Enter a Binary number up to eight (8) digits in length"},
            {"SSCommand2", 120, 480, 975, 375, "DECIMAL",
                    "Click here to calculate decimal conversions"},
            {"Text2", 1200, 480, 1575, 375, "", "Enter a Decimal number from 0 to 255"},
            {"SSCommand3", 120, 840, 975, 375, "HEX",
                    "Click here to calculate hexadecimal conversions"},
            {"Text3", 1200, 840, 1575, 375, "", "Enter a Hexadecimal number from 0 to FF"},
            {"SSCommand7", 120, 1320, 1095, 375, "Back One",
                    "Click here to remove the last number entered in the input field"},
            {"SSCommand6", 1200, 1320, 855, 375, "Clear",
                    "Click here to clear the contents of the bin/dec/hex input fields"},
            {"SSCommand8", 2040, 1320, 735, 375, "Done", "Click here to end the calculator"},
            {"SSCommand4", 120, 1680, 2655, 375, "Convert",
                    "Click here to convert your inputted number to Binary/Decimal/Hex"},
    };
    // Each row is tagged with the control's object name, so a failure names the control.
    for (const Row &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name)
                              << Twips::rect(r.left, r.top, r.width, r.height)
                              << QString::fromLatin1(r.caption) << QString::fromLatin1(r.help);
    // The keypad grid, top row first: c d e f, 8 9 a b, 4 5 6 7, 0 1 2 3.
    const int grid[4][4] = {{12, 13, 14, 15}, {8, 9, 10, 11}, {4, 5, 6, 7}, {0, 1, 2, 3}};
    // Key positions follow from the grid: left 240 + 600 × column and top 2160 + 480 × row, each
    // 615 × 495 twips, so key 9 (row 1, column 1) sits at 840, 2640. Keys are 15 twips wider and
    // taller than their spacing.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const int index = grid[row][column];
            const QString name = controlName(QStringLiteral("SSCommand5"), index);
            // The caption is the key's index in lowercase hex, so index 12 gives "c", and every
            // key expects noHelp.
            QTest::newRow(qPrintable(name))
                    << name << Twips::rect(240 + 600 * column, 2160 + 480 * row, 615, 495)
                    << QString::number(index, 16) << noHelp;
        }
}

void ConvertersWindowsTest::binDecHexControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QString, help);
    // Each row opens its own new Form1, since init runs again before every row.
    ChildForm *form = open(QStringLiteral("Form1"));
    QWidget *w = control<QWidget>(form, name);
    // Geometry is compared exactly, in pixels, relative to the form.
    QCOMPARE(w->geometry(), place);
    // Only buttons carry a caption; line edits are checked for position and help alone.
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), caption);
    // With noHelp preset, a row that expects noHelp passes only if hovering the control wrote
    // nothing.
    m_panel.setText(noHelp);
    testsupport::hover(w);
    QCOMPARE(m_panel.text(), help);
    // The window's own background clears the panel.
    testsupport::hover(form, QPoint(form->width() - 2, form->height() - 2));
    // The point 2 pixels inside the bottom-right corner stands for the window's own background.
    QCOMPARE(m_panel.text(), QString());
}

void ConvertersWindowsTest::binDecHexLoad()
{
    // The cast fails, and the QVERIFY stops the test, if Form1 did not produce a BinDecHexWindow.
    auto *form = qobject_cast<BinDecHexWindow *>(open(QStringLiteral("Form1")));
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Bin/Dec/Hex"));
    // frame() is checked rather than the form, so the outer frame is placed at 100, 100 twips with
    // a size of 3030 × 4890 twips.
    QCOMPARE(form->frame()->geometry(), QRect(Twips::point(100, 100), Twips::size(3030, 4890)));
    QCOMPARE(form->mode(), Base::Binary);
    // Binary mode at start: only keys 0 and 1 are enabled.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(control<QPushButton>(form, controlName(QStringLiteral("SSCommand5"), i))
                         ->isEnabled(),
                i < 2);
    QVERIFY(isRed(control<QPushButton>(form, QStringLiteral("SSCommand1"))));
    QVERIFY(hasNormalColour(control<QPushButton>(form, QStringLiteral("SSCommand2"))));
    QVERIFY(hasNormalColour(control<QPushButton>(form, QStringLiteral("SSCommand3"))));
    // The lengths match the largest byte in each base: 11111111, 255 and FF.
    QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text1"))->maxLength(), 8);
    QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text2"))->maxLength(), 3);
    QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text3"))->maxLength(), 2);
    // Focus starts in the binary field, matching the starting mode.
    QCOMPARE(form->focusWidget(), control<QWidget>(form, QStringLiteral("Text1")));
    // Saves a picture of the frame for inspection; nothing is compared against it.
    testsupport::saveShot(form->frame(), QStringLiteral("bindechex-loaded"));
}

// Each mode, chosen by its button or by entering its field: keypad keys, red caption, and the
// other two fields emptied.
void ConvertersWindowsTest::modes_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("enabledKeys");
    QTest::addColumn<QString>("redButton");
    QTest::addColumn<QString>("keptField");
    QTest::newRow("BINARY") << "SSCommand1" << int(Base::Binary) << 2 << "SSCommand1"
                            << "Text1";
    QTest::newRow("DECIMAL") << "SSCommand2" << int(Base::Decimal) << 10 << "SSCommand2"
                             << "Text2";
    QTest::newRow("HEX") << "SSCommand3" << int(Base::Hex) << 16 << "SSCommand3"
                         << "Text3";
    QTest::newRow("into binary field") << "Text1" << int(Base::Binary) << 2 << "SSCommand1"
                                       << "Text1";
    QTest::newRow("into decimal field") << "Text2" << int(Base::Decimal) << 10 << "SSCommand2"
                                        << "Text2";
    QTest::newRow("into hex field") << "Text3" << int(Base::Hex) << 16 << "SSCommand3"
                                    << "Text3";
}

void ConvertersWindowsTest::modes()
{
    QFETCH(QString, clicked);
    QFETCH(int, mode);
    QFETCH(int, enabledKeys);
    QFETCH(QString, redButton);
    QFETCH(QString, keptField);
    auto *form = qobject_cast<BinDecHexWindow *>(open(QStringLiteral("Form1")));
    // Start from another mode, with all three fields filled by a conversion.
    click(form,
            mode == int(Base::Hex) ? QStringLiteral("SSCommand2") : QStringLiteral("SSCommand3"));
    // All three fields hold 10 in their bases (00001010, 10, A), as a conversion would leave them.
    control<QLineEdit>(form, QStringLiteral("Text1"))->setText(QStringLiteral("00001010"));
    control<QLineEdit>(form, QStringLiteral("Text2"))->setText(QStringLiteral("10"));
    control<QLineEdit>(form, QStringLiteral("Text3"))->setText(QStringLiteral("A"));
    // The text of the field that should survive is taken before the mode changes.
    const QString kept = control<QLineEdit>(form, keptField)->text();

    // clicked is either a mode button or a field; a mouse click on a field enters it, which also
    // selects its mode.
    click(form, clicked);
    QCOMPARE(int(form->mode()), mode);
    // enabledKeys is 2, 10 or 16, so keys 0 up to enabledKeys − 1 are on and the rest are off.
    for (int i = 0; i < 16; ++i)
        QCOMPARE(control<QPushButton>(form, controlName(QStringLiteral("SSCommand5"), i))
                         ->isEnabled(),
                i < enabledKeys);
    // Exactly one of the three mode buttons is red; the other two must also match the normal
    // colour, not just differ from red.
    for (const char *b : {"SSCommand1", "SSCommand2", "SSCommand3"}) {
        auto *button = control<QPushButton>(form, QString::fromLatin1(b));
        QCOMPARE(isRed(button), redButton == QLatin1String(b));
        if (redButton != QLatin1String(b))
            QVERIFY(hasNormalColour(button));
    }
    // Only the chosen mode's field keeps its text; the other two must be empty.
    for (const char *f : {"Text1", "Text2", "Text3"}) {
        auto *field = control<QLineEdit>(form, QString::fromLatin1(f));
        QCOMPARE(field->text(), keptField == QLatin1String(f) ? kept : QString());
    }
}

void ConvertersWindowsTest::keypadEntry_data()
{
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("binary digits") << "SSCommand1"
                                   << "101"
                                   << "Text1"
                                   << "101";
    // Ten clicks, but only eight digits land, because the field's maximum length is 8.
    QTest::newRow("binary stops at eight") << "SSCommand1"
                                           << "1111100000"
                                           << "Text1"
                                           << "11111000";
    // A disabled key emits no click, so only the 1 lands.
    QTest::newRow("binary: disabled 2 does nothing") << "SSCommand1"
                                                     << "12"
                                                     << "Text1"
                                                     << "1";
    QTest::newRow("decimal stops at three") << "SSCommand2"
                                            << "2555"
                                            << "Text2"
                                            << "255";
    QTest::newRow("decimal: disabled a does nothing") << "SSCommand2"
                                                      << "9a"
                                                      << "Text2"
                                                      << "9";
    QTest::newRow("hex stops at two") << "SSCommand3"
                                      << "abc"
                                      << "Text3"
                                      << "ab";
    QTest::newRow("hex digits and letters") << "SSCommand3"
                                            << "f0"
                                            << "Text3"
                                            << "f0";
}

// Each key character is read as a hex digit and mapped to the key of that index, so "a" clicks key
// 10.
void ConvertersWindowsTest::keypadEntry()
{
    QFETCH(QString, modeButton);
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(QString, text);
    ChildForm *form = open(QStringLiteral("Form1"));
    click(form, modeButton);
    // The keys empty the other two fields.
    for (const char *f : {"Text1", "Text2", "Text3"})
        if (field != QLatin1String(f))
            control<QLineEdit>(form, QString::fromLatin1(f))->setText(QStringLiteral("1"));
    for (QChar key : keys)
        click(form, controlName(QStringLiteral("SSCommand5"), QString(key).toInt(nullptr, 16)));
    QCOMPARE(control<QLineEdit>(form, field)->text(), text);
    // Every row clicks at least one enabled key, so the other two fields must end up empty.
    for (const char *f : {"Text1", "Text2", "Text3"})
        if (field != QLatin1String(f))
            QCOMPARE(control<QLineEdit>(form, QString::fromLatin1(f))->text(), QString());
}

// Keys typed into the fields: what lands, what is refused with which box.
// A key a field does not take never lands: the field keeps what it held, and the help panel says
// why instead of a box. Keypad digits are digits.
void ConvertersWindowsTest::typedKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("help");
    // The refusal texts are taken from NumberConversion, so the rows follow their wording rather
    // than copying it.
    const QString binary = NumberConversion::binaryKeyRefused().text;
    const QString decimal = NumberConversion::decimalKeyRefused().text;
    const QString hex = NumberConversion::hexKeyRefused().text;
    QTest::newRow("binary 101") << "Text1"
                                << "101" << false << "101"
                                << "";
    QTest::newRow("binary 2 refused") << "Text1"
                                      << "2" << false << "" << binary;
    QTest::newRow("binary 1 then 2") << "Text1"
                                     << "12" << false << "1" << binary;
    QTest::newRow("binary keypad 0 and 1") << "Text1"
                                           << "10" << true << "10"
                                           << "";
    // A ninth digit is cut by the length of 8, and the panel shows EntryText::tooLong(8) instead.
    QTest::newRow("binary ninth digit")
            << "Text1"
            << "101010101" << false << "10101010" << EntryText::tooLong(8);
    QTest::newRow("decimal 255") << "Text2"
                                 << "255" << false << "255"
                                 << "";
    QTest::newRow("decimal fourth digit") << "Text2"
                                          << "2555" << false << "255" << EntryText::tooLong(3);
    QTest::newRow("decimal letter refused") << "Text2"
                                            << "2a" << false << "2" << decimal;
    QTest::newRow("decimal keypad digits") << "Text2"
                                           << "57" << true << "57"
                                           << "";
    // A shifted symbol such as % is refused like a letter, and the field stays empty.
    QTest::newRow("decimal shifted symbol refused") << "Text2"
                                                    << "%" << false << "" << decimal;
    // Capital letters typed into the hex field land in lower case.
    QTest::newRow("hex capitals land small") << "Text3"
                                             << "AF" << false << "af"
                                             << "";
    QTest::newRow("hex digits") << "Text3"
                                << "09" << false << "09"
                                << "";
    QTest::newRow("hex third") << "Text3"
                               << "abc" << false << "ab" << EntryText::tooLong(2);
    QTest::newRow("hex g refused") << "Text3"
                                   << "g" << false << "" << hex;
    QTest::newRow("hex keypad digit") << "Text3"
                                      << "1" << true << "1"
                                      << "";
}

void ConvertersWindowsTest::typedKeys()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(bool, keypad);
    QFETCH(QString, text);
    ChildForm *form = open(QStringLiteral("Form1"));
    auto *edit = control<QLineEdit>(form, field);
    // Clicking the field enters it and selects its mode before any key is typed.
    QTest::mouseClick(edit, Qt::LeftButton);
    // Typing empties the other two fields.
    for (const char *f : {"Text1", "Text2", "Text3"})
        if (field != QLatin1String(f))
            control<QLineEdit>(form, QString::fromLatin1(f))->setText(QStringLiteral("1"));
    // The recorder must stay empty: a refused key is explained in the help panel, never in a
    // message box.
    MessageRecorder recorder;
    // Cleared so that rows expecting "" prove that nothing was written to the panel.
    m_panel.clear();
    type(edit, keys, keypad);
    QCOMPARE(edit->text(), text);
    QVERIFY(recorder.messages.isEmpty());
    // QTEST compares against the row's help column without a separate QFETCH.
    QTEST(m_panel.text(), "help");
    // A key that landed started a new number; one refused at once changed nothing.
    for (const char *f : {"Text1", "Text2", "Text3"})
        if (field != QLatin1String(f))
            QCOMPARE(control<QLineEdit>(form, QString::fromLatin1(f))->text(),
                    text.isEmpty() ? QStringLiteral("1") : QString());
}

// Enter converts, in every field and from the keypad's keys; pasted text is checked as typed
// text is and, once in, leaves the number in that field alone.
void ConvertersWindowsTest::enterKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("fields");
    // A binary source stays as typed, "101" and not padded, while the other two fields get 5 and
    // 5.
    QTest::newRow("binary") << "Text1"
                            << "101" << QStringList{"101", "5", "5"};
    // 200 gives 11001000 in binary and C8 in upper-case hex.
    QTest::newRow("decimal") << "Text2"
                             << "200" << QStringList{"11001000", "200", "C8"};
    // A hex source "a" gives the binary padded to eight digits, 00001010, and the hex field shows
    // it as "A".
    QTest::newRow("hexadecimal") << "Text3"
                                 << "a" << QStringList{"00001010", "10", "A"};
}

void ConvertersWindowsTest::enterKeys()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    auto *form = qobject_cast<BinDecHexWindow *>(open(QStringLiteral("Form1")));
    auto *edit = control<QLineEdit>(form, field);
    // Reads the three fields in the order binary, decimal, hex, matching the fields column.
    const auto fields = [&] {
        QStringList texts;
        for (const char *f : {"Text1", "Text2", "Text3"})
            texts << control<QLineEdit>(form, QString::fromLatin1(f))->text();
        return texts;
    };
    MessageRecorder recorder;
    QTest::mouseClick(edit, Qt::LeftButton);
    // The mode is taken after entering the field; pressing Return must leave it unchanged.
    const Base mode = form->mode();
    type(edit, keys);
    QTest::keyClick(edit, Qt::Key_Return);
    QTEST(fields(), "fields");
    QCOMPARE(form->mode(), mode);
    // The keypad's Enter, from a keypad key, converts again from the same number.
    auto *key = control<QPushButton>(form, QStringLiteral("SSCommand5(0)"));
    key->setFocus();
    QTest::keyClick(key, Qt::Key_Enter, Qt::KeypadModifier);
    QTEST(fields(), "fields");
    // No message box came from either conversion.
    QCOMPARE(recorder.messages, QList<Message>());

    // Pasted: a number of the field's kind goes in and the other fields go; anything else stays out.
    m_panel.clear();
    edit->setFocus();
    edit->clear();
    // "1" is a valid number in all three bases, so the paste is accepted whichever field is under
    // test.
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // The expected join keeps "1" only in the tested field's position, for example "1,," for the
    // binary field.
    QCOMPARE(fields().join(u','), field == u"Text1" ? "1,," : field == u"Text2" ? ",1," : ",,1");
    // "z" is valid in none of the bases, so the paste is refused; the field keeps its "1" and the
    // panel explains why.
    QGuiApplication::clipboard()->setText(QStringLiteral("z"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("1"));
    QVERIFY(!m_panel.text().isEmpty());
}

void ConvertersWindowsTest::convertFlow()
{
    ChildForm *form = open(QStringLiteral("Form1"));
    auto *binary = control<QLineEdit>(form, QStringLiteral("Text1"));
    auto *decimal = control<QLineEdit>(form, QStringLiteral("Text2"));
    auto *hex = control<QLineEdit>(form, QStringLiteral("Text3"));
    const auto fields = [&] { return QStringList{binary->text(), decimal->text(), hex->text()}; };
    MessageRecorder recorder;

    QTest::mouseClick(binary, Qt::LeftButton);
    // Eight ones, the largest binary byte, convert to 255 and FF.
    type(binary, QStringLiteral("11111111"));
    click(form, QStringLiteral("SSCommand4"));
    QCOMPARE(fields(), (QStringList{"11111111", "255", "FF"}));
    // With all three filled, the binary field converts again.
    decimal->setText(QStringLiteral("7"));
    click(form, QStringLiteral("SSCommand4"));
    QCOMPARE(fields(), (QStringList{"11111111", "255", "FF"}));
    // Entering the decimal field empties the other two.
    QTest::mouseClick(decimal, Qt::LeftButton);
    QCOMPARE(fields(), (QStringList{"", "255", ""}));

    // 256 fits in the field's three characters but is above 255, so Convert raises
    // decimalOutOfRange and writes nothing to the other fields.
    decimal->clear();
    type(decimal, QStringLiteral("256"));
    click(form, QStringLiteral("SSCommand4"));
    QCOMPARE(recorder.messages, QList<Message>{NumberConversion::decimalOutOfRange()});
    QCOMPARE(fields(), (QStringList{"", "256", ""}));

    // Clicking the hex field empties the other two, so the later results come from the hex source
    // "0a" alone.
    QTest::mouseClick(hex, Qt::LeftButton);
    type(hex, QStringLiteral("0a"));
    click(form, QStringLiteral("SSCommand4"));
    QCOMPARE(fields(), (QStringList{"00001010", "10", "A"}));
    testsupport::saveShot(form->frame(), QStringLiteral("bindechex-converted"));

    // Clear empties all three fields, so the next Convert has nothing to work on and raises
    // nothingToConvert.
    click(form, QStringLiteral("SSCommand6"));
    click(form, QStringLiteral("SSCommand4"));
    QCOMPARE(recorder.messages.last(), NumberConversion::nothingToConvert());
    // Two messages in total: the range error and the nothing-to-convert one; the earlier
    // conversions raised none.
    QCOMPARE(recorder.messages.size(), 2);
}

void ConvertersWindowsTest::editingButtons()
{
    auto *form = qobject_cast<BinDecHexWindow *>(open(QStringLiteral("Form1")));
    auto *binary = control<QLineEdit>(form, QStringLiteral("Text1"));
    auto *decimal = control<QLineEdit>(form, QStringLiteral("Text2"));
    auto *hex = control<QLineEdit>(form, QStringLiteral("Text3"));
    // Back One on an empty field of the mode leaves everything as it is.
    QCOMPARE(form->mode(), Base::Binary);
    decimal->setText(QStringLiteral("12"));
    hex->setText(QStringLiteral("C"));
    click(form, QStringLiteral("SSCommand7"));
    QCOMPARE((QStringList{binary->text(), decimal->text(), hex->text()}),
            (QStringList{"", "12", "C"}));
    // On a filled one it takes the last character and empties the others.
    click(form, QStringLiteral("SSCommand2"));
    QCOMPARE(decimal->text(), QStringLiteral("12"));
    click(form, QStringLiteral("SSCommand6"));
    // After Clear the keys build "255", which Back One below cuts to "25".
    for (int key : {2, 5, 5})
        click(form, controlName(QStringLiteral("SSCommand5"), key));
    binary->setText(QStringLiteral("1"));
    hex->setText(QStringLiteral("1"));
    click(form, QStringLiteral("SSCommand7"));
    QCOMPARE((QStringList{binary->text(), decimal->text(), hex->text()}),
            (QStringList{"", "25", ""}));
    // Clear empties all three; the mode stays.
    binary->setText(QStringLiteral("1"));
    hex->setText(QStringLiteral("1"));
    click(form, QStringLiteral("SSCommand6"));
    QCOMPARE(form->mode(), Base::Decimal);
    QCOMPARE(
            (QStringList{binary->text(), decimal->text(), hex->text()}), (QStringList{"", "", ""}));
    // The mode is checked again after the field comparison, so reading the fields did not change
    // it either.
    QCOMPARE(form->mode(), Base::Decimal);
    QVERIFY(isRed(control<QPushButton>(form, QStringLiteral("SSCommand2"))));
}

// ---------------------------------------------------------------------------------------------
// MAC Converter

void ConvertersWindowsTest::macControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("help");
    struct Row
    {
        const char *name, *caption, *help;
    };
    // The MAC rows give no geometry; only captions, line-edit lengths and help texts are compared.
    const Row rows[] = {
            {"SSCommand4", "Canonical Address",
                    "Click here to enter a canonical format mac address"},
            {"Text1", "", "Enter a Canonical (e.g. Ethernet) MAC Address here"},
            {"SSCommand1", "Convert MAC",
                    "Click here to convert the MAC address entered to the other (Non) canonical "
                    "format"},
            {"SSCommand5", "NonCanonical Address",
                    "Click here to enter a non-canonical format mac address"},
            {"Text2", "", "Enter a Non-Canonical (e.g. Token Ring) MAC Address here"},
            {"SSCommand7", "Back One", "Click here remove the last hexadecimal number entered"},
            {"SSCommand6", "Clear", "Click here to clear the input fields"},
            {"SSCommand2", "Done", "Click here to end the MAC address conversion utility"},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.caption)
                              << QString::fromLatin1(r.help);
    // Keys SSCommand3 0–15 are captioned with their index in lowercase hex, and none of them has
    // help.
    for (int i = 0; i < 16; ++i) {
        const QString name = controlName(QStringLiteral("SSCommand3"), i);
        QTest::newRow(qPrintable(name)) << name << QString::number(i, 16) << noHelp;
    }
}

void ConvertersWindowsTest::macControls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, help);
    ChildForm *form = open(QStringLiteral("Form3"));
    QWidget *w = control<QWidget>(form, name);
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), caption);
    else
        QCOMPARE(qobject_cast<QLineEdit *>(w)->maxLength(), MacConversion::LongestText);
    m_panel.setText(noHelp);
    testsupport::hover(w);
    QCOMPARE(m_panel.text(), help);
    // As for Bin/Dec/Hex, hovering the window's own background near its bottom-right corner clears
    // the panel.
    testsupport::hover(form, QPoint(form->width() - 2, form->height() - 2));
    QCOMPARE(m_panel.text(), QString());
}

void ConvertersWindowsTest::macStartAndFocusOrder()
{
    auto *form = qobject_cast<MacConverterWindow *>(open(QStringLiteral("Form3")));
    QCOMPARE(form->windowTitle(), QStringLiteral("Mac Converter"));
    // Only the position is compared with the placement steps; the size is checked on the form
    // itself on the next lines.
    QCOMPARE(form->frame()->pos(), Twips::point(3000, 1000));
    // Wider and taller than first designed: the fields show an address with separators, the
    // buttons their whole captions, and the vendor's and IPv6 lines and the SLAAC prefix and
    // line stand under the keypad.
    QCOMPARE(form->size(), Twips::size(5640, 3375));
    // The mode starts as Canonical, yet neither mode button is red, unlike the Bin/Dec/Hex window
    // where the binary button starts red.
    QCOMPARE(form->mode(), BitOrder::Canonical);
    QVERIFY(hasNormalColour(control<QPushButton>(form, QStringLiteral("SSCommand4"))));
    QVERIFY(hasNormalColour(control<QPushButton>(form, QStringLiteral("SSCommand5"))));

    // The expected order ends with SSCommand4 again, so the last Tab proves that focus wraps round
    // from the prefix field to the first control.
    QStringList expected{"SSCommand4", "Text1", "SSCommand5", "Text2"};
    for (int i = 0; i < 16; ++i)
        expected << controlName(QStringLiteral("SSCommand3"), i);
    expected << "SSCommand1"
             << "SSCommand7"
             << "SSCommand6"
             << "SSCommand2"
             << "SlaacPrefix"
             << "SSCommand4";
    // The first entry is whatever holds focus after opening, so the window must start with focus
    // on SSCommand4.
    QStringList visited{form->focusWidget()->objectName()};
    // Tab is pressed one time fewer than the number of expected entries, here 26 names and 25
    // presses.
    while (visited.size() < expected.size()) {
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        visited << form->focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // Tabbing into the second field chose its mode.
    QCOMPARE(form->mode(), BitOrder::NonCanonical);
}

void ConvertersWindowsTest::macRoundTrip()
{
    auto *form = qobject_cast<MacConverterWindow *>(open(QStringLiteral("Form3")));
    auto *canonical = control<QLineEdit>(form, QStringLiteral("Text1"));
    auto *nonCanonical = control<QLineEdit>(form, QStringLiteral("Text2"));
    MessageRecorder recorder;
    // Choosing canonical mode turns its button red, which the form does not do on opening.
    click(form, QStringLiteral("SSCommand4"));
    QVERIFY(isRed(control<QPushButton>(form, QStringLiteral("SSCommand4"))));
    for (QChar digit : QStringLiteral("123456abcdef"))
        click(form, controlName(QStringLiteral("SSCommand3"), QString(digit).toInt(nullptr, 16)));
    QCOMPARE(canonical->text(), QStringLiteral("123456abcdef"));
    click(form, QStringLiteral("SSCommand1"));
    // Each byte has its bits reversed: 12 = 0001 0010 becomes 0100 1000 = 48, 34 becomes 2c and 56
    // becomes 6a.
    QCOMPARE(nonCanonical->text(), QStringLiteral("482c6ad5b3f7"));
    QCOMPARE(canonical->text(), QStringLiteral("123456abcdef"));
    testsupport::saveShot(form->frame(), QStringLiteral("mac-converted"));

    // Entering the other field empties the first and turns the mode round.
    QTest::mouseClick(nonCanonical, Qt::LeftButton);
    QCOMPARE(form->mode(), BitOrder::NonCanonical);
    QCOMPARE(canonical->text(), QString());
    QVERIFY(isRed(control<QPushButton>(form, QStringLiteral("SSCommand5"))));
    QVERIFY(hasNormalColour(control<QPushButton>(form, QStringLiteral("SSCommand4"))));
    // Converting from the non-canonical field reverses the bits again and gives back the first
    // address.
    click(form, QStringLiteral("SSCommand1"));
    QCOMPARE(canonical->text(), QStringLiteral("123456abcdef"));
    // Converting again takes the now filled canonical field as the source.
    nonCanonical->setText(QStringLiteral("000000000000"));
    click(form, QStringLiteral("SSCommand1"));
    QCOMPARE(nonCanonical->text(), QStringLiteral("482c6ad5b3f7"));
    // The whole round trip raised no message box.
    QCOMPARE(recorder.messages, QList<Message>());
}

void ConvertersWindowsTest::macTypedKeys_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("text");
    // refusals counts the keyRefused boxes the row expects; a refused key here raises a box,
    // unlike the Bin/Dec/Hex fields.
    QTest::addColumn<int>("refusals");
    QTest::newRow("capitals land small") << "Text1"
                                         << "ABCDEF" << false << "abcdef" << 0;
    QTest::newRow("digits and letters") << "Text2"
                                        << "00a0c9" << false << "00a0c9" << 0;
    // Thirteen characters are typed and twelve land, with no message for the cut.
    QTest::newRow("thirteenth cut") << "Text1"
                                    << "0123456789abc" << false << "0123456789ab" << 0;
    // After a refused g the field is empty, not "12": a refusal here leaves nothing of what was
    // typed.
    QTest::newRow("g refused") << "Text1"
                               << "12g" << false << "" << 1;
    // A colon is taken as a separator; a semicolon is refused and empties the field.
    QTest::newRow("colon taken") << "Text2"
                                 << "00:" << false << "00:" << 0;
    QTest::newRow("semicolon refused") << "Text2"
                                       << "00;" << false << "" << 1;
    QTest::newRow("keypad digit") << "Text2"
                                  << "4" << true << "4" << 0;
}

void ConvertersWindowsTest::macTypedKeys()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(bool, keypad);
    QFETCH(QString, text);
    QFETCH(int, refusals);
    ChildForm *form = open(QStringLiteral("Form3"));
    auto *edit = control<QLineEdit>(form, field);
    auto *other = control<QLineEdit>(
            form, field == u"Text1" ? QStringLiteral("Text2") : QStringLiteral("Text1"));
    QTest::mouseClick(edit, Qt::LeftButton);
    // Set after entering the field, since entering would empty it; the keys must then empty it
    // too.
    other->setText(QStringLiteral("abc"));
    MessageRecorder recorder;
    type(edit, keys, keypad);
    QCOMPARE(edit->text(), text);
    // QList(n, value) builds n copies, so "g refused" expects exactly one keyRefused and the other
    // rows none.
    QCOMPARE(recorder.messages, QList<Message>(refusals, MacConversion::keyRefused()));
    // A key pressed in one field empties the other.
    QCOMPARE(other->text(), QString());
    // Moving about types nothing: the other field keeps its text.
    other->setText(QStringLiteral("abc"));
    // Home and a bare Shift press must not count as typing and must not empty the other field.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(other->text(), QStringLiteral("abc"));
}

void ConvertersWindowsTest::macShortInput()
{
    ChildForm *form = open(QStringLiteral("Form3"));
    auto *canonical = control<QLineEdit>(form, QStringLiteral("Text1"));
    auto *nonCanonical = control<QLineEdit>(form, QStringLiteral("Text2"));
    MessageRecorder recorder;
    // Converting with the field empty also raises tooShort, the first of the two messages.
    click(form, QStringLiteral("SSCommand1"));
    // Eleven characters, one short of the twelve the message asks for.
    canonical->setText(QStringLiteral("123456abcde"));
    click(form, QStringLiteral("SSCommand1"));
    QCOMPARE(recorder.messages,
            (QList<Message>{MacConversion::tooShort(), MacConversion::tooShort()}));
    QCOMPARE(recorder.messages[0].text, QStringLiteral("Please type in 12 characters"));
    // A short source stays as typed and nothing is written to the other field.
    QCOMPARE(canonical->text(), QStringLiteral("123456abcde"));
    QCOMPARE(nonCanonical->text(), QString());
    // A pasted address with separators cut short: told so, and nothing written.
    canonical->setText(QStringLiteral("12-34-56-ab-"));
    click(form, QStringLiteral("SSCommand1"));
    QCOMPARE(recorder.messages.last(), MacConversion::tooShort());
    QCOMPARE(nonCanonical->text(), QString());
}

void ConvertersWindowsTest::macKeypadBackOneClear()
{
    auto *form = qobject_cast<MacConverterWindow *>(open(QStringLiteral("Form3")));
    auto *canonical = control<QLineEdit>(form, QStringLiteral("Text1"));
    auto *nonCanonical = control<QLineEdit>(form, QStringLiteral("Text2"));
    // The keypad works on the mode's field (canonical from the start) and leaves the other.
    nonCanonical->setText(QStringLiteral("abc"));
    // Thirteen keys, 0 to c; the twelfth key fills the field and the thirteenth does not land.
    for (int i = 0; i < 13; ++i)
        click(form, controlName(QStringLiteral("SSCommand3"), i));
    QCOMPARE(canonical->text(), QStringLiteral("0123456789ab"));
    QCOMPARE(nonCanonical->text(), QStringLiteral("abc"));
    // Choosing the other mode empties the first field.
    click(form, QStringLiteral("SSCommand5"));
    QCOMPARE(canonical->text(), QString());
    QCOMPARE(nonCanonical->text(), QStringLiteral("abc"));
    // Back One takes the last digit of the mode's field and empties the other field.
    canonical->setText(QStringLiteral("def"));
    click(form, QStringLiteral("SSCommand7"));
    QCOMPARE(nonCanonical->text(), QStringLiteral("ab"));
    QCOMPARE(canonical->text(), QString());
    // Clear empties both; the mode stays.
    canonical->setText(QStringLiteral("1"));
    click(form, QStringLiteral("SSCommand6"));
    QCOMPARE(canonical->text(), QString());
    QCOMPARE(nonCanonical->text(), QString());
    // Clear leaves the mode that SSCommand5 chose.
    QCOMPARE(form->mode(), BitOrder::NonCanonical);
    // Back One on an empty field changes nothing.
    canonical->setText(QStringLiteral("def"));
    click(form, QStringLiteral("SSCommand7"));
    QCOMPARE(canonical->text(), QStringLiteral("def"));
    QCOMPARE(nonCanonical->text(), QString());
}

// ---------------------------------------------------------------------------------------------
// Both windows: every control lies inside the window, none covers another (the keypad's keys,
// drawn 15 twips wider than their spacing, share one pixel with their neighbours), every caption
// fits.

void ConvertersWindowsTest::captionsFit_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("Bin/Dec/Hex") << "Form1";
    QTest::newRow("Mac Converter") << "Form3";
}

void ConvertersWindowsTest::captionsFit()
{
    QFETCH(QString, form);
    ChildForm *window = open(form);
    // Only direct children count, which are the controls placed on the form itself.
    const QList<QWidget *> controls =
            window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // More than ten makes sure the search found the real controls; each form has at least its
    // sixteen keys.
    QVERIFY(controls.size() > 10);
    for (QWidget *c : controls) {
        // Each control must lie wholly inside the window's own rectangle, and the failure message
        // names it.
        QVERIFY2(window->rect().contains(c->geometry()), qPrintable(c->objectName()));
        for (QWidget *other : controls)
            if (other != c) {
                // A shared strip at most one pixel thick in either direction is allowed for the
                // keypad keys; any larger overlap fails and names both controls.
                const QRect shared = c->geometry().intersected(other->geometry());
                QVERIFY2(shared.width() <= 1 || shared.height() <= 1,
                        qPrintable(c->objectName() + QStringLiteral(" covers ")
                                + other->objectName()));
            }
        if (auto *b = qobject_cast<QPushButton *>(c)) {
            const QFontMetrics metrics(b->font());
            // A caption needs 8 pixels of room across and 4 up and down beyond what the font
            // measures.
            QVERIFY2(metrics.horizontalAdvance(b->text()) + 8 <= b->width(),
                    qPrintable(b->objectName()));
            QVERIFY2(metrics.height() + 4 <= b->height(), qPrintable(b->objectName()));
        }
        if (auto *f = qobject_cast<QLineEdit *>(c)) {
            // A full field shows all of its characters.
            const QString widest(f->maxLength(), u'0');
            QVERIFY2(QFontMetrics(f->font()).horizontalAdvance(widest) + 10 <= f->width(),
                    qPrintable(f->objectName()));
        }
    }
}

// QTEST_MAIN provides main, which creates the application object that initTestCase reaches through
// qApp and then runs every test slot.
QTEST_MAIN(ConvertersWindowsTest)
#include "tst_converterswindows.moc"
