/*
 * Builds operators, talkers, messages and visitor snapshots with fixed filler values, so that a
 * test spells out only what matters to it. Three helpers go further and feed a model's pools:
 * reportOperators, addVisitor and addRoom. They use the pools' own update methods, so whatever
 * those announce reaches a recorder that is already connected.
 */
#pragma once

#include "model_core/model.h"
#include "model_core/operatorpool.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/visitorpool.h"
#include "model_core/visitortoroomrelations.h"
#include "model_entities/operator.h"
#include "model_entities/roomtalker.h"
#include "model_entities/textmessage.h"
#include "model_entities/visitorsnapshot.h"

#include <QList>
#include <QString>

#include <memory>

// Small builders for the values the model's tests feed in.
namespace model_fixtures {

/// The session of the operator the tests sign in as.
constexpr qint64 MySessionId = 700;

// Without a session id the number is multiplied by 100: operator 8 gets session 800, and operator
// 7 gets 700, which is MySessionId. A session id of 0 cannot be asked for.
inline Operator anOperator(qint64 number, const QString& nickName, OperatorPresenceStatus::Value status, qint64 sessionId = 0)
{
    return Operator(number, sessionId == 0 ? number * 100 : sessionId, QString(), nickName, nickName + " Full",
        nickName.toLower() + "@example.com", "Sales", 0, status);
}

/// Hands the pool pointers to copies it does not keep.
inline void reportOperators(OperatorPool* pool, const QList<Operator>& operators)
{
    // Owns the copies until update() has returned. When the vector grows it moves the smart
    // pointers, not the operators, so the raw pointers collected below stay valid.
    std::vector<std::unique_ptr<Operator>> owned;
    QList<Operator*> pointers;
    for (const Operator& op : operators) {
        owned.push_back(std::make_unique<Operator>(op));
        pointers.append(owned.back().get());
    }
    pool->update(pointers);
}

inline RoomTalker talker(qint64 sessionId, const QString& nickName, bool isOnline = true)
{
    return RoomTalker(sessionId, nickName, RoomTalkerDetails(), isOnline);
}

inline TextMessage message(qint64 id, qint64 roomId, qint64 authorSessionId, TextMessageType::Value type = TextMessageType::VisitorMessage,
    const QString& text = QStringLiteral("hello"))
{
    return TextMessage(id, roomId, 0, 1000, 1000, authorSessionId, "nick", 0, text, QString(), type, 1);
}

// Page indexes run on from firstPageIndex: a count of 2 starting at 3 gives pages 3 and 4, and a
// count of 0 gives none.
inline VisitorSnapshot snapshot(qint64 visitorId, int pageCount = 1, int firstPageIndex = 1)
{
    QList<WebPage> pages;
    for (int i = 0; i < pageCount; ++i)
        pages.append(WebPage(firstPageIndex + i, QString("https://example.com/page%1").arg(firstPageIndex + i), 1000, 2000));
    return VisitorSnapshot(visitorId, 1, QString("session%1").arg(visitorId), "Mozilla/5.0", "192.0.2.1", "host.example", "", pages,
        VisitorCustomFields(), GeoLocationInfo(), 1000, UserAgentInfo(), ReferrerInfo());
}

/// A visitor held by the pool: monitoring is switched on for the addition and restored.
inline void addVisitor(Model* model, qint64 visitorId)
{
    const bool wasOn = model->visitorPool->m_isVisitorMonitoringOn;
    // Sets the flag itself instead of calling setVisitorMonitoringOn(), so the temporary switch
    // runs none of that method's code.
    model->visitorPool->m_isVisitorMonitoringOn = true;
    model->visitorPool->addOrUpdateVisitor(snapshot(visitorId));
    model->visitorPool->m_isVisitorMonitoringOn = wasOn;
}

inline Room* addRoom(Model* model, qint64 roomId, RoomRelationType::Value relation = RoomRelationType::Talker,
    RoomStatus::Value status = RoomStatus::Regular, bool isLoaded = true)
{
    model->roomPool->createOrUpdateRoom(roomId, relation, QString("Room %1").arg(roomId), "second", status, "upload", isLoaded);
    // The pool owns the room. If the id is already held with the same relation, the call above
    // changes nothing and the existing room is returned.
    return model->roomPool->findRoomByRoomId(roomId);
}

} // namespace model_fixtures
