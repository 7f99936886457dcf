#include "lists/builtinlookup.h"

#include "lists/commonlists.h"
#include "lists/listdata.h"

namespace corvane::lists {

namespace {

// The first and last port of a key ("80", "71 - 74", "154-155", "512/tcp") and its protocol.
struct PortKey
{
    int first = -1;
    int last = -1;
    QStringView protocol;
};

PortKey readPortKey(QStringView key)
{
    PortKey result;
    const qsizetype slash = key.indexOf(u'/');
    if (slash >= 0) {
        result.protocol = key.sliced(slash + 1);
        key = key.first(slash);
    }
    const qsizetype dash = key.indexOf(u'-');
    bool firstOk = false;
    bool lastOk = true;
    result.first = key.first(dash < 0 ? key.size() : dash).trimmed().toInt(&firstOk);
    result.last = dash < 0 ? result.first : key.sliced(dash + 1).trimmed().toInt(&lastOk);
    if (!firstOk || !lastOk)
        return {};
    return result;
}

} // namespace

QStringList builtInPortLines(int port, QStringView protocol)
{
    QStringList lines;
    for (std::size_t i = 0; i < ListData::portsCount; ++i) {
        const QString key = QLatin1String(ListData::ports[i].key);
        const PortKey range = readPortKey(key);
        if (port < range.first || port > range.last)
            continue;
        if (!protocol.isEmpty() && !range.protocol.isEmpty()
                && range.protocol.compare(protocol, Qt::CaseInsensitive) != 0)
            continue;
        lines << CommonLists::portRow(key, QLatin1String(ListData::ports[i].text));
    }
    return lines;
}

std::optional<BuiltInVendor> builtInVendor(QStringView digits)
{
    if (digits.size() < 6)
        return std::nullopt;
    const QStringView code = digits.first(6);
    for (std::size_t i = 0; i < ListData::vendorsCount; ++i) {
        const QLatin1String key(ListData::vendors[i].key);
        if (code.compare(key, Qt::CaseInsensitive) != 0)
            continue;
        const QString text = QLatin1String(ListData::vendors[i].text);
        const qsizetype gap = text.indexOf(QLatin1String("  "));
        BuiltInVendor vendor;
        vendor.line = CommonLists::vendorRow(key, text);
        vendor.organization = (gap < 0 ? text : text.first(gap)).trimmed();
        vendor.remark = gap < 0 ? QString() : text.sliced(gap).trimmed();
        return vendor;
    }
    return std::nullopt;
}

} // namespace corvane::lists
