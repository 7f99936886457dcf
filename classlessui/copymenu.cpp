#include "classlessui/copymenu.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace corvane::classlessui {

namespace {

// A context menu with the one entry "Copy", which copies what `text` gives at that moment.
void offerCopy(QWidget *widget, std::function<QString()> text)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                     [widget, text = std::move(text)](const QPoint &pos) {
                         QMenu menu(widget);
                         QAction *copy = menu.addAction(QStringLiteral("Copy"));
                         copy->setObjectName(QStringLiteral("copy"));
                         const QString value = text();
                         copy->setEnabled(!value.isEmpty());
                         if (menu.exec(widget->mapToGlobal(pos)) == copy)
                             copyText(value);
                     });
}

} // namespace

void copyText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

void makeCopyable(QLineEdit *field)
{
    field->setReadOnly(true);
    offerCopy(field, [field] { return field->hasSelectedText() ? field->selectedText() : field->text(); });
}

void makeCopyable(QLabel *label)
{
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    offerCopy(label, [label] { return label->hasSelectedText() ? label->selectedText() : label->text(); });
}

void makeCopyable(QPlainTextEdit *field)
{
    field->setReadOnly(true);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    offerCopy(field, [field] {
        QString selected = field->textCursor().selectedText();
        return selected.isEmpty() ? field->toPlainText() : selected.replace(QChar::ParagraphSeparator, u'\n');
    });
}

void makeCopyable(QTextEdit *field, std::function<QString()> value)
{
    field->setReadOnly(true);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    offerCopy(field, [field, value = std::move(value)] {
        QString selected = field->textCursor().selectedText();
        return selected.isEmpty() ? value() : selected.remove(QChar::ParagraphSeparator);
    });
}

} // namespace corvane::classlessui
