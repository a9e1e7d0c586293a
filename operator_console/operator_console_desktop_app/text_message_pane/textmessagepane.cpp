#include "text_message_pane/textmessagepane.h"

#include "view_commons/viewplaceholder.h"

namespace text_message_pane_impl {

// Stands in until the view is built.
class TextMessagePaneImpl : public TextMessagePane
{
public:
    TextMessagePaneImpl(qint64, ViewContext*, QWidget* parent)
        : TextMessagePane(parent)
    {
        ViewPlaceholder::fill(this, QStringLiteral("Transcript"));
    }
};

} // namespace text_message_pane_impl

TextMessagePane* TextMessagePane::createImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent)
{
    return new text_message_pane_impl::TextMessagePaneImpl(roomId, viewContext, parent);
}
