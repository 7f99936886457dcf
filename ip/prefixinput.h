#pragma once

#include "ip/prefix.h"

#include <QStringView>

namespace corvane::ip {

// What one input field read: the address typed, the prefix that holds it, how the size was given,
// and a line that says how the whole input was read; or the reason it is not an input.
struct PrefixReading
{
    enum class Form {
        Address, // no size: a single host, /32 or /128
        Length, // "/14"
        Netmask, // "255.252.0.0", after a blank or "/"
        Wildcard, // "0.3.255.255", read as the inverse of a netmask
        HexNetmask, // "0xfffc0000"
        HexWildcard, // "0x0003ffff"
    };

    Address address;
    Prefix prefix;
    Form form = Form::Address;
    QString description; // "10.20.30.40/14: host 10.20.30.40 in network 10.20.0.0/14"
    QString error; // empty when the text was read

    bool ok() const { return error.isEmpty(); }
};

// Reads an address with an optional size:
//   10.20.30.40/14           a prefix length
//   10.20.30.40 255.252.0.0  a netmask, after a blank or a "/"
//   10.20.30.40 0.3.255.255  a wildcard mask (the inverse of a netmask)
//   10.20.30.40 0xfffc0000   a netmask or wildcard mask as exactly eight hex digits
//   2001:db8::1/48           IPv6 takes a prefix length only
//   10.20.30.40, 2001:db8::1 a single host
// Blanks around the whole and around "/" do not matter. A mask of all zeros or all ones is both
// a netmask and a wildcard mask; it is read as a netmask (0.0.0.0 is /0, 255.255.255.255 is /32)
// and the description says so. Nothing is ever guessed: shorthand addresses, octets with leading
// zeros, masks whose ones are not contiguous, lengths over the family's width and anything left
// over are errors that name the part at fault.
PrefixReading readPrefix(QStringView text);

// The size of a mask as a netmask or a wildcard mask, or the reason it is neither.
struct MaskReading
{
    int length = -1;
    bool wildcard = false; // read as the inverse of a netmask
    bool ambiguous = false; // all zeros or all ones: both a netmask and a wildcard mask
    PrefixReading::Form form = PrefixReading::Form::Length;
    QString note; // how a mask was read: "mask 255.252.0.0 is netmask 255.252.0.0, /14"
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Reads a mask of an address of the given family in any of its forms:
//   24, /24                  a prefix length, bare or after "/"
//   255.255.255.0            a netmask (IPv4)
//   0.0.0.255                a wildcard mask, the inverse of a netmask (IPv4)
//   0xffffff00, 0x000000ff   either as exactly eight hex digits (IPv4)
// IPv6 takes a prefix length only. Blanks around the whole and after "/" do not matter. A mask of
// all zeros or all ones is read as a netmask. Lengths over the family's width, masks whose ones
// are not contiguous and anything else are errors that name the part at fault.
MaskReading readMask(QStringView text, Family family);

// The size of a 32-bit mask value as a netmask or a wildcard mask; maskText names the mask in
// the error ("mask 255.0.255.0").
MaskReading readIPv4Mask(quint32 mask, const QString &maskText);

} // namespace corvane::ip
