#pragma once

#include <QList>
#include <QtGlobal>

/// What the server events need of the profile's controller: the controller
/// answers the server's synchronisation requests.
class ChatServerEventController
{
public:
    virtual ~ChatServerEventController() = default;
    virtual void onSyncEvent(const QList<qint64>& roomIds) = 0;
};
