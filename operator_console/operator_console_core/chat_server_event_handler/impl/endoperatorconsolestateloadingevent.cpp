/*
 * Passes the end of the console state's loading on to the model, without reading any arguments.
 */
#include "chat_server_event_handler/impl/endoperatorconsolestateloadingevent.h"

#include "model_core/model.h"

namespace chat_server_event_handler_impl {

void EndOperatorConsoleStateLoadingEvent::execute()
{
    m_model->onEndOperatorConsoleStateLoading();
}

} // namespace chat_server_event_handler_impl
