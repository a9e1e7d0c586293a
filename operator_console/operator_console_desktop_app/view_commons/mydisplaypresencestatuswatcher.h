#pragma once

#include "view_commons/mydisplaypresencestatus.h"

#include <QObject>

class ViewContext;
struct NetworkEvent;

/// Keeps the displayed status of one profile current and announces each
/// change; one per view context, shared by every view that shows the status.
class MyDisplayPresenceStatusWatcher : public QObject
{
    Q_OBJECT

public:
    /// The context's watcher, made on the first request.
    static MyDisplayPresenceStatusWatcher* instance(ViewContext* viewContext);

    /// Read by the views; changed only by the watcher.
    MyDisplayPresenceStatus displayPresenceStatus;

Q_SIGNALS:
    /// After the value changed; the argument is the value before.
    void changed(MyDisplayPresenceStatus oldDisplayPresenceStatus);

private Q_SLOTS:
    void refresh();
    void onNetworkEvent(const NetworkEvent& event);

private:
    explicit MyDisplayPresenceStatusWatcher(ViewContext* viewContext);

    ViewContext* m_viewContext; // Not owned: the watcher's parent.
};
