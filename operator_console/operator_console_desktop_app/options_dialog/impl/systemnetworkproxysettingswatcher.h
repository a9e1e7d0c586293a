#pragma once

#include <QNetworkProxy>
#include <QObject>

class QTimer;

namespace options_dialog_impl {

/// Follows the system's proxy for plain-HTTP and HTTPS requests to the
/// service's web site, polling while started.
class SystemNetworkProxySettingsWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollIntervalMs = 5000;

    explicit SystemNetworkProxySettingsWatcher(QObject* parent);

    void start();
    void stop();
    bool isActive() const;
    /// Tests poll sooner.
    void setPollInterval(int intervalMs);

    /// "No Proxy", the one proxy of both schemes, or the two.
    QString info() const;

    /// Fetches both proxies again and announces a change.
    void service();

Q_SIGNALS:
    void changed();

private:
    QNetworkProxy m_httpProxy;
    QNetworkProxy m_httpsProxy;
    QTimer* m_timer; // Owned through the parent chain.
};

} // namespace options_dialog_impl
