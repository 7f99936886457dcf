#include "subnetter/rangelisting.h"

#include <QStringBuilder>

namespace corvane::subnetter {

namespace {

const QString subnetWord = QStringLiteral("Subnet ");
const QString rangeIs = QStringLiteral(" - Address Range => ");
const QString broadcastIs = QStringLiteral(" - Broadcast Address is => ");

// The decimal texts of the numbers a listing writes (octets up to 255, subnet numbers up to 1528),
// made once and shared by every line.
QString num(int value)
{
    static const QList<QString> texts = [] {
        QList<QString> list;
        list.reserve(2048);
        for (int i = 0; i < 2048; ++i)
            list.append(QString::number(i));
        return list;
    }();
    return value >= 0 && value < texts.size() ? texts[value] : QString::number(value);
}

// Builds the lines of one listing, numbering its subnets.
class Listing
{
public:
    explicit Listing(QString prefix)
        : n(std::move(prefix))
    {
    }

    // The next subnet number, for "Subnet k - Address Range => ".
    QString next() { return num(++k); }

    // The forms whose first subnet is half a block start with "Subnet  1 - ..."; the numbering
    // goes on at 2.
    QString firstHalf()
    {
        k = 1;
        return QStringLiteral(" 1");
    }

    const QString n; // the network prefix, ending in "."
    int k = 0;
    QStringList lines;
};

QString prefixOf(common::AddressClass addressClass, const QStringList &octets)
{
    const int count = common::networkOctets(addressClass);
    QString prefix;
    for (int i = 0; i < count; ++i)
        prefix += octets.value(i) + u'.';
    return prefix;
}

void classC(Listing &l, int bits, int d)
{
    const QString &n = l.n;
    if (bits == 0) {
        l.lines << QStringLiteral("No subnets -") % rangeIs % n % QStringLiteral("1 to ") % n % QStringLiteral("254")
                % broadcastIs % n % QStringLiteral("255");
        return;
    }
    for (int s = d; s <= 256 - 2 * d; s += d)
        l.lines << subnetWord % l.next() % rangeIs % n % num(s + 1) % QStringLiteral(" to ") % n % num(s + d - 2)
                % broadcastIs % n % num(s + d - 1);
}

void classB(Listing &l, int bits, int d)
{
    const QString &n = l.n;
    if (bits == 0) {
        l.lines << QStringLiteral("No subnets - Address range is => ") % n % QStringLiteral("0.1 to ") % n
                % QStringLiteral("255.254") % broadcastIs % n % QStringLiteral("255.255");
    } else if (bits <= 6) {
        for (int s = d; s <= 256 - 2 * d; s += d) {
            const QString e = num(s + d - 1);
            l.lines << subnetWord % l.next() % rangeIs % n % num(s) % QStringLiteral(".1 to ") % n % e
                    % QStringLiteral(".254") % broadcastIs % n % e % QStringLiteral(".255");
        }
    } else if (bits == 7) {
        for (int g = 2; g <= 252; g += 2) {
            const QString g1 = num(g + 1);
            l.lines << subnetWord % l.next() % rangeIs % n % num(g) % QStringLiteral(".1 to ") % n % g1
                    % QStringLiteral(".254") % broadcastIs % n % g1 % QStringLiteral(".255");
        }
    } else if (bits == 8) {
        for (int g = 1; g <= 254; ++g) {
            const QString gs = num(g);
            l.lines << subnetWord % gs % rangeIs % n % gs % QStringLiteral(".1 to ") % n % gs % QStringLiteral(".254")
                    % broadcastIs % n % gs % QStringLiteral(".255");
        }
    } else if (bits == 9) {
        l.lines << subnetWord % l.firstHalf() % rangeIs % n % QStringLiteral("0.129 to ") % n % QStringLiteral("0.254")
                % broadcastIs % n % QStringLiteral("0.255");
        for (int g = 1; g <= 254; ++g) {
            const QString gs = num(g);
            l.lines << subnetWord % l.next() % rangeIs % n % gs % QStringLiteral(".1  to  ") % n % gs
                    % QStringLiteral(".126") % broadcastIs % n % gs % QStringLiteral(".127");
            l.lines << subnetWord % l.next() % rangeIs % n % gs % QStringLiteral(".129  to  ") % n % gs
                    % QStringLiteral(".254") % broadcastIs % n % gs % QStringLiteral(".255");
        }
        l.lines << subnetWord % l.next() % rangeIs % n % QStringLiteral("255.1 to ") % n % QStringLiteral("255.126")
                % broadcastIs % n % QStringLiteral("255.127");
    } else {
        l.lines << bigListHeader();
        for (int g = 0; g <= 3; ++g) {
            const QString gp = num(g) % u'.';
            for (int s = d; s <= 256 - 2 * d; s += d)
                l.lines << subnetWord % l.next() % rangeIs % n % gp % num(s + 1) % QStringLiteral(" to ") % n % gp
                        % num(s + d - 2) % broadcastIs % n % gp % num(s + d - 1);
        }
        l.lines << bigListFooter();
    }
}

void classA(Listing &l, int bits, int d)
{
    const QString &n = l.n;
    if (bits == 0) {
        l.lines << QStringLiteral("No subnets - Address range is ") % n % QStringLiteral("0.0.1 to ") % n
                % QStringLiteral("255.255.254  ") % broadcastIs % n % QStringLiteral("255.255.255");
    } else if (bits <= 6) {
        for (int s = d; s <= 256 - 2 * d; s += d) {
            const QString e = num(s + d - 1);
            l.lines << subnetWord % l.next() % rangeIs % n % num(s) % QStringLiteral(".0.1 to ") % n % e
                    % QStringLiteral(".255.254") % broadcastIs % n % e % QStringLiteral(".255.255");
        }
    } else if (bits == 7) {
        for (int g = 2; g <= 252; g += 2) {
            const QString g1 = num(g + 1);
            l.lines << subnetWord % l.next() % rangeIs % n % num(g) % QStringLiteral(".0.1 to ") % n % g1
                    % QStringLiteral(".255.254") % broadcastIs % n % g1 % QStringLiteral(".255.255");
        }
    } else if (bits == 8) {
        for (int g = 1; g <= 254; ++g) {
            const QString gs = num(g);
            l.lines << subnetWord % gs % rangeIs % n % gs % QStringLiteral(".0.1 to ") % n % gs
                    % QStringLiteral(".255.254") % broadcastIs % n % gs % QStringLiteral(".255.255");
        }
    } else if (bits == 9) {
        l.lines << subnetWord % l.firstHalf() % rangeIs % n % QStringLiteral("0.128.1 to ") % n
                % QStringLiteral("0.255.254") % broadcastIs % n % QStringLiteral("0.255.255");
        for (int g = 1; g <= 254; ++g) {
            const QString gs = num(g);
            l.lines << subnetWord % l.next() % rangeIs % n % gs % QStringLiteral(".0.1 to ") % n % gs
                    % QStringLiteral(".127.254") % broadcastIs % n % gs % QStringLiteral(".127.255");
            l.lines << subnetWord % l.next() % rangeIs % n % gs % QStringLiteral(".128.1 to ") % n % gs
                    % QStringLiteral(".255.254") % broadcastIs % n % gs % QStringLiteral(".255.255");
        }
        l.lines << subnetWord % l.next() % rangeIs % n % QStringLiteral("255.0.1  to ") % n
                % QStringLiteral("255.127.254") % broadcastIs % n % QStringLiteral("255.127.255");
    } else if (bits <= 14) {
        l.lines << bigListHeader();
        for (int g = 0; g <= 10; ++g) {
            const QString gp = num(g) % u'.';
            for (int s = d; s <= 256 - 2 * d; s += d) {
                const QString e = num(s + d - 1);
                l.lines << subnetWord % l.next() % rangeIs % n % gp % num(s) % QStringLiteral(".1 to ") % n % gp % e
                        % QStringLiteral(".254") % broadcastIs % n % gp % e % QStringLiteral(".255");
            }
        }
        l.lines << bigListFooter();
    } else if (bits == 15) {
        l.lines << bigListHeader();
        for (int a = 0; a <= 7; ++a) {
            const QString ap = num(a) % u'.';
            for (int g = 2; g <= 252; g += 2) {
                const QString g1 = num(g + 1);
                l.lines << subnetWord % l.next() % rangeIs % n % ap % num(g) % QStringLiteral(".1 to ") % n % ap % g1
                        % QStringLiteral(".254") % broadcastIs % n % ap % g1 % QStringLiteral(".255");
            }
        }
        l.lines << bigListFooter();
    } else if (bits == 16) {
        l.lines << bigListHeader();
        for (int a = 0; a <= 1; ++a) {
            const QString ap = num(a) % u'.';
            for (int g = 1; g <= 254; ++g) {
                const QString gs = num(g);
                l.lines << subnetWord % l.next() % rangeIs % n % ap % gs % QStringLiteral(".1 to ") % n % ap % gs
                        % QStringLiteral(".254") % broadcastIs % n % ap % gs % QStringLiteral(".255");
            }
        }
        l.lines << bigListFooter();
    } else if (bits == 17) {
        l.lines << bigListHeader();
        l.lines << subnetWord % l.firstHalf() % rangeIs % n % QStringLiteral("0.0.129 to ") % n
                % QStringLiteral("0.0.254") % broadcastIs % n % QStringLiteral("0.0.255");
        for (int a = 0; a <= 2; ++a) {
            const QString ap = num(a) % u'.';
            for (int g = 1; g <= 254; ++g) {
                const QString gs = num(g);
                l.lines << subnetWord % l.next() % rangeIs % n % ap % gs % QStringLiteral(".1 to ") % n % ap % gs
                        % QStringLiteral(".126") % broadcastIs % n % ap % gs % QStringLiteral(".127");
                l.lines << subnetWord % l.next() % rangeIs % n % ap % gs % QStringLiteral(".129  to  ") % n % ap % gs
                        % QStringLiteral(".254") % broadcastIs % n % ap % gs % QStringLiteral(".255");
            }
            l.lines << subnetWord % l.next() % rangeIs % n % ap % QStringLiteral("255.1  to  ") % n % ap
                    % QStringLiteral("255.126") % broadcastIs % n % ap % QStringLiteral("255.127");
        }
        l.lines << bigListFooter();
    } else {
        l.lines << bigListHeader();
        for (int g = 0; g <= 3; ++g) {
            const QString gp = QStringLiteral("0.") % num(g) % u'.';
            for (int s = d; s <= 256 - 2 * d; s += d)
                l.lines << subnetWord % l.next() % rangeIs % n % gp % num(s + 1) % QStringLiteral(" to ") % n % gp
                        % num(s + d - 2) % broadcastIs % n % gp % num(s + d - 1);
        }
        l.lines << bigListFooter();
    }
}

} // namespace

QStringList bigListHeader()
{
    return {QStringLiteral("This subnet mask can generate a big list"),
        QStringLiteral("The start of the list is generated,..BUT"), QStringLiteral("it is NOT COMPLETE"), QString()};
}

QStringList bigListFooter()
{
    return {QString(), QStringLiteral("Phew,..That was hard work,..I'll stop here now thanks!!!")};
}

QStringList addressRangeListing(const SubnetPlan &plan, const QStringList &octetTexts)
{
    if (plan.maskOctet < 0 || plan.maskOctet > 255)
        return {};
    Listing listing(prefixOf(plan.addressClass, octetTexts));
    // The unsubnetted network has one line, whatever the bit count says.
    const int bits = plan.maskOctet == 0 ? 0 : plan.subnetBits;
    const int d = 256 - plan.maskOctet;
    listing.lines.reserve(1536);
    if (plan.addressClass == common::AddressClass::C)
        classC(listing, bits, d);
    else if (plan.addressClass == common::AddressClass::B)
        classB(listing, bits, d);
    else if (plan.addressClass == common::AddressClass::A)
        classA(listing, bits, d);
    return listing.lines;
}

} // namespace corvane::subnetter
