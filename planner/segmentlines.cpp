#include "planner/segmentlines.h"
#include <QCoreApplication>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::SegmentLines)
};
} // namespace

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// A whole number of plain digits, up to 2^128.
std::optional<ExactCount> wholeNumber(QStringView text)
{
    return ExactCount::fromText(text);
}

} // namespace

SegmentLines readSegmentLines(QStringView text, Family family)
{
    SegmentLines result;
    const bool v4 = family == Family::IPv4;
    int lineNumber = 0;
    for (QStringView line : text.tokenize(u'\n')) {
        ++lineNumber;
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        qsizetype split = line.size();
        while (split > 0 && !isBlank(line[split - 1]))
            --split;
        const QStringView size = line.mid(split);
        SegmentRequest r;
        r.name = line.left(split).trimmed().toString();
        const QString where = Tr::tr("line %1 \"%2\": ").arg(lineNumber).arg(line);
        if (size.startsWith(u'/')) {
            const std::optional<ExactCount> length = wholeNumber(size.mid(1));
            if (!length) {
                result.errors << where + QStringLiteral("\"") + size.toString()
                                + Tr::tr("\" is not a prefix length");
                continue;
            }
            r.size = SegmentRequest::Size::PrefixLength;
            r.amount = *length;
        } else if (const std::optional<ExactCount> amount = wholeNumber(size)) {
            r.size = v4 ? SegmentRequest::Size::Hosts : SegmentRequest::Size::Subnets64;
            r.amount = *amount;
        } else {
            result.errors << where + Tr::tr("the line ends in \"") + size.toString()
                            + (v4 ? Tr::tr(
                                       "\", not a number of hosts or a prefix length such as /24")
                                  : Tr::tr("\", not a number of /64s or a prefix length "
                                           "such as /56"));
            continue;
        }
        result.requests << r;
    }
    if (!result.ok())
        result.requests.clear();
    return result;
}

} // namespace corvane::planner
