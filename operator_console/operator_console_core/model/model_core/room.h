#pragma once

#include "model_entities/roomrelationtype.h"
#include "model_entities/roomstatus.h"
#include "model_entities/roomtalkerlist.h"
#include "model_entities/roomtranslationsettings.h"
#include "model_entities/undeliveredtextmessage.h"
#include "model_events/modelevent.h"

#include <QObject>
#include <QString>

#include <limits>

class Model;
class TextMessagePool;

/// One chat the signed-in operator takes part in, as a talker or as a monitor.
/// The members are public for reading; the operations change them and announce it.
class Room : public QObject
{
    Q_OBJECT

public:
    /// The local room of a proactive invitation, before the server knows the chat.
    static constexpr qint64 ProactiveRoomId = std::numeric_limits<qint64>::max();

    Room(qint64 roomId, const RoomRelationType& roomRelationType, const QString& name, const QString& secondText,
        const RoomStatus& roomStatus, const QString& uploadPathSegment, qint64 visitorId, bool isRoomStateLoaded, Model* model);
    ~Room() override;

    void setRoomRelationType(const RoomRelationType& relationType);
    void setName(const QString& newName);
    void refreshDisplayName();
    QString composeDisplayName() const;
    /// Logs a missed or accepted call to the display event list before announcing the change.
    void setRoomStatus(const RoomStatus& status);
    /// A copy of the first online talker who is no operator, else the null talker.
    RoomTalker firstOnlineVisitorTalkerIfAny() const;
    RoomTalker firstVisitorTalkerIfAny() const;
    /// Announces also an unchanged text.
    void setTypingNickNames(const QString& nickNames);
    /// Talkers missing from the given list stay, marked offline.
    void setOnlineTalkers(const RoomTalkerList& talkers);
    void setAcceptVisitorCallCommandSent();
    void setRoomStateLoaded();
    /// Announces also unchanged settings.
    void setRoomTranslationSettings(const RoomTranslationSettings& settings);
    /// Announced only when they change.
    void setUndeliveredTextMessages(const UndeliveredTextMessageList& textMessages);
    bool isProactive() const;
    bool isProactivePending() const;
    void setProactivePending();
    bool isAcceptVisitorCallAvailable() const;

    const qint64 roomId;
    RoomRelationType roomRelationType;
    bool m_isProactivePending = false;
    QString name;
    QString displayName;
    /// Kept for the server's sake; the model does not read it.
    QString secondText;
    TextMessagePool* textMessagePool; // Owned.
    RoomStatus roomStatus;
    /// Follows the model's own segment in upload addresses; empty for the proactive room.
    QString uploadPathSegment;
    /// The invited visitor of the proactive room; 0 for the server's rooms.
    const qint64 visitorId;
    QString typingNickNames;
    /// Reset by the main window when the operator looks at the room.
    qint64 newIncomingMessagesCount = 0;
    bool m_isAcceptVisitorCallCommandSent = false;
    bool m_isRoomStateLoaded;
    RoomTranslationSettings roomTranslationSettings;
    /// The operator's lines here that the service does not have, oldest first;
    /// the controller keeps them across sign-ins and sets them.
    UndeliveredTextMessageList undeliveredTextMessages;
    Model* const model; // Not owned.
    /// Those the server reported online, then those who left, marked offline.
    RoomTalkerList onlineTalkers;

Q_SIGNALS:
    void modelEvent(const ModelEvent& event);

private:
    bool isVisitorTalker(const RoomTalker& talker) const;
    void appendCallDisplayEvent(const QString& text, bool isWarning) const;
};
