/*
 * Forwards both public calls unchanged to the implementation class, so the public header needs
 * none of the implementation's own headers.
 */
#include "referrerhttpheaderparser.h"

#include "referrer_http_header_parser/impl/referrerhttpheaderparserimpl.h"

ReferrerHttpHeader ReferrerHttpHeaderParser::parse(const QString& referrer)
{
    return referrer_http_header_parser_impl::ReferrerHttpHeaderParserImpl::parse(referrer);
}

void ReferrerHttpHeaderParser::startPreloading()
{
    referrer_http_header_parser_impl::ReferrerHttpHeaderParserImpl::startPreloading();
}
