/*
 * Sends the clipboard's image into the room through sendImageToRoomRequested and keeps the action
 * enabled just while that makes sense. Two sources drive adjust(): changes of the room's relation
 * type, which call it directly, and clipboard signals, which call it through delayed timers.
 * adjust() merely asks whether an image is on offer; the image itself is fetched in onTriggered().
 */
#include "room_actions/src/impl/sendimagefromclipboardaction.h"

#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/modeleventdispatcher.h"
#include "model_core/room.h"
#include "room_actions/src/impl/abstractroomaction.h"
#include "room_actions/src/impl/msg.h"
#include "view_context/viewcontext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTimer>

namespace room_actions_impl {

SendImageFromClipboardAction::SendImageFromClipboardAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, Msg::send_image_from_clipboard(), parent)
{
    connect(this, &QAction::triggered, this, &SendImageFromClipboardAction::onTriggered);
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this, &SendImageFromClipboardAction::adjustNowAndLater);
    // changed() also reports modes other than the global clipboard; the slot ignores its mode
    // argument and adjust() looks at QClipboard::Clipboard in any case.
    connect(clipboard, &QClipboard::changed, this, &SendImageFromClipboardAction::adjustNowAndLater);
    viewContext->model->modelEventDispatcher->subscribe(
        this, { ModelEventType::RoomRelationTypeChangedModelEvent }, ModelEventKey::room(m_roomId), &SendImageFromClipboardAction::adjust);
    adjust();
}

void SendImageFromClipboardAction::onTriggered()
{
    const QImage image = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
    // Possible although the action was enabled: the clipboard may have changed since the last
    // check, or its data may not convert to an image.
    if (image.isNull()) {
        qCritical() << "No image in clipboard";
        return;
    }
    Q_EMIT m_viewContext->sendImageToRoomRequested(m_roomId, image);
}

void SendImageFromClipboardAction::adjustNowAndLater()
{
    // Checks follow after 0, 100 and 1000 ms. Even the zero delay waits for the event loop, so
    // adjust() doesn't run inside the clipboard's signal. With this as context, pending timers
    // lapse when the action is destroyed.
    for (int delay : RecheckDelaysMs)
        QTimer::singleShot(delay, this, &SendImageFromClipboardAction::adjust);
}

void SendImageFromClipboardAction::adjust()
{
    setEnabled(false);
    const Room* room = findRoom();
    if (room == nullptr) {
        AbstractRoomAction::logRoomNotFound(m_roomId);
        return;
    }
    if (room->roomRelationType != RoomRelationType::Talker || room->isProactive())
        return;
    // Whether an image is offered, without decoding it: every room looks at
    // every clipboard change three times.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    setEnabled(data != nullptr && data->hasImage());
}

} // namespace room_actions_impl
