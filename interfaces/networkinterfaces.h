#pragma once

#include "ip/prefix.h"

#include <QList>
#include <QString>
#include <optional>

class QNetworkInterface;

namespace corvane::interfaces {

// One address of an interface and the prefix it lies in.
struct InterfaceAddress
{
    ip::Address address;
    ip::Prefix prefix;

    // "192.0.2.2/24": the address with its prefix length, as the classless tools read it.
    QString text() const;
};

// One of this computer's network interfaces, as the system reports it.
struct NetworkInterface
{
    QString name; // "eth0"
    QString hardwareAddress; // "02:00:00:00:00:01"; empty when the interface has none
    bool up = false;
    bool loopback = false;
    QList<InterfaceAddress> addresses;

    // "up", "down", "loopback" or "loopback, down".
    QString stateText() const;
};

// An address as the system gives it: its text (an IPv6 one may end in a zone such as "%eth0")
// and its prefix length (-1 when the system does not know it: the address stands alone). Nothing
// for text that is no address.
std::optional<InterfaceAddress> interfaceAddress(const QString &text, int prefixLength);

// The interfaces of this computer with their addresses, in the system's order.
QList<NetworkInterface> systemInterfaces();
NetworkInterface fromQt(const QNetworkInterface &qt);

// The address of an interface that a tool is filled with: the first IPv4 address, or without one
// the first IPv6 address outside fe80::/10, or else the first address at all; with a family given,
// only that family.
std::optional<InterfaceAddress> preferredAddress(
        const NetworkInterface &iface, std::optional<ip::Family> family = {});

// The interface of that name, or the reason there is none.
struct InterfaceLookup
{
    std::optional<NetworkInterface> iface;
    QString error;
};
InterfaceLookup interfaceNamed(const QList<NetworkInterface> &all, const QString &name);

} // namespace corvane::interfaces
