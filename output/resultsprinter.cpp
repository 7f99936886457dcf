#include "output/resultsprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace corvane::output {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::output::Resultsprinter)
};
} // namespace

namespace {

// One line as it lands on paper: a piece of a printed line, in that line's font.
struct PaperLine
{
    QString text;
    QFont font;
    double ascent = 0;
    double height = 0;
};

// Splits a text into pieces that each fit the width, breaking after a blank where one is near.
QStringList fitToWidth(const QString &text, const QFontMetricsF &metrics, double width)
{
    QStringList pieces;
    QString rest = text;
    while (metrics.horizontalAdvance(rest) > width && rest.size() > 1) {
        // The longest start of the rest that fits, at least one character.
        qsizetype low = 1;
        qsizetype high = rest.size() - 1;
        while (low < high) {
            const qsizetype mid = (low + high + 1) / 2;
            if (metrics.horizontalAdvance(rest.left(mid)) <= width)
                low = mid;
            else
                high = mid - 1;
        }
        qsizetype cut = low;
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), low - 1);
        if (blank > 0)
            cut = blank + 1;
        pieces.append(rest.left(cut));
        rest = rest.mid(cut);
    }
    pieces.append(rest);
    return pieces;
}

QString printerName(const QPrinter &printer)
{
    if (!printer.outputFileName().isEmpty())
        return Tr::tr("the file ") + QDir::toNativeSeparators(printer.outputFileName());
    if (!printer.printerName().isEmpty())
        return Tr::tr("the printer ") + printer.printerName();
    return Tr::tr("the printer");
}

// Widens the page's margins to the least margin where they are narrower.
void keepLeastMargins(QPrinter &printer)
{
    const QMarginsF given = printer.pageLayout().margins(QPageLayout::Millimeter);
    const double least = ResultsLayout::leastMarginMm;
    const QMarginsF kept(qMax(given.left(), least), qMax(given.top(), least),
            qMax(given.right(), least), qMax(given.bottom(), least));
    if (kept != given)
        printer.setPageMargins(kept, QPageLayout::Millimeter);
}

// The heading and the page number of one page, in the band above its first line and below its
// last one.
void drawPageFrame(QPainter &painter, const QFont &font, const QRect &printable,
        const QString &heading, int page, int pages)
{
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    const double width = printable.width();
    painter.drawText(
            QPointF(0, metrics.ascent()), metrics.elidedText(heading, Qt::ElideMiddle, width));
    const QString footer = ResultsLayout::pageFooter(page + 1, pages);
    painter.drawText(QPointF((width - metrics.horizontalAdvance(footer)) / 2,
                             printable.height() - metrics.descent()),
            footer);
}

} // namespace

QString printDocument(
        QPrinter &printer, const QList<ResultsLayout::PrintLine> &lines, const QString &heading)
{
    keepLeastMargins(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return Tr::tr("Printing could not start on ") + printerName(printer) + QLatin1Char('.');

    const int resolution = printer.resolution();
    const QRect printable = printer.pageLayout().paintRectPixels(resolution);
    const double width = printable.width();
    const double top = ResultsLayout::printTopTwips * resolution / 1440.0;
    const double bottom = printable.height() - top;

    const QFont base = painter.font();
    QList<PaperLine> paper;
    QList<double> heights;
    for (const ResultsLayout::PrintLine &line : lines) {
        QFont font = base;
        font.setPointSize(line.points);
        font.setBold(line.bold);
        font.setItalic(line.italic);
        const QFontMetricsF metrics(font, &printer);
        for (const QString &piece : fitToWidth(line.text, metrics, width)) {
            paper.append(PaperLine{piece, font, metrics.ascent(), metrics.lineSpacing()});
            heights.append(metrics.lineSpacing());
        }
    }

    const QList<ResultsLayout::Placement> placements =
            ResultsLayout::paginate(heights, top, bottom);
    const int pages = placements.isEmpty() ? 1 : placements.last().page + 1;
    QFont frameFont = base;
    frameFont.setPointSize(8);
    int page = 0;
    drawPageFrame(painter, frameFont, printable, heading, page, pages);
    for (qsizetype i = 0; i < paper.size(); ++i) {
        if (placements[i].page != page) {
            if (!printer.newPage()) {
                painter.end();
                return Tr::tr("A new page could not be started on ") + printerName(printer)
                        + QLatin1Char('.');
            }
            page = placements[i].page;
            drawPageFrame(painter, frameFont, printable, heading, page, pages);
        }
        if (paper[i].text.isEmpty())
            continue;
        painter.setFont(paper[i].font);
        painter.drawText(QPointF(0, placements[i].top + paper[i].ascent), paper[i].text);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return Tr::tr("The document could not be finished on ") + printerName(printer)
                + QLatin1Char('.');
    return QString();
}

} // namespace corvane::output
