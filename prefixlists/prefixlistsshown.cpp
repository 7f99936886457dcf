// What the Prefix Lists window shows of a result, made on the computing thread: the counts, the
// lines of each part and the problems. Only text is made here, nothing that touches a widget.
#include "prefixlists/prefixlistswindow.h"

#include "common/localenumbers.h"

namespace corvane::prefixlists {

namespace {

// A result list shows at most this many lines; Save, Copy and the exports take them all.
constexpr qsizetype kShownLines = 100000;

} // namespace

QList<std::pair<QString, const AddressSet *>> PrefixListsWindow::partsOf(
        const ListResult &r, Operation operation)
{
    if (operation == Operation::Compare)
        return {{tr("Only in A"), &r.onlyA}, {tr("Only in B"), &r.onlyB}, {tr("In both"), &r.both}};
    if (operation == Operation::Contains)
        return {{tr("In B, not in A"), &r.result}};
    return {{tr("Result"), &r.result}};
}

PrefixListsWindow::Shown PrefixListsWindow::prepareShown(
        const ListResult &r, Operation operation, bool asRanges)
{
    Shown out;
    const auto readText = [](const QString &name, const ListReading &l) {
        return tr("%1: %2 entries read (%3 lines read, %4 refused), %5")
                .arg(name, common::formatCount(l.entries), common::formatCount(l.linesRead),
                        common::formatCount(l.linesRefused), countText(l.set));
    };
    QStringList counts{readText(tr("List A"), r.a)};
    if (operation != Operation::Merge || r.b.entries > 0 || r.b.linesRefused > 0)
        counts << readText(tr("List B"), r.b);
    const auto shown = partsOf(r, operation);
    for (const auto &[caption, set] : shown)
        counts << caption + QStringLiteral(": ") + countText(*set);
    if (operation == Operation::Compare)
        counts << (r.onlyA.isEmpty() && r.onlyB.isEmpty() ? tr("A and B hold the same addresses.")
                                                          : tr("A and B differ."));
    if (operation == Operation::Contains)
        counts << (r.result.isEmpty() ? tr("A contains every address of B.")
                                      : tr("A does not contain all of B."));
    if (r.approximated) {
        if (r.approximation.ok())
            counts << tr("Approximated: %1 IPv4 and %2 IPv6 addresses added.")
                              .arg(common::formatCount(r.approximation.addedV4.toText()),
                                      common::formatCount(r.approximation.addedV6.toText()));
        else
            counts << tr("Not approximated: %1.").arg(r.approximation.error);
    }
    if (shown.size() == 1)
        if (const QString why = alignmentNote(*shown.first().second); !why.isEmpty())
            counts << why;
    out.counts = counts.join(u'\n');

    for (const auto &[caption, set] : shown) {
        QStringList lines = entryLines(*set, asRanges, kShownLines);
        const qsizetype all = asRanges ? set->rangeCount() : set->prefixCount();
        out.captions << (all > lines.size()
                        ? tr("%1 (the first %2 of %3)")
                                  .arg(caption, common::formatCount(lines.size()),
                                          common::formatCount(all))
                        : caption);
        out.lines << std::move(lines);
    }

    const auto addNotes = [&](const QString &name, const ListReading &l) {
        for (const LineNote &n : l.refusals)
            out.problems << tr("%1, line %2: \"%3\" refused: %4")
                                    .arg(name)
                                    .arg(n.line)
                                    .arg(n.entry, n.text);
        for (const LineNote &n : l.notes)
            out.problems
                    << tr("%1, line %2: \"%3\": %4").arg(name).arg(n.line).arg(n.entry, n.text);
    };
    addNotes(tr("List A"), r.a);
    addNotes(tr("List B"), r.b);
    return out;
}

} // namespace corvane::prefixlists
