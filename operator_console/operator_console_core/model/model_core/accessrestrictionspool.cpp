#include "model_core/accessrestrictionspool.h"

#include "model_core/model.h"
#include "model_events/accessrestrictionspoolupdatedmodelevent.h"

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
    clear();
    accessRestrictionsIpAddresses = ipAddresses;
    m_model->emitModelEvent(AccessRestrictionsPoolUpdatedModelEvent());
}

void AccessRestrictionsPool::clear()
{
    qDeleteAll(accessRestrictionsIpAddresses);
    accessRestrictionsIpAddresses.clear();
}
