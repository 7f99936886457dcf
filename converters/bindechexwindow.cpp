#include "converters/bindechexwindow.h"

#include "common/entering.h"
#include "common/fieldentry.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/keycodes.h"
#include "common/keyhooks.h"
#include "common/messagebox.h"
#include "common/theme.h"
#include "converters/smallletters.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace corvane::converters {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::converters::BinDecHexWindow)
};
} // namespace

using namespace common;
using namespace NumberConversion;

namespace {

} // namespace

BinDecHexWindow::BinDecHexWindow(QWidget *parent)
    : ChildForm(QStringLiteral("Form1"), QStringLiteral("Bin/Dec/Hex"), QSizeF(2910, 4140),
            Border::Fixed, parent)
{
    HelpText::set(this, QString());

    auto button = [this](const QString &name, double left, double top, double width,
                          const QString &caption, const QString &help) {
        return addButton(this, name, left, top, width, 375, caption, help);
    };
    auto field = [this](const QString &name, double top, int limit, Base base,
                         const QString &help) {
        auto *f = addControl<QLineEdit>(this, name, 1200, top, 1575, 375);
        f->setMaxLength(limit);
        HelpText::set(f, help);
        // Entering a field chooses its mode.
        whenEntered(f, [this, base] { selectMode(base); });
        return f;
    };

    m_binaryMode = button(QStringLiteral("SSCommand1"), 120, 120, 975, Tr::tr("BINARY"),
            Tr::tr("Click here to calculate binary conversions"));
    m_binary = field(QStringLiteral("Text1"), 120, BinaryLength, Base::Binary,
            Tr::tr("Enter a Binary number up to eight (8) digits in length"));
    m_decimalMode = button(QStringLiteral("SSCommand2"), 120, 480, 975, Tr::tr("DECIMAL"),
            Tr::tr("Click here to calculate decimal conversions"));
    m_decimal = field(QStringLiteral("Text2"), 480, DecimalLength, Base::Decimal,
            Tr::tr("Enter a Decimal number from 0 to 255"));
    m_hexMode = button(QStringLiteral("SSCommand3"), 120, 840, 975, Tr::tr("HEX"),
            Tr::tr("Click here to calculate hexadecimal conversions"));
    m_hex = field(QStringLiteral("Text3"), 840, HexLength, Base::Hex,
            Tr::tr("Enter a Hexadecimal number from 0 to FF"));

    m_binary->setAccessibleName(tr("Binary number"));
    m_decimal->setAccessibleName(tr("Decimal number"));
    m_hex->setAccessibleName(tr("Hexadecimal number"));

    auto *back = button(QStringLiteral("SSCommand7"), 120, 1320, 1095, Tr::tr("Back One"),
            Tr::tr("Click here to remove the last number entered in the input field"));
    auto *clear = button(QStringLiteral("SSCommand6"), 1200, 1320, 855, Tr::tr("Clear"),
            Tr::tr("Click here to clear the contents of the bin/dec/hex input fields"));
    auto *done = button(QStringLiteral("SSCommand8"), 2040, 1320, 735, Tr::tr("Done"),
            Tr::tr("Click here to end the calculator"));
    auto *convertButton = button(QStringLiteral("SSCommand4"), 120, 1680, 2655, Tr::tr("Convert"),
            Tr::tr("Click here to convert your inputted number to Binary/Decimal/Hex"));

    // The keypad, made row by row from the top as the focus goes through it: c d e f, 8 9 a b,
    // 4 5 6 7, 0 1 2 3.
    for (int row = 3; row >= 0; --row) {
        for (int column = 0; column < 4; ++column) {
            const int index = row * 4 + column;
            auto *key = addButton(this, controlName(QStringLiteral("SSCommand5"), index),
                    240 + column * 600, 3600 - row * 480, 615, 495, keypadCaption(index));
            connect(key, &QPushButton::clicked, this, [this, index] { keypadKey(index); });
            m_keys[index] = key;
        }
    }

    connect(m_binaryMode, &QPushButton::clicked, this, [this] { selectMode(Base::Binary); });
    connect(m_decimalMode, &QPushButton::clicked, this, [this] { selectMode(Base::Decimal); });
    connect(m_hexMode, &QPushButton::clicked, this, [this] { selectMode(Base::Hex); });
    connect(back, &QPushButton::clicked, this, &BinDecHexWindow::backOne);
    connect(clear, &QPushButton::clicked, this, &BinDecHexWindow::clearFields);
    connect(done, &QPushButton::clicked, this, &ChildForm::hideWindow);
    connect(convertButton, &QPushButton::clicked, this, &BinDecHexWindow::convert);

    struct Rule
    {
        QLineEdit *field;
        bool (*accepts)(int);
        EntryText::Chars chars;
        Message refused;
    };
    for (const Rule &rule :
            {Rule{m_binary, binaryFieldAccepts, EntryText::Chars::BinaryDigits, binaryKeyRefused()},
                    Rule{m_decimal, decimalFieldAccepts, EntryText::Chars::Digits,
                            decimalKeyRefused()},
                    Rule{m_hex, hexFieldAccepts, EntryText::Chars::HexDigits, hexKeyRefused()}}) {
        QLineEdit *f = rule.field;
        FieldEntry::of(f)->setRule(
                [accepts = rule.accepts](const KeyInfo &key) { return accepts(key.code); },
                rule.chars, rule.refused.text);
        KeyHooks *hooks = KeyHooks::of(f);
        hooks->addPressed([this, f](const KeyInfo &key) {
            if (!isTyping(key))
                return true;
            emptyOthers(f);
            // The hexadecimal field takes its letters small.
            return !(f == m_hex && typeSmallLetter(f, key));
        });
        hooks->addReleased([this, f](const KeyInfo &key) { keyReleased(f, key); });
        // Pasted text, like typed text, leaves the number in this field alone.
        connect(f, &QLineEdit::textEdited, this, [this, f] { emptyOthers(f); });
    }

    selectMode(Base::Binary);
}

void BinDecHexWindow::load()
{
    setWidth(3030);
    setHeight(4890);
    // The window opens ready for a binary number.
    m_binary->setFocus(Qt::OtherFocusReason);
}

void BinDecHexWindow::selectMode(Base mode)
{
    m_mode = mode;
    emptyOthers(modeField());
    const int enabled = enabledKeypadKeys(mode);
    for (int i = 0; i < int(m_keys.size()); ++i)
        m_keys[i]->setEnabled(i < enabled);
    const QPushButton *active = mode == Base::Decimal ? m_decimalMode
            : mode == Base::Hex                       ? m_hexMode
                                                      : m_binaryMode;
    for (QPushButton *b : {m_binaryMode, m_decimalMode, m_hexMode}) {
        if (b == active)
            setTextRole(b, ThemeRole::SelectedMode);
        else
            clearColourRoles(b); // the button-text colour
    }
}

QLineEdit *BinDecHexWindow::modeField() const
{
    switch (m_mode) {
    case Base::Decimal:
        return m_decimal;
    case Base::Hex:
        return m_hex;
    case Base::Binary:
        break;
    }
    return m_binary;
}

void BinDecHexWindow::emptyOthers(const QLineEdit *keep)
{
    for (QLineEdit *f : {m_binary, m_decimal, m_hex})
        if (f != keep)
            f->clear();
}

void BinDecHexWindow::keypadKey(int index)
{
    QLineEdit *field = modeField();
    field->setText(appendWithin(field->text(), keypadCaption(index), field->maxLength()));
    emptyOthers(field);
}

void BinDecHexWindow::backOne()
{
    QLineEdit *field = modeField();
    if (field->text().isEmpty())
        return;
    field->setText(field->text().chopped(1));
    emptyOthers(field);
}

void BinDecHexWindow::clearFields()
{
    emptyOthers(nullptr);
}

void BinDecHexWindow::convert()
{
    const Outcome outcome =
            NumberConversion::convert(Fields{m_binary->text(), m_decimal->text(), m_hex->text()});
    m_binary->setText(outcome.fields.binary);
    m_decimal->setText(outcome.fields.decimal);
    m_hex->setText(outcome.fields.hex);
    if (outcome.message)
        showMessage(*outcome.message);
}

// Enter converts and the Ctrl shortcuts (select, copy) change nothing: every other key in a
// field starts a new number there.
bool BinDecHexWindow::isTyping(const KeyInfo &key)
{
    return key.code != KeyCodes::Enter && !(key.shift & KeyCodes::CtrlBit);
}

// The field has taken the key (a key it refuses never lands, common/fieldentry.h).
void BinDecHexWindow::keyReleased(QLineEdit *field, const KeyInfo &key)
{
    if (isTyping(key))
        emptyOthers(field);
}

void BinDecHexWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter converts, from whichever field or key has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        convert();
        return;
    }
    ChildForm::keyPressEvent(event);
}

} // namespace corvane::converters
