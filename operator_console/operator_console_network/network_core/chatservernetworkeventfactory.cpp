#include "network_core/chatservernetworkeventfactory.h"

#include "qtaux_core_base/scalars.h"
#include "qtaux_core_base/stringtokenizer.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace network_core_impl {

bool ChatServerNetworkEventFactory::createChatServerNetworkEvent(QString networkString, ChatServerNetworkEvent* event)
{
    StringTokenizer tokenizer(networkString, QStringList { QStringLiteral(" ") }, false);
    QString name;
    if (!tokenizer.next(&name)) {
        qCritical().noquote() << "Wrong networkString=" + StringUtil::cutForLog(networkString) + ". Event name expected.";
        return false;
    }
    QString transactionIdText;
    if (!tokenizer.next(&transactionIdText)) {
        qCritical().noquote() << "Wrong networkString=" + StringUtil::cutForLog(networkString) + ". Transaction id expected.";
        return false;
    }
    qint64 transactionId = 0;
    if (!Scalars::fromString(transactionIdText, &transactionId, 10)) {
        qCritical().noquote() << "Wrong networkString=" + StringUtil::cutForLog(networkString);
        return false;
    }
    // Only the blanks that separate the id from the arguments go: white space at
    // either end of the argument string may be an item's own (a visitor's
    // full-width space), and what a length prefix covers is never cut.
    QString argsString = tokenizer.tail();
    qsizetype start = 0;
    while (start < argsString.size() && argsString.at(start) == u' ')
        ++start;
    argsString.remove(0, start);
    *event = ChatServerNetworkEvent(name, transactionId, argsString);
    return true;
}

} // namespace network_core_impl
