#pragma once

#include "model_entities/accessrestrictionsipaddress.h"

#include <QList>
#include <QObject>

class Model;

/// The account's blocked visitor IP addresses.
class AccessRestrictionsPool : public QObject
{
    Q_OBJECT

public:
    explicit AccessRestrictionsPool(Model* model);
    ~AccessRestrictionsPool() override;

    /// Takes ownership of the given entries and announces the change, also for an empty list.
    void update(const QList<AccessRestrictionsIpAddress*>& ipAddresses);
    /// Without an event: the model announces its clearing through the other pools.
    void clear();

    QList<AccessRestrictionsIpAddress*> accessRestrictionsIpAddresses; // Owned.

private:
    Model* m_model; // Not owned.
};
