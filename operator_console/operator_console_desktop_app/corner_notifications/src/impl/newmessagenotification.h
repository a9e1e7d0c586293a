#pragma once

#include "corner_notifications/src/impl/notificationwidget.h"

class TextMessage;

namespace corner_notifications_impl {

/// A new message of a visitor, a colleague or the system in a room; a click
/// or its Room button opens the room.
class NewMessageNotification : public NotificationWidget
{
    Q_OBJECT

public:
    NewMessageNotification(ViewContext* viewContext, qint64 roomId, qint64 textMessageId);

    EventConfig eventConfig() const override;

    /// The icon of a system message, chosen by the server's image in it; null for none.
    static QImage extractIcon(const QString& text, const NotificationWidget* widget);
    /// A system message's HTML with every tag removed but links to http,
    /// https and mailto addresses; the text between tags stays as it is.
    static QString toPlainText(const QString& text);

public Q_SLOTS:
    void openRoom();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TextMessage findTextMessageByRoomIdAndTextMessageId(qint64 roomId, qint64 textMessageId) const;

    qint64 m_roomId;
    qint64 m_textMessageId;
};

} // namespace corner_notifications_impl
