/*
 * Counts, for each frame id, the posts in flight that carry it and notes whether one of them may
 * have reached the server. While a session lives, onPostStarted and onPostFinished keep these
 * entries; at its end settle moves the operator's frames into a queue, and a frame still in flight
 * there is completed later by onPostFinished. Both hand out their results through takeSettled,
 * which releases frames only from the front of the queue.
 */
#include "network_core/undelivereddataframes.h"

#include <algorithm>

namespace network_core_impl {

namespace {

// The result points into networkString, which has to outlive it. A command without arguments has
// no blank and is a name as a whole.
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
    // Everything else, a timeout or success included, leaves delivery possible.
    default:
        return false;
    }
}

void UndeliveredDataFrames::onPostStarted(const QList<qint64>& dataFrameIds)
{
    for (const qint64 id : dataFrameIds)
        ++m_posts[id].inFlight;
}

UnconfirmedCommandList UndeliveredDataFrames::onPostFinished(
    const QList<qint64>& dataFrameIds, QNetworkReply::NetworkError error, bool requestSent)
{
    bool settledAny = false;
    for (const qint64 id : dataFrameIds) {
        const auto it = m_posts.find(id);
        // The entry is gone once forget or settle has dropped it; a post that ends later changes
        // nothing.
        if (it == m_posts.end())
            continue;
        --it->inFlight;
        // The flag is never taken back: if one post times out and another is refused, the frame
        // stays possibly delivered, whichever ends last.
        if (requestSent && !provesNonDelivery(error))
            it->mayHaveArrived = true;
        if (it->inFlight > 0)
            continue;
        const auto unsettled
            = std::find_if(m_unsettled.begin(), m_unsettled.end(), [id](const Unsettled& frame) { return frame.id == id; });
        // Not in the queue, so its session has not been settled: the entry stays, even at a count
        // of 0, and settle reads the flag from it.
        if (unsettled == m_unsettled.end())
            continue;
        unsettled->command.mayHaveArrived = it->mayHaveArrived;
        unsettled->isSettled = true;
        settledAny = true;
        m_posts.erase(it);
    }
    return settledAny ? takeSettled() : UnconfirmedCommandList();
}

void UndeliveredDataFrames::forget(qint64 dataFrameId)
{
    m_posts.remove(dataFrameId);
}

UnconfirmedCommandList UndeliveredDataFrames::settle(const QList<DataFrame>& dataFrames)
{
    for (const DataFrame& dataFrame : dataFrames) {
        const qint64 id = dataFrame.dataFrameId();
        // An id without an entry gives zero posts and false, so a frame that was never posted is
        // settled at once as not arrived.
        const Posts posts = m_posts.value(id);
        if (!isKeptCommand(dataFrame.networkString())) {
            // Nothing of the other frames matters once their session is over.
            m_posts.remove(id);
            continue;
        }
        const bool onItsWay = posts.inFlight > 0;
        // A frame in flight keeps its entry, as onPostFinished needs it to complete the queued
        // frame.
        if (!onItsWay)
            m_posts.remove(id);
        m_unsettled.append(Unsettled { id, UnconfirmedCommand { dataFrame.networkString(), posts.mayHaveArrived }, !onItsWay });
    }
    return takeSettled();
}

UnconfirmedCommandList UndeliveredDataFrames::takeSettled()
{
    UnconfirmedCommandList settled;
    // With A settled, B in flight and C settled, only A is released now; B and C follow together
    // when B's post ends.
    while (!m_unsettled.isEmpty() && m_unsettled.first().isSettled)
        settled.append(m_unsettled.takeFirst().command);
    return settled;
}

} // namespace network_core_impl
