#pragma once

#include "corner_notifications/src/impl/notificationwidget.h"

class Operator;

namespace corner_notifications_impl {

/// A colleague came online, went offline or away; a short notification
/// without buttons.
class OperatorPresenceChangedNotification : public NotificationWidget
{
    Q_OBJECT

public:
    /// Logical pixels, whatever the screen.
    static constexpr int FixedHeight = 80;

    OperatorPresenceChangedNotification(ViewContext* viewContext, qint64 operatorNumber);

    EventConfig eventConfig() const override;

private:
    Operator* findOperator() const;

    qint64 m_operatorNumber;
};

} // namespace corner_notifications_impl
