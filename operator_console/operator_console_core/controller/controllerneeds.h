#pragma once

#include <QObject>
#include <QString>

class Model;
class Network;

/// What the controller needs of the application: the profile's model and
/// connection, its logins and its away options. The controller owns it.
class ControllerNeeds : public QObject
{
    Q_OBJECT

public:
    ControllerNeeds(Model* model, Network* network, QObject* parent);

    virtual QString companyLogin() const = 0;
    virtual QString operatorLogin() const = 0;
    /// In the clear: it goes into the login command and to the web API.
    virtual QString operatorPassword() const = 0;
    virtual bool showAwayWhenInactive() const = 0;
    virtual int showAwayWhenInactiveMin() const = 0;
    virtual bool showAwayWhenLogin() const = 0;
    virtual bool showAwayWhenScreenSaverIsActive() const = 0;
    virtual bool showAwayWhenSystemIsLocked() const = 0;
    /// Empty on this platform; nothing reads it.
    virtual QString deviceToken() const = 0;

    Model* const m_pModel; // Not owned.
    Network* const m_pNetwork; // Not owned.

Q_SIGNALS:
    /// The company login, the operator login or the password changed.
    void loginOptionsChanged();
    /// One of the five away options changed.
    void awayOptionsChanged();
};
