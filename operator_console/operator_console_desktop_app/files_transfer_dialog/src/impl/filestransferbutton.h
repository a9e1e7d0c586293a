#pragma once

#include "qtaux_widgets_base/mbutton.h"

namespace files_transfer_dialog_impl {

class FilesTransferInfoPool;

/// A button on the upload queue that shows the overall progress of the
/// running uploads as a bar over its lower part. What a click does is the
/// host's.
class FilesTransferButton : public MButton
{
public:
    static const QColor barColor;

    FilesTransferButton(FilesTransferInfoPool* pool, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FilesTransferInfoPool* m_pool; // Not owned.
};

} // namespace files_transfer_dialog_impl
