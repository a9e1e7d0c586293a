/*
 * Turns a type name into a billing message type.
 */
#include "model_entities/billingmessagetype.h"

#include <QDebug>

namespace {

const QLatin1String NameDefault("default");
const QLatin1String NameCustom("custom");

} // namespace

BillingMessageType BillingMessageType::fromName(const QString& name)
{
    // The comparison is exact and case-sensitive; other names, an empty one included, are logged
    // and become Undefined.
    if (name == NameDefault)
        return BillingMessageType(Default);
    if (name == NameCustom)
        return BillingMessageType(Custom);
    qCritical().noquote() << "Unexpected name:" << name;
    return BillingMessageType(Undefined);
}
