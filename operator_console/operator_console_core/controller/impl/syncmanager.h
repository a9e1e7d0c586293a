#pragma once

#include "model_entities/textmessagelist.h"

#include <QList>
#include <QObject>

class ControllerNeeds;
class QTimer;

namespace controller_impl {

/// Lets the server check the messages the console holds (ASK_SYNC with a
/// checksum per room) and list them when it asks (SYNC).
class SyncManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int ServiceIntervalMillis = 20000;

    SyncManager(ControllerNeeds* controllerNeeds, QObject* parent);

    void sendSyncRequest();
    /// Ids of rooms the model lacks are skipped.
    void onSyncEvent(const QList<qint64>& roomIds);

    /// The first id plus its version, plus for every later message its id's
    /// distance to the first id plus its version, wrapping; 0 without messages.
    static qint64 checksum(const TextMessageList& textMessages);

public Q_SLOTS:
    void onService();

private:
    ControllerNeeds* m_pControllerNeeds; // Not owned.
    QTimer* m_pTimer; // Owned (child).
};

} // namespace controller_impl
