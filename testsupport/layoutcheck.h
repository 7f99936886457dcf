#pragma once

// What a user sees of a window, for the window tests: its controls' layout and their state.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace corvane::testsupport {

// The named controls of a window (its own and those inside frames), as the user knows them.
inline QList<QWidget *> namedControls(const QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            controls.append(w);
    }
    return controls;
}

// A button's caption as it is drawn: its access letter underlined, not written with its "&".
inline QString shownCaption(QString caption)
{
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return caption.replace(mark, QStringLiteral("\\1"));
}

// What is wrong with a window's layout, as a user would see it: a shown control that reaches out of
// the control it sits in, two shown controls side by side that cover each other (sharing a line of
// one pixel is drawing, not covering), a caption of a button, check box or frame wider than its
// control, or a full field that cannot show all of its characters. Empty when nothing is.
inline QStringList layoutFaults(const QWidget *window)
{
    QStringList faults;
    QList<QWidget *> shown;
    for (QWidget *w : namedControls(window))
        if (w->isVisibleTo(window))
            shown.append(w);
    for (QWidget *w : shown) {
        const QString name = w->objectName();
        if (!QRect(QPoint(0, 0), w->parentWidget()->size()).contains(w->geometry()))
            faults << name + QStringLiteral(" reaches out of ") + w->parentWidget()->objectName();
        for (QWidget *other : shown) {
            if (other == w || other->parentWidget() != w->parentWidget()
                    || other->objectName() < name)
                continue;
            const QRect shared = w->geometry().intersected(other->geometry());
            if (shared.width() > 1 && shared.height() > 1)
                faults << name + QStringLiteral(" covers ") + other->objectName();
        }
        const QFontMetrics metrics(w->font());
        if (auto *box = qobject_cast<QCheckBox *>(w)) {
            if (metrics.horizontalAdvance(shownCaption(box->text())) + 20 > box->width())
                faults << name + QStringLiteral(": the caption does not fit");
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // A tool button that shows only its icon keeps its caption for its tool tip.
            const auto *tool = qobject_cast<QToolButton *>(w);
            if (!button->text().isEmpty()
                    && !(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                    && (metrics.horizontalAdvance(shownCaption(button->text())) + 8
                                    > button->width()
                            || metrics.height() + 4 > button->height()))
                faults << name + QStringLiteral(": the caption does not fit");
        } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
            // Where the style draws the title: all of it, inside the frame.
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.lineWidth = 1;
            option.textAlignment = frame->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect label = frame->style()->subControlRect(
                    QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            if (!frame->rect().contains(label)
                    || label.width() < metrics.horizontalAdvance(frame->title()))
                faults << name
                                + QStringLiteral(": the title does not fit (%1 of %2 pixels in %3)")
                                          .arg(label.width())
                                          .arg(metrics.horizontalAdvance(frame->title()))
                                          .arg(frame->width());
        } else if (auto *field = qobject_cast<QLineEdit *>(w)) {
            const QString widest(qMin(field->maxLength(), 12), u'0');
            if (metrics.horizontalAdvance(widest) + 10 > field->width())
                faults << name
                                + QStringLiteral(
                                        ": a full field does not show all of its characters");
        }
    }
    return faults;
}

// Captions of one line that their label cannot show whole (a label that wraps its words, or shows
// rich text, lays itself out).
inline QStringList clippedCaptions(const QWidget *window)
{
    QStringList faults;
    for (QWidget *w : namedControls(window)) {
        auto *label = qobject_cast<QLabel *>(w);
        if (!label || !label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty()
                || Qt::mightBeRichText(label->text()) || label->text().contains(u'\n'))
            continue;
        // A buddy's access letter is underlined, not written with its "&".
        const QString shown = label->buddy() ? shownCaption(label->text()) : label->text();
        const int needed = label->fontMetrics().horizontalAdvance(shown);
        if (needed > label->contentsRect().width())
            faults << QStringLiteral("%1: the caption does not fit (%2 of %3 pixels)")
                              .arg(label->objectName())
                              .arg(label->contentsRect().width())
                              .arg(needed);
    }
    return faults;
}

// Read-only fields that cannot show their value whole, and empty fields that cannot show their
// hint whole, for texts up to the length of an IPv6 address written out in full (39
// characters); a longer one (a reverse DNS name) may scroll.
inline QStringList clippedValues(const QWidget *window)
{
    QStringList faults;
    for (QWidget *w : namedControls(window)) {
        auto *field = qobject_cast<QLineEdit *>(w);
        if (!field || !field->isVisibleTo(window))
            continue;
        // An empty field shows its hint instead.
        QString shown = field->placeholderText();
        if (!field->text().isEmpty())
            shown = field->isReadOnly() ? field->text() : QString();
        if (shown.isEmpty() || shown.size() > 39)
            continue;
        // Where QLineEdit draws its text: inside its frame and text margins, 2 pixels in from
        // either side.
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->hasFrame()
                ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                : 0;
        const QRect text = field->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                                   .marginsRemoved(field->textMargins());
        const int needed = field->fontMetrics().horizontalAdvance(shown);
        if (needed > text.width() - 4)
            faults << QStringLiteral("%1: the value does not fit (%2 of %3 pixels)")
                              .arg(field->objectName())
                              .arg(text.width() - 4)
                              .arg(needed);
    }
    return faults;
}

// The state of a window's controls as the user sees it, one line a control: shown or hidden,
// enabled or not, and its text, choice, value or list, and the colour of a button's caption.
inline QStringList stateOf(const QWidget *window)
{
    QStringList state;
    for (const QWidget *w : namedControls(window)) {
        QString line = w->objectName()
                + (w->isVisibleTo(window) ? QStringLiteral(" shown") : QStringLiteral(" hidden"))
                + (w->isEnabled() ? QString() : QStringLiteral(" disabled"));
        if (auto *field = qobject_cast<const QLineEdit *>(w))
            line += QStringLiteral(" text=") + field->text();
        else if (auto *label = qobject_cast<const QLabel *>(w))
            line += QStringLiteral(" text=") + label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            line += QStringLiteral(" checked=%1 colour=%2")
                            .arg(button->isChecked())
                            .arg(button->palette().color(QPalette::ButtonText).name());
        else if (auto *slider = qobject_cast<const QAbstractSlider *>(w))
            line += QStringLiteral(" value=%1 from=%2").arg(slider->value()).arg(slider->minimum());
        else if (auto *combo = qobject_cast<const QComboBox *>(w))
            line += QStringLiteral(" text=%1 items=%2")
                            .arg(combo->currentText())
                            .arg(combo->count());
        else if (auto *text = qobject_cast<const QTextEdit *>(w))
            line += QStringLiteral(" text=") + text->toPlainText();
        else if (auto *list = qobject_cast<const QListWidget *>(w))
            for (int row = 0; row < list->count(); ++row)
                line += QLatin1Char('|') + list->item(row)->text();
        state << line;
    }
    return state;
}

} // namespace corvane::testsupport
