#include "planner/planfile.h"

#include "ip/prefixinput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane::planner {

namespace {

const QString formatName = QStringLiteral("corvane-segment-plan");

// The key of each way of sizing a segment, in the order of SegmentRequest::Size.
const QString sizeKeys[] = {
        QStringLiteral("hosts"), QStringLiteral("prefixLength"), QStringLiteral("subnets64")};

constexpr quint64 largestExactDouble = quint64(1) << 53;

QJsonValue amountValue(quint64 amount)
{
    if (amount <= largestExactDouble)
        return double(amount);
    return QString::number(amount);
}

// A whole number from 0 to 2^64 - 1, as a JSON number or a string of digits.
std::optional<quint64> amountOf(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d >= 0 && d <= double(largestExactDouble) && d == double(quint64(d)))
            return quint64(d);
        return std::nullopt;
    }
    if (value.isString()) {
        const std::optional<ExactCount> count = ExactCount::fromText(value.toString());
        if (count && count->fitsIn(64))
            return quint64(count->value());
    }
    return std::nullopt;
}

PlanReading failure(const QString &reason)
{
    return {std::nullopt, reason};
}

} // namespace

QByteArray planToJson(const PlanDocument &plan)
{
    QJsonArray segments;
    for (const SegmentRequest &r : plan.requests) {
        QJsonObject segment;
        segment.insert(QStringLiteral("name"), r.name);
        segment.insert(sizeKeys[int(r.size)], amountValue(r.amount));
        segments.append(segment);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), formatName);
    root.insert(QStringLiteral("version"), planFormatVersion);
    root.insert(QStringLiteral("parent"), plan.parent.toText());
    root.insert(QStringLiteral("pointToPointLinks"), plan.options.pointToPointLinks);
    root.insert(QStringLiteral("segments"), segments);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

PlanReading planFromJson(const QByteArray &bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return failure(QStringLiteral("the file is not a plan: it is not JSON (%1 at byte %2)")
                               .arg(parseError.errorString())
                               .arg(parseError.offset));
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != formatName)
        return failure(QStringLiteral("the file is not a segment plan"));
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() < 1
            || version.toDouble() != double(version.toInt()))
        return failure(QStringLiteral("the plan has no valid format version"));
    if (version.toInt() > planFormatVersion) {
        return failure(QStringLiteral(
                "the plan is of format version %1, newer than this program reads (%2)")
                               .arg(version.toInt())
                               .arg(planFormatVersion));
    }

    PlanDocument plan;
    const PrefixReading parent = readPrefix(root.value(QStringLiteral("parent")).toString());
    if (!parent.ok())
        return failure(QStringLiteral("the plan's parent: ") + parent.error);
    if (parent.address != parent.prefix.network())
        return failure(QStringLiteral("the plan's parent has host bits set; its network is ")
                + parent.prefix.toText());
    plan.parent = parent.prefix;
    const QJsonValue links = root.value(QStringLiteral("pointToPointLinks"));
    if (!links.isUndefined() && !links.isBool())
        return failure(QStringLiteral("the plan's pointToPointLinks is not true or false"));
    plan.options.pointToPointLinks = links.toBool();

    const QJsonValue segments = root.value(QStringLiteral("segments"));
    if (!segments.isArray())
        return failure(QStringLiteral("the plan has no list of segments"));
    const QJsonArray list = segments.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject segment = list[i].toObject();
        const QString where = QStringLiteral("segment %1 of the plan: ").arg(i + 1);
        if (!list[i].isObject())
            return failure(where + QStringLiteral("not an object"));
        SegmentRequest r;
        const QJsonValue name = segment.value(QStringLiteral("name"));
        if (!name.isUndefined() && !name.isString())
            return failure(where + QStringLiteral("its name is not text"));
        r.name = name.toString();
        int sizes = 0;
        for (int kind = 0; kind < 3; ++kind) {
            const QJsonValue value = segment.value(sizeKeys[kind]);
            if (value.isUndefined())
                continue;
            ++sizes;
            const std::optional<quint64> amount = amountOf(value);
            if (!amount)
                return failure(
                        where + u'"' + sizeKeys[kind] + QStringLiteral("\" is not a whole number"));
            r.size = SegmentRequest::Size(kind);
            r.amount = *amount;
        }
        if (sizes != 1)
            return failure(where
                    + QStringLiteral("it needs exactly one of \"hosts\", \"prefixLength\" and "
                                     "\"subnets64\""));
        plan.requests << r;
    }
    return {plan, {}};
}

} // namespace corvane::planner
