#include "web_api/webapiresponsejob.h"

#include <QJsonDocument>
#include <QJsonObject>

WebApiResponseJob::WebApiResponseJob(QNetworkReply* reply, QObject* parent)
    : QObject(parent)
    , m_reply(reply)
{
    if (reply != nullptr)
        connect(reply, &QNetworkReply::finished, this, &WebApiResponseJob::onFinished);
}

QNetworkReply::NetworkError WebApiResponseJob::networkError() const
{
    if (m_finished || m_reply.isNull())
        return m_networkError;
    return m_reply->error();
}

void WebApiResponseJob::onFinished()
{
    if (m_finished || m_reply.isNull())
        return;
    m_body = m_reply->readAll();
    m_networkError = m_reply->error();
    if (m_networkError != QNetworkReply::NoError) {
        const QJsonObject object = QJsonDocument::fromJson(m_body).object();
        const QString key = QStringLiteral("errorDescription");
        if (!object.isEmpty() && object.contains(key))
            m_errorString = object.value(key).toString();
        else
            m_errorString = m_reply->errorString();
    }
    m_finished = true;
    Q_EMIT finished();
}
