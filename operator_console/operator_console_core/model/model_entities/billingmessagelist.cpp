/*
 * Searches the notices from front to back, comparing the type value and ignoring the text.
 */
#include "model_entities/billingmessagelist.h"

bool BillingMessageList::contains(const BillingMessageType& billingMessageType) const
{
    for (const BillingMessage& billingMessage : *this) {
        if (billingMessage.m_billingMessageType.m_value == billingMessageType.m_value)
            return true;
    }
    return false;
}

const BillingMessage& BillingMessageList::find(const BillingMessageType& billingMessageType) const
{
    for (const BillingMessage& billingMessage : *this) {
        if (billingMessage.m_billingMessageType.m_value == billingMessageType.m_value)
            return billingMessage;
    }
    // A function-local static gives the returned reference something to refer to after the call
    // when nothing matches.
    static const BillingMessage none;
    return none;
}
