#pragma once

#include "common/message.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane::output {

// The layouts in which the Subnetter's and the VLSM Assistant's results are saved and printed,
// and the messages of the Save and Print commands. Everything here works on plain texts, as the
// windows' controls show them.
namespace ResultsLayout {

// What the Subnetter window shows, control by control.
struct SubnetterResults {
    QStringList octets;      // Text1(0) to Text1(3), as typed
    QString subnetsWanted;   // Text2
    QString hostsWanted;     // Text3
    QString mask;            // SSPanel10
    QString addressClass;    // SSPanel11
    QString subnets;         // SSPanel12
    QString totalHosts;      // SSPanel13
    QString hostsPerSubnet;  // SSPanel14
    QString hostsWasted;     // SSPanel15
    QStringList ranges;      // List1
};

// The first line of every saved or printed result.
QString titleLine();

// The Subnetter has results once a mask is shown; the VLSM Assistant once its list holds lines.
bool hasResults(const SubnetterResults &results);
bool hasResults(const QStringList &vlsmLines);

// The lines of the saved files.
QStringList subnetterFileLines(const SubnetterResults &results);
QStringList vlsmFileLines(const QStringList &vlsmLines);

// A file's bytes: every line ended by CR LF, in Latin-1.
QByteArray fileBytes(const QStringList &lines);

// One printed line with the font it is printed in (the printer's default face).
struct PrintLine {
    QString text;
    int points = 10;
    bool bold = false;
    bool italic = false;

    bool operator==(const PrintLine &) const = default;
};

// Where the first line of every page starts, below the top of the printable area.
inline constexpr int printTopTwips = 567;

// The lines of the printouts, in order.
QList<PrintLine> subnetterPrintLines(const SubnetterResults &results);
QList<PrintLine> vlsmPrintLines(const QStringList &vlsmLines);

// Where a printed line lands: its page (from 0) and the top of the line on that page.
struct Placement {
    int page = 0;
    double top = 0;

    bool operator==(const Placement &) const = default;
};

// Places lines of the given heights one under the other from `top` down; a line that would reach
// below `bottom` starts the next page at `top`. A line taller than the room between them still
// gets a page of its own, so no line is ever dropped.
QList<Placement> paginate(const QList<double> &heights, double top, double bottom);

// Which results a child window offers to Save and Print.
enum class Source { None, Subnetter, Vlsm, Unsupported };
Source sourceOf(const QString &formName);

enum class Command { Save, Print };

// "The ... does not support the Save option" (or Print) for a window without results to offer.
common::Message unsupported(const QString &formName, Command command);

common::Message nothingToWrite();
common::Message nothingToPrint();
common::Message fileWritten();
common::Message resultsPrinted();

} // namespace ResultsLayout

} // namespace corvane::output
