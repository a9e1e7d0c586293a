#include "text_message_pane/src/impl/resources.h"

#include <QDir>

namespace text_message_pane_impl {

Resources::Resources()
{
    Q_INIT_RESOURCE(text_message_pane);
    imagePreview.load(QStringLiteral(":/text_message_pane/image-preview.svg"));
}

const Resources& Resources::instance()
{
    static const Resources resources;
    return resources;
}

} // namespace text_message_pane_impl
