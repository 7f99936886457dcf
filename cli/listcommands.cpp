// Whole lists of IPv4 and IPv6 addresses: merge, exclude, intersect, compare and contains.
#include "cli/commands.h"

#include "prefixlists/approximation.h"
#include "prefixlists/listreader.h"

#include <QFile>

#include <memory>

#include <unistd.h>

namespace corvane::cli {

namespace {

using namespace prefixlists;
using ip::Address;
using ip::Family;
using ip::Prefix;

// A list read from a file or standard input ("-").
struct NamedList
{
    QString name;
    ListReading reading;
};

void writeError(const QString &text)
{
    Sink err(STDERR_FILENO);
    err.write(text.toUtf8());
    err.flush();
}

// Reads each file; refused entries and host bits set are told on standard error, as
// "FILE:LINE: ...". Any refused entry refuses the whole command: a list with part of it missing
// would give an answer that looks right and is not.
std::optional<QList<NamedList>> readLists(const QStringList &files, QString &refusal)
{
    QList<NamedList> lists;
    qsizetype refused = 0;
    for (const QString &name : files) {
        QFile file;
        const bool opened = name == u"-" ? file.open(STDIN_FILENO, QIODevice::ReadOnly)
                                         : (file.setFileName(name), file.open(QIODevice::ReadOnly));
        const QByteArray bytes = opened ? file.readAll() : QByteArray();
        if (!opened || file.error() != QFileDevice::NoError) {
            refusal = QStringLiteral("cannot read %1: %2").arg(name, file.errorString());
            return std::nullopt;
        }
        NamedList list{name == u"-" ? QStringLiteral("(standard input)") : name, readList(bytes)};
        QString told;
        for (const LineNote &note : list.reading.notes)
            told += QStringLiteral("corvane-cli: %1:%2: note: \"%3\": %4\n")
                            .arg(list.name)
                            .arg(note.line)
                            .arg(note.entry, note.text);
        for (const LineNote &note : list.reading.refusals)
            told += QStringLiteral("corvane-cli: %1:%2: \"%3\": %4\n")
                            .arg(list.name)
                            .arg(note.line)
                            .arg(note.entry, note.text);
        if (list.reading.linesRefused > 0)
            told += QStringLiteral("corvane-cli: %1: %2 lines read, %3 refused\n")
                            .arg(list.name)
                            .arg(list.reading.linesRead)
                            .arg(list.reading.linesRefused);
        if (!told.isEmpty())
            writeError(told);
        refused += list.reading.linesRefused;
        lists.append(std::move(list));
    }
    if (refused > 0) {
        refusal = QStringLiteral("%1 lines refused; nothing was computed").arg(refused);
        return std::nullopt;
    }
    return lists;
}

// Appends "a.b.c.d" without making a QString: a million lines go out in a blink.
void appendIPv4(QByteArray &out, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned octet = (v >> shift) & 0xff;
        if (octet >= 100)
            out.append(char('0' + octet / 100));
        if (octet >= 10)
            out.append(char('0' + octet / 10 % 10));
        out.append(char('0' + octet % 10));
        if (shift)
            out.append('.');
    }
}

void appendAddress(QByteArray &out, Family family, ip::Uint128 value)
{
    if (family == Family::IPv4)
        appendIPv4(out, quint32(value));
    else
        out.append(Address::ipv6(value).toText().toLatin1());
}

// The set's entries as lines: prefixes, or "first-last" ranges; each with a leading mark.
void writeEntries(TextWriter &writer, const AddressSet &set, bool asRanges, const char *mark = "")
{
    Sink &sink = writer.sink();
    const auto range = [&](Family family, ip::Uint128 first, ip::Uint128 last) {
        QByteArray &out = sink.block();
        if (asRanges) {
            out.append(mark);
            appendAddress(out, family, first);
            out.append('-');
            appendAddress(out, family, last);
            out.append('\n');
        } else {
            forEachRangePrefix(first, last, ip::bitCount(family), [&](ip::Uint128 v, int length) {
                out.append(mark);
                appendAddress(out, family, v);
                out.append('/');
                out.append(QByteArray::number(length));
                out.append('\n');
            });
        }
        sink.written();
    };
    for (const Range4 &r : set.ipv4())
        range(Family::IPv4, r.first, r.last);
    for (const Range6 &r : set.ipv6())
        range(Family::IPv6, r.first, r.last);
}

// The entries as a table for JSON and CSV, made a row at a time; `side` adds a first column.
Table entryTable(const QString &key, std::shared_ptr<const AddressSet> set, bool asRanges,
        const QString &sideKey = {})
{
    QList<Column> columns;
    if (!sideKey.isEmpty())
        columns << Column(QStringLiteral("list"), QStringLiteral("List"));
    if (!asRanges)
        columns << Column(QStringLiteral("prefix"), QStringLiteral("Prefix"));
    columns << Column(QStringLiteral("first_address"), QStringLiteral("First address"))
            << Column(QStringLiteral("last_address"), QStringLiteral("Last address"))
            << Column(QStringLiteral("addresses"), QStringLiteral("Addresses"));
    // The rows are made one at a time as the writer asks for them, from the entries listed once.
    const QStringList side = sideKey.isEmpty() ? QStringList{} : QStringList{sideKey};
    common::ResultsRows rows;
    if (asRanges) {
        const auto ranges =
                std::make_shared<const QList<std::pair<Address, Address>>>(set->ranges());
        rows.count = ranges->size();
        rows.row = [ranges, side](qint64 i) {
            const auto &[first, last] = ranges->at(i);
            const ip::ExactCount count =
                    ip::ExactCount(last.value() - first.value()) + ip::ExactCount(1);
            return side + QStringList{first.toText(), last.toText(), count.toText()};
        };
    } else {
        auto prefixes = std::make_shared<QList<Prefix>>();
        set->forEachPrefix([&](const Prefix &p) { prefixes->append(p); });
        rows.count = prefixes->size();
        rows.row = [prefixes = std::shared_ptr<const QList<Prefix>>(prefixes), side](qint64 i) {
            const Prefix &p = prefixes->at(i);
            return side
                    + QStringList{
                            p.toText(), p.network().toText(), p.last().toText(), p.size().toText()};
        };
    }
    return Table::of(key, columns, std::move(rows));
}

QList<Field> countFields(const QString &key, const AddressSet &set)
{
    return {{key + QStringLiteral("_entries"), {}, Value(qint64(set.prefixCount()))},
            {key + QStringLiteral("_ipv4_addresses"), {}, set.addressCount(Family::IPv4).toText()},
            {key + QStringLiteral("_ipv6_addresses"), {}, set.addressCount(Family::IPv6).toText()}};
}

// The result of merge, exclude and intersect, after the limits asked for.
Outcome listResult(const Invocation &inv, const QList<NamedList> &lists, AddressSet result)
{
    const bool asRanges = inv.isSet(QStringLiteral("ranges"));
    ApproximationLimits limits;
    if (inv.isSet(QStringLiteral("max-entries"))) {
        bool ok = false;
        limits.maxEntries = inv.value(QStringLiteral("max-entries")).toLongLong(&ok);
        if (!ok || limits.maxEntries < 1)
            return Outcome::wrongUsage(QStringLiteral("--max-entries takes a number from 1"));
    }
    if (inv.isSet(QStringLiteral("max-length"))) {
        // "L" for both families, or "L4,L6".
        const QStringList parts = inv.value(QStringLiteral("max-length")).split(u',');
        bool ok4 = false;
        bool ok6 = parts.size() == 1;
        limits.maxLengthV4 = parts.first().toInt(&ok4);
        limits.maxLengthV6 = parts.size() == 2 ? parts.last().toInt(&ok6) : limits.maxLengthV4;
        if (parts.size() > 2 || !ok4 || !ok6 || limits.maxLengthV4 < 0 || limits.maxLengthV6 < 0
                || limits.maxLengthV4 > 128 || limits.maxLengthV6 > 128)
            return Outcome::wrongUsage(QStringLiteral(
                    "--max-length takes a prefix length, or two (IPv4,IPv6) such as 24,48"));
    }
    const bool approximate = limits.maxEntries > 0 || inv.isSet(QStringLiteral("max-length"));
    Approximation a;
    if (approximate) {
        a = prefixlists::approximate(result, limits);
        if (!a.ok())
            return Outcome::refused(a.error);
    }
    // One copy of the answer, shared by the writers of every format: a million ranges held
    // once.
    const auto out = std::make_shared<const AddressSet>(
            approximate ? std::move(a.cover) : std::move(result));

    Report report;
    qsizetype entriesIn = 0;
    for (const NamedList &list : lists)
        entriesIn += list.reading.entries;
    report.fields << Field(QStringLiteral("entries_in"), {}, Value(qint64(entriesIn)));
    report.fields << countFields(QStringLiteral("result"), *out);
    if (approximate) {
        report.fields << Field(QStringLiteral("added_ipv4_addresses"), {}, a.addedV4.toText())
                      << Field(QStringLiteral("added_ipv6_addresses"), {}, a.addedV6.toText());
        if (inv.format == Format::Text && !(a.addedV4.isZero() && a.addedV6.isZero()))
            writeError(QStringLiteral("corvane-cli: %1 IPv4 and %2 IPv6 addresses added\n")
                               .arg(a.addedV4.toText(), a.addedV6.toText()));
    }
    report.table = entryTable(
            asRanges ? QStringLiteral("ranges") : QStringLiteral("prefixes"), out, asRanges);
    report.text = [out, asRanges](TextWriter &writer) { writeEntries(writer, *out, asRanges); };
    return Outcome::done(report);
}

Outcome runMerge(const Invocation &inv)
{
    QString refusal;
    auto lists = readLists(inv.args, refusal);
    if (!lists)
        return Outcome::refused(refusal);
    AddressSet all;
    for (NamedList &list : *lists) {
        all = all.isEmpty() ? std::move(list.reading.set) : all.united(list.reading.set);
        list.reading.set = {};
    }
    return listResult(inv, *lists, std::move(all));
}

Outcome runExclude(const Invocation &inv)
{
    QString refusal;
    const auto lists = readLists(inv.args, refusal);
    if (!lists)
        return Outcome::refused(refusal);
    return listResult(inv, *lists, lists->at(0).reading.set.subtracted(lists->at(1).reading.set));
}

Outcome runIntersect(const Invocation &inv)
{
    QString refusal;
    const auto lists = readLists(inv.args, refusal);
    if (!lists)
        return Outcome::refused(refusal);
    return listResult(inv, *lists, lists->at(0).reading.set.intersected(lists->at(1).reading.set));
}

// compare and contains: the differences, and an exit status that says whether there are any.
Outcome runCompare(const Invocation &inv)
{
    QString refusal;
    const auto lists = readLists(inv.args, refusal);
    if (!lists)
        return Outcome::refused(refusal);
    const AddressSet &a = lists->at(0).reading.set;
    const AddressSet &b = lists->at(1).reading.set;
    const auto onlyA = std::make_shared<const AddressSet>(a.subtracted(b));
    const auto onlyB = std::make_shared<const AddressSet>(b.subtracted(a));
    const bool asRanges = inv.isSet(QStringLiteral("ranges"));
    Report report;
    report.status = onlyA->isEmpty() && onlyB->isEmpty() ? 0 : 1;
    report.fields << Field(QStringLiteral("same"), {}, Value(report.status == 0))
                  << countFields(QStringLiteral("only_in_a"), *onlyA)
                  << countFields(QStringLiteral("only_in_b"), *onlyB)
                  << countFields(QStringLiteral("in_both"), a.intersected(b));
    // One table: the rows of A's side, then B's, marked "a" and "b".
    const Table tableA =
            entryTable(QStringLiteral("differences"), onlyA, asRanges, QStringLiteral("a"));
    const Table tableB =
            entryTable(QStringLiteral("differences"), onlyB, asRanges, QStringLiteral("b"));
    common::ResultsRows both;
    both.count = tableA.rows.count + tableB.rows.count;
    both.row = [a = tableA.rows, b = tableB.rows](
                       qint64 i) { return i < a.count ? a.row(i) : b.row(i - a.count); };
    report.table = Table::of(tableA.key, tableA.columns, std::move(both));
    // As diff marks them: "<" only in A, ">" only in B.
    report.text = [onlyA, onlyB, asRanges](TextWriter &writer) {
        writeEntries(writer, *onlyA, asRanges, "< ");
        writeEntries(writer, *onlyB, asRanges, "> ");
    };
    return Outcome::done(report);
}

Outcome runContains(const Invocation &inv)
{
    QString refusal;
    const auto lists = readLists(inv.args, refusal);
    if (!lists)
        return Outcome::refused(refusal);
    const auto missing = std::make_shared<const AddressSet>(
            lists->at(1).reading.set.subtracted(lists->at(0).reading.set));
    const bool asRanges = inv.isSet(QStringLiteral("ranges"));
    Report report;
    report.status = missing->isEmpty() ? 0 : 1;
    report.fields << Field(QStringLiteral("contains"), {}, Value(missing->isEmpty()))
                  << countFields(QStringLiteral("missing"), *missing);
    report.table = entryTable(QStringLiteral("missing"), missing, asRanges);
    report.text = [missing, asRanges](
                          TextWriter &writer) { writeEntries(writer, *missing, asRanges); };
    return Outcome::done(report);
}

QCommandLineOption rangesOption()
{
    return QCommandLineOption(QStringLiteral("ranges"),
            QStringLiteral("Writes first-last ranges instead of prefixes."));
}

QList<QCommandLineOption> limitOptions()
{
    return {rangesOption(),
            QCommandLineOption(QStringLiteral("max-entries"),
                    QStringLiteral("At most N prefixes: the cover that adds the fewest addresses."),
                    QStringLiteral("N")),
            QCommandLineOption(QStringLiteral("max-length"),
                    QStringLiteral("No prefix longer than L (or L4,L6 for each family); shorter "
                                   "ones cover the rest."),
                    QStringLiteral("L"))};
}

const QString listHelp = QStringLiteral(
        "A file of prefixes, addresses and ranges (a-b), one a line or separated by commas or "
        "blanks; - for standard input.");

} // namespace

QList<Subcommand> listSubcommands()
{
    const auto two = [](const QString &what) {
        return QList<std::pair<QString, QString>>{{QStringLiteral("A"), what + u' ' + listHelp},
                {QStringLiteral("B"), QStringLiteral("The second list.")}};
    };
    return {
            {QStringLiteral("merge"),
                    QStringLiteral("FILE... [--ranges] [--max-entries N] [--max-length L] "
                                   "[--format FORMAT]"),
                    QStringLiteral("The fewest prefixes that hold every address of the lists."),
                    limitOptions(), {{QStringLiteral("FILE"), listHelp}}, 1, -1, &runMerge},
            {QStringLiteral("exclude"),
                    QStringLiteral("A B [--ranges] [--max-entries N] [--max-length L] "
                                   "[--format FORMAT]"),
                    QStringLiteral("The addresses of list A that are not in list B."),
                    limitOptions(), two(QStringLiteral("The list to take from.")), 2, 2,
                    &runExclude},
            {QStringLiteral("intersect"),
                    QStringLiteral("A B [--ranges] [--max-entries N] [--max-length L] "
                                   "[--format FORMAT]"),
                    QStringLiteral("The addresses that are in both lists."), limitOptions(),
                    two(QStringLiteral("The first list.")), 2, 2, &runIntersect},
            {QStringLiteral("compare"), QStringLiteral("A B [--ranges] [--format FORMAT]"),
                    QStringLiteral("The addresses only in A (<) and only in B (>); exit status 0 "
                                   "when the lists hold the same addresses, 1 when not."),
                    {rangesOption()}, two(QStringLiteral("The first list.")), 2, 2, &runCompare},
            {QStringLiteral("contains"), QStringLiteral("A B [--ranges] [--format FORMAT]"),
                    QStringLiteral("Whether list A holds every address of list B: exit status 0 "
                                   "when it does, 1 when not, with the addresses it lacks."),
                    {rangesOption()}, two(QStringLiteral("The list that holds.")), 2, 2,
                    &runContains},
    };
}

} // namespace corvane::cli
