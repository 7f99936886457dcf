#pragma once

#include "calculator/binaryruns.h"
#include "common/addressclass.h"
#include "common/childform.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTextEdit;

namespace corvane::common {
class OctetField;
} // namespace corvane::common

namespace corvane::calculator {

// The TCP/IP Calculator: checks an address against a mask, breaks it down into network, subnet
// and host, shows the subnet's range and broadcast address and draws both in colour-coded
// binary. A slider writes the mask.
class CalculatorWindow : public common::ChildForm
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalculatorWindow)
public:
    explicit CalculatorWindow(QWidget *parent = nullptr);
    QString nameInMessages() const override { return QStringLiteral("TCP/IP Calculator"); }

    // Whether "Enable Subnet Zero" is ticked.
    bool subnetZeroEnabled() const;
    // The class the last check decided; None before that.
    common::AddressClass addressClass() const { return m_addressClass; }

    // The "Validate Address" button.
    void validateAddress();
    // "Clear Input": empties the eight fields, the results stay.
    void clearInput();
    // "Clear All": empties the fields, the results, the binary lines and the help text.
    void clearAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void clearResults();
    void followMask();
    void fieldKeyChecked(int index);
    void sliderMoved();
    void setSliderLowerBound();
    void describeSlider();
    void clearBinaryLines();
    void drawBinaryLine(QTextEdit *box, const QList<BinaryRun> &runs);

    std::array<common::OctetField *, 8> m_fields{};
    QSlider *m_slider = nullptr;
    QCheckBox *m_showBinary = nullptr;
    QCheckBox *m_subnetZero = nullptr;
    QTextEdit *m_addressLine = nullptr;
    QTextEdit *m_maskLine = nullptr;
    // Validity, class, network, subnet, host, network address, subnet address, host address,
    // range start, range end, broadcast address.
    std::array<QLabel *, 11> m_results{};
    common::AddressClass m_addressClass = common::AddressClass::None;
    bool m_writingMask = false; // the slider is writing the mask fields
};

} // namespace corvane::calculator
