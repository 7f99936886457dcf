#pragma once

// A main window's client area for the window tests: tool windows open in it through the program's
// own opener, in a frame as the user sees them, and the help-text panel is a label of its own.

#include "common/helptext.h"
#include "common/toolopener.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

namespace corvane::testsupport {

struct ToolHost
{
    QMdiArea area;
    common::ToolOpener opener{&area};
    QLabel helpPanel;

    explicit ToolHost(QSize size = QSize(1000, 760))
    {
        common::HelpText::setPanel(&helpPanel);
        common::HelpText::installTracker();
        area.resize(size);
        area.show();
        area.activateWindow();
    }
    ~ToolHost() { common::HelpText::setPanel(nullptr); }
    ToolHost(const ToolHost &) = delete;
    ToolHost &operator=(const ToolHost &) = delete;

    bool ready() { return QTest::qWaitForWindowActive(&area); }
    // The hosted window of the active child window, or null.
    QWidget *active() const
    {
        return area.activeSubWindow() ? area.activeSubWindow()->widget() : nullptr;
    }
};

} // namespace corvane::testsupport
