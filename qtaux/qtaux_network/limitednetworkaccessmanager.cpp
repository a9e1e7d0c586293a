#include "qtaux_network/limitednetworkaccessmanager.h"

#include "qtaux_network/limitedhttpreply.h"
#include "qtaux_network/networkutil.h"

#include <QNetworkProxyFactory>

LimitedNetworkAccessManager::LimitedNetworkAccessManager(QObject* parent)
    : QNetworkAccessManager(parent)
{ }

QNetworkReply* LimitedNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const qint64 maxHeaderBytes = NetworkUtil::replyHeaderLimit(request);
    if (maxHeaderBytes > 0 && (operation == GetOperation || operation == PostOperation)) {
        // Qt 6.4 would read any header whole: these requests run on libcurl.
        // The body is read as it is sent, from the device the caller keeps
        // alive as for Qt's own replies (a form's device, a buffer).
        return new LimitedHttpReply(operation, request, outgoingData, proxyFor(request.url()), maxHeaderBytes, this);
    }
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}

QNetworkProxy LimitedNetworkAccessManager::proxyFor(const QUrl& url) const
{
    if (proxy().type() != QNetworkProxy::DefaultProxy)
        return proxy();
    const QNetworkProxyQuery query(url);
    const QList<QNetworkProxy> proxies = proxyFactory() ? proxyFactory()->queryProxy(query) : QNetworkProxyFactory::proxyForQuery(query);
    return proxies.value(0, QNetworkProxy(QNetworkProxy::NoProxy));
}
