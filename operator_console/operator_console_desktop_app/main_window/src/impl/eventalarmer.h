#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class CornerNotifications;
class EventConfig;
class Model;
class ModelEvent;
class Operator;
class Profile;
class ProfileUpdatedEvent;
class QTimer;
class ViewContext;

namespace main_window_impl {

/// Repeats the visitor-call sound while a visitor waits in a room where the
/// operator talks: at once when such a room comes, then every period.
class VisitorCallAlarmer : public QObject
{
public:
    static inline int periodMillis = 4000;

    VisitorCallAlarmer(Profile* profile, Model* model, QObject* parent);

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void onModelEvent(const ModelEvent& event);
    void service();
    void restart();

    Profile* m_profile; // Not owned.
    Model* m_model; // Not owned.
    QTimer* m_timer; // Owned (child).
};

/// Turns model changes into the operator's alerts, as the profile's event
/// settings say: a sound, a corner notification, the window raised, the
/// taskbar entry flashing.
class EventAlarmer : public QObject
{
public:
    static constexpr int AlertMillis = 10000;

    EventAlarmer(ViewContext* viewContext, QObject* parent);

private:
    void onModelEvent(const ModelEvent& event);
    void onOperatorPoolUpdated(const QList<Operator>& oldOperators);
    void onRoomCreated(qint64 roomId);
    void onTextMessageCreated(qint64 roomId, qint64 textMessageId);
    void onPresenceChanged(const Operator& current);
    /// Sound, notification, raising and flashing as `config` says; the sound only when `withSound`.
    void alert(const EventConfig& config, bool withSound, const std::function<void(CornerNotifications*)>& notify);

    ViewContext* m_viewContext; // Not owned.
    /// The events whose sound played in this turn of the event loop: a burst
    /// of messages that one reply brings sounds once, not once a message.
    QSet<QString> m_soundedThisTurn;
    QTimer* m_turnTimer; // Owned (child); runs out when the turn is over.
    VisitorCallAlarmer* m_visitorCallAlarmer; // Owned (child).
    CornerNotifications* m_cornerNotifications; // Owned (child).
};

} // namespace main_window_impl
