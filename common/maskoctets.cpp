#include "common/maskoctets.h"

#include <QtGlobal>

namespace corvane::common {

namespace {
std::array<int, MaskOctets::Size> table{};
bool filled = false;
} // namespace

namespace MaskOctets {

void fill()
{
    int value = 0;
    for (int p = 1; p < Size; ++p) {
        value |= 0x100 >> p;
        table[p] = value;
    }
    table[0] = 0;
    filled = true;
}

bool isFilled()
{
    return filled;
}

int at(int p)
{
    Q_ASSERT(p >= 0 && p < Size);
    return table[static_cast<std::size_t>(p)];
}

int leadingOnes(int octet)
{
    int value = 0;
    for (int p = 0; p < Size; ++p) {
        if (octet == value)
            return p;
        if (p + 1 < Size)
            value |= 0x100 >> (p + 1);
    }
    return -1;
}

} // namespace MaskOctets

} // namespace corvane::common
