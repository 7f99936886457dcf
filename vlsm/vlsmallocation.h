#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace corvane::vlsm {

// The allocation behind the VLSM Assistant: gives each segment of one class C network the
// smallest block (and mask) that holds its hosts. Blocks of 4 to 64 addresses are used, subnet
// zero and the all-ones subnet of every size are never given out, the largest segments go
// first, and each block is sought outward from the middle of the network (address 128), lower
// side first. A segment that finds no free block is reported and the run goes on.
class VlsmAllocation
{
public:
    // The block row for a host value of 1 to 62: 2^k addresses for the smallest k with
    // 2^k - 2 >= hosts, and the mask octet 256 - 2^k.
    struct BlockRow
    {
        int size;
        int maskOctet;
        int blocks() const { return 256 / size; }
    };

    // Where one segment went: the block of its row that starts at last-octet address `start`, or
    // no block (start -1) when none was free.
    struct Placement
    {
        QString hostText; // as typed
        BlockRow row;
        int start = -1;

        bool placed() const { return start >= 0; }
    };

    // What a run answers: either a rejection (a message, and the segment whose host box is to
    // be emptied, 0 for none) or the result lines for the results list, with the segments'
    // placements in segment order.
    struct Result
    {
        bool rejected = false;
        QString message;
        int segmentToEmpty = 0;
        QStringList lines;
        QList<Placement> placements;

        bool allPlaced() const;
    };
    static BlockRow blockRowFor(double hosts);

    // Frees every address of the network; done whenever a network address is accepted.
    void freeAll();
    // Whether the last-octet address belongs to a block that a run has given out.
    bool isTaken(int lastOctet) const;

    // Runs the allocation on the three octet texts (used as typed) and the host texts of the
    // segments, in segment order. A rejection changes nothing. Blocks given out by earlier runs
    // stay taken until freeAll(): a run never gives out an address that one of them holds.
    Result run(const QStringList &octetTexts, const QStringList &hostTexts);

private:
    // Finds and takes a block for the row; returns its first address, or -1 when none is free.
    int takeBlock(const BlockRow &row);

    // One flag per last-octet address: true while the address is in an assigned block.
    std::array<bool, 257> m_taken{};
};

} // namespace corvane::vlsm
