/*
 * Fills the popup with the window's shared actions, so its entries follow their enabled state. The
 * menu does not own them, and they outlive it.
 */
#include "files_transfer_dialog/src/impl/contextmenu.h"

#include "files_transfer_dialog/src/impl/actions.h"

namespace files_transfer_dialog_impl {

ContextMenu::ContextMenu(Actions* actions, bool overRow, QWidget* parent)
    : ContextMenuBase(parent)
{
    setObjectName(QStringLiteral("FilesTransferContextMenu"));
    // Off a row there is no transfer to act on.
    if (!overRow)
        return;
    addAction(actions->openFileLocationAction());
    setDefaultAction(actions->openFileLocationAction());
    addSeparator();
    addAction(actions->terminateAction());
    addAction(actions->repeatAction());
    addAction(actions->terminateAllAction());
    addSeparator();
    addAction(actions->removeAction());
}

} // namespace files_transfer_dialog_impl
