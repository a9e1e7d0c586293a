#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ControllerAsyncJob;
class ControllerNeeds;

/// Turns the operator's actions of one profile into chat server commands and
/// account web API requests, and keeps the protocol's own duties going (login
/// answer, presence, synchronisation, typing notices, visitor monitoring).
///
/// The operations that send a command return false when nothing went out: the
/// room, message or operator is unknown, the request is refused, or the
/// connection is not signed in (then the command is logged as a warning with
/// its name and dropped, so that the caller can keep what the operator typed).
/// A message is the exception: while the connection is lost it waits for the
/// next sign-in, and one that cannot be delivered is shown as such in its room.
class Controller : public QObject
{
    Q_OBJECT

public:
    /// The controller becomes the Qt parent, and so the owner, of `needs`.
    static Controller* createInstance(ControllerNeeds* needs, QObject* parent);

    explicit Controller(QObject* parent)
        : QObject(parent)
    { }

    virtual void setForceAwayStatus(bool forceAwayStatus) = 0;
    virtual void onSyncEvent(const QList<qint64>& roomIds) = 0;
    /// A text of blanks only sends nothing and counts as done; it still ends the typing notice.
    virtual bool sendTextMessageToChatServer(const QString& text, qint64 roomId) = 0;
    virtual bool sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId, qint64 textMessageId) = 0;
    virtual void onTextEditedInMessageInputArea(qint64 roomId) = 0;
    virtual bool acceptVisitorCall(qint64 roomId) = 0;
    /// The room leaves the model at once, also when the command cannot go out.
    virtual bool leaveRoom(qint64 roomId) = 0;
    virtual bool sendInvitation(qint64 operatorSessionId, qint64 roomId) = 0;
    /// Only the operator's own messages can be deleted.
    virtual bool sendDeleteTextMessageCommandToChatServer(qint64 roomId, qint64 textMessageId) = 0;
    virtual bool sendChangeRoomTranslationSettingsToChatServer(qint64 roomId, bool enabled, const QString& languageCode) = 0;
    // Each returns a new job, a child of the controller until the caller re-parents it.
    virtual ControllerAsyncJob* sendCreateCannedResponseRequestToChatServer(const QString& title, const QString& text) = 0;
    virtual ControllerAsyncJob* sendDeleteCannedResponseRequestToChatServer(const QString& idHash) = 0;
    virtual ControllerAsyncJob* sendUpdateCannedResponseRequestToChatServer(
        const QString& idHash, const QString& title, const QString& text)
        = 0;
    virtual ControllerAsyncJob* sendCreateBlockedIPRequestToChatServer(const QString& ipAddress, const QString& comment) = 0;
    virtual ControllerAsyncJob* sendDeleteBlockedIPRequestToChatServer(const QString& ipAddress) = 0;
    /// A line the room shows as not delivered (Room::undeliveredTextMessages)
    /// goes out again; false when the room shows none with that id.
    virtual bool sendUndeliveredTextMessageAgain(qint64 roomId, qint64 undeliveredId) = 0;
    /// The room no longer shows that line; false when it showed none with that id.
    virtual bool discardUndeliveredTextMessage(qint64 roomId, qint64 undeliveredId) = 0;
};
