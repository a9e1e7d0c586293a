/*
 * Builds a notice either from a type and text or in the Undefined state.
 */
#include "model_entities/billingmessage.h"

BillingMessage::BillingMessage()
    : m_billingMessageType(BillingMessageType::Undefined)
{ }

BillingMessage::BillingMessage(const BillingMessageType& billingMessageType, const QString& text)
    : m_billingMessageType(billingMessageType)
    , m_text(text)
{ }
