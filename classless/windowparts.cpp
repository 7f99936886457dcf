#include "classless/windowparts.h"

#include "common/copysupport.h"
#include "common/formcontrols.h"
#include "common/helptext.h"
#include "common/theme.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace corvane::classless {

using namespace common;

namespace WindowParts {

QFont fixedFont(const QFont &base)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : 8);
    return font;
}

void say(QLabel *line, const QString &text, bool error)
{
    line->setText(text);
    if (error)
        setTextRole(line, ThemeRole::ErrorText);
    else
        clearColourRoles(line); // the window's own colours again
}

QString sentence(QString reason)
{
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return reason;
}

QLabel *messageLine(QWidget *parent, const QString &name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
    line->setWordWrap(true);
    line->setTextFormat(Qt::PlainText);
    CopySupport::makeFieldCopyable(line);
    return line;
}

QPushButton *button(
        QWidget *parent, const QString &name, const QString &caption, const QString &help)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 16);
    HelpText::set(b, help);
    return b;
}

QLineEdit *field(
        QWidget *parent, const QString &name, const QString &placeholder, const QString &help)
{
    auto *f = new QLineEdit(parent);
    f->setObjectName(name);
    f->setPlaceholderText(placeholder);
    f->setClearButtonEnabled(true);
    HelpText::set(f, help);
    return f;
}

} // namespace WindowParts

} // namespace corvane::classless
