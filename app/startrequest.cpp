#include "app/startrequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane::app {

namespace {
const QString toolsKey = QStringLiteral("tools");
const QString prefixKey = QStringLiteral("prefix");
const QString planKey = QStringLiteral("plan");
} // namespace

QByteArray StartRequest::toMessage() const
{
    QJsonObject object;
    object.insert(toolsKey, QJsonArray::fromStringList(tools));
    object.insert(prefixKey, prefix);
    object.insert(planKey, plan);
    // Compact JSON escapes line feeds inside texts, so the message stays one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<StartRequest> StartRequest::fromMessage(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    StartRequest request;
    const QJsonValue tools = object.value(toolsKey);
    if (!tools.isUndefined()) {
        if (!tools.isArray())
            return std::nullopt;
        for (const QJsonValue &tool : tools.toArray()) {
            if (!tool.isString())
                return std::nullopt;
            request.tools << tool.toString();
        }
    }
    for (const auto &[key, text] :
            {std::pair{prefixKey, &request.prefix}, std::pair{planKey, &request.plan}}) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            continue;
        if (!value.isString())
            return std::nullopt;
        *text = value.toString();
    }
    return request;
}

} // namespace corvane::app
