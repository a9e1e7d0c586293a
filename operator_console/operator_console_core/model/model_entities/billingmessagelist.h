#pragma once

#include "model_entities/billingmessage.h"

#include <QList>

/// The account notices the model holds.
class BillingMessageList : public QList<BillingMessage>
{
public:
    using QList<BillingMessage>::QList;

    bool contains(const BillingMessageType& billingMessageType) const;
    /// The first notice of that type, else a shared undefined notice with an
    /// empty text that lives as long as the process.
    const BillingMessage& find(const BillingMessageType& billingMessageType) const;
};
