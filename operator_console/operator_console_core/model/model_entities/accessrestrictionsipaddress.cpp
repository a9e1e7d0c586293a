/*
 * Builds a non-null restriction from an address and a comment.
 */
#include "model_entities/accessrestrictionsipaddress.h"

AccessRestrictionsIpAddress::AccessRestrictionsIpAddress(const QString& ipAddress, const QString& comment)
    : m_isNull(false)
    , m_ipAddress(ipAddress)
    , m_comment(comment)
{ }
