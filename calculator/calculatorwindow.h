#pragma once

#include "calculator/binaryruns.h"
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
public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

    // "yes" while "Enable Subnet Zero" is ticked, else "no".
    QString subnetZeroFlag() const { return m_subnetZeroFlag; }
    // "a", "b" or "c" for the class the last check decided, "" before that.
    QString addressClass() const { return m_addressClass; }

    // The "Validate Address" button.
    void validateAddress();
    // "Clear Input": empties the eight fields, the results stay.
    void clearInput();
    // "Clear All": empties the fields, the results, the binary lines and the help text.
    void clearAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fieldKeyReleased(int index, int code, int shift);
    void sliderMoved();
    void setSliderLowerBound();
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
    QString m_subnetZeroFlag;
    QString m_addressClass;
};

} // namespace corvane::calculator
