#include "network_core/undelivereddataframes.h"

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
    return name == u"MESSAGE" || name == u"POPUP" || name == u"EDIT_MESSAGE" || name == u"DELETE_MESSAGE";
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

void UndeliveredDataFrames::onPostStarted(const QList<qint64>& dataFrameIds)
{
    for (const qint64 id : dataFrameIds)
        ++m_posts[id].inFlight;
}

UnconfirmedCommandList UndeliveredDataFrames::onPostFinished(const QList<qint64>& dataFrameIds, QNetworkReply::NetworkError error)
{
    UnconfirmedCommandList settled;
    for (const qint64 id : dataFrameIds) {
        const auto it = m_posts.find(id);
        if (it == m_posts.end())
            continue;
        --it->inFlight;
        if (!provesNonDelivery(error))
            it->mayHaveArrived = true;
        if (it->inFlight > 0)
            continue;
        const auto unsettled = m_unsettled.constFind(id);
        if (unsettled == m_unsettled.constEnd())
            continue;
        settled.append(UnconfirmedCommand { unsettled.value(), it->mayHaveArrived });
        m_unsettled.erase(unsettled);
        m_posts.erase(it);
    }
    return settled;
}

void UndeliveredDataFrames::forget(qint64 dataFrameId)
{
    m_posts.remove(dataFrameId);
}

UnconfirmedCommandList UndeliveredDataFrames::settle(const QList<DataFrame>& dataFrames)
{
    UnconfirmedCommandList settled;
    for (const DataFrame& dataFrame : dataFrames) {
        const qint64 id = dataFrame.dataFrameId();
        const Posts posts = m_posts.value(id);
        if (isKeptCommand(dataFrame.networkString()) && posts.inFlight > 0) {
            m_unsettled.insert(id, dataFrame.networkString());
            continue;
        }
        // Nothing of the other frames matters once their session is over.
        m_posts.remove(id);
        if (isKeptCommand(dataFrame.networkString()))
            settled.append(UnconfirmedCommand { dataFrame.networkString(), posts.mayHaveArrived });
    }
    return settled;
}

} // namespace network_core_impl
