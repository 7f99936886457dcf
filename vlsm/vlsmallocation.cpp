#include "vlsm/vlsmallocation.h"

#include "common/message.h"
#include "common/numbertext.h"

#include <QList>

#include <QCoreApplication>
#include <algorithm>

namespace corvane::vlsm {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::vlsm::VlsmAllocation)
};
} // namespace

using namespace common;

VlsmAllocation::BlockRow VlsmAllocation::blockRowFor(double hosts)
{
    int size = 2;
    while (size - 2 < hosts && size < 256)
        size *= 2;
    return BlockRow{size, 256 - size};
}

bool VlsmAllocation::Result::allPlaced() const
{
    return std::all_of(
            placements.cbegin(), placements.cend(), [](const Placement &p) { return p.placed(); });
}

void VlsmAllocation::freeAll()
{
    m_taken.fill(false);
}

bool VlsmAllocation::isTaken(int lastOctet) const
{
    return lastOctet >= 0 && lastOctet < int(m_taken.size()) && m_taken[lastOctet];
}

int VlsmAllocation::takeBlock(const BlockRow &row)
{
    const int size = row.size;
    const int middle = row.blocks() / 2; // the block that starts at address 128
    bool upperOpen = true;
    bool lowerOpen = true;
    // A block is free only when every address in it is: an earlier run may have given out smaller
    // blocks anywhere inside it.
    const auto isFree = [&](int block) {
        const auto first = m_taken.cbegin() + block * size;
        return std::none_of(first, first + size, [](bool taken) { return taken; });
    };
    for (int d = 0;; ++d) {
        const int lower = middle - d;
        const int upper = middle + d;
        // The all-ones block and subnet zero close their side of the search.
        if ((upper + 1) * size > row.maskOctet)
            upperOpen = false;
        if (lower * size < size)
            lowerOpen = false;
        if (!upperOpen && !lowerOpen)
            return -1;
        int block = -1;
        if (lowerOpen && isFree(lower))
            block = lower;
        else if (upperOpen && isFree(upper))
            block = upper;
        if (block >= 0) {
            const int start = block * size;
            std::fill(m_taken.begin() + start, m_taken.begin() + start + size, true);
            return start;
        }
    }
}

VlsmAllocation::Result VlsmAllocation::run(
        const QStringList &octetTexts, const QStringList &hostTexts)
{
    Result result;
    const qsizetype n = hostTexts.size();
    QList<double> hosts(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QString &text = hostTexts[i];
        hosts[i] = leadingNumberValue(text);
        if (!text.isEmpty() && (hosts[i] < 1 || hosts[i] > 62)) {
            result.rejected = true;
            const QString lineBreak = QString::fromUtf16(crlf);
            result.message = Tr::tr("Class C segment cant handle ") + plainNumber(hosts[i])
                    + lineBreak + Tr::tr("hosts in a subnet") + lineBreak
                    + Tr::tr("Please enter a number between 1 and 62");
            result.segmentToEmpty = int(i) + 1;
            return result;
        }
        if (text.isEmpty()) {
            result.rejected = true;
            result.message = Tr::tr("Please enter data in all fields");
            return result;
        }
    }

    for (qsizetype i = 0; i < n; ++i)
        result.lines << Tr::tr("Segment ") + plainNumber(qint64(i) + 1) + Tr::tr(" has ")
                        + hostTexts[i] + Tr::tr(" hosts");
    result.lines << QString();

    // Largest first; segments with equal host counts keep their order.
    QList<int> order(n);
    for (qsizetype i = 0; i < n; ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return hosts[a] > hosts[b]; });

    // Addresses are written with the octets exactly as typed (001 stays 001).
    const QString prefix =
            octetTexts.value(0) + u'.' + octetTexts.value(1) + u'.' + octetTexts.value(2) + u'.';
    result.placements.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        result.placements.append(Placement{hostTexts[i], blockRowFor(hosts[i]), -1});
    for (int i : order) {
        const QString segment = plainNumber(qint64(i) + 1);
        const BlockRow row = result.placements[i].row;
        const int start = takeBlock(row);
        result.placements[i].start = start;
        if (start < 0) {
            result.lines << Tr::tr("Cannot assign a subnet mask to subnet ") + segment << QString();
            continue;
        }
        const QString lower = prefix + plainNumber(qint64(start) + 1);
        const QString upper = prefix + plainNumber(qint64(start) + row.size - 2);
        result.lines << Tr::tr("Subnet ") + segment + Tr::tr(" lower address is ") + lower;
        result.lines << Tr::tr("Subnet ") + segment + Tr::tr(" upper address is ") + upper;
        result.lines << Tr::tr("Subnet mask for segment ") + segment + Tr::tr(" is 255.255.255.")
                        + plainNumber(qint64(row.maskOctet));
        result.lines << QString();
    }
    return result;
}

} // namespace corvane::vlsm
