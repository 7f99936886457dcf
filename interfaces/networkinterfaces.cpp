#include "interfaces/networkinterfaces.h"

#include "ip/addressparsing.h"

#include <QCoreApplication>
#include <QNetworkInterface>

namespace corvane::interfaces {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::interfaces)
};
} // namespace

namespace {

bool isLinkLocal(const ip::Address &a)
{
    return !a.isIPv4() && (a.value() >> 118) == (ip::Uint128(0xfe80) >> 6);
}

} // namespace

QString InterfaceAddress::text() const
{
    return address.toText() + u'/' + QString::number(prefix.length());
}

QString NetworkInterface::stateText() const
{
    if (loopback)
        return up ? Tr::tr("loopback") : Tr::tr("loopback, down");
    return up ? Tr::tr("up") : Tr::tr("down");
}

std::optional<InterfaceAddress> interfaceAddress(const QString &text, int prefixLength)
{
    const QString bare = text.section(u'%', 0, 0);
    const ip::AddressReading r = ip::readAddress(bare);
    if (!r.ok())
        return std::nullopt;
    const int bits = r.address.bitCount();
    const int length = prefixLength < 0 || prefixLength > bits ? bits : prefixLength;
    return InterfaceAddress{r.address, ip::Prefix::containing(r.address, length)};
}

NetworkInterface fromQt(const QNetworkInterface &qt)
{
    NetworkInterface n;
    n.name = qt.name();
    n.hardwareAddress = qt.hardwareAddress().toLower();
    if (n.hardwareAddress == u"00:00:00:00:00:00")
        n.hardwareAddress.clear();
    n.up = qt.flags().testFlag(QNetworkInterface::IsUp)
            && qt.flags().testFlag(QNetworkInterface::IsRunning);
    n.loopback = qt.flags().testFlag(QNetworkInterface::IsLoopBack);
    for (const QNetworkAddressEntry &entry : qt.addressEntries())
        if (const auto a = interfaceAddress(entry.ip().toString(), entry.prefixLength()))
            n.addresses << *a;
    return n;
}

QList<NetworkInterface> systemInterfaces()
{
    QList<NetworkInterface> all;
    for (const QNetworkInterface &qt : QNetworkInterface::allInterfaces())
        all << fromQt(qt);
    return all;
}

std::optional<InterfaceAddress> preferredAddress(
        const NetworkInterface &iface, std::optional<ip::Family> family)
{
    const auto first = [&](auto wanted) -> std::optional<InterfaceAddress> {
        for (const InterfaceAddress &a : iface.addresses)
            if ((!family || a.address.family() == *family) && wanted(a.address))
                return a;
        return std::nullopt;
    };
    if (auto a = first([](const ip::Address &x) { return x.isIPv4(); }))
        return a;
    if (auto a = first([](const ip::Address &x) { return !isLinkLocal(x); }))
        return a;
    return first([](const ip::Address &) { return true; });
}

InterfaceLookup interfaceNamed(const QList<NetworkInterface> &all, const QString &name)
{
    QStringList names;
    for (const NetworkInterface &n : all) {
        if (n.name == name)
            return {n, {}};
        names << n.name;
    }
    return {std::nullopt,
            Tr::tr("this computer has no interface \"%1\"; it has %2")
                    .arg(name, names.join(u", "))};
}

} // namespace corvane::interfaces
