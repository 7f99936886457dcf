#include "app/windowarrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace corvane::app {

namespace WindowArrangement {

namespace {

QList<QMdiSubWindow *> arrangeable(QMdiArea *area)
{
    QList<QMdiSubWindow *> list;
    for (QMdiSubWindow *sub : area->subWindowList())
        if (sub->isVisible() && !sub->isMinimized())
            list.append(sub);
    return list;
}

// Puts a child window into a tile: a window of fixed size is moved there, others fill the tile.
void placeInTile(QMdiSubWindow *sub, const QRect &tile)
{
    if (sub->isMaximized())
        sub->showNormal();
    if (sub->minimumSize() == sub->maximumSize())
        sub->move(tile.topLeft());
    else
        sub->setGeometry(tile);
}

} // namespace

void tileHorizontally(QMdiArea *area)
{
    const QList<QMdiSubWindow *> list = arrangeable(area);
    if (list.isEmpty())
        return;
    const QSize room = area->viewport()->size();
    const int h = room.height() / int(list.size());
    for (int i = 0; i < list.size(); ++i)
        placeInTile(list[i], QRect(0, i * h, room.width(), h));
}

void tileVertically(QMdiArea *area)
{
    const QList<QMdiSubWindow *> list = arrangeable(area);
    if (list.isEmpty())
        return;
    const QSize room = area->viewport()->size();
    const int w = room.width() / int(list.size());
    for (int i = 0; i < list.size(); ++i)
        placeInTile(list[i], QRect(i * w, 0, w, room.height()));
}

void arrangeIcons(QMdiArea *area)
{
    const QSize room = area->viewport()->size();
    int x = 0;
    for (QMdiSubWindow *sub : area->subWindowList()) {
        if (!sub->isVisible() || !sub->isMinimized())
            continue;
        sub->move(x, room.height() - sub->height());
        x += sub->width();
    }
}

} // namespace WindowArrangement

} // namespace corvane::app
