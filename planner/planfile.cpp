#include "planner/planfile.h"

#include "ip/prefixinput.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane::planner {

namespace {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(corvane::planner::PlanFile)
};
} // namespace

namespace {

const QString formatName = QStringLiteral("corvane-segment-plan");

// The key of each way of sizing a segment, in the order of SegmentRequest::Size.
const QString sizeKeys[] = {
        QStringLiteral("hosts"), QStringLiteral("prefixLength"), QStringLiteral("subnets64")};

constexpr quint64 largestExactDouble = quint64(1) << 53;

QJsonValue amountValue(const ExactCount &amount)
{
    if (amount <= ExactCount(largestExactDouble))
        return double(amount.value());
    return amount.toText();
}

// A whole number from 0 to 2^128, as a JSON number or a string of digits.
std::optional<ExactCount> amountOf(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d >= 0 && d <= double(largestExactDouble) && d == double(quint64(d)))
            return ExactCount(quint64(d));
        return std::nullopt;
    }
    if (value.isString())
        return ExactCount::fromText(value.toString());
    return std::nullopt;
}

PlanReading failure(const QString &reason)
{
    return {std::nullopt, reason};
}

// A prefix with no host bits set, or the reason it is not one.
std::optional<Prefix> blockOf(const QJsonValue &value, QString &error)
{
    const ip::PrefixReading reading = readPrefix(value.toString());
    if (!value.isString() || !reading.ok()) {
        error = value.isString() ? reading.error : Tr::tr("not text");
        return std::nullopt;
    }
    if (reading.address != reading.prefix.network()) {
        error = Tr::tr("%1 has host bits set").arg(value.toString());
        return std::nullopt;
    }
    return reading.prefix;
}

// The status, VLAN and description shared by segments and used prefixes; an error or nothing.
QString readCommon(
        const QJsonObject &object, SegmentStatus &status, int &vlan, QString &description)
{
    const QJsonValue statusValue = object.value(QStringLiteral("status"));
    if (!statusValue.isUndefined()) {
        const std::optional<SegmentStatus> read = statusFromName(statusValue.toString());
        if (!statusValue.isString() || !read)
            return Tr::tr("its status is not planned, active, reserved or deprecated");
        status = *read;
    }
    const QJsonValue vlanValue = object.value(QStringLiteral("vlan"));
    if (!vlanValue.isUndefined()) {
        const double d = vlanValue.toDouble(-1);
        if (!vlanValue.isDouble() || d < 1 || d > 4094 || d != double(int(d)))
            return Tr::tr("its VLAN is not a number from 1 to 4094");
        vlan = int(d);
    }
    const QJsonValue text = object.value(QStringLiteral("description"));
    if (!text.isUndefined() && !text.isString())
        return Tr::tr("its description is not text");
    description = text.toString();
    return {};
}

void writeCommon(QJsonObject &object, SegmentStatus status, SegmentStatus usual, int vlan,
        const QString &description)
{
    if (status != usual)
        object.insert(QStringLiteral("status"), statusName(status));
    if (vlan != 0)
        object.insert(QStringLiteral("vlan"), vlan);
    if (!description.isEmpty())
        object.insert(QStringLiteral("description"), description);
}

} // namespace

QByteArray planToJson(const PlanDocument &plan)
{
    QJsonArray segments;
    for (const SegmentRequest &r : plan.requests) {
        QJsonObject segment;
        segment.insert(QStringLiteral("name"), r.name);
        segment.insert(sizeKeys[int(r.size)], amountValue(r.amount));
        if (r.block)
            segment.insert(QStringLiteral("block"), r.block->toText());
        if (r.pinned)
            segment.insert(QStringLiteral("pinned"), true);
        writeCommon(segment, r.details.status, SegmentStatus::Planned, r.details.vlan,
                r.details.description);
        if (r.details.reservedAtStart != 0)
            segment.insert(QStringLiteral("reserved"), r.details.reservedAtStart);
        if (r.details.cloud != CloudRule::None)
            segment.insert(QStringLiteral("cloud"), cloudRuleName(r.details.cloud));
        segments.append(segment);
    }
    QJsonArray used;
    for (const UsedPrefix &u : plan.used) {
        QJsonObject entry;
        entry.insert(QStringLiteral("prefix"), u.prefix.toText());
        if (!u.name.isEmpty())
            entry.insert(QStringLiteral("name"), u.name);
        writeCommon(entry, u.status, SegmentStatus::Active, u.vlan, u.description);
        used.append(entry);
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), formatName);
    root.insert(QStringLiteral("version"), planFormatVersion);
    root.insert(QStringLiteral("parent"), plan.parent.toText());
    root.insert(QStringLiteral("pointToPointLinks"), plan.options.pointToPointLinks);
    if (!used.isEmpty())
        root.insert(QStringLiteral("used"), used);
    root.insert(QStringLiteral("segments"), segments);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

PlanReading planFromJson(const QByteArray &bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return failure(Tr::tr("the file is not a plan: it is not JSON (%1 at byte %2)")
                               .arg(parseError.errorString())
                               .arg(parseError.offset));
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != formatName)
        return failure(Tr::tr("the file is not a segment plan"));
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() < 1
            || version.toDouble() != double(version.toInt()))
        return failure(Tr::tr("the plan has no valid format version"));
    if (version.toInt() > planFormatVersion) {
        return failure(
                Tr::tr("the plan is of format version %1, newer than this program reads (%2)")
                        .arg(version.toInt())
                        .arg(planFormatVersion));
    }

    PlanDocument plan;
    const PrefixReading parent = readPrefix(root.value(QStringLiteral("parent")).toString());
    if (!parent.ok())
        return failure(Tr::tr("the plan's parent: ") + parent.error);
    if (parent.address != parent.prefix.network())
        return failure(Tr::tr("the plan's parent has host bits set; its network is ")
                + parent.prefix.toText());
    plan.parent = parent.prefix;
    const QJsonValue links = root.value(QStringLiteral("pointToPointLinks"));
    if (!links.isUndefined() && !links.isBool())
        return failure(Tr::tr("the plan's pointToPointLinks is not true or false"));
    plan.options.pointToPointLinks = links.toBool();

    const QJsonValue usedValue = root.value(QStringLiteral("used"));
    if (!usedValue.isUndefined() && !usedValue.isArray())
        return failure(Tr::tr("the plan's used prefixes are not a list"));
    const QJsonArray usedList = usedValue.toArray();
    for (qsizetype i = 0; i < usedList.size(); ++i) {
        const QString where = Tr::tr("used prefix %1 of the plan: ").arg(i + 1);
        if (!usedList[i].isObject())
            return failure(where + Tr::tr("not an object"));
        const QJsonObject entry = usedList[i].toObject();
        UsedPrefix u;
        QString error;
        const std::optional<Prefix> prefix = blockOf(entry.value(QStringLiteral("prefix")), error);
        if (!prefix)
            return failure(where + error);
        u.prefix = *prefix;
        const QJsonValue name = entry.value(QStringLiteral("name"));
        if (!name.isUndefined() && !name.isString())
            return failure(where + Tr::tr("its name is not text"));
        u.name = name.toString();
        error = readCommon(entry, u.status, u.vlan, u.description);
        if (!error.isEmpty())
            return failure(where + error);
        plan.used << u;
    }

    const QJsonValue segments = root.value(QStringLiteral("segments"));
    if (!segments.isArray())
        return failure(Tr::tr("the plan has no list of segments"));
    const QJsonArray list = segments.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject segment = list[i].toObject();
        const QString where = Tr::tr("segment %1 of the plan: ").arg(i + 1);
        if (!list[i].isObject())
            return failure(where + Tr::tr("not an object"));
        SegmentRequest r;
        const QJsonValue name = segment.value(QStringLiteral("name"));
        if (!name.isUndefined() && !name.isString())
            return failure(where + Tr::tr("its name is not text"));
        r.name = name.toString();
        int sizes = 0;
        for (int kind = 0; kind < 3; ++kind) {
            const QJsonValue value = segment.value(sizeKeys[kind]);
            if (value.isUndefined())
                continue;
            ++sizes;
            const std::optional<ExactCount> amount = amountOf(value);
            if (!amount)
                return failure(where + u'"' + sizeKeys[kind] + Tr::tr("\" is not a whole number"));
            r.size = SegmentRequest::Size(kind);
            r.amount = *amount;
        }
        if (sizes != 1)
            return failure(where
                    + Tr::tr("it needs exactly one of \"hosts\", \"prefixLength\" and "
                             "\"subnets64\""));
        QString error;
        const QJsonValue block = segment.value(QStringLiteral("block"));
        if (!block.isUndefined()) {
            r.block = blockOf(block, error);
            if (!r.block)
                return failure(where + Tr::tr("its block: ") + error);
        }
        const QJsonValue pinned = segment.value(QStringLiteral("pinned"));
        if (!pinned.isUndefined() && !pinned.isBool())
            return failure(where + Tr::tr("its pinned is not true or false"));
        r.pinned = pinned.toBool();
        if (r.pinned && !r.block)
            return failure(where + Tr::tr("it is pinned but has no block"));
        error = readCommon(segment, r.details.status, r.details.vlan, r.details.description);
        if (!error.isEmpty())
            return failure(where + error);
        const QJsonValue reserved = segment.value(QStringLiteral("reserved"));
        if (!reserved.isUndefined()) {
            const double d = reserved.toDouble(-1);
            if (!reserved.isDouble() || d < 0 || d > 1e9 || d != double(int(d)))
                return failure(where + Tr::tr("its reserved addresses are not a whole number"));
            r.details.reservedAtStart = int(d);
        }
        const QJsonValue cloud = segment.value(QStringLiteral("cloud"));
        if (!cloud.isUndefined()) {
            const std::optional<CloudRule> rule = cloudRuleFromName(cloud.toString());
            if (!cloud.isString() || !rule)
                return failure(where + Tr::tr("its cloud is not aws, azure or gcp"));
            r.details.cloud = *rule;
        }
        plan.requests << r;
    }
    // The blocks of a plan written before blocks were kept: as they were computed then.
    if (version.toInt() == 1) {
        const SegmentPlan computed = planSegments(plan);
        if (computed.ok())
            keepBlocks(plan, computed);
    }
    return {plan, {}};
}

} // namespace corvane::planner
