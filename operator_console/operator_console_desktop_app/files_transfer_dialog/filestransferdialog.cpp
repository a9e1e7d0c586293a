/*
 * Hands callers the window as its abstract type, keeping the implementing class behind one
 * factory.
 */
#include "files_transfer_dialog/filestransferdialog.h"

#include "files_transfer_dialog/src/impl/filestransferdialogimpl.h"

FilesTransferDialog* FilesTransferDialog::createImpl(ViewContext* viewContext)
{
    return new files_transfer_dialog_impl::FilesTransferDialogImpl(viewContext);
}
