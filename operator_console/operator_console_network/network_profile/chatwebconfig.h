#pragma once

#include "network_profile/networkprofileurlconfig.h"

#include <QString>

/// One chat web (chat server) as the dispatch service names it: its id, the
/// priority metric, the load-balancing weight and its four addresses.
class ChatWebConfig
{
public:
    /// The null value: no chat web.
    ChatWebConfig() = default;
    ChatWebConfig(const QString& chatWebId, int metric, int lbf, const NetworkProfileUrlConfig& httpCmdUrlConfig,
        const NetworkProfileUrlConfig& httpJsUrlConfig, const NetworkProfileUrlConfig& httpsCmdUrlConfig,
        const NetworkProfileUrlConfig& httpsJsUrlConfig);

    bool isNull() const { return m_isNull; }
    bool operator==(const ChatWebConfig& other) const = default;

    QString toString() const;

    bool m_isNull = true;
    /// The key by which chat webs are discarded, probed and revived.
    QString m_chatWebId;
    /// Only the chat webs with the lowest metric are candidates.
    int m_metric = 0;
    /// The weight among the candidates; negative counts as 0.
    int m_lbf = 0;
    /// Also the address of the health probe.
    NetworkProfileUrlConfig m_httpCmdUrlConfig;
    NetworkProfileUrlConfig m_httpJsUrlConfig;
    NetworkProfileUrlConfig m_httpsCmdUrlConfig;
    NetworkProfileUrlConfig m_httpsJsUrlConfig;
};
