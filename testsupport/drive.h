#pragma once

// Driving a window's controls by their names, as a user would, for the tests of the whole program.

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QtTest>

namespace corvane::testsupport {

// The control of that name in a window; a missing control ends the test program.
template <class W = QWidget>
W *control(QWidget *form, const QString &name)
{
    auto *w = form->findChild<W *>(name);
    if (!w)
        qFatal("%s has no control %s", qPrintable(form->objectName()), qPrintable(name));
    return w;
}

inline void click(QWidget *form, const QString &name)
{
    QTest::mouseClick(control<QAbstractButton>(form, name), Qt::LeftButton);
}

// Types into a field with the keyboard, after rubbing out what it held.
inline void type(QWidget *form, const QString &name, const QString &text)
{
    auto *field = control<QLineEdit>(form, name);
    field->setFocus();
    if (!field->text().isEmpty()) {
        QTest::keyClick(field, Qt::Key_End);
        while (!field->text().isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
    }
    QTest::keyClicks(field, text);
}

// A user's steps in a window: "click NAME", "type NAME TEXT" or "combo NAME TEXT" (the text of an
// editable combo box).
inline void run(QWidget *form, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        if (words.at(0) == u"click")
            click(form, words.at(1));
        else if (words.at(0) == u"combo")
            control<QComboBox>(form, words.at(1))->setEditText(words.mid(2).join(u' '));
        else
            type(form, words.at(1), words.mid(2).join(u' '));
    }
}

// The lines of the window's list List1.
inline QStringList entries(QWidget *form)
{
    auto *list = control<QListWidget>(form, QStringLiteral("List1"));
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

// The lines of a text file written by Save, without the empty piece after the last CR LF.
inline QStringList savedLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace corvane::testsupport
