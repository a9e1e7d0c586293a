/*
 * Fills a notification for one message of a room and opens that room on a click. Just the two ids
 * are kept, so the constructor and eventConfig() each look the message up in the model, and both
 * must cope with one that is gone. System messages are server HTML and go through extractIcon()
 * and toPlainText(); other messages are treated as plain text and go through toHtml(). The
 * button's click and a mouse release on the widget both end in openRoom().
 */
#include "corner_notifications/src/impl/newmessagenotification.h"

#include "config/eventsconfig.h"
#include "corner_notifications/src/impl/msg.h"
#include "corner_notifications/src/impl/resources.h"
#include "model_core/model.h"
#include "model_core/modelerror.h"
#include "model_core/room.h"
#include "model_core/roompool.h"
#include "model_core/textmessagepool.h"
#include "model_entities/textmessage.h"
#include "qtaux_core_base/outsidetext.h"
#include "qtaux_widgets_base/mbutton.h"
#include "qtaux_widgets_base/outsiderichtext.h"
#include "view_context/viewcontext.h"

#include <QDebug>

namespace corner_notifications_impl {

namespace {

// The server's system messages carry one of its images, under this address
// (the placeholder is part of the text).
const QString ServerImagePrefix = QStringLiteral("{visitor-server-url}/static/root/images/module/room/message/");

} // namespace

NewMessageNotification::NewMessageNotification(ViewContext* viewContext, qint64 roomId, qint64 textMessageId)
    : NotificationWidget(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    const TextMessage message = findTextMessageByRoomIdAndTextMessageId(m_roomId, m_textMessageId);
    // The base constructor has already scheduled the placing; discard() makes that later call
    // return at once and leaves the deletion to the event loop.
    if (message.m_isNull) {
        discard();
        return;
    }
    if (message.m_textMessageType == TextMessageType::SystemMessage) {
        setIcon(extractIcon(message.m_text, this));
        setWindowTitle(Msg::system_message());
        setHtml(toPlainText(message.m_text));
    } else {
        setIcon(iconImage(Resources::MessageIcon));
        // No null check on the room: a message that is not null means the lookup above has just
        // found this room.
        setWindowTitle(
            Msg::message_from().arg(OutsideText::isolated(m_viewContext->model->roomPool->findRoomByRoomId(m_roomId)->displayName)));
        setHtml(toHtml(message.m_text));
    }
    auto* open = new MButton(Msg::room(), nullptr);
    open->setObjectName(QStringLiteral("roomButton"));
    addButton(open);
    connect(open, &MButton::clicked, this, &NewMessageNotification::openRoom);
}

EventConfig NewMessageNotification::eventConfig() const
{
    // Stands in when the message has gone since construction; static, so one default-made config
    // serves each such call.
    static const EventConfig missingMessageConfig;
    const TextMessage message = findTextMessageByRoomIdAndTextMessageId(m_roomId, m_textMessageId);
    if (message.m_isNull)
        return missingMessageConfig;
    const EventsConfig& config = EventsConfig::getFrom(m_viewContext->profile);
    return message.m_textMessageType == TextMessageType::SystemMessage ? config.m_systemMessage : config.m_userMessage;
}

void NewMessageNotification::openRoom()
{
    raiseMainWindow();
    m_viewContext->setCurrentRoom(m_roomId);
    fade();
}

// The base class handles the release first; the room then opens whichever mouse button was
// released.
void NewMessageNotification::mouseReleaseEvent(QMouseEvent* event)
{
    NotificationWidget::mouseReleaseEvent(event);
    openRoom();
}

TextMessage NewMessageNotification::findTextMessageByRoomIdAndTextMessageId(qint64 roomId, qint64 textMessageId) const
{
    Room* room = m_viewContext->model->roomPool->findRoomByRoomId(roomId);
    // A missing room and a missing message both come back as a null TextMessage, so callers need
    // to test m_isNull alone; the log tells the two cases apart.
    if (room == nullptr) {
        qCritical().noquote() << ModelError::msgRoomNotFoundByRoomId(roomId);
        return TextMessage();
    }
    const TextMessage message = room->textMessagePool->findTextMessageByTextMessageId(textMessageId);
    if (message.m_isNull)
        qCritical().noquote() << ModelError::msgTextMessageNotFoundByTextMessageId(textMessageId);
    return message;
}

QImage NewMessageNotification::extractIcon(const QString& text, const NotificationWidget* widget)
{
    static const QList<QPair<QString, int>> images {
        { QStringLiteral("info.gif"), Resources::InfoIcon },
        { QStringLiteral("offline.gif"), Resources::OfflineIcon },
        { QStringLiteral("online.gif"), Resources::OnlineIcon },
        { QStringLiteral("file.gif"), Resources::FileIcon },
    };
    // The first match in list order wins. A text holding ServerImagePrefix followed by file.gif
    // gives FileIcon; a text with none of the four addresses gives a null image, which leaves the
    // icon label empty.
    for (const auto& [image, icon] : images) {
        if (text.contains(ServerImagePrefix + image, Qt::CaseSensitive))
            return widget->iconImage(icon);
    }
    return QImage();
}

// The result is still HTML, meant for setHtml(), since the kept links need their tags.
QString NewMessageNotification::toPlainText(const QString& text)
{
    // The server's markup: its text and the links the console would open.
    // A notice shows what a glance takes in; the markup is rebuilt, so a tag cut short is only text.
    return OutsideRichText::fromServerHtml(OutsideText::bounded(text, OutsideText::LongestLine), OutsideRichText::Kept::Links);
}

} // namespace corner_notifications_impl
