#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace corvane::classless {

// The controls that the Classless Calculator's tabs share, made the same way everywhere.
namespace WindowParts {

// The system's fixed-pitch font at the size of `base`.
QFont fixedFont(const QFont &base);

// A line that says a result or an error: errors in red.
void say(QLabel *line, const QString &text, bool error = false);

// A reason as a sentence: its first letter in upper case.
QString sentence(QString reason);

// A line of plain text that wraps and can be copied.
QLabel *messageLine(QWidget *parent, const QString &name);

QPushButton *button(
        QWidget *parent, const QString &name, const QString &caption, const QString &help);

QLineEdit *field(
        QWidget *parent, const QString &name, const QString &placeholder, const QString &help);

} // namespace WindowParts

} // namespace corvane::classless
