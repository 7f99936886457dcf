#include "common/entrytext.h"

#include "common/maskoctets.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvane::common {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::common::Paste)
};
} // namespace

namespace EntryText {

namespace {

bool takes(QChar c, Chars chars)
{
    switch (chars) {
    case Chars::Digits:
        return c >= u'0' && c <= u'9';
    case Chars::BinaryDigits:
        return c == u'0' || c == u'1';
    case Chars::HexDigits:
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    case Chars::Any:
        break;
    }
    return true;
}

bool isOctetText(QStringView part)
{
    return !part.isEmpty() && part.size() <= 3 && takesAll(part, Chars::Digits);
}

// The bits of a prefix length: one or two digits, 0 to 32.
int prefixBits(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 2 || !takesAll(digits, Chars::Digits))
        return -1;
    const int bits = digits.toInt();
    return bits <= 32 ? bits : -1;
}

QString notAnAddress()
{
    return Tr::tr("Cannot paste that here - an address is four numbers joined by dots, such as "
                  "192.168.1.0");
}
QString notAMask()
{
    return Tr::tr("Cannot paste that here - a mask is four numbers joined by "
                  "dots, or a prefix length from /0 to /32");
}

} // namespace

bool takesAll(QStringView text, Chars chars)
{
    return std::all_of(text.begin(), text.end(), [chars](QChar c) { return takes(c, chars); });
}

Paste checkPaste(QStringView pasted, Chars chars, qsizetype fieldLength, qsizetype selectedLength,
        int maxLength)
{
    Paste paste;
    paste.text = pasted.trimmed().toString();
    if (!takesAll(paste.text, chars))
        paste.refusal = Paste::WrongCharacters;
    else if (maxLength > 0 && fieldLength - selectedLength + paste.text.size() > maxLength)
        paste.refusal = Paste::TooLong;
    return paste;
}

QString tooLong(int maxLength)
{
    return Tr::tr("Too many characters - this field takes at most %1").arg(maxLength);
}

QStringList maskOfPrefix(int bits)
{
    QStringList octets;
    for (int i = 0; i < 4; ++i)
        octets << QString::number(MaskOctets::at(std::clamp(bits - 8 * i, 0, 8)));
    return octets;
}

RowPaste readRowPaste(QStringView text, bool maskRow)
{
    const QStringView t = text.trimmed();
    RowPaste r;
    if (!t.contains(u'.') && !t.contains(u'/'))
        return r;
    r.kind = RowPaste::Refused;
    r.refusal = maskRow ? notAMask() : notAnAddress();
    const qsizetype slash = t.indexOf(u'/');
    const QStringView dotted = slash < 0 ? t : t.left(slash).trimmed();
    const int bits = slash < 0 ? -1 : prefixBits(t.mid(slash + 1).trimmed());
    if (slash >= 0 && bits < 0)
        return r;
    if (maskRow && slash >= 0) {
        // A mask row takes a prefix length alone.
        if (!dotted.isEmpty())
            return r;
        r.kind = RowPaste::Filled;
        r.octets = maskOfPrefix(bits);
        r.refusal.clear();
        return r;
    }
    const QList<QStringView> parts = dotted.split(u'.');
    if (parts.size() != 4 || !std::all_of(parts.begin(), parts.end(), isOctetText))
        return r;
    r.kind = RowPaste::Filled;
    for (QStringView part : parts)
        r.octets << part.toString();
    if (bits >= 0)
        r.mask = maskOfPrefix(bits);
    r.refusal.clear();
    return r;
}

} // namespace EntryText

} // namespace corvane::common
