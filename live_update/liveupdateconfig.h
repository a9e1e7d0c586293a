#pragma once

#include "qtaux_core_base/version.h"

#include <QMap>
#include <QString>

/// What the update check needs to know: the product, the running version, the
/// update service's address and the intervals of the checks.
class LiveUpdateConfig
{
public:
    /// The null configuration: no automatic checks run.
    LiveUpdateConfig() = default;
    LiveUpdateConfig(const QString& productName, const Version& currentVersion, const QString& targetPlatform, const QString& baseUrl,
        const QMap<QString, QString>& extraRequestParams, int checkIntervalSecs, int notifyIntervalSecs);

    bool operator==(const LiveUpdateConfig& other) const;

    bool m_isNull = true;
    QString m_productName;
    Version m_currentVersion;
    /// Sent with every request and shown in the up-to-date box.
    QString m_targetPlatform;
    /// https, the update host and "/operator-console-update".
    QString m_baseUrl;
    /// Further query items of the update information request, sent in key order.
    QMap<QString, QString> m_extraRequestParams;
    int m_checkIntervalSecs = 0;
    /// How long unchanged update information does not open the update dialog again.
    int m_notifyIntervalSecs = 0;
};
