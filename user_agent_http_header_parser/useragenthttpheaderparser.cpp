/*
 * Defines the header value's constructors and the static entry points of the parser. Both entry
 * points only forward to the implementation class, so callers depend on neither its header nor its
 * tables. A parse runs on the shared instance, while preloading is a static call that needs no
 * instance here.
 */
#include "user_agent_http_header_parser/useragenthttpheaderparser.h"

#include "user_agent_http_header_parser/impl/useragenthttpheaderparserimpl.h"

UserAgentHttpHeader::UserAgentHttpHeader() = default;

// Overrides the default of the null flag; the arguments are stored unchecked.
UserAgentHttpHeader::UserAgentHttpHeader(QString const& browserName, QString const& browserVersion, QString const& browserDisplayName,
    QString const& browserIconPath, QImage const& browserIcon, QString const& osName, QString const& osVersion,
    QString const& osDisplayName, QString const& osIconPath, QImage const& osIcon)
    : m_isNull(false)
    , m_browserName(browserName)
    , m_browserVersion(browserVersion)
    , m_browserDisplayName(browserDisplayName)
    , m_browserIconPath(browserIconPath)
    , m_browserIcon(browserIcon)
    , m_osName(osName)
    , m_osVersion(osVersion)
    , m_osDisplayName(osDisplayName)
    , m_osIconPath(osIconPath)
    , m_osIcon(osIcon)
{ }

UserAgentHttpHeader UserAgentHttpHeaderParser::parse(QString const& userAgent)
{
    return user_agent_http_header_parser::UserAgentHttpHeaderParserImpl::instance().parse(userAgent);
}

void UserAgentHttpHeaderParser::startPreloading()
{
    user_agent_http_header_parser::UserAgentHttpHeaderParserImpl::startPreloading();
}
