/*
 * Turns raw User-Agent and referrer strings into model objects: each goes through its own parser,
 * and the parsed names and icons, plus a referrer's search phrase, are copied over. The analyser
 * has no fields, so one instance can serve the whole process.
 */
#include "chat_server_event_handler/visitorheaderanalyser.h"

#include "referrer_http_header_parser/referrerhttpheaderparser.h"
#include "user_agent_http_header_parser/useragenthttpheaderparser.h"

namespace {

class RuleTableAnalyser : public VisitorHeaderAnalyser
{
public:
    UserAgentInfo analyseUserAgent(const QString& userAgent) override
    {
        const UserAgentHttpHeader header = UserAgentHttpHeaderParser::parse(userAgent);
        return UserAgentInfo(header.browserDisplayName(), header.browserIcon(), header.osDisplayName(), header.osIcon());
    }

    ReferrerInfo analyseReferrer(const QString& referrer) override
    {
        const ReferrerHttpHeader header = ReferrerHttpHeaderParser::parse(referrer);
        return ReferrerInfo(header.displayName(), header.icon(), header.searchPhrase());
    }
};

} // namespace

VisitorHeaderAnalyser* VisitorHeaderAnalyser::defaultAnalyser()
{
    // Built on the first call and kept until the process ends; callers must not delete it.
    static RuleTableAnalyser analyser;
    return &analyser;
}
