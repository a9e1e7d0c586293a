#pragma once

#include <QString>

/// One way of reaching a chat web: address, port, an optional "Host" header,
/// a path prefix and whether it speaks TLS.
class NetworkProfileUrlConfig
{
public:
    /// The null value: no valid URL.
    NetworkProfileUrlConfig() = default;
    NetworkProfileUrlConfig(const QString& address, int port, const QString& hostHeader, const QString& pathPrefix, bool isSslSecured);

    bool isNull() const { return m_isNull; }
    bool operator==(const NetworkProfileUrlConfig& other) const = default;

    QString toString() const;

    bool m_isNull = true;
    QString m_address;
    int m_port = 0;
    /// Empty: no "Host" header is sent.
    QString m_hostHeader;
    /// Empty or beginning with "/".
    QString m_pathPrefix;
    bool m_isSslSecured = false;
};
