#include "subnetter/rangelisting.h"

#include <QVarLengthArray>

#include <QCoreApplication>
#include <cstring>

namespace corvane::subnetter {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::subnetter::ListingLine)
};
} // namespace

using common::AddressClass;

namespace {

using Kind = ListingLine::Kind;
using Gap = ListingLine::Gap;
using Visit = std::function<void(const ListingLine &)>;

QStringList headerLines()
{
    return {Tr::tr("This subnet mask can generate a big list"),
            Tr::tr("The start of the list is generated,..BUT"), Tr::tr("it is NOT COMPLETE"),
            QString()};
}

QStringList footerLines()
{
    return {QString(), Tr::tr("Phew,..That was hard work,..I'll stop here now thanks!!!")};
}

// Hands out the lines of one listing, numbering its subnets.
class Lines
{
public:
    explicit Lines(const Visit &visit)
        : m_visit(visit)
    {
    }

    // The subnet of `size` addresses that starts at `network`.
    void block(quint32 network, quint32 size, Gap gap = Gap::To)
    {
        add(Kind::Subnet, ++m_k, network, size, gap);
    }

    // The forms whose first subnet is half a block start with "Subnet  1 - ..."; the numbering
    // goes on at 2.
    void firstHalf(quint32 network, quint32 size)
    {
        m_k = 1;
        add(Kind::FirstHalf, 1, network, size, Gap::To);
    }

    // The network without subnets: `size` addresses from 0.
    void whole(Kind kind, quint32 size) { add(kind, 0, 0, size, Gap::To); }

    // The subnets of one octet: the blocks of d values at the bit position `shift`, leaving out
    // the block at 0 and the last one (subnet zero and the all-ones subnet of that octet).
    void walk(quint32 base, int shift, int d)
    {
        for (int s = d; s <= 256 - 2 * d; s += d)
            block(base | (quint32(s) << shift), quint32(d) << shift);
    }

    void text(const QStringList &lines)
    {
        for (const QString &t : lines) {
            ListingLine line;
            line.kind = Kind::Text;
            line.text = t;
            m_visit(line);
        }
    }

private:
    void add(Kind kind, int number, quint32 network, quint32 size, Gap gap)
    {
        ListingLine line;
        line.kind = kind;
        line.gap = gap;
        line.number = number;
        line.first = network + 1;
        line.last = network + size - 2;
        line.broadcast = network + size - 1;
        m_visit(line);
    }

    const Visit &m_visit;
    int m_k = 0;
};

} // namespace

RangeListing::RangeListing(
        const SubnetPlan &plan, const QStringList &octetTexts, ListingExtent extent)
    : m_class(plan.addressClass)
    , m_bits(plan.subnetBits)
    , m_maskOctet(plan.maskOctet)
    , m_extent(extent)
{
    // The octets of the network that the addresses share: 1 for class A, 2 for B, 3 for C.
    const int shared = common::networkOctets(m_class);
    m_valid = shared > 0 && m_maskOctet >= 0 && m_maskOctet <= 255;
    for (int i = 0; i < shared; ++i) {
        m_prefix += octetTexts.value(i).toUtf8();
        m_prefix += '.';
    }
    m_computedOctets = 4 - shared;
}

bool RangeListing::windowIsWhole() const
{
    return m_maskOctet == 0 || m_class == AddressClass::C || m_bits < 10;
}

bool RangeListing::isComplete() const
{
    return m_extent == ListingExtent::Everything || windowIsWhole();
}

void RangeListing::forEachLine(const Visit &visit) const
{
    if (!m_valid)
        return;
    if (m_extent == ListingExtent::Window || windowIsWhole())
        walkWindow(visit);
    else
        walkEverything(visit);
}

void RangeListing::walkWindow(const Visit &visit) const
{
    Lines l(visit);
    const int d = 256 - m_maskOctet;
    const int bits = m_bits;
    if (m_class == AddressClass::C) {
        if (m_maskOctet == 0)
            l.whole(Kind::NoSubnetsC, 0x100);
        else
            l.walk(0, 0, d);
    } else if (m_class == AddressClass::B) {
        if (m_maskOctet == 0) {
            l.whole(Kind::NoSubnetsB, 0x10000);
        } else if (bits <= 8) {
            l.walk(0, 8, d);
        } else if (bits == 9) {
            l.firstHalf(0x0080, 0x80);
            for (quint32 g = 1; g <= 254; ++g) {
                l.block(g << 8, 0x80, Gap::WideTo);
                l.block(g << 8 | 0x80, 0x80, Gap::WideTo);
            }
            l.block(0xff00, 0x80);
        } else {
            l.text(headerLines());
            for (quint32 g = 0; g <= 3; ++g)
                l.walk(g << 8, 0, d);
            l.text(footerLines());
        }
    } else if (m_maskOctet == 0) {
        l.whole(Kind::NoSubnetsA, 0x1000000);
    } else if (bits <= 8) {
        l.walk(0, 16, d);
    } else if (bits == 9) {
        l.firstHalf(0x008000, 0x8000);
        for (quint32 g = 1; g <= 254; ++g) {
            l.block(g << 16, 0x8000);
            l.block(g << 16 | 0x8000, 0x8000);
        }
        l.block(0xff0000, 0x8000, Gap::WideBefore);
    } else if (bits <= 16) {
        // The first eleven blocks of the second octet for 10 to 14 bits, eight for 15, two for 16.
        const quint32 blocks = bits <= 14 ? 11 : bits == 15 ? 8 : 2;
        l.text(headerLines());
        for (quint32 g = 0; g < blocks; ++g)
            l.walk(g << 16, 8, d);
        l.text(footerLines());
    } else if (bits == 17) {
        l.text(headerLines());
        l.firstHalf(0x80, 0x80);
        for (quint32 a = 0; a <= 2; ++a) {
            for (quint32 g = 1; g <= 254; ++g) {
                l.block(a << 16 | g << 8, 0x80);
                l.block(a << 16 | g << 8 | 0x80, 0x80, Gap::WideTo);
            }
            l.block(a << 16 | 0xff00, 0x80, Gap::WideTo);
        }
        l.text(footerLines());
    } else {
        l.text(headerLines());
        for (quint32 g = 0; g <= 3; ++g)
            l.walk(g << 8, 0, d);
        l.text(footerLines());
    }
}

void RangeListing::walkEverything(const Visit &visit) const
{
    Lines l(visit);
    const int hostBits = 8 * m_computedOctets;
    if (m_bits > hostBits
                    - 2) { // no mask of the class has these bits: the window's forms say what they say
        walkWindow(visit);
        return;
    }
    const quint32 size = quint32(1) << (hostBits - m_bits);
    const quint32 count = (quint32(1) << m_bits) - 2;
    for (quint32 i = 1; i <= count; ++i)
        l.block(i * size, size);
}

// A line's bytes, written one after the other into room made for the longest line, and then
// sent on in one piece: a listing of millions of lines spends its time on nothing else.
class RangeListing::LineBytes
{
public:
    explicit LineBytes(qsizetype room)
        : m_bytes(room)
        , m_end(m_bytes.data())
    {
    }

    template <qsizetype N>
    void literal(const char (&text)[N])
    {
        std::memcpy(m_end, text, N - 1);
        m_end += N - 1;
    }
    void bytes(const char *data, qsizetype size)
    {
        std::memcpy(m_end, data, size_t(size));
        m_end += size;
    }
    void put(char c) { *m_end++ = c; }
    void number(quint32 value)
    {
        char digits[10];
        int start = sizeof digits;
        do {
            digits[--start] = char('0' + value % 10);
            value /= 10;
        } while (value != 0);
        bytes(digits + start, qsizetype(sizeof digits) - start);
    }
    void appendTo(QByteArray &out) const
    {
        out.append(m_bytes.constData(), m_end - m_bytes.constData());
    }

private:
    QVarLengthArray<char, 512> m_bytes;
    char *m_end;
};

qsizetype RangeListing::lineRoom(const ListingLine &line) const
{
    // Three addresses with their typed part, the longest fixed pieces, a subnet number, a line feed.
    return line.kind == ListingLine::Kind::Text ? 4 * line.text.size() + 1
                                                : 3 * (m_prefix.size() + 12) + 100;
}

void RangeListing::appendAddress(QByteArray &out, quint32 value) const
{
    LineBytes bytes(m_prefix.size() + 12);
    appendAddress(bytes, value);
    bytes.appendTo(out);
}

void RangeListing::appendAddress(LineBytes &out, quint32 value) const
{
    out.bytes(m_prefix.constData(), m_prefix.size());
    for (int i = m_computedOctets - 1; i >= 0; --i) {
        out.number((value >> (8 * i)) & 0xff);
        if (i > 0)
            out.put('.');
    }
}

QString RangeListing::address(quint32 value) const
{
    QByteArray text;
    appendAddress(text, value);
    return QString::fromUtf8(text);
}

void RangeListing::appendText(QByteArray &out, const ListingLine &line) const
{
    LineBytes bytes(lineRoom(line));
    appendText(bytes, line);
    bytes.appendTo(out);
}

void RangeListing::appendLine(QByteArray &out, const ListingLine &line) const
{
    LineBytes bytes(lineRoom(line));
    appendText(bytes, line);
    bytes.put('\n');
    bytes.appendTo(out);
}

void RangeListing::appendText(LineBytes &bytes, const ListingLine &line) const
{
    switch (line.kind) {
    case Kind::Text: {
        const QByteArray text = line.text.toUtf8();
        bytes.bytes(text.constData(), text.size());
        return;
    }
    case Kind::Subnet:
        bytes.literal("Subnet ");
        bytes.number(quint32(line.number));
        bytes.literal(" - Address Range => ");
        break;
    case Kind::FirstHalf:
        bytes.literal("Subnet  1 - Address Range => ");
        break;
    case Kind::NoSubnetsC:
        bytes.literal("No subnets - - Address Range => ");
        break;
    case Kind::NoSubnetsB:
        bytes.literal("No subnets - Address range is => ");
        break;
    case Kind::NoSubnetsA:
        bytes.literal("No subnets - Address range is ");
        break;
    }
    appendAddress(bytes, line.first);
    if (line.gap == Gap::To)
        bytes.literal(" to ");
    else if (line.gap == Gap::WideTo)
        bytes.literal("  to  ");
    else
        bytes.literal("  to ");
    appendAddress(bytes, line.last);
    if (line.kind == Kind::NoSubnetsA)
        bytes.literal("  "); // three blanks before the dash that follows
    bytes.literal(" - Broadcast Address is => ");
    appendAddress(bytes, line.broadcast);
}

QStringList bigListHeader()
{
    return headerLines();
}

QStringList bigListFooter()
{
    return footerLines();
}

QStringList addressRangeListing(const SubnetPlan &plan, const QStringList &octetTexts)
{
    const RangeListing listing(plan, octetTexts);
    QStringList lines;
    lines.reserve(1536);
    QByteArray text;
    listing.forEachLine([&](const ListingLine &line) {
        text.resize(0);
        listing.appendText(text, line);
        lines.append(QString::fromUtf8(text));
    });
    return lines;
}

} // namespace corvane::subnetter
