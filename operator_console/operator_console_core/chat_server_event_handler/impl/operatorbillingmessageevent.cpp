#include "chat_server_event_handler/impl/operatorbillingmessageevent.h"

#include "model_core/model.h"
#include "network_core/unitlog.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void OperatorBillingMessageEvent::execute()
{
    QString text;
    QString typeName;
    if (!m_args.getString(0, &text) || !m_args.getString(1, &typeName)) {
        LOG_INVALID_ARGS(m_args);
        return;
    }
    const BillingMessage message(BillingMessageType::fromName(typeName), text);
    if (message.m_billingMessageType == BillingMessageType::Undefined)
        return;
    // One notice per type: an empty text removes it, a new one replaces it at the end.
    BillingMessageList messages;
    for (const BillingMessage& old : m_model->billingMessages) {
        if (!(old.m_billingMessageType == message.m_billingMessageType))
            messages.append(old);
    }
    if (!message.m_text.isEmpty())
        messages.append(message);
    m_model->setBillingMessages(messages);
}

} // namespace chat_server_event_handler_impl
