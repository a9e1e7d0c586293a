// The Files transfer manager in the screenshot gallery: a list with a
// transfer in every state, one of them selected, and the progress button.

#include "screenshot_gallery/gallery.h"

#include "canned_responses_view/tests/cannedresponsestestsupport.h"
#include "files_transfer_dialog/src/impl/filestransferdialogimpl.h"
#include "files_transfer_dialog/src/impl/filestransferinfopool.h"
#include "files_transfer_dialog/src/impl/filestransferlistview.h"
#include "room_actions/gallery/roomsgallerycontext.h"

#include <QFile>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTemporaryDir>

namespace {

using files_transfer_dialog_impl::FilesTransferDialogImpl;
using files_transfer_dialog_impl::FilesTransferInfoPool;
using files_transfer_dialog_impl::FileTransferInfo;

/// A profile with two chats and the window inside the host, over files in a
/// folder that lives as long as the host.
struct Scene
{
    // Upload size the scenes report to the pool, independent of the 20480-byte files on disk; 40
    // percent of it is 1048576 bytes.
    static constexpr qint64 TotalBytes = 2621440;

    // Both rooms are added before a transfer can be, because the pool drops a failed transfer
    // whose room it cannot find in the model.
    Scene(QWidget* host, const QString& profileName)
        : context(rooms_gallery::GalleryContext::make(host, profileName))
        , folder(new QTemporaryDir)
    {
        // The lambda holds its own copy of the pointer, so deleting the folder does not depend on
        // the Scene still being there.
        QObject::connect(host, &QObject::destroyed, [folder = folder] { delete folder; });
        context->mainWindow->hide();
        context->addRoom(5, QStringLiteral("Anna"));
        context->addRoom(6, QStringLiteral("Boris"));
        window = static_cast<FilesTransferDialogImpl*>(FilesTransferDialog::createImpl(context->context));
        // A window of its own, going with the host.
        window->setParent(host, window->windowFlags());
        window->resize(660, 420);
    }

    // Creates the file, queues it straight in the pool and returns its id. The pool appends at the
    // end, so the last id is the new one. A name still queued for the same room would be skipped,
    // and the id of some other transfer returned.
    QString add(const QString& name, qint64 roomId)
    {
        // The file has to exist before it is queued: the pool checks that on append and would mark
        // the transfer failed.
        const QString path = folder->filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.resize(20480);
        pool()->appendFilesTransferList(roomId, { path }, false);
        return pool()->fileTransferIds().last();
    }
    // Puts a transfer in the running state with the given share sent. Even 100 percent stays
    // Transferring, since Completed would take the row out of the list.
    void sent(const QString& id, int percent)
    {
        pool()->updateTransferStatus(id, FileTransferInfo::Transferring);
        pool()->updateBytesToSend(id, TotalBytes);
        pool()->updateBytesSent(id, TotalBytes * percent / 100);
    }
    // With its room known, the record survives the change to Failed, so the text that follows
    // still finds it.
    void fail(const QString& id, const QString& error)
    {
        pool()->updateTransferStatus(id, FileTransferInfo::Failed);
        pool()->updateErrorString(id, error);
    }
    FilesTransferInfoPool* pool() const { return window->pool(); }

    rooms_gallery::GalleryContext* context;
    QTemporaryDir* folder; // Owned until the host goes.
    FilesTransferDialogImpl* window = nullptr; // Owned by the host.
};

// Initializing the constant registers the state; the lambda builds the scene when it is called
// with a host.
[[maybe_unused]] const bool window = canned_responses_test::registerWindowState("files_transfer_dialog", "window", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("Transfers"));
    QObject::connect(host, &QObject::destroyed, [scene] { delete scene; });
    scene->add(QStringLiteral("contract-draft.docx"), 5);
    const QString running = scene->add(QStringLiteral("quarterly-report-2026.pdf"), 5);
    scene->sent(running, 40);
    const QString done = scene->add(QStringLiteral("photo-of-the-jacket.png"), 6);
    scene->sent(done, 100);
    const QString deleted = scene->add(QStringLiteral("screenshot.png"), 6);
    scene->fail(deleted, QStringLiteral("File not found."));
    // Removed only after queueing, so the row went through the pool's check as an existing file
    // and its error is the one set by hand.
    QFile::remove(scene->folder->filePath(QStringLiteral("screenshot.png")));
    scene->fail(scene->add(QStringLiteral("price-list.xlsx"), 5), QStringLiteral("File transfer error: Connection closed"));
    scene->pool()->updateTransferStatus(scene->add(QStringLiteral("notes.txt"), 6), FileTransferInfo::Terminated);
    auto* view = scene->window->listView();
    // Row 1 is the running upload, the second one added.
    view->selectionModel()->setCurrentIndex(view->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    return scene->window;
});

// The second file stays Queued and does not count towards the progress, so the bar shows 1572864
// of 2621440 bytes, 60 percent. The host must already have a layout, as the row is added to it.
[[maybe_unused]] const bool progressButton = gallery::registerState("files_transfer_dialog", "progress_button", [](QWidget* host) {
    auto* scene = new Scene(host, QStringLiteral("Transfers-button"));
    QObject::connect(host, &QObject::destroyed, [scene] { delete scene; });
    scene->sent(scene->add(QStringLiteral("quarterly-report-2026.pdf"), 5), 60);
    scene->add(QStringLiteral("contract-draft.docx"), 5);
    auto* row = new QWidget(host);
    auto* layout = new QHBoxLayout(row);
    QWidget* button = scene->window->createFilesTransferManagerButton(row);
    button->setFixedSize(48, 48);
    layout->addWidget(button);
    layout->addWidget(new QLabel(QStringLiteral("60 % of the running uploads sent"), row));
    layout->addStretch(1);
    host->layout()->addWidget(row);
    return host;
});

} // namespace
