/*
 * Keeps the editor's enabled state and placeholder in step with the room. The constructor
 * subscribes to the room's writability events and applies the state once; each event then runs
 * adjust() again, which reads everything afresh from the model. The pane's editor has to exist
 * before the watcher is created.
 */
#include "input_pane/src/impl/textmessageeditorstatewatcher.h"

#include "input_pane/src/impl/inputpaneimpl.h"
#include "input_pane/src/impl/msg.h"
#include "input_pane/src/impl/roomevents.h"
#include "model_core/model.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "view_context/viewcontext.h"

namespace input_pane_impl {

TextMessageEditorStateWatcher::TextMessageEditorStateWatcher(InputPaneImpl* pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{
    pane->viewContext()->model->modelEventDispatcher->subscribe(
        this, WritabilityKinds, ModelEventKey::room(pane->roomId()), &TextMessageEditorStateWatcher::adjust);
    // Events report only changes, so the starting state has to be applied by hand.
    adjust();
}

void TextMessageEditorStateWatcher::adjust()
{
    // A missing room disables the editor and leaves the placeholder empty. So does a talker's
    // proactive room with a pending invitation, since only Monitor has an explanation.
    const Room* room = m_pane->findRoom();
    m_pane->editor()->setEnabled(room != nullptr && isWritable(*room));
    // An empty, greyed-out box says why it is so.
    const bool monitored = room != nullptr && room->roomRelationType == RoomRelationType::Monitor;
    m_pane->editor()->setPlaceholderText(monitored ? Msg::you_are_monitoring_this_chat() : QString());
}

} // namespace input_pane_impl
