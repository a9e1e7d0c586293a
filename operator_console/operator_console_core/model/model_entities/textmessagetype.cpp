/*
 * Maps the name of a message's author kind to a TextMessageType by exact, case-sensitive
 * comparison.
 */
#include "model_entities/textmessagetype.h"

#include <QDebug>

namespace {

const QLatin1String NameSystem("system");
const QLatin1String NameVisitor("visitor");
const QLatin1String NameOperator("operator");

} // namespace

TextMessageType TextMessageType::fromName(const QString& name)
{
    if (name == NameSystem)
        return TextMessageType(SystemMessage);
    if (name == NameVisitor)
        return TextMessageType(VisitorMessage);
    if (name == NameOperator)
        return TextMessageType(OperatorMessage);
    // The caller gets a usable type either way, so only this log line tells an unknown name from
    // "system".
    qCritical().noquote() << "Unexpected name:" << name;
    return TextMessageType(SystemMessage);
}
