#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ViewContext;

/// The profile's Files transfer manager window and upload queue: a window of
/// its own, hidden until shown.
class FilesTransferDialog : public QWidget
{
public:
    /// The caller owns the window.
    static FilesTransferDialog* createImpl(ViewContext* viewContext);

    /// Queues the files for upload to the room and shows the transfer.
    virtual void sendFilesToRoom(qint64 roomId, const QList<QString>& fileList, bool deleteFilesAfterUpload) = 0;
    /// A button on the queue, owned by `parent`.
    virtual QWidget* createFilesTransferManagerButton(QWidget* parent) = 0;

protected:
    using QWidget::QWidget;
};
