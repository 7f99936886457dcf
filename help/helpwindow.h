#pragma once

#include <QImage>
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace corvane::help {

// The program's own help window: the HTML help pages that ship inside the program, shown in a
// browser pane with Contents, Back and Forward buttons. It opens on the contents page.
class HelpWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpWindow)
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The contents page, frame.htm among the program's help pages.
    static QUrl contentsPage();
    // The folder of the pages inside the program.
    static QString pagesFolder();

    // The SVG picture at path drawn for a screen of the given device pixel ratio, in the dark
    // theme's colours when dark is true; null when the file is not a picture.
    static QImage sharpPicture(const QString &path, qreal ratio, bool dark = false);

    // Shows the contents page.
    void showContents();

    QTextBrowser *browser() const { return m_browser; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateCaption();

    QTextBrowser *m_browser;
    QPushButton *m_contents;
    QPushButton *m_back;
    QPushButton *m_forward;
};

} // namespace corvane::help
