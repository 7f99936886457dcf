#pragma once

#include <QString>

namespace corvane::common {

// The class of an IPv4 network, decided by the value of its first octet.
enum class AddressClass { None, A, B, C, Loopback };

// 1..126 is A, 128..191 is B, 192..223 is C, 127 is loopback, anything else has no class.
AddressClass addressClassOf(int firstOctet);

// "A", "B", "C" for the three network classes, as the windows write them; an empty text otherwise.
QString addressClassLetter(AddressClass c);

// The octets of the network number: 1 for class A, 2 for B, 3 for C; 0 for anything else.
int networkOctets(AddressClass c);

} // namespace corvane::common
