/*
 * Sets up a signed-in profile with a main window for notification tests, fills its model and reads
 * back what the notification area shows. A test adds rooms, messages, visitors or operators, makes
 * a notification, calls placeNotifications() and then inspects it through the free functions at
 * the end. The area is the process-wide NotificationManager, so the fixture's destructor empties
 * it to keep one test's notifications out of the next.
 */
#pragma once

#include "config/eventsconfig.h"
#include "corner_notifications/src/impl/mainwindowforegroundstatewatcher.h"
#include "corner_notifications/src/impl/notificationwidget.h"
#include "model_core/operatorpool.h"
#include "model_core/visitorpool.h"
#include "qtaux_core_base/tr.h"
#include "qtaux_gui/dpiinfo.h"
#include "qtaux_gui/mpalette.h"
#include "qtaux_gui/svgicon.h"
#include "qtaux_widgets_base/linkopener.h"
#include "qtaux_widgets_top/src/notification_area/impl/notificationmanagerimpl.h"
#include "qtaux_widgets_top/src/notification_area/notificationmanager.h"
#include "test_support/openedlinks.h"
#include "test_support/widgetinput.h"
#include "view_context/tests/viewcontextfixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <functional>
#include <memory>

// A signed-in profile with its main window, and what the tests ask of the
// notification area.
namespace notification_test {

using namespace view_context_test;
using corner_notifications_impl::NotificationWidget;

/// Hands the notifications made so far to the area, as the next event-loop turn does.
inline void placeNotifications()
{
    // Notifications place themselves by a zero-time single shot set in their constructor; running
    // the pending events lets it fire without a real event loop.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct NotificationFixture : ViewContextFixture
{
    explicit NotificationFixture(const QString& profileName)
        : ViewContextFixture(profileName)
        , mainWindow(new QMainWindow)
    {
        // The notifications take their palette from the context's main window, so it must be set
        // before any is made.
        context->setMainWindow(mainWindow.get());
        signIn();
        // Every event shows its notification for a minute unless a test says otherwise.
        EventsConfig events = EventsConfig::getFrom(profile);
        // The pointers lead into the local copy, so nothing reaches the profile before saveTo().
        for (EventConfig* event : events.eventConfigs())
            event->m_notificationDurationInSeconds = 60;
        events.saveTo(profile);
    }

    ~NotificationFixture()
    {
        // Those a test made but never let the area place go with the others.
        placeNotifications();
        NotificationManager::global()->impl()->deleteAllNotifications();
        // Runs the deletions still pending, discarded notifications included, while the main
        // window and the context they point to exist; both are destroyed after this body.
        widget_input::deliverDeferredDeletes();
    }

    void editEvents(const std::function<void(EventsConfig*)>& edit)
    {
        // The edit works on a copy that is saved afterwards; notifications see it when they next
        // read their settings.
        EventsConfig events = EventsConfig::getFrom(profile);
        edit(&events);
        events.saveTo(profile);
    }

    Room* addRoom(qint64 roomId, RoomStatus::Value status = RoomStatus::Regular, const QString& name = QString())
    {
        // Only a null name gets the default, such as "Room 7" for id 7; an empty but non-null name
        // is kept.
        model->roomPool->createOrUpdateRoom(
            roomId, RoomRelationType::Talker, name.isNull() ? QString("Room %1").arg(roomId) : name, "second", status, "upload", true);
        return model->roomPool->findRoomByRoomId(roomId);
    }

    void addMessage(qint64 roomId, qint64 messageId, TextMessageType::Value type, const QString& text)
    {
        // The room must have been added before, as its lookup is not checked.
        model->roomPool->findRoomByRoomId(roomId)->textMessagePool->createTextMessage(
            TextMessage(messageId, roomId, 0, 1000, 1000, 900, QStringLiteral("nick"), 0, text, QString(), type, 1));
    }

    void addVisitor(qint64 visitorId, const QString& ipAddress, const GeoLocationInfo& location = GeoLocationInfo())
    {
        VisitorPool* pool = model->visitorPool;
        // Monitoring is on just for the call and then set back, so a test's own choice outlasts
        // it. Visitor 5 gets the session "session5".
        const bool wasOn = pool->m_isVisitorMonitoringOn;
        pool->m_isVisitorMonitoringOn = true;
        pool->addOrUpdateVisitor(VisitorSnapshot(visitorId, 1, QString("session%1").arg(visitorId), "Mozilla/5.0", ipAddress,
            "host.example", "", { WebPage(1, "https://example.com/", 1000, 2000) }, VisitorCustomFields(), location, 1000, UserAgentInfo(),
            ReferrerInfo()));
        pool->m_isVisitorMonitoringOn = wasOn;
    }

    void addOperator(qint64 number, const QString& nickName, OperatorPresenceStatus::Value status)
    {
        // Each call reports two operators, the tests' own one as online and the given one, so a
        // further call with the same number can report a new status.
        model_fixtures::reportOperators(model->operatorPool,
            { model_fixtures::anOperator(MyOperatorNumber, QStringLiteral("Me"), OperatorPresenceStatus::Online, MySessionId),
                model_fixtures::anOperator(number, nickName, status) });
    }

    // Owned here; the context gets the bare pointer.
    std::unique_ptr<QMainWindow> mainWindow;
};

/// The notifications the area holds, in all corners, fading ones included.
inline QList<NotificationWidget*> shownNotifications()
{
    QList<NotificationWidget*> result;
    for (Qt::Corner corner : { Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner }) {
        for (notification_area_impl::NotificationHandler* handler : NotificationManager::global()->impl()->stack(corner)->handlers()) {
            // The area can hold widgets of other classes too; these are passed over.
            if (auto* widget = qobject_cast<NotificationWidget*>(handler->widget()))
                result.append(widget);
        }
    }
    return result;
}

inline bool isFading(const QWidget* widget)
{
    for (Qt::Corner corner : { Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner }) {
        for (notification_area_impl::NotificationHandler* handler : NotificationManager::global()->impl()->stack(corner)->handlers()) {
            if (handler->widget() == widget)
                return handler->isFading();
        }
    }
    // Also the answer for a widget the area does not hold, so a test that must tell the two apart
    // asks shownNotifications() as well.
    return false;
}

inline QString plainText(const NotificationWidget* notification)
{
    // The text as rendered: if it was cut, it ends with "...", while html() still gives the whole.
    return notification->textBrowser()->document()->toPlainText();
}

/// The targets of the document's links.
inline QStringList anchors(const QTextDocument* document)
{
    QStringList result;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Each target is listed once, at its first place, as a link with mixed formatting
            // spans several fragments.
            if (format.isAnchor() && !result.contains(format.anchorHref()))
                result.append(format.anchorHref());
        }
    }
    return result;
}

/// Whether the document shows an image other than an emoticon or a flag.
inline int imageCount(const QTextDocument* document)
{
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Goes by the format alone: a fragment counts whatever its image shows, and a result
            // of 0 means there is none.
            if (it.fragment().charFormat().isImageFormat())
                ++count;
        }
    }
    return count;
}

} // namespace notification_test
