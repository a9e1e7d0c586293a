#pragma once

#include "model_entities/billingmessagetype.h"

#include <QString>

/// One account notice of the service.
class BillingMessage
{
public:
    /// Undefined, empty text.
    BillingMessage();
    BillingMessage(const BillingMessageType& billingMessageType, const QString& text);

    BillingMessageType m_billingMessageType;
    QString m_text;
};
