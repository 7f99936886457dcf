#include "output/resultslayout.h"

#include "common/version.h"

namespace corvane::output {

using namespace common;

namespace ResultsLayout {

namespace {

QString octetAt(const QStringList &octets, int i)
{
    return i < octets.size() ? octets.at(i) : QString();
}

QString networkAddressLine(const SubnetterResults &r)
{
    QString address;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            address += QLatin1Char('.');
        address += octetAt(r.octets, i);
    }
    return QStringLiteral("TCP/IP Network Address: ") + address;
}

// The number of subnets when one was asked for, otherwise the number of hosts.
QString wantedCountLine(const SubnetterResults &r)
{
    if (!r.subnetsWanted.isEmpty())
        return QStringLiteral("Number of Subnets Selected: ") + r.subnetsWanted;
    return QStringLiteral("Number of Hosts Selected: ") + r.hostsWanted;
}

} // namespace

QString titleLine()
{
    return QStringLiteral("TCP/IP Corvane for Win95 V") + versionText();
}

QStringList subnetterFileLines(const SubnetterResults &r)
{
    QStringList lines{
            titleLine(),
            QString(),
            QString(),
            networkAddressLine(r),
            wantedCountLine(r),
            QString(),
            QStringLiteral("Based on the above input, the program has calculated the best fit"),
            QStringLiteral("Subnet Mask as detailed below."),
            QString(),
            QStringLiteral("Results of Subnet Calculation"),
            QString(),
            QStringLiteral("Subnet Mask Required: ") + r.mask,
            QStringLiteral("Class of Address: ") + r.addressClass,
            QStringLiteral("Total Number of Hosts available: ") + r.totalHosts,
            QStringLiteral("Total Number of Subnets available: ") + r.subnets,
            QStringLiteral("Number of Hosts per Subnet: ") + r.hostsPerSubnet,
            QStringLiteral("Number of Hosts Wasted: ") + r.hostsWasted,
            QString(),
            QStringLiteral("Subnet Range for calculated subnet mask is as follows:"),
            QString(),
    };
    lines += r.ranges;
    return lines;
}

QStringList vlsmFileLines(const QStringList &vlsmLines)
{
    QStringList lines{
            titleLine(),
            QString(),
            QStringLiteral("Results of Class C VLSM Assistant"),
            QString(),
            QStringLiteral("Suggested VLSM for the following subnets entered are:"),
            QString(),
            QString(),
    };
    lines += vlsmLines;
    lines += QStringList{
            QString(),
            QStringLiteral("N.B. The VLSM details calculated are suggested figures only"),
            QString(),
            QString(),
    };
    return lines;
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

QList<PrintLine> subnetterPrintLines(const SubnetterResults &r)
{
    const auto title = [](const QString &text) { return PrintLine{text, 12, true, false}; };
    const auto plain = [](const QString &text) { return PrintLine{text, 10, false, false}; };
    const auto heading = [](const QString &text) { return PrintLine{text, 10, false, true}; };

    QList<PrintLine> lines{
            title(titleLine()),
            title(QString()),
            title(QString()),
            plain(networkAddressLine(r)),
            plain(wantedCountLine(r)),
            plain(QString()),
            heading(QStringLiteral("Results of Subnet Calculation")),
            plain(QString()),
            plain(QStringLiteral("Subnet Mask Required: ") + r.mask),
            plain(QStringLiteral("Class of Address: ") + r.addressClass),
            plain(QStringLiteral("Total # Hosts available: ") + r.totalHosts),
            plain(QStringLiteral("Total Number of Subnets available: ") + r.subnets),
            plain(QStringLiteral("# Hosts per Subnet: ") + r.hostsPerSubnet),
            plain(QStringLiteral("# Hosts Wasted: ") + r.hostsWasted),
            plain(QString()),
            heading(QStringLiteral("Subnet Range for calculated subnet mask is as follows:")),
            plain(QString()),
    };
    for (const QString &range : r.ranges)
        lines.append(PrintLine{range, 8, false, false});
    return lines;
}

QList<PrintLine> vlsmPrintLines(const QStringList &vlsmLines)
{
    QList<PrintLine> lines{
            PrintLine{titleLine(), 12, true, false},
            PrintLine{QString(), 12, false, false},
            PrintLine{QString(), 12, false, false},
            PrintLine{QStringLiteral("Results of Class C VLSM Assistant are:"), 10, false, true},
            PrintLine{QString(), 10, false, false},
    };
    for (const QString &entry : vlsmLines)
        lines.append(PrintLine{entry, 10, false, false});
    return lines;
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

Message unsupported(const QString &formName, Command command)
{
    QString name = QStringLiteral("current active window");
    if (formName == QLatin1String("Form1"))
        name = QStringLiteral("Bin/Dec/Hex calculator");
    else if (formName == QLatin1String("Form3"))
        name = QStringLiteral("Mac Converter");
    else if (formName == QLatin1String("Form6"))
        name = QStringLiteral("TCP/IP Calculator");
    else if (formName == QLatin1String("Form9"))
        name = QStringLiteral("Common Lists");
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
