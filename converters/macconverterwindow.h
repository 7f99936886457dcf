#pragma once

#include "common/childform.h"
#include "converters/macconversion.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace corvane::common {
struct KeyInfo;
} // namespace corvane::common

namespace corvane::converters {

// The MAC Converter window: a MAC address of 12 hexadecimal digits between canonical bit order
// (Ethernet) and non-canonical bit order (Token Ring). The mode (a bit order, chosen by the two
// selection buttons or by entering a field) decides which field the keypad and Back One work on.
// Done hides the window and keeps fields and mode.
class MacConverterWindow : public common::ChildForm
{
    Q_OBJECT
public:
    explicit MacConverterWindow(QWidget *parent = nullptr);

    void load() override;

    MacConversion::BitOrder mode() const { return m_mode; }

private:
    void selectMode(MacConversion::BitOrder mode);
    QLineEdit *modeField() const;
    QLineEdit *otherField(const QLineEdit *field) const;
    void keypadKey(int index);
    void backOne();
    void convert();
    void keyReleased(QLineEdit *field, const common::KeyInfo &key);

    QLineEdit *m_canonical = nullptr;
    QLineEdit *m_nonCanonical = nullptr;
    QPushButton *m_canonicalMode = nullptr;
    QPushButton *m_nonCanonicalMode = nullptr;
    std::array<QPushButton *, 16> m_keys{};
    MacConversion::BitOrder m_mode = MacConversion::BitOrder::Canonical;
};

} // namespace corvane::converters
