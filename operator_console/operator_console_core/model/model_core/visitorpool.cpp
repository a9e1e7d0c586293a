/*
 * Holds the site's visitors by id, applies snapshots and page updates to them, and reports changes
 * through the model's events. Updates are accepted while monitoring is on, or for a visitor whose
 * room can be found through the relations. Visitors leave through expiry, checked by a repeating
 * timer, or through clear(), which also runs when monitoring is switched off. Each path that adds,
 * updates or drops a visitor keeps the on-site count in step with the hash.
 */
#include "model_core/visitorpool.h"

#include "model_core/model.h"
#include "model_core/visitortoroomrelations.h"
#include "model_events/visitormonitoringchangedmodelevent.h"
#include "model_events/visitorpoolclearedmodelevent.h"
#include "model_events/visitorpoolloadingfinishedmodelevent.h"
#include "model_events/visitorpoolloadingstartedmodelevent.h"
#include "model_events/visitorpoolupdatedmodelevent.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace {

const char* const refusedUpdateWarning = "Visitor without Room update while visitor monitoring is off.";

// Returns 1 or 0 so that callers can subtract a visitor's share before a change or deletion and
// add it again afterwards, without comparing the statuses.
int onSiteWeight(const Visitor* visitor)
{
    return visitor->m_presenceStatus == VisitorPresenceStatus::OnSite ? 1 : 0;
}

} // namespace

VisitorPool::VisitorPool(Model* model)
    : QObject(model)
    , m_model(model)
{
    auto* serviceTimer = new QTimer(this);
    serviceTimer->setInterval(ServiceIntervalMillis);
    connect(serviceTimer, &QTimer::timeout, this, &VisitorPool::onService);
    serviceTimer->start();
}

// The hash holds plain pointers and would not free the visitors itself.
VisitorPool::~VisitorPool()
{
    qDeleteAll(m_visitors);
}

void VisitorPool::addOrUpdateVisitor(const VisitorSnapshot& snapshot)
{
    // Set before the acceptance check, so a refused snapshot also moves this time; a refused
    // navigation update does not.
    m_lastVisitorUpdateMillis = now();
    if (!isUpdateAccepted(snapshot.m_visitorId)) {
        qWarning().noquote() << refusedUpdateWarning;
        return;
    }
    if (Visitor* visitor = m_visitors.value(snapshot.m_visitorId, nullptr)) {
        // Built before the update, so the event is made from the visitor's previous state;
        // listeners find the new state in the pool.
        const VisitorPoolUpdatedModelEvent event({}, { *visitor }, {});
        // The old share must be taken off before update() can change the status. A visitor who
        // comes on site gives -0 then +1; one who stays on site gives -1 then +1.
        m_onSiteVisitorCount -= onSiteWeight(visitor);
        visitor->update(snapshot);
        m_onSiteVisitorCount += onSiteWeight(visitor);
        m_model->emitModelEvent(event);
        return;
    }
    auto* visitor = new Visitor(snapshot);
    // A new visitor needs at least one page. It is rejected before it enters the hash or the
    // count, so deleting it is all the clean-up needed.
    if (visitor->m_pages.m_pages.isEmpty()) {
        // The snapshot holds the visitor's address and browser: whole only at the debug level.
        qWarning().noquote() << "Invalid new visitor - at least one visitor navigation expected; visitorId="
                + QString::number(snapshot.m_visitorId);
        qDebug().noquote() << "Invalid new visitor - at least one visitor navigation expected; visitorSnapshot=" + snapshot.toString();
        delete visitor;
        return;
    }
    m_visitors.insert(visitor->m_visitorId, visitor);
    m_onSiteVisitorCount += onSiteWeight(visitor);
    m_model->emitModelEvent(VisitorPoolUpdatedModelEvent({ snapshot.m_visitorId }, {}, {}));
}

void VisitorPool::updateVisitorNavigations(qint64 visitorId, const QList<WebPage>& pages)
{
    // An unknown visitor is skipped without a warning, since pages alone cannot create one.
    Visitor* visitor = m_visitors.value(visitorId, nullptr);
    if (visitor == nullptr)
        return;
    if (!isUpdateAccepted(visitorId)) {
        qWarning().noquote() << refusedUpdateWarning;
        return;
    }
    m_lastVisitorUpdateMillis = now();
    const VisitorPoolUpdatedModelEvent event({}, { *visitor }, {});
    // All pages are applied before the one event goes out, so listeners do not see a half-updated
    // visitor.
    for (const WebPage& page : pages)
        visitor->m_pages.addOrUpdatePage(page);
    m_model->emitModelEvent(event);
}

void VisitorPool::onStartLoading(int visitorsCount)
{
    m_isLoading = true;
    m_visitorsToLoadCount = visitorsCount;
    m_model->emitModelEvent(VisitorPoolLoadingStartedModelEvent());
}

void VisitorPool::onEndLoading()
{
    m_isLoading = false;
    m_model->emitModelEvent(VisitorPoolLoadingFinishedModelEvent());
}

int VisitorPool::loadingProgressPercent() const
{
    // A zero count returns here, before the division. While loading, 50 visitors of 200 announced
    // give 25; the 64-bit product keeps the multiplication from overflowing.
    if (!m_isLoading || m_visitorsToLoadCount == 0)
        return 100;
    return int(qint64(m_visitors.size()) * 100 / m_visitorsToLoadCount);
}

Visitor* VisitorPool::findVisitorByVisitorId(qint64 visitorId) const
{
    return m_visitors.value(visitorId, nullptr);
}

bool VisitorPool::contains(qint64 visitorId) const
{
    return m_visitors.contains(visitorId);
}

QList<Visitor*> VisitorPool::onSiteVisitors() const
{
    QList<Visitor*> result;
    for (Visitor* visitor : m_visitors) {
        if (visitor->m_presenceStatus == VisitorPresenceStatus::OnSite)
            result.append(visitor);
    }
    return result;
}

bool VisitorPool::isVisitorMonitoringOn() const
{
    return m_isVisitorMonitoringOn;
}

void VisitorPool::setVisitorMonitoringOn()
{
    // Comes before the early return: a view that needs monitoring again must stop a pending
    // switch-off even though monitoring is still on.
    cancelSetVisitorMonitoringOff();
    if (m_isVisitorMonitoringOn)
        return;
    m_isVisitorMonitoringOn = true;
    m_model->emitModelEvent(VisitorMonitoringChangedModelEvent());
}

void VisitorPool::scheduleSetVisitorMonitoringOff()
{
    // A non-null timer means a switch-off is pending. The delay is read when the timer is created,
    // so a later change of delay affects the next one only.
    if (m_setVisitorMonitoringOffTimer != nullptr)
        return;
    m_setVisitorMonitoringOffTimer = new QTimer(this);
    m_setVisitorMonitoringOffTimer->setSingleShot(true);
    m_setVisitorMonitoringOffTimer->setInterval(m_setVisitorMonitoringOffDelayMillis);
    connect(m_setVisitorMonitoringOffTimer, &QTimer::timeout, this, &VisitorPool::setVisitorMonitoringOff);
    m_setVisitorMonitoringOffTimer->start();
}

void VisitorPool::setVisitorMonitoringOff()
{
    cancelSetVisitorMonitoringOff();
    if (!m_isVisitorMonitoringOn)
        return;
    // The flag drops before clear(), so listeners of the clearing events already see monitoring
    // off. The monitoring event follows last, when the visitors without a room are gone.
    m_isVisitorMonitoringOn = false;
    clear();
    m_model->emitModelEvent(VisitorMonitoringChangedModelEvent());
}

void VisitorPool::clear()
{
    m_isLoading = false;
    cancelSetVisitorMonitoringOff();
    m_visitorsToLoadCount = 0;

    QList<Visitor> deletedVisitors;
    for (auto it = m_visitors.begin(); it != m_visitors.end();) {
        // A relation alone does not keep a visitor: its room must also be in the room pool.
        if (m_model->visitorToRoomRelations->findRoomByVisitorId(it.key()) != nullptr) {
            ++it;
            continue;
        }
        // The event needs the visitor's data after the object is deleted, so a copy is taken
        // first. Events wait until the loop ends, so listeners cannot change the hash during the
        // iteration.
        deletedVisitors.append(*it.value());
        m_onSiteVisitorCount -= onSiteWeight(it.value());
        delete it.value();
        it = m_visitors.erase(it);
    }
    if (!deletedVisitors.isEmpty())
        m_model->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, deletedVisitors));
    // Sent even when nothing was dropped or when visitors with a room remain.
    m_model->emitModelEvent(VisitorPoolClearedModelEvent());
}

// Drops the visitors that have expired, in a room or not, and reports them in one event. The time
// is read once, so all visitors are measured against the same moment.
void VisitorPool::onService()
{
    const qint64 nowMillis = now();
    QList<Visitor> expiredVisitors;
    for (auto it = m_visitors.begin(); it != m_visitors.end();) {
        if (!it.value()->hasExpired(nowMillis)) {
            ++it;
            continue;
        }
        expiredVisitors.append(*it.value());
        m_onSiteVisitorCount -= onSiteWeight(it.value());
        delete it.value();
        it = m_visitors.erase(it);
    }
    if (!expiredVisitors.isEmpty())
        m_model->emitModelEvent(VisitorPoolUpdatedModelEvent({}, {}, expiredVisitors));
}

void VisitorPool::setNowFunction(const NowFunction& nowFunction)
{
    m_nowFunction = nowFunction;
}

void VisitorPool::setVisitorMonitoringOffDelayMillis(int delayMillis)
{
    m_setVisitorMonitoringOffDelayMillis = delayMillis;
}

bool VisitorPool::isUpdateAccepted(qint64 visitorId) const
{
    return m_isVisitorMonitoringOn || m_model->visitorToRoomRelations->findRoomByVisitorId(visitorId) != nullptr;
}

void VisitorPool::cancelSetVisitorMonitoringOff()
{
    if (m_setVisitorMonitoringOffTimer == nullptr)
        return;
    // Later, since the timer may be the one whose timeout is being delivered.
    m_setVisitorMonitoringOffTimer->stop();
    m_setVisitorMonitoringOffTimer->deleteLater();
    m_setVisitorMonitoringOffTimer = nullptr;
}

qint64 VisitorPool::now() const
{
    return m_nowFunction ? m_nowFunction() : QDateTime::currentMSecsSinceEpoch();
}
