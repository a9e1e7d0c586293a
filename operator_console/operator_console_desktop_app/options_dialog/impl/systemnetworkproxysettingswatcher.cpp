/*
 * Asks the system which proxy it would use for the http and the https form of one URL, and emits
 * changed() when either answer differs from the remembered pair. The constructor fetches the first
 * pair, so a proxy already set by then is not announced. After start() the timer calls service()
 * at each interval. info() words the remembered pair without asking the system again.
 */
#include "options_dialog/impl/systemnetworkproxysettingswatcher.h"

#include "options_dialog/impl/msg.h"
#include "service_urls/serviceurls.h"

#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QTimer>

namespace options_dialog_impl {

namespace {

QNetworkProxy systemProxyFor(const QString& scheme)
{
    QUrl url = ServiceUrls::webSiteUrl();
    url.setScheme(scheme);
    // In a QUrl, -1 means no port, so a port given for one scheme is not carried into the query
    // for the other.
    url.setPort(-1);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url, QNetworkProxyQuery::UrlRequest));
    // The first proxy is the system's preferred one; an empty list counts as a direct connection.
    return proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.first();
}

QString hostPortText(const QNetworkProxy& proxy)
{
    if (proxy.type() == QNetworkProxy::NoProxy)
        return Msg::no_proxy();
    return proxy.hostName() + QLatin1Char(':') + QString::number(proxy.port());
}

} // namespace

SystemNetworkProxySettingsWatcher::SystemNetworkProxySettingsWatcher(QObject* parent)
    : QObject(parent)
    , m_httpProxy(systemProxyFor(QStringLiteral("http")))
    , m_httpsProxy(systemProxyFor(QStringLiteral("https")))
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(PollIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &SystemNetworkProxySettingsWatcher::service);
}

void SystemNetworkProxySettingsWatcher::start()
{
    m_timer->start();
}

void SystemNetworkProxySettingsWatcher::stop()
{
    m_timer->stop();
}

bool SystemNetworkProxySettingsWatcher::isActive() const
{
    return m_timer->isActive();
}

void SystemNetworkProxySettingsWatcher::setPollInterval(int intervalMs)
{
    m_timer->setInterval(intervalMs);
}

void SystemNetworkProxySettingsWatcher::service()
{
    const QNetworkProxy http = systemProxyFor(QStringLiteral("http"));
    const QNetworkProxy https = systemProxyFor(QStringLiteral("https"));
    if (http == m_httpProxy && https == m_httpsProxy)
        return;
    // Both are stored before the signal, so a slot that calls info() gets the new text.
    m_httpProxy = http;
    m_httpsProxy = https;
    Q_EMIT changed();
}

QString SystemNetworkProxySettingsWatcher::info() const
{
    if (m_httpProxy.type() == QNetworkProxy::NoProxy && m_httpsProxy.type() == QNetworkProxy::NoProxy)
        return Msg::no_proxy();
    if (m_httpProxy == m_httpsProxy)
        return hostPortText(m_httpProxy) + QStringLiteral(" - ") + Msg::same_for_http_and_https();
    // Also reached when just one scheme has a proxy, as in "HTTP: proxy:8080, HTTPS: No Proxy".
    return QStringLiteral("HTTP: ") + hostPortText(m_httpProxy) + QStringLiteral(", HTTPS: ") + hostPortText(m_httpsProxy);
}

} // namespace options_dialog_impl
