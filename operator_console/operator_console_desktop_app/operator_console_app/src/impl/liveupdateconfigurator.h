#pragma once

#include "live_update/liveupdateconfig.h"

#include <QObject>

namespace operator_console_app_impl {

/// Gives the update check its configuration at start and again whenever a
/// profile is created, changed or deleted: the update server learns the
/// accounts and operators of all profiles.
class LiveUpdateConfigurator : public QObject
{
public:
    static constexpr int CheckIntervalSecs = 3600;
    static constexpr int NotifyIntervalSecs = 86400;

    explicit LiveUpdateConfigurator(QObject* parent);

    void configure();
    static LiveUpdateConfig createConfig();
    /// "account:operator,operator;account", accounts and operators sorted and distinct.
    static QString accountsParam();
};

} // namespace operator_console_app_impl
