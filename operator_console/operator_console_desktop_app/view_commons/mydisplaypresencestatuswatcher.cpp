/*
 * Recomputes the displayed status whenever the model reports a changed presence or the network a
 * changed state. Both paths end in refresh(), which reads both sources anew, so the order of the
 * two events does not matter.
 */
#include "view_commons/mydisplaypresencestatuswatcher.h"

#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "network_core/network.h"
#include "network_core/networkevent.h"
#include "view_context/viewcontext.h"

MyDisplayPresenceStatusWatcher* MyDisplayPresenceStatusWatcher::instance(ViewContext* viewContext)
{
    if (auto* found = viewContext->findChild<MyDisplayPresenceStatusWatcher*>())
        return found;
    return new MyDisplayPresenceStatusWatcher(viewContext);
}

MyDisplayPresenceStatusWatcher::MyDisplayPresenceStatusWatcher(ViewContext* viewContext)
    : QObject(viewContext)
    , m_viewContext(viewContext)
{
    // Registers the type with Qt's meta-type system, which queued signal connections need to copy
    // the argument.
    qRegisterMetaType<MyDisplayPresenceStatus>();
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::MyOperatorPresenceStatusChangedModelEvent }, &MyDisplayPresenceStatusWatcher::refresh);
    connect(viewContext->network, &Network::networkEvent, this, &MyDisplayPresenceStatusWatcher::onNetworkEvent);
    // Replaces the default Offline at once. No view can be connected yet, so a first reader must
    // take the value from the field.
    refresh();
}

void MyDisplayPresenceStatusWatcher::refresh()
{
    const MyDisplayPresenceStatus composed
        = MyDisplayPresenceStatus::compose(m_viewContext->network->networkState(), m_viewContext->model->myOperatorPresenceStatus);
    if (composed == displayPresenceStatus)
        return;
    const MyDisplayPresenceStatus old = displayPresenceStatus;
    // Stored before the signal, so that slots reading the field see the new value.
    displayPresenceStatus = composed;
    Q_EMIT changed(old);
}

void MyDisplayPresenceStatusWatcher::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type == NetworkEventType::NetworkStateChanged)
        refresh();
}
