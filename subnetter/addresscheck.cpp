#include "subnetter/addresscheck.h"

#include "subnetter/maskselection.h"
#include <QCoreApplication>

namespace corvane::subnetter {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::subnetter::AddressCheck)
};
} // namespace

using namespace common;

namespace {

AddressCheck failure(const QString &first, const QString &second = {}, int fieldSetToOne = -1)
{
    AddressCheck check;
    check.message.text = second.isEmpty() ? first : first + QString::fromUtf16(crlf) + second;
    check.message.title = Tr::tr("Error");
    check.fieldSetToOne = fieldSetToOne;
    return check;
}

QString invalidAddress()
{
    return Tr::tr("Invalid TCP/IP Address");
}

} // namespace

AddressCheck checkSubnetterInput(
        const QStringList &octetTexts, const QString &subnetsText, const QString &hostsText)
{
    for (int i = 0; i < 4; ++i)
        if (octetTexts.value(i).isEmpty())
            return failure(Tr::tr("Please enter IP Network Address"));

    if (subnetsText.isEmpty() && hostsText.isEmpty())
        return failure(
                Tr::tr("Please enter number of subnets"), Tr::tr("OR number of hosts required"));

    // Typed octets hold digits only; anything else can only have been pasted in. It is named, and
    // no field is changed. Read whole: a pasted octet of many digits is a value far above 255,
    // never one cut down to int.
    qint64 values[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> value = readNumber(octetTexts[i], subnetterDigits);
        if (!value)
            return failure(invalidAddress(),
                    Tr::tr("Address field %1 must hold the digits 0 to 9 only").arg(i + 1));
        values[i] = qint64(*value);
    }

    if (values[0] < 1 || values[0] > 223)
        return failure(invalidAddress(), Tr::tr("Address byte 1 outside range 1 to 223"), 0);
    for (int i = 1; i < 4; ++i)
        if (values[i] < 0 || values[i] > 255)
            return failure(invalidAddress(), Tr::tr("Address field must be between 0 and 255"), i);
    if (values[0] == 127)
        return failure(Tr::tr("Address used for loopback - invalid as address"));

    // The same for pasted counts: no result is worked out from them.
    if (!subnetsText.isEmpty() && !readNumber(subnetsText, subnetterDigits))
        return failure(Tr::tr("The number of subnets must be written with the digits 0 to 9 only"));
    if (!hostsText.isEmpty() && !readNumber(hostsText, subnetterDigits))
        return failure(Tr::tr("The number of hosts must be written with the digits 0 to 9 only"));

    AddressCheck check;
    check.ok = true;
    check.addressClass = addressClassOf(int(values[0]));
    return check;
}

} // namespace corvane::subnetter
