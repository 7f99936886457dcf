#pragma once

// Helpers for the window tests.

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointingDevice>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace corvane::testsupport {

// Moves the mouse over a widget with no button held, as a user would: the event goes through the
// application, so it reaches only widgets that track the mouse and is passed on to the parents
// that a child leaves it to. pos defaults to the widget's centre.
inline void hover(QWidget *widget, QPoint pos = QPoint(-1, -1))
{
    if (pos == QPoint(-1, -1))
        pos = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &move);
}

// Saves a picture of a widget as a PNG in the folder named by CORVANE_SHOTS, when it is set.
inline void saveShot(QWidget *widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("CORVANE_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Runs pdftotext with the given arguments and returns what it writes, or a text that says it failed.
inline QString pdfToText(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Lines as pdftotext gives printed lines back: page breaks dropped, runs of blanks made one,
// blanks at the ends cut, and the lines left empty left out.
inline QStringList evenedLines(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        const QString evened = QString(line).remove(QLatin1Char('\f')).simplified();
        if (!evened.isEmpty())
            out.append(evened);
    }
    return out;
}

// The printed text of a PDF file, one entry per line that holds text, blanks evened out.
inline QStringList pdfLines(const QString &pdf)
{
    return evenedLines(pdfToText({pdf, QStringLiteral("-")}).split(QLatin1Char('\n')));
}

// The printed text of a PDF file page by page, each page as pdfLines gives it.
inline QList<QStringList> pdfPages(const QString &pdf)
{
    QStringList pieces = pdfToText({pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!pieces.isEmpty() && pieces.last().trimmed().isEmpty())
        pieces.removeLast();
    QList<QStringList> pages;
    for (const QString &piece : pieces)
        pages.append(evenedLines(piece.split(QLatin1Char('\n'))));
    return pages;
}

// The printed lines of a PDF file without what frames every page: its first line (the heading)
// and its last (the page number).
inline QStringList pdfBodyLines(const QString &pdf)
{
    QStringList body;
    for (const QStringList &page : pdfPages(pdf))
        body += page.mid(1, page.size() - 2);
    return body;
}

} // namespace corvane::testsupport
