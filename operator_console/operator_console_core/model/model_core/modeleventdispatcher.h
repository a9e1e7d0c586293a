#pragma once

#include "model_events/modeleventkey.h"
#include "model_events/modeleventtype.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class ModelEvent;

/// Hands each model event to the receivers that subscribed to its kind, and
/// among those that asked for one room, message or visitor only to the ones
/// whose key the event carries; delivering an event costs in proportion to
/// its receivers, not to everything that listens to the model. Receivers run
/// synchronously, in the order they subscribed, like the connections of one
/// signal. A subscription ends with its receiver or with unsubscribe(); one
/// made while an event is being delivered starts with the next event, one
/// ended meanwhile gets no more of it. GUI thread only.
class ModelEventDispatcher : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const ModelEvent&)>;
    using Kinds = std::initializer_list<ModelEventType::Value>;
    /// Names one subscription; 0 names none.
    using SubscriptionId = quint64;

    explicit ModelEventDispatcher(QObject* parent);
    ~ModelEventDispatcher() override;

    /// Events of the kinds, whatever they are about.
    SubscriptionId subscribe(QObject* receiver, Kinds kinds, Handler handler);
    /// Events of the kinds that carry the key. Every kind must be able to
    /// carry a key of its sort (ModelEventKey::carries); one that cannot is
    /// logged and left out, since it would never arrive.
    SubscriptionId subscribe(QObject* receiver, Kinds kinds, const ModelEventKey& key, Handler handler);

    /// The same with a member function of the receiver, which takes the event
    /// or nothing.
    template <typename Receiver, typename Method, typename = std::enable_if_t<std::is_member_function_pointer_v<Method>>>
    SubscriptionId subscribe(Receiver* receiver, Kinds kinds, Method method)
    {
        return subscribe(receiver, kinds, handlerOf(receiver, method));
    }
    template <typename Receiver, typename Method, typename = std::enable_if_t<std::is_member_function_pointer_v<Method>>>
    SubscriptionId subscribe(Receiver* receiver, Kinds kinds, const ModelEventKey& key, Method method)
    {
        return subscribe(receiver, kinds, key, handlerOf(receiver, method));
    }

    /// Follows another room, message or visitor; the subscription keeps its
    /// place in the order.
    void setKey(SubscriptionId id, const ModelEventKey& key);
    void unsubscribe(SubscriptionId id);

    void dispatch(const ModelEvent& event);

    /// Subscriptions to the kind, of every key and of one.
    int subscriptionCount(ModelEventType::Value kind) const;
    /// Handlers called so far, over all events.
    quint64 deliveryCount() const { return m_deliveryCount; }

private:
    template <typename Receiver, typename Method> static Handler handlerOf(Receiver* receiver, Method method)
    {
        return [receiver, method](const ModelEvent& event) {
            if constexpr (std::is_invocable_v<Method, Receiver*, const ModelEvent&>)
                std::invoke(method, receiver, event);
            else
                std::invoke(method, receiver);
        };
    }

    struct Subscription;
    struct Audience
    {
        /// In the order of subscription, as every list here.
        QList<Subscription*> everyKey;
        QHash<ModelEventKey, QList<Subscription*>> byKey;
        int keyedCount = 0;
    };

    SubscriptionId add(QObject* receiver, Kinds kinds, const std::optional<ModelEventKey>& key, Handler handler);
    void enter(Subscription* subscription);
    void leave(Subscription* subscription);
    void end(SubscriptionId id);
    void onReceiverDestroyed(QObject* receiver);
    /// The audience of a kind, made on its first subscription; null for a negative kind.
    Audience* audienceOf(ModelEventType::Value kind);
    const Audience* audienceOf(ModelEventType::Value kind) const;

    /// By kind: up to the highest kind subscribed to.
    std::vector<Audience> m_audiences;
    QHash<SubscriptionId, Subscription*> m_subscriptions; // Owned.
    QHash<QObject*, QList<SubscriptionId>> m_byReceiver;
    /// Ended while an event was being delivered: freed once no delivery runs.
    std::vector<std::unique_ptr<Subscription>> m_ended;
    SubscriptionId m_lastId = 0;
    int m_deliveryDepth = 0;
    quint64 m_deliveryCount = 0;
};
