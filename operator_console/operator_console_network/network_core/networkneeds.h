#pragma once

#include "qtaux_core_base/version.h"

#include <QObject>
#include <QString>

/// What a connection needs of the application: the account it serves, whether
/// the logins are usable and who the console is. The network becomes the Qt
/// parent of the needs object given to it.
class NetworkNeeds : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The account (company) login; it names the chat server paths.
    virtual QString accountName() const = 0;
    /// Whether the profile holds logins fit for signing in; read anew on every call.
    virtual bool isReadyForAuthentication() const = 0;
    virtual Version applicationVersion() const = 0;
    virtual QString applicationTargetPlatformId() const = 0;
};
