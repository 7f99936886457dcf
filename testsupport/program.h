#pragma once

// The whole program for tests that go through its real windows: the main window with every tool
// plugged in as the toolbar has them, and the helpers that fill in and press their controls.

#include "app/mainwindow.h"
#include "app/tools.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace corvane::testsupport {

struct Program {
    Program()
    {
        app::plugInTools(main);
        main.show();
    }
    // Opens a tool from its toolbar button; null when the program has no such tool.
    QWidget *open(const QString &button, const QString &form)
    {
        main.button(button)->click();
        return main.activeFormName() == form ? main.mdiArea()->activeSubWindow()->widget() : nullptr;
    }
    app::MainWindow main;
};

template <class W>
W *control(QWidget *form, const QString &name)
{
    auto *w = form->findChild<W *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// Types over what the field holds, as a user who selects it first (the Subnetter puts a "0" in
// the octet fields that a class A first octet closes, and keeps it when a later digit opens them).
inline void type(QWidget *form, const QString &name, const QString &text)
{
    auto *edit = control<QLineEdit>(form, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

inline void click(QWidget *form, const QString &name)
{
    QTest::mouseClick(control<QPushButton>(form, name), Qt::LeftButton);
}

} // namespace corvane::testsupport
