#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace corvane::common {

class ChildForm;

// One geometry value set on a tool window before it is shown, in twips.
struct GeometryStep
{
    enum Field { Left, Top, Width, Height };
    Field field;
    double twips;
};

// Opens the tool windows inside the main window's client area: at most one window of each tool.
// Opening a tool that is not loaded makes its window, puts it into a frame, runs its load step and
// makes what it shows copyable (copysupport.h);
// then, on every opening, the tool's geometry steps are set in their order and the window is shown and
// made the active child window. A hidden window keeps its contents; a closed one starts afresh.
// A window that nothing places opens in the top left corner of the main window's client area.
class ToolOpener : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToolOpener)
public:
    using Factory = std::function<ChildForm *()>;

    explicit ToolOpener(QMdiArea *area, QObject *parent = nullptr);

    void add(const QString &formName, Factory factory, QList<GeometryStep> geometry = {});
    bool knows(const QString &formName) const;
    // The names of every tool added, sorted.
    QStringList formNames() const;

    // Opens the tool's window; returns it, or null for a tool that was never added.
    ChildForm *open(const QString &formName);

    // The tool's window while it is loaded (shown or hidden), else null.
    ChildForm *loaded(const QString &formName) const;

private:
    struct Tool
    {
        Factory factory;
        QList<GeometryStep> geometry;
        QPointer<QMdiSubWindow> frame;
    };

    QMdiSubWindow *load(Tool &tool);

    QMdiArea *m_area;
    QHash<QString, Tool> m_tools;
};

} // namespace corvane::common
