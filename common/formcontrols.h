#pragma once

#include "common/twips.h"

#include <QColor>
#include <QLabel>
#include <QString>

class QApplication;
class QPushButton;
class QWidget;

namespace corvane::common {

// Building blocks of the windows, placed in twips.

// The name of an element of a control array: controlName("Text1", 0) is "Text1(0)".
QString controlName(const QString &name, int index);

// Makes a control of kind W, names it and places it at left, top with the given size in twips.
template <class W>
W *addControl(
        QWidget *parent, const QString &name, double left, double top, double width, double height)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(Twips::rect(left, top, width, height));
    return w;
}

// A panel: a framed caption, centred and wrapped like the 3D panels the windows were drawn with.
// A caption too long for its panel is drawn in a smaller font rather than cut off.
class Panel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Panel)
public:
    using QLabel::QLabel;

    // The font the caption is drawn in: the panel's own, made smaller (to 6 points at the least)
    // as far as the caption needs to fit the panel.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

Panel *addPanel(QWidget *parent, const QString &name, double left, double top, double width,
        double height, const QString &caption = {});

// A command button with its caption and the help text a mouse move over it writes.
QPushButton *addButton(QWidget *parent, const QString &name, double left, double top, double width,
        double height, const QString &caption, const QString &help = {});

// Sets the colour of a control's text (captions, typed text, button text alike).
void setTextColor(QWidget *control, const QColor &color);
// Sets a control's background colour.
void setBackColor(QWidget *control, const QColor &color);

// The look every window is designed for: the default sans-serif font at 8 points.
void applyApplicationLook(QApplication &app);

} // namespace corvane::common
