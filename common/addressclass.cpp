#include "common/addressclass.h"

namespace corvane::common {

AddressClass addressClassOf(int firstOctet)
{
    if (firstOctet >= 1 && firstOctet <= 126)
        return AddressClass::A;
    if (firstOctet == 127)
        return AddressClass::Loopback;
    if (firstOctet >= 128 && firstOctet <= 191)
        return AddressClass::B;
    if (firstOctet >= 192 && firstOctet <= 223)
        return AddressClass::C;
    return AddressClass::None;
}

const char *addressClassLetter(AddressClass c)
{
    switch (c) {
    case AddressClass::A:
        return "A";
    case AddressClass::B:
        return "B";
    case AddressClass::C:
        return "C";
    default:
        return "";
    }
}

} // namespace corvane::common
