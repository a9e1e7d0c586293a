/*
 * Builds a chat web from its parts and renders one as text, the form in which ChatWebSelector logs
 * a changed selection.
 */
#include "network_profile/chatwebconfig.h"

#include "qtaux_core_base/tostringhelper.h"

// This constructor is what makes a value non-null: m_isNull becomes false whatever the arguments
// are, so a chat web with an empty id is not null either.
ChatWebConfig::ChatWebConfig(const QString& chatWebId, int metric, int lbf, const NetworkProfileUrlConfig& httpCmdUrlConfig,
    const NetworkProfileUrlConfig& httpJsUrlConfig, const NetworkProfileUrlConfig& httpsCmdUrlConfig,
    const NetworkProfileUrlConfig& httpsJsUrlConfig)
    : m_isNull(false)
    , m_chatWebId(chatWebId)
    , m_metric(metric)
    , m_lbf(lbf)
    , m_httpCmdUrlConfig(httpCmdUrlConfig)
    , m_httpJsUrlConfig(httpJsUrlConfig)
    , m_httpsCmdUrlConfig(httpsCmdUrlConfig)
    , m_httpsJsUrlConfig(httpsJsUrlConfig)
{ }

QString ChatWebConfig::toString() const
{
    // Works for the null value too, which shows m_isNull as true beside its default fields.
    ToStringHelper h(QStringLiteral("ChatWebConfig"));
    h.append(QStringLiteral("m_isNull"), m_isNull);
    h.append(QStringLiteral("m_chatWebId"), m_chatWebId);
    h.append(QStringLiteral("m_metric"), QString::number(m_metric));
    h.append(QStringLiteral("m_lbf"), QString::number(m_lbf));
    h.append(QStringLiteral("m_httpCmdUrlConfig.toString()"), m_httpCmdUrlConfig.toString());
    h.append(QStringLiteral("m_httpJsUrlConfig.toString()"), m_httpJsUrlConfig.toString());
    h.append(QStringLiteral("m_httpsCmdUrlConfig.toString()"), m_httpsCmdUrlConfig.toString());
    h.append(QStringLiteral("m_httpsJsUrlConfig.toString()"), m_httpsJsUrlConfig.toString());
    return h.toString();
}
