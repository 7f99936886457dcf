#pragma once

#include "common/childform.h"
#include "converters/macconversion.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane::common {
struct KeyInfo;
} // namespace corvane::common

namespace corvane::lists {
class ReferenceLookup;
struct VendorAnswer;
} // namespace corvane::lists

namespace corvane::converters {

// The MAC Converter window: a MAC address of 12 hexadecimal digits between canonical bit order
// (Ethernet) and non-canonical bit order (Token Ring). The mode (a bit order, chosen by the two
// selection buttons or by entering a field) decides which field the keypad and Back One work on.
// Done hides the window and keeps fields and mode. The fields also take an address written with
// separators (00-00-0C-12-34-56, 00:00:0c:12:34:56, 0000.0c12.3456), whose image is written the
// same way. Enter converts. Under the keypad the window names the vendor of the converted address,
// from the look-up of the system's IEEE registries or the built-in vendor list, and under it the
// IPv6 link-local address of its modified EUI-64 interface identifier.
class MacConverterWindow : public common::ChildForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MacConverterWindow)
public:
    // The vendor comes from the given look-up; the program's shared one when none is given.
    explicit MacConverterWindow(
            lists::ReferenceLookup *lookup = nullptr, QWidget *parent = nullptr);
    QString nameInMessages() const override { return QStringLiteral("Mac Converter"); }

    void load() override;

    MacConversion::BitOrder mode() const { return m_mode; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void selectMode(MacConversion::BitOrder mode);
    QLineEdit *modeField() const;
    QLineEdit *otherField(const QLineEdit *field) const;
    void keypadKey(int index);
    void backOne();
    void convert();
    void keyReleased(QLineEdit *field, const common::KeyInfo &key);
    // Asks for the vendor of the canonical address, and shows it when the answer comes, unless
    // a field has changed since.
    void lookUpVendor();
    void showVendor(const lists::VendorAnswer &answer);
    void forgetVendor();
    void buildSlaacRow();
    void showSlaac();

    QLineEdit *m_canonical = nullptr;
    QLineEdit *m_nonCanonical = nullptr;
    QPushButton *m_canonicalMode = nullptr;
    QPushButton *m_nonCanonicalMode = nullptr;
    std::array<QPushButton *, 16> m_keys{};
    QLabel *m_vendor = nullptr;
    QLabel *m_ipv6 = nullptr; // the link-local address of the canonical address
    QLineEdit *m_slaacPrefix = nullptr;
    QLabel *m_slaac = nullptr; // the SLAAC address in that prefix
    lists::ReferenceLookup *m_lookup = nullptr;
    int m_question = 0; // the number of the last vendor question asked
    MacConversion::BitOrder m_mode = MacConversion::BitOrder::Canonical;
};

} // namespace corvane::converters
