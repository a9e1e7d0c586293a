/*
 * Tells the model's room pool that the loading has ended, without reading any arguments.
 */
#include "chat_server_event_handler/impl/endroomstateloadingevent.h"

#include "model_core/model.h"
#include "model_core/roompool.h"

namespace chat_server_event_handler_impl {

void EndRoomStateLoadingEvent::execute()
{
    m_model->roomPool->endRoomStateLoading();
}

} // namespace chat_server_event_handler_impl
