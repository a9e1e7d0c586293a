#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QTimer>

class NetworkProfileNeeds;

namespace network_profile_impl {

class DispatchResponseDepot;

/// Asks every dispatch host for the account's dispatch document at once and
/// polls again when the document's time to live has run out.
class DispatchPoller : public QObject
{
    Q_OBJECT

public:
    /// `needs` is not owned.
    DispatchPoller(NetworkProfileNeeds* needs, QObject* parent);

    /// A poll cycle at once, then every 10 s until the first announcement.
    void start();
    /// A dropped poller waits for its deferred deletion without polling again.
    void stopTimers();
    int timeUntilNextDispatchPollInSeconds() const;

    DispatchResponseDepot* dispatchResponseDepot() const { return m_dispatchResponseDepot; }
    const QTimer& pollTimer() const { return m_pollTimer; }

    void startDispatchInfoGetter(int cdsid, const QString& dispatchHost);

public Q_SLOTS:
    void startDispatchInfoGetters();
    void onDispatchInfoGetterFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void onDispatchResponseUpdated();

private:
    NetworkProfileNeeds* m_needs; // Not owned.
    DispatchResponseDepot* m_dispatchResponseDepot; // Owned (child).
    QTimer m_pollTimer;
};

} // namespace network_profile_impl
