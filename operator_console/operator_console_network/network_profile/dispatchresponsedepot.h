#pragma once

#include "network_profile/dispatchresponse.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace network_profile_impl {

/// Merges the answers of one poll cycle, keeps the newest dispatch document
/// and announces it: 5 s after the cycle's first answer, 2 s after its third,
/// at once with its fifth, whichever comes first.
class DispatchResponseDepot : public QObject
{
    Q_OBJECT

public:
    explicit DispatchResponseDepot(QObject* parent = nullptr);
    ~DispatchResponseDepot() override;

    /// Null until the first accepted answer; owned by the depot.
    const DispatchResponse* dispatchResponse() const { return m_dispatchResponse.get(); }
    bool isDispatchResponseUpdateRequired(const DispatchResponse& newDispatchResponse) const;

    /// Counted answers since the last flush.
    int responseCount() const { return m_responseCount; }
    const QTimer& flushTimer() const { return m_flushTimer; }

public Q_SLOTS:
    void onDispatchResponseXml(const QString& dispatchResponseXml, const QString& accountName);
    void flush();

Q_SIGNALS:
    void dispatchResponseUpdated();
    /// The pointer stays the depot's; receivers copy what they need.
    void networkProfileConfigUpdated(const NetworkProfileConfig* networkProfileConfig);
    void serverUnavailableError(const ServerUnavailableErrorConfig* serverUnavailableErrorConfig);

private:
    int m_responseCount = 0;
    std::unique_ptr<DispatchResponse> m_dispatchResponse;
    QTimer m_flushTimer;
};

} // namespace network_profile_impl
