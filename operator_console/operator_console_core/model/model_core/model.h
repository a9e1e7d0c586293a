#pragma once

#include "model_entities/billingmessagelist.h"
#include "model_entities/operatorpresencestatus.h"
#include "model_entities/visitorchatstatus.h"
#include "model_events/modelevent.h"

#include <QObject>
#include <QString>

class AccessRestrictionsPool;
class CannedResponsePool;
class DisplayEventList;
class ModelEventDispatcher;
class MyOperatorPermissions;
class OperatorPool;
class RoomPool;
class VisitorPool;
class VisitorToRoomRelations;

/// The in-memory state of one signed-in console. Every change reaches its
/// receivers through modelEvent(), synchronously, after the state has changed;
/// views and watchers receive it through the dispatcher, which hands each
/// event only to those that subscribed to its kind (and key). The members are
/// public for reading; only the operations change them.
class Model : public QObject
{
    Q_OBJECT

public:
    explicit Model(QObject* parent);
    ~Model() override;

    void emitModelEvent(const ModelEvent& event);

    /// Forgets the session; the display events survive.
    void clear();
    /// The flag is accepted for the server's sake and not used.
    void onStartOperatorConsoleStateLoading(qint64 myOperatorNumber, qint64 myOperatorSessionId, const QString& myOperatorNickname,
        const QString& myUploadPathSegment, bool flag);
    void onEndOperatorConsoleStateLoading();
    /// Emits also when nothing changed.
    void setBillingMessages(const BillingMessageList& billingMessages);
    void setMyOperatorPresenceStatus(const OperatorPresenceStatus& status);

    bool isInviteVisitorToProactiveChatEnabled(qint64 visitorId);
    VisitorChatStatus visitorChatStatus(qint64 visitorId) const;

    qint64 m_myOperatorNumber = 0;
    /// Tells my own messages and my own talker entry from others'.
    qint64 m_myOperatorSessionId = 0;
    QString m_myOperatorNickname;
    /// Goes in front of the room's segment in upload addresses.
    QString m_myUploadPathSegment;
    OperatorPresenceStatus myOperatorPresenceStatus = OperatorPresenceStatus::Offline;
    /// Receives every modelEvent() first.
    ModelEventDispatcher* modelEventDispatcher = nullptr; // Owned.
    RoomPool* roomPool = nullptr; // Owned.
    VisitorPool* visitorPool = nullptr; // Owned.
    OperatorPool* operatorPool = nullptr; // Owned.
    CannedResponsePool* cannedResponsePool = nullptr; // Owned.
    AccessRestrictionsPool* accessRestrictionsPool = nullptr; // Owned.
    DisplayEventList* displayEventList = nullptr; // Owned.
    VisitorToRoomRelations* visitorToRoomRelations = nullptr; // Owned.
    MyOperatorPermissions* myOperatorPermissions = nullptr; // Owned.
    bool isOperatorConsoleStateLoaded = false;
    BillingMessageList billingMessages;

Q_SIGNALS:
    void modelEvent(const ModelEvent& event);
};
