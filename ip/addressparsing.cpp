#include "ip/addressparsing.h"

#include <QCoreApplication>
#include <QVarLengthArray>

namespace corvane::ip {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::ip::AddressReading)
};
} // namespace

namespace {

AddressReading failure(const QString &reason)
{
    return {Address(), reason};
}

QString quoted(QStringView text)
{
    return u'"' + text.toString() + u'"';
}

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// One octet of a dotted quad; position counts from 1. Sets the error and returns -1 when the
// text is not an octet.
int readOctet(QStringView text, int position, QString &error)
{
    const auto which = [position] { return Tr::tr("octet %1").arg(position); };
    if (text.isEmpty()) {
        error = which() + Tr::tr(" is empty");
        return -1;
    }
    for (QChar c : text) {
        if (!isDecimalDigit(c)) {
            error = which() + u' ' + quoted(text) + Tr::tr(" is not a decimal number");
            return -1;
        }
    }
    if (text.size() > 1 && text[0] == u'0') {
        error = which() + u' ' + quoted(text)
                + Tr::tr(" has a leading zero, which some tools read as octal; write it without");
        return -1;
    }
    if (text.size() > 3 || text.toInt() > 255) {
        error = which() + Tr::tr(" is ") + text.toString() + Tr::tr(", over 255");
        return -1;
    }
    return text.toInt();
}

// The parts of the text between separators; an address has few, kept off the heap.
using Parts = QVarLengthArray<QStringView, 10>;
using Groups = QVarLengthArray<quint16, 10>;

Parts partsOf(QStringView text, QChar separator)
{
    Parts parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The groups of one side of "::" (or of the whole address), each written as hex; the last may
// be a dotted IPv4 part when lastMayBeIPv4 is set. firstNumber numbers the groups for messages.
// Returns false with the error set.
bool readGroups(
        QStringView side, bool lastMayBeIPv4, int firstNumber, Groups &groups, QString &error)
{
    if (side.isEmpty())
        return true;
    const Parts parts = partsOf(side, u':');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        const int number = firstNumber + int(i);
        if (part.contains(u'.')) {
            if (!lastMayBeIPv4 || i != parts.size() - 1) {
                error = Tr::tr("the IPv4 part ") + quoted(part)
                        + Tr::tr(" can only stand for the last 32 bits, at the end");
                return false;
            }
            const AddressReading v4 = readIPv4Address(part);
            if (!v4.ok()) {
                error = Tr::tr("in the IPv4 part ") + quoted(part) + QStringLiteral(", ")
                        + v4.error;
                return false;
            }
            const quint32 value = quint32(v4.address.value());
            groups.append(quint16(value >> 16));
            groups.append(quint16(value & 0xffff));
            continue;
        }
        if (part.isEmpty()) {
            error = Tr::tr("group %1 is empty").arg(number);
            return false;
        }
        unsigned value = 0;
        for (QChar c : part) {
            const int digit = hexValue(c);
            if (digit < 0) {
                error = Tr::tr("group %1 ").arg(number) + quoted(part) + QStringLiteral(": ")
                        + quoted(QStringView(&c, 1)) + Tr::tr(" is not a hex digit");
                return false;
            }
            value = value * 16 + unsigned(digit);
        }
        if (part.size() > 4) {
            error = Tr::tr("group %1 ").arg(number) + quoted(part)
                    + Tr::tr(" has more than 4 hex digits");
            return false;
        }
        groups.append(quint16(value));
    }
    return true;
}

} // namespace

AddressReading readIPv4Address(QStringView text)
{
    if (text.isEmpty())
        return failure(Tr::tr("the address is empty"));
    const Parts parts = partsOf(text, u'.');
    if (parts.size() != 4) {
        return failure(quoted(text)
                + Tr::tr(" has %1 %2; an IPv4 address has 4 (shorthand is not read)")
                          .arg(parts.size())
                          .arg(parts.size() == 1 ? Tr::tr("octet") : Tr::tr("octets")));
    }
    quint32 value = 0;
    QString error;
    for (int i = 0; i < 4; ++i) {
        const int octet = readOctet(parts[i], i + 1, error);
        if (octet < 0)
            return failure(error);
        value = (value << 8) | quint32(octet);
    }
    return {Address::ipv4(value), {}};
}

AddressReading readIPv6Address(QStringView text)
{
    if (text.isEmpty())
        return failure(Tr::tr("the address is empty"));
    if (const qsizetype zone = text.indexOf(u'%'); zone >= 0) {
        return failure(Tr::tr("the zone id ") + quoted(text.mid(zone))
                + Tr::tr(" names a link, not part of an address; leave it out"));
    }
    if (text.contains(u":::"))
        return failure(Tr::tr("\":::\" is not an IPv6 separator"));
    const qsizetype gap = text.indexOf(u"::");
    if (gap >= 0 && text.indexOf(u"::", gap + 1) >= 0)
        return failure(Tr::tr(
                "\"::\" appears more than once; it may stand for one run of zero groups only"));
    if (gap != 0 && text.startsWith(u':'))
        return failure(Tr::tr(
                "a single \":\" at the start; a leading run of zero groups is written \"::\""));
    if (gap != text.size() - 2 && text.endsWith(u':'))
        return failure(Tr::tr(
                "a single \":\" at the end; a trailing run of zero groups is written \"::\""));

    Groups head, tail;
    QString error;
    if (gap < 0) {
        if (!readGroups(text, true, 1, head, error))
            return failure(error);
        if (head.size() != 8) {
            return failure(Tr::tr(
                    "%1 has %2 groups; an IPv6 address has 8, or \"::\" for a run of zero groups")
                                   .arg(quoted(text))
                                   .arg(head.size()));
        }
    } else {
        const QStringView before = text.left(gap);
        const QStringView after = text.mid(gap + 2);
        if (!readGroups(before, false, 1, head, error))
            return failure(error);
        const int afterNumber = int(head.size()) + 1;
        if (!readGroups(after, true, afterNumber, tail, error))
            return failure(error);
        if (head.size() + tail.size() > 7) {
            return failure(Tr::tr(
                    "%1 has %2 groups besides \"::\", which stands for at least one; at most 7 "
                    "may be written with it")
                                   .arg(quoted(text))
                                   .arg(head.size() + tail.size()));
        }
    }
    // The groups in place: the head from the top, the tail at the bottom, zeros between.
    Uint128 value = 0;
    for (qsizetype i = 0; i < head.size(); ++i)
        value |= Uint128(head[i]) << (16 * (7 - i));
    for (qsizetype i = 0; i < tail.size(); ++i)
        value |= Uint128(tail[i]) << (16 * (tail.size() - 1 - i));
    return {Address::ipv6(value), {}};
}

AddressReading readAddress(QStringView text)
{
    return text.contains(u':') ? readIPv6Address(text) : readIPv4Address(text);
}

} // namespace corvane::ip
