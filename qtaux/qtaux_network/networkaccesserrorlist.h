#pragma once

#include "qtaux_network/networkaccesserror.h"

#include <QList>

/// Remembered request failures, oldest first.
class NetworkAccessErrorList : public QList<NetworkAccessError>
{
public:
    // Drops the oldest entries until at most n remain.
    void trimToMaxSize(int n);
};
