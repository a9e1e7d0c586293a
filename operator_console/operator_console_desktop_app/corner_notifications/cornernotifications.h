/*
 * Declares the facade through which notifications are requested by id, keeping callers apart from
 * the widget classes behind it.
 */
#pragma once

#include <QList>
#include <QObject>

class ViewContext;

/// The profile's corner notifications.
class CornerNotifications : public QObject
{
public:
    // The object is made with new; its parent, if given, deletes it.
    static CornerNotifications* createImpl(ViewContext* viewContext, QObject* parent);

    explicit CornerNotifications(QObject* parent)
        : QObject(parent)
    { }

    virtual void showNewVisitorNotification(const QList<qint64>& visitorIds) = 0;
    virtual void showNewTextMessageNotification(qint64 roomId, qint64 textMessageId) = 0;
    virtual void showNewCallNotification(qint64 roomId) = 0;
    virtual void showOperatorPresenceChangedNotification(qint64 operatorNumber) = 0;
};
