#include "network_core/chatservernetworkeventfactory.h"

#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace network_core_impl {

namespace {

// The next word of a text cut at blanks (runs of blanks count as one), as the
// toolkit's tokenizer with the one delimiter " " gives it; empty at the end.
QStringView nextWord(QStringView text, qsizetype* position)
{
    qsizetype start = *position;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    qsizetype end = start;
    while (end < text.size() && text.at(end) != u' ')
        ++end;
    *position = end;
    return text.sliced(start, end - start);
}

} // namespace

bool ChatServerNetworkEventFactory::createChatServerNetworkEvent(QString networkString, ChatServerNetworkEvent* event)
{
    qsizetype position = 0;
    const QStringView name = nextWord(networkString, &position);
    if (name.isEmpty()) {
        qCritical().noquote() << "Wrong networkString=" + StringUtil::cutForLog(networkString) + ". Event name expected.";
        return false;
    }
    const QStringView transactionIdText = nextWord(networkString, &position);
    if (transactionIdText.isEmpty()) {
        qCritical().noquote() << "Wrong networkString=" + StringUtil::cutForLog(networkString) + ". Transaction id expected.";
        return false;
    }
    // The toolkit's number conversion, on the view (as Scalars::fromString does on a copy).
    bool isNumber = false;
    const qint64 transactionId = transactionIdText.toLongLong(&isNumber, 10);
    if (!isNumber) {
        qCritical().noquote() << "Wrong networkString=" + StringUtil::cutForLog(networkString);
        return false;
    }
    // Only the blanks that separate the id from the arguments go: white space at
    // either end of the argument string may be an item's own (a visitor's
    // full-width space), and what a length prefix covers is never cut.
    while (position < networkString.size() && networkString.at(position) == u' ')
        ++position;
    *event = ChatServerNetworkEvent(name.toString(), transactionId, networkString.sliced(position));
    return true;
}

} // namespace network_core_impl
