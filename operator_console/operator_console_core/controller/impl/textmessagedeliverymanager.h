#pragma once

#include "model_entities/undeliveredtextmessage.h"
#include "network_core/unconfirmedcommand.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>

#include <QString>
#include <functional>

class ControllerNeeds;
class ModelEvent;
class NetworkCommand;
class QTimer;
class Room;
struct NetworkEvent;

namespace controller_impl {

/// Follows the operator's lines until the service has them, so that none is
/// lost without a word and none is created twice.
///
/// Every line sent is kept until the service sends it back: the operator's
/// own message with the same text in the same room, newer than the room's
/// newest message when the line first went out; each message of the service
/// stands for one line. Within a session the connection sends a line again
/// under its frame id until the service confirms it, which the service
/// recognises. A session that ends first reports the line: one that certainly
/// never arrived is sent again after the next sign-in; one that may have
/// arrived is sent again only if the state that the service sends at that
/// sign-in does not hold it (the service knows a frame only within its
/// session, so its messages are the only way to tell). Lines written while
/// the connection is down wait for the next sign-in as well.
///
/// A line that cannot go (its room is gone, the operator signed out, or
/// MaxSends sends did not bring it) is shown in its room as not delivered,
/// where the operator may send it again or discard it; an invitation's first
/// message that did not arrive is told as a display event. Edits and
/// deletions that a session left unconfirmed go out again after the next
/// sign-in when the message still needs them.
class TextMessageDeliveryManager : public QObject
{
    Q_OBJECT

public:
    /// Sends of one line, in as many sessions, before it counts as not delivered.
    static constexpr int MaxSends = 3;
    /// After a sign-in's state has loaded, or a report comes late, what the
    /// service sends back in this time still counts before a line goes again.
    static constexpr int SettleMillis = 2000;
    /// Messages of the service already taken as a line's, remembered so that
    /// loading them again at a sign-in does not count them twice.
    static constexpr int MaxRememberedEchoes = 4096;

    TextMessageDeliveryManager(ControllerNeeds* controllerNeeds, QObject* parent);

    /// For tests: the settling wait in real milliseconds (SettleMillis).
    static void setSettleMillis(int millis) { s_settleMillis = millis; }

    /// A MESSAGE or POPUP the controller has just handed to the network.
    void onLineSent(const NetworkCommand& command, qint64 roomId, qint64 clientTimeMillis, const QString& text);
    /// A message the controller could not send now: it waits for the next
    /// sign-in, or after a sign-out is not delivered at once.
    void onLineHeldBack(qint64 roomId, qint64 clientTimeMillis, const QString& text);
    /// Sends a line shown as not delivered again; false when there is none.
    bool sendAgain(qint64 roomId, qint64 undeliveredId);
    /// Forgets a line shown as not delivered; false when there is none.
    bool discard(qint64 roomId, qint64 undeliveredId);

    /// Lines on their way, waiting or being reconciled.
    qsizetype pendingCount() const { return m_lines.size(); }
    /// Whether the settling wait runs: the lines waiting are looked at when it ends.
    bool isSettling() const;
    /// What the room shows as not delivered.
    UndeliveredTextMessageList undelivered(qint64 roomId) const;

private:
    enum class State
    {
        /// Handed to the network in the current session.
        Sent,
        /// Certainly not at the service: sent again after the next sign-in.
        ToSend,
        /// Perhaps at the service: sent again after the next sign-in unless
        /// the state the service sends holds it.
        ToReconcile,
    };

    struct Line
    {
        qint64 transactionId = 0;
        /// 0 for an invitation's first message, whose room the service makes.
        qint64 roomId = 0;
        qint64 clientTimeMillis = 0;
        QString text;
        /// The room's newest message id when the line first went out: the
        /// service's message for it is newer.
        qint64 newestIdAtFirstSend = 0;
        int sends = 0;
        qint64 sentAtMillis = 0;
        State state = State::Sent;
    };

    struct UndeliveredLine
    {
        qint64 id = 0;
        Line line;
    };

    void onModelEvent(const ModelEvent& event);
    void onNetworkEvent(const NetworkEvent& event);
    void onCommandsUnconfirmed(const UnconfirmedCommandList& commands);
    /// A message of the service arrived or was loaded: the line it stands for is delivered.
    void onTextMessageCreated(qint64 roomId, qint64 textMessageId);
    /// Removes the room's first line shown as not delivered that `standsFor` accepts.
    bool takeUndelivered(qint64 roomId, const std::function<bool(const Line&)>& standsFor);
    /// Once signed in with the state loaded: sends what waits, reconciles what may have arrived.
    void scheduleSettling();
    void settle();
    void sendLine(Line line);
    void sendChangesAgain();
    void markUndelivered(const Line& line, const char* why);
    void showUndelivered(qint64 roomId);
    bool isSignedInWithState() const;
    qint64 newestTextMessageId(qint64 roomId) const;
    Room* talkerRoom(qint64 roomId) const;

    ControllerNeeds* m_pControllerNeeds; // Not owned.
    QTimer* m_pSettleTimer; // Owned (child).
    /// In the order written.
    QList<Line> m_lines;
    /// Edits and deletions a session left unconfirmed, as they were sent.
    QStringList m_changes;
    /// (room id, message id) of the service's messages taken as lines, oldest
    /// first, and the same as a set.
    QList<QPair<qint64, qint64>> m_echoes;
    QSet<QPair<qint64, qint64>> m_echoSet;
    /// By room id; kept across sign-ins, shown while the room is in the model.
    QHash<qint64, QList<UndeliveredLine>> m_undelivered;
    static inline int s_settleMillis = SettleMillis;
};

} // namespace controller_impl
