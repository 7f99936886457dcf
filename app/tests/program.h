#pragma once

// The whole program for the tests that go through its real windows: the main window with every
// tool plugged in as the program has them.

#include "app/mainwindow.h"
#include "app/tools.h"

#include <QAbstractButton>

namespace corvane::app {

struct Program {
    Program()
    {
        plugInTools(main);
        main.resize(1000, 760);
        main.show();
    }
    // Opens a tool from its toolbar button: its window, or null when the button brought up another.
    QWidget *open(Command command, const QString &form)
    {
        main.button(command)->click();
        return main.activeFormName() == form ? main.activeChild() : nullptr;
    }
    MainWindow main;
};

} // namespace corvane::app
