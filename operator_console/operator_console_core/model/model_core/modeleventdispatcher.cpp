/*
 * Hands each event, synchronously, to the handlers subscribed to its kind, either for all events
 * of that kind or only for those carrying a given key. Each kind has an audience: one list for
 * subscriptions without a key and one list per key, all sorted by id. Dispatching merges the
 * matching lists into a snapshot, so handlers may subscribe, unsubscribe or destroy receivers
 * meanwhile. Subscriptions ended during a delivery are only marked, and freed when the outermost
 * delivery is over.
 */
#include "model_core/modeleventdispatcher.h"

#include "model_events/modelevent.h"

#include <QDebug>
#include <QVarLengthArray>

#include <algorithm>

struct ModelEventDispatcher::Subscription
{
    // Taken from a growing counter, so sorting by id gives the order of subscription.
    SubscriptionId id;
    QObject* receiver; // Not owned.
    // Holds only kinds that passed the checks in add(), whose audiences exist; enter() and leave()
    // index the table relying on that.
    QList<ModelEventType::Value> kinds;
    // Empty for a subscription that wants every event of its kinds.
    std::optional<ModelEventKey> key;
    Handler handler;
    bool isActive = true;
};

namespace {

bool isBefore(const auto* subscription, ModelEventDispatcher::SubscriptionId id)
{
    return subscription->id < id;
}

/// Keeps the list in the order of subscription.
template <typename List, typename Item> void insertInOrder(List* list, Item* item)
{
    // With ids 3, 5 and 9 in the list, 7 goes in front of 9. Appending would not do, since
    // setKey() moves old subscriptions, with their old ids, into other lists.
    list->insert(std::lower_bound(list->begin(), list->end(), item->id, [](const Item* a, auto id) { return isBefore(a, id); }), item);
}

template <typename List, typename Item> void removeFrom(List* list, Item* item)
{
    // The binary search relies on the sorted order; the pointer comparison leaves the list alone
    // if the item is not in it.
    const auto found = std::lower_bound(list->begin(), list->end(), item->id, [](const Item* a, auto id) { return isBefore(a, id); });
    if (found != list->end() && *found == item)
        list->erase(found);
}

} // namespace

ModelEventDispatcher::ModelEventDispatcher(QObject* parent)
    : QObject(parent)
{ }

ModelEventDispatcher::~ModelEventDispatcher()
{
    qDeleteAll(m_subscriptions);
}

ModelEventDispatcher::SubscriptionId ModelEventDispatcher::subscribe(QObject* receiver, Kinds kinds, Handler handler)
{
    return add(receiver, kinds, std::nullopt, std::move(handler));
}

ModelEventDispatcher::SubscriptionId ModelEventDispatcher::subscribe(
    QObject* receiver, Kinds kinds, const ModelEventKey& key, Handler handler)
{
    return add(receiver, kinds, key, std::move(handler));
}

ModelEventDispatcher::SubscriptionId ModelEventDispatcher::add(
    QObject* receiver, Kinds kinds, const std::optional<ModelEventKey>& key, Handler handler)
{
    auto* subscription = new Subscription { ++m_lastId, receiver, {}, key, std::move(handler) };
    for (ModelEventType::Value kind : kinds) {
        // The call also creates the audience that enter() will need. A kind given twice is taken
        // once, or the subscription would be listed twice.
        if (audienceOf(kind) == nullptr || subscription->kinds.contains(kind))
            continue;
        // Such a pair could not match an event, so this kind is logged and left out while the
        // others stay.
        if (key && !ModelEventKey::carries(kind, key->kind)) {
            qCritical().noquote() << "Model event kind carries no such key: " + ModelEventType(kind).name();
            continue;
        }
        subscription->kinds.append(kind);
    }
    m_subscriptions.insert(subscription->id, subscription);
    enter(subscription);
    auto known = m_byReceiver.find(receiver);
    // One connection serves all subscriptions of a receiver. unsubscribe() leaves even an empty
    // list in place, so that a later subscription does not connect a second time.
    if (known == m_byReceiver.end()) {
        known = m_byReceiver.insert(receiver, {});
        connect(receiver, &QObject::destroyed, this, [this, receiver] { onReceiverDestroyed(receiver); });
    }
    known->append(subscription->id);
    return subscription->id;
}

ModelEventDispatcher::Audience* ModelEventDispatcher::audienceOf(ModelEventType::Value kind)
{
    if (kind < 0) {
        qCritical().noquote() << "Unexpected model event kind: " + QString::number(int(kind));
        return nullptr;
    }
    // A handler that subscribes can grow the table in the middle of dispatch(), which no longer
    // touches its audience pointer by then.
    if (size_t(kind) >= m_audiences.size())
        m_audiences.resize(size_t(kind) + 1);
    return &m_audiences[size_t(kind)];
}

const ModelEventDispatcher::Audience* ModelEventDispatcher::audienceOf(ModelEventType::Value kind) const
{
    // A kind nobody subscribed to has no audience.
    return kind >= 0 && size_t(kind) < m_audiences.size() ? &m_audiences[size_t(kind)] : nullptr;
}

void ModelEventDispatcher::enter(Subscription* subscription)
{
    for (ModelEventType::Value kind : std::as_const(subscription->kinds)) {
        Audience& audience = m_audiences[size_t(kind)];
        if (subscription->key) {
            insertInOrder(&audience.byKey[*subscription->key], subscription);
            ++audience.keyedCount;
        } else {
            insertInOrder(&audience.everyKey, subscription);
        }
    }
}

void ModelEventDispatcher::leave(Subscription* subscription)
{
    for (ModelEventType::Value kind : std::as_const(subscription->kinds)) {
        Audience& audience = m_audiences[size_t(kind)];
        if (!subscription->key) {
            removeFrom(&audience.everyKey, subscription);
            continue;
        }
        const auto found = audience.byKey.find(*subscription->key);
        if (found == audience.byKey.end())
            continue;
        removeFrom(&found.value(), subscription);
        // Without this, each key ever watched would leave an empty list behind.
        if (found->isEmpty())
            audience.byKey.erase(found);
        --audience.keyedCount;
    }
}

void ModelEventDispatcher::setKey(SubscriptionId id, const ModelEventKey& key)
{
    Subscription* subscription = m_subscriptions.value(id);
    if (subscription == nullptr || subscription->key == key)
        return;
    // The order matters: leave() finds the lists by the old key, enter() by the new one. The id is
    // kept, and with it the place in the order of delivery.
    leave(subscription);
    subscription->key = key;
    enter(subscription);
}

void ModelEventDispatcher::unsubscribe(SubscriptionId id)
{
    Subscription* subscription = m_subscriptions.value(id);
    if (subscription == nullptr)
        return;
    const auto known = m_byReceiver.find(subscription->receiver);
    if (known != m_byReceiver.end())
        known->removeOne(id);
    end(id);
}

void ModelEventDispatcher::end(SubscriptionId id)
{
    Subscription* subscription = m_subscriptions.take(id);
    if (subscription == nullptr)
        return;
    leave(subscription);
    // Tells a running dispatch() that has this subscription in its snapshot to pass it over.
    subscription->isActive = false;
    // A delivery under way may still hold it.
    if (m_deliveryDepth > 0)
        m_ended.emplace_back(subscription);
    else
        delete subscription;
}

void ModelEventDispatcher::onReceiverDestroyed(QObject* receiver)
{
    // The receiver is already being destroyed, so its pointer serves only as a lookup key. Taking
    // the whole list first means end() need not edit it.
    const QList<SubscriptionId> ids = m_byReceiver.take(receiver);
    for (SubscriptionId id : ids)
        end(id);
}

void ModelEventDispatcher::dispatch(const ModelEvent& event)
{
    // The const overload is chosen on purpose: it does not create an audience for a kind without
    // subscribers.
    const Audience* audience = std::as_const(*this).audienceOf(event.type().m_value);
    if (audience == nullptr)
        return;
    // A copy, because handlers may change the lists. A subscription or key change made by a
    // handler takes effect from the next dispatch(). Up to 32 entries fit without a heap
    // allocation.
    QVarLengthArray<Subscription*, 32> reached(audience->everyKey.cbegin(), audience->everyKey.cend());
    // Spares working out the event's keys when nobody subscribed to this kind by key.
    if (audience->keyedCount > 0) {
        const qsizetype everyKeyCount = reached.size();
        for (const ModelEventKey& key : ModelEventKey::keysOf(event)) {
            const auto found = audience->byKey.constFind(key);
            if (found != audience->byKey.cend())
                reached.append(found->constData(), found->size());
        }
        if (reached.size() > everyKeyCount) {
            // Each list is sorted, but their concatenation is not: 2 and 8 without a key followed
            // by 5 with one become 2, 5, 8. Sorting also brings duplicates together, as
            // std::unique needs.
            const auto byOrder = [](const Subscription* a, const Subscription* b) { return a->id < b->id; };
            std::sort(reached.begin(), reached.end(), byOrder);
            // A key the event carries twice.
            reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
        }
    }
    // A handler may cause another event, which nests a dispatch() in this one. Ended subscriptions
    // are freed only at depth zero, because an outer loop may still hold pointers to them.
    ++m_deliveryDepth;
    for (Subscription* subscription : reached) {
        if (!subscription->isActive)
            continue;
        ++m_deliveryCount;
        subscription->handler(event);
    }
    if (--m_deliveryDepth == 0)
        m_ended.clear();
}

int ModelEventDispatcher::subscriptionCount(ModelEventType::Value kind) const
{
    const Audience* audience = audienceOf(kind);
    // The keyed part comes from a running count, so the lists per key need not be walked. A
    // subscription to three kinds counts once under each of them.
    return audience == nullptr ? 0 : int(audience->everyKey.size()) + audience->keyedCount;
}
