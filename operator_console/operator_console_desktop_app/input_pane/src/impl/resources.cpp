/*
 * Loads the pane's SVG icons from the compiled-in Qt resource bundle into one shared object on the
 * first call of global().
 */
#include "input_pane/src/impl/resources.h"

// The bundle's initialiser lives in the global namespace.
static void initInputPaneResources()
{
    Q_INIT_RESOURCE(input_pane);
}

namespace input_pane_impl {

namespace {

SvgIcon icon(const char* fileName)
{
    // The argument is a bare file name: "send-icon.svg" becomes ":/input_pane/send-icon.svg".
    return SvgIcon::fromFile(QStringLiteral(":/input_pane/") + QLatin1String(fileName));
}

} // namespace

Resources::Resources()
{
    // Has to precede the icon loads: a bundle linked in from a static library may not be
    // registered until this call, and its paths would not resolve.
    initInputPaneResources();
    sendIcon = icon("send-icon.svg");
    cannedResponsesIcon = icon("canned-responses-icon.svg");
    selectSmileyIcon = icon("select-smiley-icon.svg");
    selectAllIcon = icon("select-all-icon.svg");
    cutIcon = icon("cut-icon.svg");
    copyIcon = icon("copy-icon.svg");
    pasteIcon = icon("paste-icon.svg");
    sendFileIcon = icon("send-file-icon.svg");
    sendImageFromClipboardIcon = icon("send-image-from-clipboard-icon.svg");
    showImagePreviewsIcon = icon("show-image-previews-icon.svg");
    hideImagePreviewsIcon = icon("hide-image-previews-icon.svg");
    inviteOperatorIcon = icon("invite-operator-icon.svg");
    blockIcon = icon("block-icon.svg");
}

const Resources& Resources::global()
{
    // Constructed on first use, so no icon is loaded during static initialisation.
    static const Resources resources;
    return resources;
}

} // namespace input_pane_impl
