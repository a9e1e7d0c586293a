#pragma once

#include "user_agent_http_header_parser/useragenthttpheader.h"

/// Names the browser or robot and the operating system of a visitor's User-Agent header.
class UserAgentHttpHeaderParser
{
public:
    // Never fails: a text in which nothing is recognised gives the null header.
    static UserAgentHttpHeader parse(QString const& userAgent);

    // Builds the rule tables on the global thread pool; call it on the GUI thread,
    // early, so that the first parse finds them ready.
    static void startPreloading();
};
