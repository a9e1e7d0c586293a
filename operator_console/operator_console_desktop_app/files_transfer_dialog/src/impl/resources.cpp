/*
 * Registers the component's embedded resource file and loads its icons from it, both within the
 * constructor of the one shared instance that `global()` creates on its first call.
 */
#include "files_transfer_dialog/src/impl/resources.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initFilesTransferDialogResources()
{
    Q_INIT_RESOURCE(files_transfer_dialog);
}

namespace files_transfer_dialog_impl {

const Resources& Resources::global()
{
    static const Resources instance;
    return instance;
}

Resources::Resources()
{
    // Must precede the loading below: paths under ":/" are found only once their resource data is
    // registered.
    initFilesTransferDialogResources();
    const auto icon = [](const char* name) { return SvgIcon::fromFile(QStringLiteral(":/files_transfer_dialog/") + QLatin1String(name)); };
    filesTransferButtonIcon = icon("files-transfer-button.svg");
    terminateActionIcon = icon("terminate-action.svg");
    repeatActionIcon = icon("repeat-action.svg");
    removeActionIcon = icon("remove-action.svg");
}

} // namespace files_transfer_dialog_impl
