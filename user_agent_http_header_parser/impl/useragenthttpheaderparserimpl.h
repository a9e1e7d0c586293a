#pragma once

#include "user_agent_http_header_parser/impl/matcherlist.h"
#include "user_agent_http_header_parser/useragenthttpheader.h"

#include <QString>

namespace user_agent_http_header_parser {

/// The rule lists of the user-agent analysis, built once and only read afterwards.
class UserAgentHttpHeaderParserImpl
{
public:
    // Longer headers are cut to this many characters (one fewer where a surrogate pair
    // would be split) before any rule sees them, so a hostile header cannot make the
    // expressions scan megabytes.
    static constexpr qsizetype maxUserAgentLength = 4096;

    static UserAgentHttpHeaderParserImpl const& instance();
    static void startPreloading();
    static void postprocessArch64Detection(QString const& userAgent, QString& version);

    // Visitors of one site mostly share a few browsers, so the same header comes again
    // and again: each thread keeps the results of the last headers it analysed (at most
    // recentCapacity of them) and answers a repeated header from there.
    static constexpr qsizetype recentCapacity = 512;
    UserAgentHttpHeader parse(QString const& userAgent) const;
    // The analysis itself, without the results kept per thread.
    UserAgentHttpHeader analyse(QString const& userAgent) const;

    OsMatcherList const& osMatchers() const { return m_osMatchers; }
    BotMatcherList const& botMatchers() const { return m_botMatchers; }
    BrowserMatcherList const& browserMatchers() const { return m_browserMatchers; }

    // How many times the tables have been built in this process (tests check "once").
    static int buildCount();

private:
    UserAgentHttpHeaderParserImpl();
    UserAgentHttpHeaderParserImpl(UserAgentHttpHeaderParserImpl const&) = delete;
    UserAgentHttpHeaderParserImpl& operator=(UserAgentHttpHeaderParserImpl const&) = delete;

    OsMatcherList m_osMatchers;
    BotMatcherList m_botMatchers;
    BrowserMatcherList m_browserMatchers;
};

} // namespace user_agent_http_header_parser
