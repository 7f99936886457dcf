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

QString addressClassLetter(AddressClass c)
{
    switch (c) {
    case AddressClass::A:
        return QStringLiteral("A");
    case AddressClass::B:
        return QStringLiteral("B");
    case AddressClass::C:
        return QStringLiteral("C");
    default:
        return QString();
    }
}

int networkOctets(AddressClass c)
{
    switch (c) {
    case AddressClass::A:
        return 1;
    case AddressClass::B:
        return 2;
    case AddressClass::C:
        return 3;
    default:
        return 0;
    }
}

} // namespace corvane::common
