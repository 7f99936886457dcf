#include "output/resultslayout.h"

#include "common/version.h"
#include <QCoreApplication>

namespace corvane::output {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::output::Placement)
};
} // namespace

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
    return Tr::tr("Page %1 of %2").arg(page).arg(pages);
}

bool usesLetterPaper(const QLocale &locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem;
}

Message unsupported(const QString &windowName, Command command)
{
    const QString name = windowName.isEmpty() ? Tr::tr("current active window") : windowName;
    const QString option = command == Command::Save ? Tr::tr("Save") : Tr::tr("Print");
    return Message{
            Tr::tr("The ") + name + Tr::tr(" does not support the ") + option + Tr::tr(" option"),
            Message::Plain, QString()};
}

Message nothingToWrite()
{
    return Message{Tr::tr("Nothing to Write"), Message::Information, Tr::tr("Oops")};
}

Message nothingToPrint()
{
    return Message{Tr::tr("Nothing to Print"), Message::Information, Tr::tr("Oops")};
}

Message fileWritten()
{
    return Message{Tr::tr("File Successfully Written"), Message::Information, Tr::tr("Print OK")};
}

Message resultsPrinted()
{
    return Message{
            Tr::tr("Results Successfully Printed"), Message::Information, Tr::tr("Print OK")};
}

} // namespace ResultsLayout

} // namespace corvane::output
