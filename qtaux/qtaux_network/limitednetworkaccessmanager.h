#pragma once

#include <QNetworkAccessManager>
#include <QNetworkProxy>

/// A network access manager whose GET and POST requests that limit their
/// reply's header (NetworkUtil::limitReplyHeader) run on libcurl, as a
/// LimitedHttpReply, through the proxy Qt would choose; every other request
/// runs on Qt's. A POST's body is streamed from its device, a multipart
/// form's too. It logs nothing: a failure is its caller's to tell.
class LimitedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit LimitedNetworkAccessManager(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    /// The proxy a request to that address goes through, as Qt's own requests choose it.
    QNetworkProxy proxyFor(const QUrl& url) const;
};
