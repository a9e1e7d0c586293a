#pragma once

#include "network_profile/chatwebunavailableerror.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;

/// What the network profile requires of the connection that hosts it. The
/// needs outlive the profile.
class NetworkProfileNeeds : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Every dispatch request and probe goes through it.
    virtual QNetworkAccessManager* networkAccessManager() const = 0;
    virtual QString accountName() const = 0;
    virtual QString connectionId() const = 0;
    /// After every change of the selection, the change to none included; the
    /// host then reads NetworkProfile::selectedChatWeb().
    virtual void onSelectedChatWebChanged() = 0;
    /// Once per server-unavailable answer; the profile has stopped by then.
    virtual void onChatWebUnavailableError(const ChatWebUnavailableError& error) = 0;
};
