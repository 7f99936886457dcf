#pragma once

// The whole program for the tests that go through its real windows: the main window with every
// tool plugged in as the program has them.

#include "app/mainwindow.h"
#include "app/tools.h"

#include <QAbstractButton>
#include <QAction>

namespace corvane::app {

struct Program
{
    Program()
    {
        plugInTools(main);
        main.resize(1000, 760);
        main.show();
    }
    // Opens a tool from its toolbar button (or its command, for a tool without a button): its
    // window, or null when the button brought up another.
    QWidget *open(Command command, const QString &form)
    {
        if (QAbstractButton *button = main.button(command))
            button->click();
        else
            main.action(command)->trigger();
        return main.activeFormName() == form ? main.activeChild() : nullptr;
    }
    MainWindow main;
};

} // namespace corvane::app
