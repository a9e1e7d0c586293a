/*
 * Ignores the event: nothing is read or played here.
 */
#include "chat_server_event_handler/impl/playsoundevent.h"

namespace chat_server_event_handler_impl {

void PlaySoundEvent::execute() { }

} // namespace chat_server_event_handler_impl
