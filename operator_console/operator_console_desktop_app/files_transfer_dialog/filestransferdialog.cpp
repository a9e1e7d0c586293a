#include "files_transfer_dialog/filestransferdialog.h"

#include "qtaux_widgets_base/widgetutil.h"
#include "view_commons/viewplaceholder.h"

namespace files_transfer_dialog_impl {

// Stands in until the window is built: it shows itself and uploads nothing.
class FilesTransferDialogImpl : public FilesTransferDialog
{
public:
    FilesTransferDialogImpl()
        : FilesTransferDialog(nullptr)
    {
        ViewPlaceholder::fill(this, QStringLiteral("Files transfer manager"));
    }

    void sendFilesToRoom(qint64, const QList<QString>&, bool) override { WidgetUtil::showRaiseActivate(this); }
    QWidget* createFilesTransferManagerButton(QWidget* parent) override { return new QWidget(parent); }
};

} // namespace files_transfer_dialog_impl

FilesTransferDialog* FilesTransferDialog::createImpl(ViewContext*)
{
    return new files_transfer_dialog_impl::FilesTransferDialogImpl();
}
