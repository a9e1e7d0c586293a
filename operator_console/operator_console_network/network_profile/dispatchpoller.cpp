/*
 * Runs the polling loop for the dispatch document. Each timer tick sends one request per dispatch
 * host, and the bodies that arrive go to the depot, which merges them. When the depot announces
 * its document, that document's time to live becomes the new poll interval. The timer repeats, so
 * polling goes on at the last interval when a whole cycle brings no answer.
 */
#include "network_profile/dispatchpoller.h"

#include "network_profile/dispatchinfogetter.h"
#include "network_profile/dispatchresponsedepot.h"
#include "network_profile/networkprofileintervals.h"
#include "network_profile/networkprofileneeds.h"
#include "qtaux_core_base/stringutil.h"

#include <QDebug>

namespace network_profile_impl {

namespace {

// Every request of the poller carries the same "cdsid".
constexpr int Cdsid = 1;

} // namespace

DispatchPoller::DispatchPoller(NetworkProfileNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
    , m_dispatchResponseDepot(new DispatchResponseDepot(this))
{
    connect(m_dispatchResponseDepot, &DispatchResponseDepot::dispatchResponseUpdated, this, &DispatchPoller::onDispatchResponseUpdated);
    connect(&m_pollTimer, &QTimer::timeout, this, &DispatchPoller::startDispatchInfoGetters);
}

void DispatchPoller::start()
{
    startDispatchInfoGetters();
    m_pollTimer.start(NetworkProfileIntervals::toTimerMillis(NetworkProfileIntervals::DispatchPollBeforeFirstAnswerMillis));
}

void DispatchPoller::stopTimers()
{
    m_pollTimer.stop();
}

int DispatchPoller::timeUntilNextDispatchPollInSeconds() const
{
    return NetworkProfileIntervals::remainingSeconds(m_pollTimer);
}

void DispatchPoller::startDispatchInfoGetters()
{
    // The name is part of the request path, so nothing is sent without it. The timer is left
    // running and the next tick tries again.
    if (m_needs->accountName().isEmpty()) {
        qCritical() << "m_accountName.isEmpty()";
        return;
    }
    qDebug() << "Starting DispatchInfoGetter(s)";
    for (const QString& host : DispatchInfoGetter::dispatchServersHosts())
        startDispatchInfoGetter(Cdsid, host);
}

void DispatchPoller::startDispatchInfoGetter(int cdsid, const QString& dispatchHost)
{
    // The held version goes along with the request. Before the first accepted document it is -1,
    // which makes the getter leave the parameter out.
    const DispatchResponse* current = m_dispatchResponseDepot->dispatchResponse();
    auto* getter = new DispatchInfoGetter(dispatchHost, current ? current->m_serialVersionId : -1, cdsid, m_needs);
    connect(getter, &DispatchInfoGetter::finished, this, &DispatchPoller::onDispatchInfoGetterFinished);
    getter->sendHttpRequestAndDeleteLater();
}

void DispatchPoller::onDispatchInfoGetterFinished(const QByteArray& data, QNetworkReply::NetworkError error)
{
    // The access manager has logged the failure already.
    if (error != QNetworkReply::NoError)
        return;
    if (data.isEmpty()) {
        qCritical() << "sender->dispatchResponseXml().isEmpty()";
        return;
    }
    const QString text = QString::fromUtf8(data);
    qDebug().noquote() << QStringLiteral("Received Dispatch Response:\r\n[pre]") + StringUtil::cutForLog(text) + QStringLiteral("[/pre]");
    m_dispatchResponseDepot->onDispatchResponseXml(text, m_needs->accountName());
}

void DispatchPoller::onDispatchResponseUpdated()
{
    const DispatchResponse* response = m_dispatchResponseDepot->dispatchResponse();
    if (!response) {
        qCritical() << "dispatchResponse == nullptr";
        return;
    }
    // The depot announces its stored document again after a cycle of "not modified" answers with
    // the same version, so the interval stays that of the stored document.
    int ttlSec = response->m_timeToLiveSec;
    if (ttlSec < NetworkProfileIntervals::MinDispatchPollSec) {
        qCritical().noquote() << QStringLiteral("Invalid ttlSec: %1. Default value will be used.").arg(ttlSec);
        ttlSec = NetworkProfileIntervals::DefaultDispatchPollSec;
    }
    // start() replaces the running interval: 300 s gives 300000 ms counted from now. The product
    // is formed in 64 bits because an int would overflow above 2147483 s.
    m_pollTimer.start(NetworkProfileIntervals::toTimerMillis(qint64(ttlSec) * 1000));
}

} // namespace network_profile_impl
