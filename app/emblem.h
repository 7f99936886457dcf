#pragma once

#include "common/formcontrols.h"

#include <QIcon>

namespace corvane::app {

// The program's emblem: its window icon and the picture of the splash, About and Getting Started
// windows.
inline QIcon emblem()
{
    return QIcon(QStringLiteral(":/icons/corvane.svg"));
}

// A picture control showing the emblem stretched over its place, in twips.
inline QLabel *addEmblemPicture(
        QWidget *parent, const QString &name, double left, double top, double width, double height)
{
    auto *picture = common::addControl<QLabel>(parent, name, left, top, width, height);
    picture->setPixmap(emblem().pixmap(picture->size()));
    picture->setScaledContents(true);
    return picture;
}

} // namespace corvane::app
