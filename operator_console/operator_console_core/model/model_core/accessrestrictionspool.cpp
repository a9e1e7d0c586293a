/*
 * Holds heap-allocated address entries and frees them once they are dropped from the list or the
 * pool goes away. A replacement is stored before its event goes out through the model, so
 * receivers already read the new list.
 */
#include "model_core/accessrestrictionspool.h"

#include "model_core/model.h"
#include "model_events/accessrestrictionspoolupdatedmodelevent.h"

#include <QSet>

AccessRestrictionsPool::AccessRestrictionsPool(Model* model)
    : QObject(model)
    , m_model(model)
{ }

AccessRestrictionsPool::~AccessRestrictionsPool()
{
    clear();
}

void AccessRestrictionsPool::update(const QList<AccessRestrictionsIpAddress*>& ipAddresses)
{
    // An entry handed back in the new list stays alive.
    const QSet<AccessRestrictionsIpAddress*> kept(ipAddresses.cbegin(), ipAddresses.cend());
    // Entries are compared by pointer: with A and B held and B and C given, only A is deleted.
    for (AccessRestrictionsIpAddress* entry : std::as_const(accessRestrictionsIpAddresses)) {
        if (!kept.contains(entry))
            delete entry;
    }
    accessRestrictionsIpAddresses = ipAddresses;
    m_model->emitModelEvent(AccessRestrictionsPoolUpdatedModelEvent());
}

void AccessRestrictionsPool::clear()
{
    qDeleteAll(accessRestrictionsIpAddresses);
    accessRestrictionsIpAddresses.clear();
}
