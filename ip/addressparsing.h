#pragma once

#include "ip/address.h"

#include <QStringView>

namespace corvane::ip {

// An address read from text, or the reason the text is not one.
struct AddressReading
{
    Address address;
    QString error; // empty when the text was an address

    bool ok() const { return error.isEmpty(); }
};

// Reads an IPv4 address strictly: exactly four decimal octets 0..255 separated by dots.
// Shorthand ("10.11.192", "10") is refused, and so is an octet with a leading zero ("010"):
// some tools read it as octal and others as decimal, so it is never guessed at.
AddressReading readIPv4Address(QStringView text);

// Reads an IPv6 address in the text forms of RFC 4291: eight groups of one to four hex digits
// in either case, at most one "::" for a run of one or more zero groups, and the last 32 bits
// optionally as a dotted IPv4 address ("::ffff:192.0.2.1"). A zone id ("%eth0") is refused:
// it names a link, not an address of a prefix.
AddressReading readIPv6Address(QStringView text);

// Reads either family: text with a colon is IPv6, other text IPv4. Blanks around the address do
// not matter; blanks inside it are an error.
AddressReading readAddress(QStringView text);

} // namespace corvane::ip
