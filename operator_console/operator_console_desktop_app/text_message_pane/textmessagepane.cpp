/*
 * Forwards the pane's creation and its first-use steps to TextMessagePaneImpl, so that callers
 * need only the public header and not the implementation's.
 */
#include "text_message_pane/textmessagepane.h"

#include "text_message_pane/src/impl/textmessagepaneimpl.h"

TextMessagePane* TextMessagePane::createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new text_message_pane_impl::TextMessagePaneImpl(roomId, viewContext, parent);
}

QList<std::function<void()>> TextMessagePane::firstUseSteps(ViewContext* viewContext)
{
    return text_message_pane_impl::TextMessagePaneImpl::firstUseSteps(viewContext);
}
