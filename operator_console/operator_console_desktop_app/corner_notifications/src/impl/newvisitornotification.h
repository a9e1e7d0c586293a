#pragma once

#include "corner_notifications/src/impl/notificationwidget.h"

#include <QList>

namespace corner_notifications_impl {

/// Visitors who just came to the site: one is shown with his place and
/// address and can be shown in the visitor list; several are counted.
class NewVisitorNotification : public NotificationWidget
{
    Q_OBJECT

public:
    NewVisitorNotification(ViewContext* viewContext, const QList<qint64>& visitorIds);

    EventConfig eventConfig() const override;

public Q_SLOTS:
    void showVisitor();

private:
    QString composeHtml(const QList<qint64>& visitorIds);

    qint64 m_visitorId = -1;
};

} // namespace corner_notifications_impl
