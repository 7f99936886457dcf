#pragma once

#include "subnetter/maskselection.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace corvane::subnetter {

// How much of a plan a listing holds.
enum class ListingExtent {
    // What the Subnetter window lists: where the full list would be long, its start between a
    // fixed header and footer.
    Window,
    // Every subnet of the plan, in order, with no header and footer. Where the window's listing is
    // whole, the very same lines.
    Everything,
};

// One line of an address range listing: a subnet with its host range and broadcast address, the
// one line of a network without subnets, or a line of the header and footer around a listing cut
// short. Addresses are held as the value of the octets that follow the network's typed octets
// (the last octet for class C, the last two for B, the last three for A).
struct ListingLine
{
    enum class Kind : quint8 {
        Subnet, // "Subnet k - Address Range => "
        FirstHalf, // "Subnet  1 - Address Range => ": the forms whose first subnet is half a block
        NoSubnetsA, // the one line of a network without subnets, in its class's wording
        NoSubnetsB,
        NoSubnetsC,
        Text, // a line of the header or the footer
    };
    // What stands between the first and the last host: " to ", "  to  " or "  to ".
    enum class Gap : quint8 { To, WideTo, WideBefore };

    Kind kind = Kind::Subnet;
    Gap gap = Gap::To;
    int number = 0; // the subnet's number; 0 for a network without subnets
    quint32 first = 0;
    quint32 last = 0;
    quint32 broadcast = 0;
    QStringView text; // Kind::Text only

    bool isRange() const { return kind != Kind::Text; }
    quint32 network() const { return first - 1; }
};

// The address range listing of a subnet plan, made line by line as it is walked: nothing is
// kept, so listing millions of subnets takes no more memory than listing two. The octets of the
// network address are written as they were typed (010 stays 010).
class RangeListing
{
public:
    // octetTexts holds the four octet texts of the network address.
    RangeListing(const SubnetPlan &plan, const QStringList &octetTexts,
            ListingExtent extent = ListingExtent::Window);

    // Whether the lines name every subnet of the plan (no header and footer around them).
    bool isComplete() const;

    // Calls `visit` with every line, in order.
    void forEachLine(const std::function<void(const ListingLine &)> &visit) const;

    // The text of a line, in UTF-8, appended to `out`; appendLine adds a line feed.
    void appendText(QByteArray &out, const ListingLine &line) const;
    void appendLine(QByteArray &out, const ListingLine &line) const;
    // An address of the listing: the network's typed octets, then the computed ones of `value`.
    void appendAddress(QByteArray &out, quint32 value) const;
    QString address(quint32 value) const;

private:
    class LineBytes;
    // Whether the window's listing names every subnet, with no header and footer around it.
    bool windowIsWhole() const;
    qsizetype lineRoom(const ListingLine &line) const;
    void appendAddress(LineBytes &out, quint32 value) const;
    void appendText(LineBytes &out, const ListingLine &line) const;
    void walkWindow(const std::function<void(const ListingLine &)> &visit) const;
    void walkEverything(const std::function<void(const ListingLine &)> &visit) const;

    common::AddressClass m_class = common::AddressClass::None;
    int m_bits = 0;
    int m_maskOctet = 0;
    bool m_valid = false;
    ListingExtent m_extent;
    QByteArray m_prefix; // the typed octets of the network, each followed by "."
    int m_computedOctets = 0;
};

// The lines of the window's listing, as text.
QStringList addressRangeListing(const SubnetPlan &plan, const QStringList &octetTexts);

// The four lines before and the two lines after a list that was cut short.
QStringList bigListHeader();
QStringList bigListFooter();

} // namespace corvane::subnetter
