#pragma once

#include "common/childform.h"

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
public:
    explicit BinDecHexWindow(QWidget *parent = nullptr);

    void load() override;

    // "bin", "dec" or "hex".
    QString mode() const { return m_mode; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectMode(const QString &mode);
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
    QString m_mode;
};

} // namespace corvane::converters
