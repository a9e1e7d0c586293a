#include "network_core/chatservernetworkeventfactory.h"

#include "qtaux_core_base/scalars.h"
#include "qtaux_core_base/stringtokenizer.h"

#include <QDebug>

namespace network_core_impl {

bool ChatServerNetworkEventFactory::createChatServerNetworkEvent(QString networkString, ChatServerNetworkEvent* event)
{
    StringTokenizer tokenizer(networkString, QStringList { QStringLiteral(" ") }, false);
    QString name;
    if (!tokenizer.next(&name)) {
        qCritical().noquote() << "Wrong networkString=" + networkString + ". Event name expected.";
        return false;
    }
    QString transactionIdText;
    if (!tokenizer.next(&transactionIdText)) {
        qCritical().noquote() << "Wrong networkString=" + networkString + ". Transaction id expected.";
        return false;
    }
    qint64 transactionId = 0;
    if (!Scalars::fromString(transactionIdText, &transactionId, 10)) {
        qCritical().noquote() << "Wrong networkString=" + networkString;
        return false;
    }
    *event = ChatServerNetworkEvent(name, transactionId, tokenizer.tail().trimmed());
    return true;
}

} // namespace network_core_impl
