#pragma once

#include "referrer_http_header_parser/referrerhttpheader.h"

/// Recognises search engines, social networks and other referring sites in a
/// visitor's Referer, by a rule table built into the program.
class ReferrerHttpHeaderParser
{
public:
    /// Builds the rule table on first use, or waits for a build that is running.
    static ReferrerHttpHeader parse(const QString& referrer);
    /// Builds the rule table on the global thread pool; returns at once.
    static void startPreloading();
};
