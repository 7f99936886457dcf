#pragma once

namespace corvane::common {

// The class of an IPv4 network, decided by the value of its first octet.
enum class AddressClass { None, A, B, C, Loopback };

// 1..126 is A, 128..191 is B, 192..223 is C, 127 is loopback, anything else has no class.
AddressClass addressClassOf(int firstOctet);

// "A", "B", "C" for the three network classes, an empty text otherwise.
const char *addressClassLetter(AddressClass c);

} // namespace corvane::common
