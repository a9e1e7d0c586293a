#pragma once

#include <QObject>
#include <QTimer>

class MainWindow;
struct NetworkEvent;

namespace operator_console_app_impl {

class MainWindowRegistry;

/// How badly a signed-in connection is doing, least severe first.
class NetworkProblemType
{
public:
    enum Value : qint32
    {
        NoProblem = 0,
        /// Signed in, but the HTTP channel is not streaming.
        UnstableChannel = 1,
        /// Neither signed out nor signed in.
        NotOnline = 2,
    };

    NetworkProblemType(Value value)
        : m_value(value)
    { }

    Value value() const { return m_value; }
    bool operator==(const NetworkProblemType& other) const = default;

private:
    Value m_value;
};

/// The delays and the alarm's period, in milliseconds; tests shorten them.
struct NetworkProblemIntervals
{
    /// A lost connection counts when it has not come back by then.
    static inline int notOnlineDelayMillis = 15000;
    /// A channel that fell back from streaming counts when it has not recovered by then.
    static inline int unstableChannelDelayMillis = 5000;
    static inline int alarmPeriodMillis = 1000;
};

/// Judges one window's connection: a problem counts only once it has lasted
/// its delay, a recovery at once. Only the service's own accounts have problems.
class NetworkProblemWatcher : public QObject
{
    Q_OBJECT

public:
    static inline const QString ObjectName = QStringLiteral("NetworkProblemWatcher");

    static NetworkProblemWatcher* getOrCreateInstance(MainWindow* mainWindow);

    bool isTvAccount() const;
    /// The last confirmed problem.
    NetworkProblemType networkProblemType() const { return m_networkProblemType; }
    /// The problem the connection has right now.
    NetworkProblemType currentNetworkProblem() const;

Q_SIGNALS:
    void networkProblemOccurred();

public Q_SLOTS:
    void onNetworkEvent(const NetworkEvent& event);
    void onDelayTimerTimeout();

private:
    explicit NetworkProblemWatcher(MainWindow* mainWindow);

    NetworkProblemType m_networkProblemType = NetworkProblemType::NoProblem;
    MainWindow* m_mainWindow; // Not owned: the parent.
    QTimer* m_delayTimer; // Owned (child).
};

/// Sounds the alarm of the worst confirmed problem of all windows once per
/// period, from the first confirmed problem until every window is well.
class NetworkProblemAlarmer : public QObject
{
    Q_OBJECT

public:
    NetworkProblemAlarmer(MainWindowRegistry* registry, QObject* parent);

    NetworkProblemType worstNetworkProblem() const;
    void playAlarm(const NetworkProblemType& problem) const;
    bool isAlarmRunning() const { return m_alarmPlayerTimer->isActive(); }

public Q_SLOTS:
    void onMainWindowCreated(MainWindow* mainWindow);
    void onAlarmPlayerTimeout();

private:
    MainWindowRegistry* m_mainWindowRegistry; // Not owned.
    QTimer* m_alarmPlayerTimer; // Owned (child).
};

} // namespace operator_console_app_impl
