#pragma once

#include "model_entities/visitor.h"
#include "model_entities/visitorsnapshot.h"
#include "model_entities/webpage.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class Model;
class QTimer;

/// The visitors on the company's web site. While visitor monitoring is off
/// only the visitors in a room stay current; silent visitors expire.
class VisitorPool : public QObject
{
    Q_OBJECT

public:
    static constexpr int ServiceIntervalMillis = 1000;
    /// Monitoring stays on this long after the last view that needed it went away.
    static constexpr int SetVisitorMonitoringOffDelayMillis = 60000;

    using NowFunction = std::function<qint64()>;

    explicit VisitorPool(Model* model);
    ~VisitorPool() override;

    void addOrUpdateVisitor(const VisitorSnapshot& snapshot);
    void updateVisitorNavigations(qint64 visitorId, const QList<WebPage>& pages);
    void onStartLoading(int visitorsCount);
    void onEndLoading();
    /// Not capped: more visitors than announced give more than 100.
    int loadingProgressPercent() const;
    Visitor* findVisitorByVisitorId(qint64 visitorId) const;
    bool contains(qint64 visitorId) const;
    QList<Visitor*> onSiteVisitors() const;
    /// How many visitors onSiteVisitors() holds, kept as visitors come, change and
    /// go: the status bar and the tray icon ask for it at every visitor update.
    int onSiteVisitorCount() const { return m_onSiteVisitorCount; }
    bool isVisitorMonitoringOn() const;
    void setVisitorMonitoringOn();
    /// The first pending switch-off stands; a later call does not postpone it.
    void scheduleSetVisitorMonitoringOff();
    /// Drops every visitor without a room, then announces the cleared pool.
    void clear();

    /// The clock of update times and expiry, in milliseconds since the epoch;
    /// an empty function restores the system clock. Lets tests pass the expiry without waiting.
    void setNowFunction(const NowFunction& nowFunction);
    /// For tests that go through a switch-off without waiting a minute.
    void setVisitorMonitoringOffDelayMillis(int delayMillis);

    QHash<qint64, Visitor*> m_visitors; // Owned. Change it through the pool's operations, which keep the on-site count.
    bool m_isLoading = false;
    bool m_isVisitorMonitoringOn = false;
    int m_visitorsToLoadCount = 0;
    qint64 m_lastVisitorUpdateMillis = 0;
    QTimer* m_setVisitorMonitoringOffTimer = nullptr; // Owned; null while no switch-off is pending.

public Q_SLOTS:
    void setVisitorMonitoringOff();
    void onService();

private:
    bool isUpdateAccepted(qint64 visitorId) const;
    void cancelSetVisitorMonitoringOff();
    qint64 now() const;

    Model* m_model; // Not owned.
    NowFunction m_nowFunction;
    int m_setVisitorMonitoringOffDelayMillis = SetVisitorMonitoringOffDelayMillis;
    int m_onSiteVisitorCount = 0;
};
