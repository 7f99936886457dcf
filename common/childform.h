#pragma once

#include <QSizeF>
#include <QWidget>

class QMdiSubWindow;

namespace corvane::common {

// A tool window: the widget that a child window of the main window hosts. It carries the form's
// name as its object name; the main window's tool opener puts it into its frame, runs load() and
// shows it. Geometry is in twips: the designed size is the size of the window's inside, where
// its controls are placed; Left and Top of the frame are measured from the top-left corner of
// the main window's client area, and Width and Height are the frame's outer size.
class ChildForm : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChildForm)
public:
    enum class Border { Fixed, Sizable };

    ChildForm(const QString &formName, const QString &caption, QSizeF designedTwips,
            Border border = Border::Fixed, QWidget *parent = nullptr);

    // The window's load step: runs once per loading, after the frame exists and before the
    // window is first shown. Places the window where its description says.
    virtual void load() { }

    // The name under which the program's messages speak of this window ("The Mac Converter does
    // not support ..."); empty for a window without a name of its own there.
    virtual QString nameInMessages() const { return QString(); }

    QSizeF designedSize() const { return m_designed; }
    Border border() const { return m_border; }
    // Whether the frame has a minimise box (none by default); set before the window is opened.
    bool hasMinimizeButton() const { return m_minimizeButton; }
    void setMinimizeButton(bool on) { m_minimizeButton = on; }

    // The frame in the main window, or null while the form is not hosted.
    QMdiSubWindow *frame() const;

    // The frame's place and outer size in twips.
    double outerLeft() const;
    double outerTop() const;
    double outerWidth() const;
    double outerHeight() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);

    // Hides the window; it stays loaded and keeps its contents.
    void hideWindow();
    // Closes the window; the next opening loads it afresh.
    void unloadWindow();

protected:
    // Tab and Shift+Tab go round the window's own controls.
    bool focusNextPrevChild(bool next) override;

private:
    QSizeF m_designed;
    Border m_border;
    bool m_minimizeButton = false;
};

} // namespace corvane::common
