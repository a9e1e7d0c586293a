#include "text_message_pane/src/impl/resources.h"

// The bundle's initialiser lives in the global namespace.
static void initTextMessagePaneResources()
{
    Q_INIT_RESOURCE(text_message_pane);
}

namespace text_message_pane_impl {

Resources::Resources()
{
    initTextMessagePaneResources();
    imagePreview.load(QStringLiteral(":/text_message_pane/image-preview.svg"));
}

const Resources& Resources::instance()
{
    static const Resources resources;
    return resources;
}

} // namespace text_message_pane_impl
