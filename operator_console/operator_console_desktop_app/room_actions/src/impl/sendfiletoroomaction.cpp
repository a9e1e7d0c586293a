/*
 * Lets the operator pick files and passes them on through the view context's
 * sendFilesToRoomRequested signal. The constructor wires the trigger and subscribes adjust() to
 * changes of this room's relation type, then calls it once for the first state. onTriggered() runs
 * a modal dialog, so after it the code works from local copies and guarded pointers and no longer
 * touches its members.
 */
#include "room_actions/src/impl/sendfiletoroomaction.h"

#include "application_config_core/profile.h"
#include "config/generalconfig.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "room_actions/src/impl/abstractroomaction.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>

namespace room_actions_impl {

SendFileToRoomAction::SendFileToRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : QAction(Msg::send_file(), parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    connect(this, &QAction::triggered, this, &SendFileToRoomAction::onTriggered);
    // The key limits the subscription to this room, so relation changes in other rooms don't call
    // adjust().
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomRelationTypeChangedModelEvent }, ModelEventKey::room(m_roomId), &SendFileToRoomAction::adjust);
    adjust();
}

void SendFileToRoomAction::onTriggered()
{
    // The room may have gone since the action was last adjusted, so it is looked up again before a
    // dialog opens.
    if (m_viewContext->model->roomPool->findRoomByRoomId(m_roomId) == nullptr) {
        AbstractRoomAction::logRoomNotFound(m_roomId);
        return;
    }
    // The dialog runs its own event loop, in which the room, its action set
    // and this action may go: what follows it uses only these copies.
    const qint64 roomId = m_roomId;
    QPointer<ViewContext> viewContext = m_viewContext;
    GeneralConfig config = GeneralConfig::getFrom(viewContext->profile);
    // A remembered folder that has since been deleted or unmounted fails isDir(), and the dialog
    // then opens in the home folder.
    const QString startFolder
        = !config.m_sendFileDirPath.isEmpty() && QFileInfo(config.m_sendFileDirPath).isDir() ? config.m_sendFileDirPath : QDir::homePath();

    // The main window is the dialog's parent and would delete it on its own destruction; the
    // QPointer turns null then and prevents a second delete.
    QPointer<QFileDialog> dialog = new QFileDialog(viewContext->mainWindow(), Msg::choose_file_to_send(), startFolder);
    dialog->setObjectName(QStringLiteral("SendFileDialog"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (dialog.isNull() || viewContext.isNull())
        return;
    // Selection and folder must be read before the dialog is deleted.
    const QList<QString> files = dialog->selectedFiles();
    const QString folder = dialog->directory().path();
    delete dialog;
    // A cancelled dialog leaves the remembered folder as it was.
    if (!accepted || files.isEmpty())
        return;
    // The main window refuses a room that went meanwhile.
    Q_EMIT viewContext->sendFilesToRoomRequested(roomId, files);
    // Slots run inside the emit and may bring the view context down, so it is checked again before
    // its profile is used.
    if (viewContext.isNull())
        return;
    config.m_sendFileDirPath = folder;
    config.saveTo(viewContext->profile);
}

void SendFileToRoomAction::adjust()
{
    // Disabled first, so that the early return for a missing room leaves the action off.
    setEnabled(false);
    const Room* room = m_viewContext->model->roomPool->findRoomByRoomId(m_roomId);
    if (room == nullptr) {
        AbstractRoomAction::logRoomNotFound(m_roomId);
        return;
    }
    setEnabled(room->roomRelationType == RoomRelationType::Talker && !room->isProactive());
}

} // namespace room_actions_impl
