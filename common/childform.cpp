#include "common/childform.h"

#include "common/twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace corvane::common {

ChildForm::ChildForm(const QString &formName, const QString &caption, QSizeF designedTwips,
        Border border, QWidget *parent)
    : QWidget(parent)
    , m_designed(designedTwips)
    , m_border(border)
{
    setObjectName(formName);
    setWindowTitle(caption);
}

QMdiSubWindow *ChildForm::frame() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

double ChildForm::outerLeft() const
{
    return frame() ? Twips::fromPixels(frame()->x()) : 0.0;
}

double ChildForm::outerTop() const
{
    return frame() ? Twips::fromPixels(frame()->y()) : 0.0;
}

double ChildForm::outerWidth() const
{
    return frame() ? Twips::fromPixels(frame()->width()) : m_designed.width();
}

double ChildForm::outerHeight() const
{
    return frame() ? Twips::fromPixels(frame()->height()) : m_designed.height();
}

void ChildForm::setLeft(double twips)
{
    if (auto *f = frame())
        f->move(Twips::toPixels(twips), f->y());
}

void ChildForm::setTop(double twips)
{
    if (auto *f = frame())
        f->move(f->x(), Twips::toPixels(twips));
}

void ChildForm::setWidth(double twips)
{
    auto *f = frame();
    if (!f)
        return;
    if (m_border == Border::Fixed)
        f->setFixedWidth(Twips::toPixels(twips));
    else
        f->resize(Twips::toPixels(twips), f->height());
}

void ChildForm::setHeight(double twips)
{
    auto *f = frame();
    if (!f)
        return;
    if (m_border == Border::Fixed)
        f->setFixedHeight(Twips::toPixels(twips));
    else
        f->resize(f->width(), Twips::toPixels(twips));
}

void ChildForm::hideWindow()
{
    auto *f = frame();
    if (!f) {
        hide();
        return;
    }
    f->hide();
    // A hidden window is no longer the active one: the window used before it takes over.
    QMdiArea *area = f->mdiArea();
    if (area && area->activeSubWindow() == f) {
        QMdiSubWindow *next = nullptr;
        const QList<QMdiSubWindow *> history =
                area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.crbegin(); it != history.crend() && !next; ++it)
            if (*it != f && (*it)->isVisible())
                next = *it;
        area->setActiveSubWindow(next);
    }
}

void ChildForm::unloadWindow()
{
    if (auto *f = frame())
        f->close();
    else
        close();
}

bool ChildForm::focusNextPrevChild(bool next)
{
    QList<QWidget *> stops;
    QWidget *w = this;
    do {
        w = w->nextInFocusChain();
        if (w != this && isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this)
                && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            stops.append(w);
    } while (w != this);
    if (stops.isEmpty())
        return false;
    QWidget *current = focusWidget();
    while (current && current->focusProxy())
        current = current->focusProxy();
    qsizetype at = stops.indexOf(current);
    if (at < 0) {
        // The focus is on an inner part of a control; find the control.
        for (qsizetype i = 0; i < stops.size() && at < 0; ++i)
            if (current && stops[i]->isAncestorOf(current))
                at = i;
    }
    const qsizetype n = stops.size();
    const qsizetype target = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace corvane::common
