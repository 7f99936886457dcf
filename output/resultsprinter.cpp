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

// One line as it lands on paper: a piece of a printed line, in that line's font; or one line of
// a table's row, a piece of each cell at its column's left edge.
struct PaperLine
{
    QString text;
    QFont font;
    double ascent = 0;
    double height = 0;
    QStringList cells;
    QList<double> columnLefts;
    bool ruleBelow = false; // the line under a table's header
};

// The table's cells and header in points from this size down to the smallest before the
// columns are narrowed and their cells wrapped.
constexpr int tablePoints = 9;
constexpr int smallestTablePoints = 7;

// Splits a text into pieces that each fit the width, breaking after a blank where one is near,
// or after one of the other characters given (an address breaks after its colons and dots).
QStringList fitToWidth(const QString &text, const QFontMetricsF &metrics, double width,
        QStringView breaksAfter = u" ")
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
        qsizetype blank = -1;
        for (const QChar c : breaksAfter)
            blank = qMax(blank, rest.lastIndexOf(c, low - 1));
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

namespace {

// The printed lines as pieces that fit the width.
void addLines(QList<PaperLine> &paper, const QList<ResultsLayout::PrintLine> &lines,
        const QFont &base, QPrinter &printer, double width)
{
    for (const ResultsLayout::PrintLine &line : lines) {
        QFont font = base;
        font.setPointSize(line.points);
        font.setBold(line.bold);
        font.setItalic(line.italic);
        const QFontMetricsF metrics(font, &printer);
        for (const QString &piece : fitToWidth(line.text, metrics, width))
            paper.append(
                    PaperLine{piece, font, metrics.ascent(), metrics.lineSpacing(), {}, {}, false});
    }
}

// The table in columns: the largest type size from tablePoints down at which every column holds
// its widest cell, or at the smallest size columns narrowed to share the width, their cells
// wrapped. The header is bold, with a rule under it.
void addTable(QList<PaperLine> &paper, const common::ResultsTable &table, const QFont &base,
        QPrinter &printer, double width)
{
    if (table.columns.isEmpty())
        return;
    QFont font = base;
    QFont bold = base;
    QList<double> needed;
    double gap = 0;
    for (int points = tablePoints; points >= smallestTablePoints; --points) {
        font.setPointSize(points);
        bold.setPointSize(points);
        bold.setBold(true);
        const QFontMetricsF plain(font, &printer);
        const QFontMetricsF heavy(bold, &printer);
        gap = plain.horizontalAdvance(QStringLiteral("  "));
        needed.clear();
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            double w = heavy.horizontalAdvance(table.columns[c]);
            for (const QStringList &row : table.rows)
                w = qMax(w, plain.horizontalAdvance(row.value(c)));
            needed << w + gap;
        }
        double total = 0;
        for (double w : needed)
            total += w;
        if (total <= width)
            break;
    }
    const QList<double> widths = ResultsLayout::fitColumns(needed, width);
    QList<double> lefts;
    double x = 0;
    for (double w : widths) {
        lefts << x;
        x += w;
    }
    const auto addRow = [&](const QStringList &cells, const QFont &rowFont, bool header) {
        const QFontMetricsF metrics(rowFont, &printer);
        QList<QStringList> pieces;
        qsizetype lines = 1;
        for (qsizetype c = 0; c < widths.size(); ++c) {
            pieces << fitToWidth(cells.value(c), metrics, qMax(1.0, widths[c] - gap), u" :.-");
            lines = qMax(lines, pieces.last().size());
        }
        for (qsizetype l = 0; l < lines; ++l) {
            PaperLine line{
                    QString(), rowFont, metrics.ascent(), metrics.lineSpacing(), {}, {}, false};
            for (const QStringList &cellPieces : pieces)
                line.cells << cellPieces.value(l);
            line.columnLefts = lefts;
            line.ruleBelow = header && l == lines - 1;
            paper.append(line);
        }
    };
    addRow(table.columns, bold, true);
    for (const QStringList &row : table.rows)
        addRow(row, font, false);
}

// Lays the lines out onto pages and prints them, each page with its heading and number.
QString printPaper(
        QPrinter &printer, QPainter &painter, const QList<PaperLine> &paper, const QString &heading)
{
    const int resolution = printer.resolution();
    const QRect printable = printer.pageLayout().paintRectPixels(resolution);
    const double width = printable.width();
    const double top = ResultsLayout::printTopTwips * resolution / 1440.0;
    const double bottom = printable.height() - top;
    QList<double> heights;
    for (const PaperLine &line : paper)
        heights.append(line.height);

    const QList<ResultsLayout::Placement> placements =
            ResultsLayout::paginate(heights, top, bottom);
    const int pages = placements.isEmpty() ? 1 : placements.last().page + 1;
    QFont frameFont = painter.font();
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
        const PaperLine &line = paper[i];
        painter.setFont(line.font);
        const double baseline = placements[i].top + line.ascent;
        for (qsizetype c = 0; c < line.cells.size(); ++c)
            if (!line.cells[c].isEmpty())
                painter.drawText(QPointF(line.columnLefts[c], baseline), line.cells[c]);
        if (line.ruleBelow) {
            const double y = placements[i].top + line.height - 1;
            painter.drawLine(QPointF(0, y), QPointF(width, y));
        }
        if (!line.text.isEmpty())
            painter.drawText(QPointF(0, baseline), line.text);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return Tr::tr("The document could not be finished on ") + printerName(printer)
                + QLatin1Char('.');
    return QString();
}

QString startPainter(QPrinter &printer, QPainter &painter)
{
    keepLeastMargins(printer);
    if (!painter.begin(&printer))
        return Tr::tr("Printing could not start on ") + printerName(printer) + QLatin1Char('.');
    return QString();
}

double printableWidth(QPrinter &printer)
{
    return printer.pageLayout().paintRectPixels(printer.resolution()).width();
}

} // namespace

QString printDocument(
        QPrinter &printer, const QList<ResultsLayout::PrintLine> &lines, const QString &heading)
{
    QPainter painter;
    if (QString error = startPainter(printer, painter); !error.isEmpty())
        return error;
    QList<PaperLine> paper;
    addLines(paper, lines, painter.font(), printer, printableWidth(printer));
    return printPaper(printer, painter, paper, heading);
}

QString printTable(QPrinter &printer, const common::PrintedTable &document, const QString &heading)
{
    QPainter painter;
    if (QString error = startPainter(printer, painter); !error.isEmpty())
        return error;
    const double width = printableWidth(printer);
    QList<PaperLine> paper;
    addLines(paper, document.before, painter.font(), printer, width);
    addTable(paper, document.table, painter.font(), printer, width);
    addLines(paper, document.after, painter.font(), printer, width);
    return printPaper(printer, painter, paper, heading);
}

} // namespace corvane::output
