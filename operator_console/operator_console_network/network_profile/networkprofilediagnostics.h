#pragma once

#include <QObject>
#include <QStringList>

/// A read-only view of a network profile's lists and timers for the network
/// diagnostics. Empty lists and -1 while the profile is stopped.
class NetworkProfileDiagnostics : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The configured chat webs not on the bad list, in list order.
    virtual QStringList goodChatWebIds() const = 0;
    /// The bad list in its order; an id discarded twice stands in it twice.
    virtual QStringList badChatWebIds() const = 0;
    virtual int timeUntilDispatchPollInSeconds() const = 0;
    virtual int timeUntilBadChatWebsCheckInSeconds() const = 0;
    virtual int timeUntilSelectChatWebInSeconds() const = 0;
};
