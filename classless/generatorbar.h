#pragma once

#include <QWidget>

class QPushButton;
class QSpinBox;

namespace corvane::classless {

// The row of the Classless Calculator that makes new prefixes: a unique local /48 with 40 bits
// from the system's random source (RFC 4193), and a private IPv4 network of a chosen length drawn
// from the RFC 1918 blocks. Each hands its prefix on, to be read as if typed.
class GeneratorBar : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GeneratorBar)
public:
    explicit GeneratorBar(QWidget *parent = nullptr);

signals:
    void generated(const QString &prefix);

private:
    QPushButton *m_ula = nullptr;
    QSpinBox *m_length = nullptr;
    QPushButton *m_private = nullptr;
};

} // namespace corvane::classless
