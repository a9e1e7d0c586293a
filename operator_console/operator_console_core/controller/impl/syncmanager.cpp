/*
 * Compares the messages held in the model with the server's. A timer regularly sends one checksum
 * per room; when the server asks for details, the ids and versions of the messages in the named
 * rooms go back. Both forms count ids from the room's first message, and both read the model at
 * the time of sending, so nothing is cached between them.
 */
#include "controller/impl/syncmanager.h"

#include "controller/controllerneeds.h"
#include "model_core/model.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "network_core/args.h"
#include "network_core/network.h"
#include "network_core/networkcommandfactory.h"
#include "qtaux_core_base/csvutil.h"

#include <QStringList>
#include <QTimer>

namespace controller_impl {

namespace {

// The server sums in wrapping 64-bit arithmetic; signed overflow is undefined in C++.
qint64 wrappingAdd(qint64 a, qint64 b)
{
    // Unsigned addition wraps by definition, and the cast back keeps the bits.
    return qint64(quint64(a) + quint64(b));
}

qint64 wrappingSubtract(qint64 a, qint64 b)
{
    return qint64(quint64(a) - quint64(b));
}

} // namespace

SyncManager::SyncManager(ControllerNeeds* controllerNeeds, QObject* parent)
    : QObject(parent)
    , m_pControllerNeeds(controllerNeeds)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(ServiceIntervalMillis);
    connect(m_pTimer, &QTimer::timeout, this, &SyncManager::onService);
    m_pTimer->start();
}

void SyncManager::onService()
{
    if (m_pControllerNeeds->m_pModel->roomPool->isEmpty())
        return;
    sendSyncRequest();
}

void SyncManager::sendSyncRequest()
{
    // A flat list of pairs: room id, checksum, next room id, next checksum.
    QStringList items;
    for (const Room* room : m_pControllerNeeds->m_pModel->roomPool->rooms()) {
        items.append(QString::number(room->roomId));
        items.append(QString::number(checksum(room->textMessagePool->textMessageList)));
    }
    m_pControllerNeeds->m_pNetwork->sendCommandToServer(NetworkCommandFactory::askSyncCommand(items.join(QLatin1Char(','))));
}

void SyncManager::onSyncEvent(const QList<qint64>& roomIds)
{
    const RoomPool* roomPool = m_pControllerNeeds->m_pModel->roomPool;
    QList<const Room*> rooms;
    for (qint64 roomId : roomIds) {
        if (const Room* room = roomPool->findRoomByRoomId(roomId))
            rooms.append(room);
    }
    Args args;
    // The count covers the rooms found, not those asked for, because it must match the number of
    // id, ids and versions groups that follow.
    args.add(qint64(rooms.size()));
    for (const Room* room : rooms) {
        const TextMessageList& textMessages = room->textMessagePool->textMessageList;
        QList<qint64> ids;
        QList<qint64> versions;
        for (const TextMessage& textMessage : textMessages) {
            // The first id goes out whole and later ones as distances from it: 1000, 1003, 1007
            // become 1000, 3, 7. The versions stay as they are, in the same order.
            ids.append(ids.isEmpty() ? textMessage.m_textMessageId
                                     : wrappingSubtract(textMessage.m_textMessageId, textMessages.first().m_textMessageId));
            versions.append(textMessage.m_version);
        }
        args.add(room->roomId);
        args.add(CsvUtil::toCsv(ids, 10));
        args.add(CsvUtil::toCsv(versions, 10));
    }
    m_pControllerNeeds->m_pNetwork->sendCommandToServer(NetworkCommandFactory::syncCommand(args.toArgsString()));
}

// For ids 1000, 1003, 1007 with versions 1, 2, 1 the sum starts at 1001, then gains 3 + 2 and 7 +
// 1, giving 1014. An edit that raises a version changes the sum, as does a missing message.
qint64 SyncManager::checksum(const TextMessageList& textMessages)
{
    if (textMessages.isEmpty())
        return 0;
    const qint64 firstId = textMessages.first().m_textMessageId;
    qint64 sum = wrappingAdd(firstId, textMessages.first().m_version);
    for (qsizetype k = 1; k < textMessages.size(); ++k) {
        const TextMessage& textMessage = textMessages.at(k);
        sum = wrappingAdd(sum, wrappingAdd(wrappingSubtract(textMessage.m_textMessageId, firstId), textMessage.m_version));
    }
    return sum;
}

} // namespace controller_impl
