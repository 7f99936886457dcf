#include "common/toolopener.h"

#include "common/childform.h"
#include "common/copysupport.h"
#include "common/twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace corvane::common {

ToolOpener::ToolOpener(QMdiArea *area, QObject *parent)
    : QObject(parent)
    , m_area(area)
{
}

void ToolOpener::add(const QString &formName, Factory factory, QList<GeometryStep> geometry)
{
    m_tools.insert(formName, Tool{std::move(factory), std::move(geometry), {}});
}

bool ToolOpener::knows(const QString &formName) const
{
    return m_tools.contains(formName);
}

QStringList ToolOpener::formNames() const
{
    QStringList names = m_tools.keys();
    names.sort();
    return names;
}

ChildForm *ToolOpener::loaded(const QString &formName) const
{
    const auto it = m_tools.constFind(formName);
    if (it == m_tools.cend() || !it->frame)
        return nullptr;
    return qobject_cast<ChildForm *>(it->frame->widget());
}

QMdiSubWindow *ToolOpener::load(Tool &tool)
{
    ChildForm *form = tool.factory();
    // A fixed window's frame has a title, a system menu, a close box and, if asked, a minimise
    // box. A sizable one keeps every part of a frame: naming some of them would drop the rest,
    // its title and close box among them.
    Qt::WindowFlags flags = Qt::SubWindow;
    if (form->border() == ChildForm::Border::Fixed) {
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form->hasMinimizeButton())
            flags |= Qt::WindowMinimizeButtonHint;
    }
    QMdiSubWindow *frame = m_area->addSubWindow(form, flags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(m_area->window()->windowIcon());
    // The frame's title bar and borders come on top of the designed inside.
    const QMargins edge = frame->contentsMargins();
    const QSize outer = Twips::size(form->designedSize().width(), form->designedSize().height())
            + QSize(edge.left() + edge.right(), edge.top() + edge.bottom());
    if (form->border() == ChildForm::Border::Fixed)
        frame->setFixedSize(outer);
    else
        frame->resize(outer);
    // A window whose load step and toolbar button set no place opens in the top left corner,
    // where the whole of a large tool window can be seen.
    frame->move(0, 0);
    form->load();
    CopySupport::install(form);
    return frame;
}

ChildForm *ToolOpener::open(const QString &formName)
{
    auto it = m_tools.find(formName);
    if (it == m_tools.end())
        return nullptr;
    Tool &tool = *it;
    if (!tool.frame)
        tool.frame = load(tool);
    auto *form = qobject_cast<ChildForm *>(tool.frame->widget());
    for (const GeometryStep &step : tool.geometry) {
        switch (step.field) {
        case GeometryStep::Left:
            form->setLeft(step.twips);
            break;
        case GeometryStep::Top:
            form->setTop(step.twips);
            break;
        case GeometryStep::Width:
            form->setWidth(step.twips);
            break;
        case GeometryStep::Height:
            form->setHeight(step.twips);
            break;
        }
    }
    tool.frame->show();
    m_area->setActiveSubWindow(tool.frame);
    return form;
}

} // namespace corvane::common
