/*
 * Tells the model's visitor pool that its loading has ended, without reading any arguments.
 */
#include "chat_server_event_handler/impl/endvisitorpoolloadingevent.h"

#include "model_core/model.h"
#include "model_core/visitorpool.h"

namespace chat_server_event_handler_impl {

void EndVisitorPoolLoadingEvent::execute()
{
    m_model->visitorPool->onEndLoading();
}

} // namespace chat_server_event_handler_impl
