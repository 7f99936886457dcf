#pragma once

#include "common/childform.h"
#include "converters/numberconversion.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace corvane::common {
struct KeyInfo;
} // namespace corvane::common

namespace corvane::converters {

// The Bin/Dec/Hex window: one number from 0 to 255 in binary, decimal and hexadecimal. The user
// fills one field, by keyboard or by the keypad, and presses Convert; the mode (chosen by the mode
// buttons or by entering a field) decides which field the keypad and Back One work on and which
// keypad keys are enabled. Done hides the window and keeps fields and mode.
class BinDecHexWindow : public common::ChildForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BinDecHexWindow)
public:
    explicit BinDecHexWindow(QWidget *parent = nullptr);
    QString nameInMessages() const override { return QStringLiteral("Bin/Dec/Hex calculator"); }

    void load() override;

    // The field the keypad and Back One work on.
    NumberConversion::Base mode() const { return m_mode; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static bool isTyping(const common::KeyInfo &key);
    void selectMode(NumberConversion::Base mode);
    QLineEdit *modeField() const;
    void emptyOthers(const QLineEdit *keep);
    void keypadKey(int index);
    void backOne();
    void clearFields();
    void convert();
    void keyReleased(QLineEdit *field, const common::KeyInfo &key);

    QLineEdit *m_binary = nullptr;
    QLineEdit *m_decimal = nullptr;
    QLineEdit *m_hex = nullptr;
    QPushButton *m_binaryMode = nullptr;
    QPushButton *m_decimalMode = nullptr;
    QPushButton *m_hexMode = nullptr;
    std::array<QPushButton *, 16> m_keys{};
    NumberConversion::Base m_mode = NumberConversion::Base::Binary;
};

} // namespace corvane::converters
