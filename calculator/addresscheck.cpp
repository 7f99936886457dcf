#include "calculator/addresscheck.h"

#include "common/numbertext.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane::calculator {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::calculator::ResultPanels)
};
} // namespace

using namespace common;

namespace {

namespace Texts {
QString emptyField()
{
    return Tr::tr("Please enter data in all fields");
}
QString emptyFieldTitle()
{
    return Tr::tr("Error");
}
QString firstOctetRange()
{
    return Tr::tr("Invalid IP Address - Reason: Address must start in range 1 to 223");
}
QString octetRange()
{
    return Tr::tr(
            "Invalid IP Address - Reason: Address and/or mask fields must be between 0 and 255");
}
QString loopback()
{
    return Tr::tr("Invalid IP Address - Reason: Address used for loopback");
}
QString classAMask()
{
    return Tr::tr("Incorrect Subnet Mask - Reason: Class A subnet mask must start with 255");
}
QString classBMask()
{
    return Tr::tr("Incorrect Subnet Mask- Reason: Class B subnet mask must start with 255.255.x.x");
}
QString classCMask()
{
    return Tr::tr(
            "Incorrect Subnet Mask  - Reason: Class C subnet mask must start with 255.255.255.x");
}
QString maskValues()
{
    return Tr::tr("Invalid subnet mask - Reason: Values can only be 0, "
                  "192, 224, 240, 248, 252 and 255. 128 and 254 "
                  "can also be used by Class A and B addresses");
}
QString hostMask()
{
    return Tr::tr("Invalid mask - Reason: This program doesnt support host subnet masks");
}
QString hostAllZeroesWhole()
{
    return Tr::tr("Invalid IP Address - Reason: Host all binary zeroes");
}
QString hostAllZeroes()
{
    return Tr::tr("Invalid IP Address - Reason: Host address is all binary zeroes");
}
QString hostBroadcast()
{
    return Tr::tr("Invalid IP Address - Reason: Host is broadcast address");
}
QString subnetZeroWhole()
{
    return Tr::tr("Invalid IP Address - Reason: Using Subnet Zero");
}
QString subnetZero()
{
    return Tr::tr("Invalid IP Address - Reason: Using subnet zero");
}
QString subnetBroadcast()
{
    return Tr::tr("Invalid IP Address - Reason: Subnet is broadcast subnet");
}
QString none()
{
    return Tr::tr("None");
}
} // namespace Texts

const QStringList allowedMaskTexts{QStringLiteral("0"), QStringLiteral("128"),
        QStringLiteral("192"), QStringLiteral("224"), QStringLiteral("240"), QStringLiteral("248"),
        QStringLiteral("252"), QStringLiteral("254"), QStringLiteral("255")};

// The value of a field that spells a decimal number of at most three digits; none for any other
// text (a pasted "1a" or " 5" fails the range tests instead of being read as some number).
std::optional<int> fieldValue(const QString &text)
{
    static constexpr NumberRules field{.mostDigits = 3};
    const std::optional<double> value = readNumber(text, field);
    return value ? std::optional<int>(int(*value)) : std::nullopt;
}

int valueOf(const QString &text)
{
    return fieldValue(text).value_or(0);
}

bool inRange(const QString &text, int low, int high)
{
    const std::optional<int> v = fieldValue(text);
    return v && *v >= low && *v <= high;
}

QString dotted(const QStringList &octets)
{
    return octets.join(u'.');
}

// An address from its leading octets, filled up to four with `fill` and ending in `last`.
QString addressOf(QStringList octets, int fill, int last)
{
    while (octets.size() < 4)
        octets << QString::number(octets.size() == 3 ? last : fill);
    return dotted(octets);
}

bool allOf(const QString &bits, QChar c)
{
    return std::all_of(bits.cbegin(), bits.cend(), [c](QChar b) { return b == c; });
}

// The results of a split on an octet boundary: the address octets before hostStart hold the
// network and subnet, the rest the host.
void writeWholeOctets(ResultPanels &p, const QStringList &typed, int networkOctets, int hostStart)
{
    const QStringList prefix = typed.mid(0, hostStart);
    p.subnetComponent = hostStart == networkOctets
            ? Texts::none()
            : dotted(typed.mid(networkOctets, hostStart - networkOctets));
    p.hostComponent = dotted(typed.mid(hostStart));
    p.subnetAddress = addressOf(prefix, 0, 0);
    p.rangeStart = addressOf(prefix, 0, 1);
    p.rangeEnd = addressOf(prefix, 255, 254);
    p.broadcastAddress = addressOf(prefix, 255, 255);
}

// The results of a split inside address octet j, where the subnet's last `s` bits lie.
void writeSplitOctet(ResultPanels &p, const QStringList &typed, int networkOctets, int j, int s)
{
    const int x = valueOf(typed[j]);
    const int hostSize = 1 << (8 - s);
    const int subnet = x & ~(hostSize - 1) & 0xff;
    const int broadcast = subnet + hostSize - 1;
    const int host = x - subnet;
    const QStringList before = typed.mid(0, j);
    const QString s_ = QString::number(subnet);

    // A computed number that begins a component is written with one leading blank.
    const QStringList typedSubnet = typed.mid(networkOctets, j - networkOctets);
    p.subnetComponent = typedSubnet.isEmpty() ? u' ' + s_ : dotted(typedSubnet + QStringList{s_});
    p.hostComponent = u' ' + dotted(QStringList{QString::number(host)} + typed.mid(j + 1));
    if (j < 3) {
        p.subnetAddress = addressOf(before + QStringList{s_}, 0, 0);
        p.rangeStart = addressOf(before + QStringList{s_}, 0, 1);
        p.rangeEnd = addressOf(before + QStringList{QString::number(broadcast)}, 255, 254);
        p.broadcastAddress = addressOf(before + QStringList{QString::number(broadcast)}, 255, 255);
    } else {
        p.subnetAddress = dotted(before + QStringList{s_});
        p.rangeStart = dotted(before + QStringList{QString::number(subnet + 1)});
        p.rangeEnd = dotted(before + QStringList{QString::number(broadcast - 1)});
        p.broadcastAddress = dotted(before + QStringList{QString::number(broadcast)});
    }
}

// The mask cases that split on whole octets: the variable mask octets, the first host octet and
// the subnet bit count.
struct WholeOctetMask
{
    QList<int> variableMask;
    int hostStart;
    int subnetBits;
};

Breakdown breakDown(const OctetTexts &t, bool subnetZero, AddressClass addressClass)
{
    const int k = networkOctets(addressClass);
    Breakdown r;
    r.networkOctets = k;
    ResultPanels &p = r.panels;
    const QStringList typed{t[0], t[1], t[2], t[3]};

    p.classLetter = addressClassLetter(addressClass);
    p.networkComponent = dotted(typed.mid(0, k));
    p.networkAddress = addressOf(typed.mid(0, k), 0, 0);

    for (const QString &field : t)
        r.octetBits << octetBits(valueOf(field));

    QList<int> variableMask;
    for (int i = 4 + k; i < 8; ++i)
        variableMask << valueOf(t[i]);

    if (std::all_of(variableMask.cbegin(), variableMask.cend(), [](int v) { return v == 255; })) {
        p.validity = Texts::hostMask();
        r.hostMask = true;
        return r;
    }
    if (std::all_of(variableMask.cbegin(), variableMask.cend(), [](int v) { return v == 0; })) {
        writeWholeOctets(p, typed, k, k);
        return r;
    }

    static const WholeOctetMask aligned[] = {
            {{255, 0, 0}, 2, 8}, // class A, /16
            {{255, 255, 0}, 3, 16}, // class A, /24
            {{255, 0}, 3, 8}, // class B, /24
    };
    for (const WholeOctetMask &m : aligned) {
        if (m.variableMask != variableMask)
            continue;
        r.subnetBits = m.subnetBits;
        QList<int> subnetOctets, hostOctets;
        for (int i = k; i < 4; ++i)
            (i < m.hostStart ? subnetOctets : hostOctets) << valueOf(typed[i]);
        auto all = [](const QList<int> &octets, int v) {
            return std::all_of(octets.cbegin(), octets.cend(), [v](int o) { return o == v; });
        };
        if (all(hostOctets, 0))
            p.validity = Texts::hostAllZeroesWhole();
        else if (all(hostOctets, 255))
            p.validity = Texts::hostBroadcast();
        else if (!subnetZero && all(subnetOctets, 0))
            p.validity = Texts::subnetZeroWhole();
        else if (all(subnetOctets, 255))
            p.validity = Texts::subnetBroadcast();
        else
            writeWholeOctets(p, typed, k, m.hostStart);
        return r;
    }

    // Any other mask is read by the 1 bits at the start of its variable octets.
    const QString variableAddress = r.octetBits.mid(k, 4 - k).join(QString());
    const QString variableMaskBits = r.octetBits.mid(4 + k, 4 - k).join(QString());
    int n = variableMaskBits.indexOf(u'0');
    if (n < 0)
        n = variableMaskBits.size();
    r.subnetBits = n;
    const QString subnetPart = variableAddress.left(n);
    const QString hostPart = variableAddress.mid(n);
    if (allOf(subnetPart, u'1'))
        p.validity = Texts::subnetBroadcast();
    else if (!subnetZero && allOf(subnetPart, u'0'))
        p.validity = Texts::subnetZero();
    else if (allOf(hostPart, u'1'))
        p.validity = Texts::hostBroadcast();
    else if (allOf(hostPart, u'0'))
        p.validity = Texts::hostAllZeroes();
    else if (n % 8 == 0)
        // A class A mask 255.255.0.x (x not 0): its leading one bits make it a /16.
        writeWholeOctets(p, typed, k, k + n / 8);
    else
        writeSplitOctet(p, typed, k, k + n / 8, n % 8);
    return r;
}

} // namespace

Breakdown BreakDownClassA(const OctetTexts &fields, bool subnetZero)
{
    return breakDown(fields, subnetZero, AddressClass::A);
}

Breakdown BreakDownClassB(const OctetTexts &fields, bool subnetZero)
{
    return breakDown(fields, subnetZero, AddressClass::B);
}

Breakdown BreakDownClassC(const OctetTexts &fields, bool subnetZero)
{
    return breakDown(fields, subnetZero, AddressClass::C);
}

AddressCheck ValidateAddress(const AddressCheckInput &input)
{
    AddressCheck r;
    r.fields = input.fields;
    r.showBinary = input.showBinary;
    const OctetTexts &t = input.fields;

    // The host address shows the address fields as typed, before any test; a field that holds
    // anything but a number (pasted text) gives no address to show.
    if (std::all_of(t.cbegin(), t.cbegin() + 4,
                [](const QString &f) { return f.isEmpty() || fieldValue(f); }))
        r.panels.hostAddress = dotted({t[0], t[1], t[2], t[3]});

    if (std::any_of(t.cbegin(), t.cend(), [](const QString &f) { return f.isEmpty(); })) {
        r.message = Message{Texts::emptyField(), Message::Information, Texts::emptyFieldTitle()};
        return r;
    }
    if (!inRange(t[0], 1, 223)) {
        r.panels.validity = Texts::firstOctetRange();
        return r;
    }
    for (int i = 1; i < 8; ++i) {
        if (!inRange(t[i], 0, 255)) {
            r.message = Message{Texts::octetRange(), Message::Plain, QString()};
            return r;
        }
    }
    const int first = valueOf(t[0]);
    const AddressClass cls = addressClassOf(first);
    if (cls == AddressClass::Loopback) {
        r.panels.validity = Texts::loopback();
        return r;
    }
    const auto is255 = [&t](int i) { return valueOf(t[i]) == 255; };
    if (cls == AddressClass::A && !is255(4)) {
        r.panels.validity = Texts::classAMask();
        r.fields[4] = QStringLiteral("255");
        return r;
    }
    if (cls == AddressClass::B && !(is255(4) && is255(5))) {
        r.panels.validity = Texts::classBMask();
        r.fields[4] = r.fields[5] = QStringLiteral("255");
        r.fields[6] = r.fields[7] = QStringLiteral("0");
        return r;
    }
    if (cls == AddressClass::C && !(is255(4) && is255(5) && is255(6))) {
        r.panels.validity = Texts::classCMask();
        r.fields[4] = r.fields[5] = r.fields[6] = QStringLiteral("255");
        r.fields[7] = QStringLiteral("0");
        return r;
    }
    for (int i = 4; i < 8; ++i) {
        if (!allowedMaskTexts.contains(t[i])) {
            r.panels.validity = Texts::maskValues();
            return r;
        }
    }

    Breakdown b;
    switch (cls) {
    case AddressClass::A:
        b = BreakDownClassA(t, input.subnetZero);
        break;
    case AddressClass::B:
        b = BreakDownClassB(t, input.subnetZero);
        break;
    default:
        b = BreakDownClassC(t, input.subnetZero);
        break;
    }
    r.addressClass = cls;
    const QString hostAddress = r.panels.hostAddress;
    r.panels = b.panels;
    r.panels.hostAddress = hostAddress;
    if (b.hostMask)
        r.showBinary = false;
    if (r.showBinary)
        r.binary = ShowBinary(b.octetBits, b.networkOctets, b.subnetBits);
    return r;
}

} // namespace corvane::calculator
