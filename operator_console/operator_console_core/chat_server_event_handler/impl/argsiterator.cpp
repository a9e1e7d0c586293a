/*
 * Turns the flat argument list of an event into values and records. One running index is shared by
 * all reads, and larger records are put together from smaller reads, so the order of the calls is
 * the order of the arguments on the wire. Most reads fill locals first and write to the caller's
 * variable only once everything was read; the talker and IP address lists are appended to as they
 * go. A failure is passed up through the nested reads, so one missing argument can be logged
 * several times.
 */
#include "chat_server_event_handler/impl/argsiterator.h"

#include "network_core/unitlog.h"

#include <QDebug>

#include <limits>

namespace chat_server_event_handler_impl {

namespace {

// The blank-less form in which the chat server's pages are opened.
QString urlWithoutBlanks(const QString& url)
{
    QString result = url;
    // Only the blank itself is replaced, so "/a b" becomes "/a+b"; other whitespace stays.
    result.replace(QLatin1Char(' '), QLatin1Char('+'));
    return result;
}

} // namespace

ArgsIterator::ArgsIterator(const Args& args, int startIndex)
    : m_args(args)
    , m_index(startIndex)
{ }

bool ArgsIterator::nextInt32(qint32* value)
{
    // Reads into a local, so the caller's variable keeps its old value when the argument is
    // missing or malformed.
    int result = 0;
    if (!m_args.getInt32(m_index++, &result)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    *value = result;
    return true;
}

bool ArgsIterator::nextInt64(qint64* value)
{
    qint64 result = 0;
    if (!m_args.getInt64(m_index++, &result)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    *value = result;
    return true;
}

bool ArgsIterator::next(QString* value)
{
    QString result;
    if (!m_args.getString(m_index++, &result)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    *value = result;
    return true;
}

bool ArgsIterator::nextFloat(float* value)
{
    // Logs nothing on failure, unlike the other reads; the location read that calls it does so.
    float result = 0;
    if (!m_args.getFloat(m_index++, &result))
        return false;
    *value = result;
    return true;
}

bool ArgsIterator::next(OrderedMap<QString, QString>* value)
{
    // The map starts with its number of pairs, followed by key and value in turn. With a count of
    // 3 at index 5 the pairs fill 6 to 11, and the next read starts at 12.
    const int countIndex = m_index++;
    OrderedMap<QString, QString> map;
    if (!m_args.getOrderedMap(countIndex, &map)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    int pairCount = 0;
    // Reads the count again because the index has to move by the number of pairs sent. A count of
    // zero or less leaves the index just behind the count.
    m_args.getInt32(countIndex, &pairCount);
    if (pairCount > 0) {
        // getOrderedMap has checked that all pairs lie inside the list.
        m_index += 2 * pairCount;
    }
    *value = map;
    return true;
}

bool ArgsIterator::next(WebPage* value)
{
    qint32 index = 0;
    QString url;
    qint64 enterUtcMillis = 0;
    qint64 lastUtcMillis = 0;
    // The order of the operands matters: || evaluates from left to right and stops at the first
    // failure.
    if (!nextInt32(&index) || !next(&url) || !nextInt64(&enterUtcMillis) || !nextInt64(&lastUtcMillis)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    *value = WebPage(index, urlWithoutBlanks(url), enterUtcMillis, lastUtcMillis);
    return true;
}

bool ArgsIterator::next(QList<WebPage>* value)
{
    qint32 count = 0;
    if (!nextInt32(&count)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    // No reserve(count): the count comes from the server, the pages may not follow.
    QList<WebPage> pages;
    // A negative count runs no turn and gives an empty list, which counts as success.
    for (qint32 i = 0; i < count; ++i) {
        WebPage page;
        if (!next(&page))
            return false;
        pages.append(page);
    }
    *value = pages;
    return true;
}

// Takes ten arguments. The sign change below turns an offset of -120 into 120; the smallest qint32
// is left alone because its negation would overflow.
bool ArgsIterator::next(GeoLocationInfo* value)
{
    QString countryCode;
    QString region;
    QString city;
    float latitude = 0;
    float longitude = 0;
    QString zipCode;
    qint32 timeZoneOffsetMins = 0;
    qint32 dayLightSavingMins = 0;
    QString ispBusinessName;
    QString ispDomainName;
    if (!next(&countryCode) || !next(&region) || !next(&city) || !nextFloat(&latitude) || !nextFloat(&longitude) || !next(&zipCode)
        || !nextInt32(&timeZoneOffsetMins) || !nextInt32(&dayLightSavingMins) || !next(&ispBusinessName) || !next(&ispDomainName)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    // The server sends this one country's offset with the wrong sign.
    if (countryCode == QLatin1String("ZA") && timeZoneOffsetMins != std::numeric_limits<qint32>::min())
        timeZoneOffsetMins = -timeZoneOffsetMins;
    *value = GeoLocationInfo(double(latitude), double(longitude), countryCode, region, city, zipCode, timeZoneOffsetMins,
        dayLightSavingMins, ispBusinessName, ispDomainName);
    return true;
}

// The length varies with the custom fields and pages: with one field and two pages it takes 7 + 3
// + 9 + 10 + 1 = 30 arguments. The user agent and referrer details are passed on
// default-constructed, only their raw strings are filled in here.
bool ArgsIterator::next(VisitorSnapshot* value)
{
    qint64 visitorId = 0;
    qint32 presenceStatus = 0;
    QString sessionId;
    QString userAgent;
    QString ipAddress;
    QString hostName;
    QString referrer;
    OrderedMap<QString, QString> customFieldsMap;
    QList<WebPage> pages;
    GeoLocationInfo geoLocationInfo;
    qint64 createdUtcMillis = 0;
    if (!nextInt64(&visitorId) || !nextInt32(&presenceStatus) || !next(&sessionId) || !next(&userAgent) || !next(&ipAddress)
        || !next(&hostName) || !next(&referrer) || !next(&customFieldsMap) || !next(&pages) || !next(&geoLocationInfo)
        || !nextInt64(&createdUtcMillis)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    VisitorCustomFields customFields;
    for (const auto& entry : customFieldsMap.entries())
        customFields.append(entry.key, entry.value);
    *value = VisitorSnapshot(visitorId, presenceStatus, sessionId, userAgent, ipAddress, hostName, referrer, pages, customFields,
        geoLocationInfo, createdUtcMillis, UserAgentInfo(), ReferrerInfo());
    return true;
}

bool ArgsIterator::next(RoomTalkerList* value)
{
    qint32 count = 0;
    if (!nextInt32(&count)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    // Each talker is a session id, a nickname and a map, so one with two details takes 2 + 1 + 4 =
    // 7 arguments.
    for (qint32 i = 0; i < count; ++i) {
        qint64 sessionId = 0;
        QString nickName;
        OrderedMap<QString, QString> detailsMap;
        if (!nextInt64(&sessionId) || !next(&nickName) || !next(&detailsMap)) {
            LOG_INVALID_ARGS(m_args);
            return false;
        }
        RoomTalkerDetails details;
        for (const auto& entry : detailsMap.entries())
            details.append(entry.key, entry.value);
        value->append(RoomTalker(sessionId, nickName, details, true));
    }
    return true;
}

bool ArgsIterator::next(QList<AccessRestrictionsIpAddress*>* value)
{
    qint32 count = 0;
    if (!nextInt32(&count)) {
        LOG_INVALID_ARGS(m_args);
        return false;
    }
    for (qint32 i = 0; i < count; ++i) {
        QString ipAddress;
        QString comment;
        if (!next(&ipAddress) || !next(&comment)) {
            LOG_INVALID_ARGS(m_args);
            return false;
        }
        // Allocated only after both strings were read, so a failing turn leaves no entry without
        // an owner.
        value->append(new AccessRestrictionsIpAddress(ipAddress, comment));
    }
    return true;
}

} // namespace chat_server_event_handler_impl
