#include "network_core/undelivereddataframes.h"

#include <QDebug>

namespace network_core_impl {

namespace {

QStringView commandName(const QString& networkString)
{
    const qsizetype blank = networkString.indexOf(u' ');
    return blank < 0 ? QStringView(networkString) : QStringView(networkString).left(blank);
}

} // namespace

bool UndeliveredDataFrames::isKeptCommand(const QString& networkString)
{
    const QStringView name = commandName(networkString);
    return name == u"MESSAGE" || name == u"EDIT_MESSAGE" || name == u"DELETE_MESSAGE";
}

bool UndeliveredDataFrames::provesNonDelivery(QNetworkReply::NetworkError error)
{
    // Each of these ends the request before its body can have left the machine.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProtocolUnknownError:
        return true;
    default:
        return false;
    }
}

QString UndeliveredDataFrames::signInKeyOfLoginCommand(const NetworkCommand& command)
{
    QString companyLogin;
    QString operatorLogin;
    if (command.name() != u"OPLOGIN" || !command.args().getString(0, &companyLogin) || !command.args().getString(1, &operatorLogin))
        return QString();
    return companyLogin + u'\n' + operatorLogin;
}

void UndeliveredDataFrames::onPostStarted(const QList<qint64>& dataFrameIds)
{
    for (const qint64 id : dataFrameIds)
        ++m_posts[id].inFlight;
}

void UndeliveredDataFrames::onPostFinished(const QList<qint64>& dataFrameIds, QNetworkReply::NetworkError error)
{
    const bool mayHaveArrived = !provesNonDelivery(error);
    for (const qint64 id : dataFrameIds) {
        const auto it = m_posts.find(id);
        if (it == m_posts.end())
            continue;
        --it->inFlight;
        if (!mayHaveArrived || it->mayHaveArrived)
            continue;
        it->mayHaveArrived = true;
        // A post that was still on its way when the connection was lost
        // may have brought a kept frame after all.
        m_kept.removeIf([id](const DataFrame& dataFrame) {
            if (dataFrame.dataFrameId() != id)
                return false;
            qDebug().noquote() << "No longer kept, a post may have delivered it:" << dataFrame.toString();
            return true;
        });
    }
}

void UndeliveredDataFrames::forget(qint64 dataFrameId)
{
    m_posts.remove(dataFrameId);
}

void UndeliveredDataFrames::keep(const QList<DataFrame>& dataFrames, const QString& signInKey)
{
    if (m_keptSignInKey != signInKey)
        dropKept("of another sign-in");
    m_keptSignInKey = signInKey;
    for (const DataFrame& dataFrame : dataFrames) {
        if (!isKeptCommand(dataFrame.networkString()) || m_posts.value(dataFrame.dataFrameId()).mayHaveArrived)
            continue;
        m_kept.append(DataFrame(dataFrame.dataFrameId(), dataFrame.networkString(), false));
        qDebug().noquote() << "Kept for the next sign-in:" << dataFrame.toString();
    }
    // Only the posts of kept frames still matter: one still on its way
    // decides whether its frame stays kept.
    QHash<qint64, Posts> posts;
    for (const DataFrame& dataFrame : std::as_const(m_kept)) {
        const auto it = m_posts.constFind(dataFrame.dataFrameId());
        if (it != m_posts.constEnd())
            posts.insert(it.key(), it.value());
    }
    m_posts.swap(posts);
}

QList<DataFrame> UndeliveredDataFrames::take(const QString& signInKey)
{
    QList<DataFrame> result;
    // A sign-in with nothing kept, such as the return from a short
    // reconnection, leaves the records of the live connection's posts alone.
    if (m_kept.isEmpty())
        return result;
    if (m_keptSignInKey != signInKey)
        dropKept("of another sign-in");
    result.swap(m_kept);
    // Whatever a post that has still not ended did is unknown: such a frame
    // is not sent again.
    result.removeIf([this](const DataFrame& dataFrame) {
        if (m_posts.value(dataFrame.dataFrameId()).inFlight <= 0)
            return false;
        qWarning().noquote() << "Not sent again, its post has not ended:" << dataFrame.toString();
        return true;
    });
    // Only kept frames have records here; a frame sent again starts anew.
    m_posts.clear();
    m_keptSignInKey.clear();
    return result;
}

void UndeliveredDataFrames::clear()
{
    dropKept("at sign-out");
    m_posts.clear();
    m_kept.clear();
    m_keptSignInKey.clear();
}

void UndeliveredDataFrames::dropKept(const char* why)
{
    if (m_kept.isEmpty())
        return;
    qWarning().noquote() << QStringLiteral("Dropped %1 undelivered operator commands %2").arg(m_kept.size()).arg(QLatin1String(why));
    m_kept.clear();
}

} // namespace network_core_impl
