#include "output/resultslayout.h"

#include "common/version.h"

namespace corvane::output {

using namespace common;

namespace ResultsLayout {

QString titleLine()
{
    return QStringLiteral("TCP/IP Corvane for Win95 V") + versionText();
}

QByteArray fileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

QList<Placement> paginate(const QList<double> &heights, double top, double bottom)
{
    QList<Placement> placements;
    placements.reserve(heights.size());
    int page = 0;
    double y = top;
    for (double height : heights) {
        if (y + height > bottom && y > top) {
            ++page;
            y = top;
        }
        placements.append(Placement{page, y});
        y += height;
    }
    return placements;
}

QList<double> fitColumns(const QList<double> &needed, double width)
{
    double total = 0;
    for (double w : needed)
        total += w;
    if (total <= width)
        return needed;
    // The narrow columns keep what they need; the rest share what is left, each one share, and a
    // column that needs less than its share gives the difference to the others.
    QList<double> widths = needed;
    QList<qsizetype> wide;
    for (qsizetype i = 0; i < needed.size(); ++i)
        wide << i;
    double left = width;
    bool settled = false;
    while (!settled && !wide.isEmpty()) {
        settled = true;
        const double share = left / double(wide.size());
        for (qsizetype k = 0; k < wide.size(); ++k) {
            if (needed[wide[k]] <= share) {
                left -= needed[wide[k]];
                wide.removeAt(k);
                settled = false;
                break;
            }
        }
    }
    const double share = wide.isEmpty() ? 0 : qMax(0.0, left) / double(wide.size());
    for (qsizetype i : wide)
        widths[i] = share;
    return widths;
}

QString pageHeading(const QString &windowTitle, const QString &date)
{
    return programCaption() + QStringLiteral(" - ") + windowTitle.trimmed() + QStringLiteral(" - ")
            + date;
}

QString pageFooter(int page, int pages)
{
    return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
}

bool usesLetterPaper(const QLocale &locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem;
}

Message unsupported(const QString &windowName, Command command)
{
    const QString name =
            windowName.isEmpty() ? QStringLiteral("current active window") : windowName;
    const QString option =
            command == Command::Save ? QStringLiteral("Save") : QStringLiteral("Print");
    return Message{QStringLiteral("The ") + name + QStringLiteral(" does not support the ") + option
                    + QStringLiteral(" option"),
            Message::Plain, QString()};
}

Message nothingToWrite()
{
    return Message{
            QStringLiteral("Nothing to Write"), Message::Information, QStringLiteral("Oops")};
}

Message nothingToPrint()
{
    return Message{
            QStringLiteral("Nothing to Print"), Message::Information, QStringLiteral("Oops")};
}

Message fileWritten()
{
    return Message{QStringLiteral("File Successfully Written"), Message::Information,
            QStringLiteral("Print OK")};
}

Message resultsPrinted()
{
    return Message{QStringLiteral("Results Successfully Printed"), Message::Information,
            QStringLiteral("Print OK")};
}

} // namespace ResultsLayout

} // namespace corvane::output
