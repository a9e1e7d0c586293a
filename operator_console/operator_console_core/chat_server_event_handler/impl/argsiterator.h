#pragma once

#include "model_entities/accessrestrictionsipaddress.h"
#include "model_entities/geolocationinfo.h"
#include "model_entities/roomtalkerlist.h"
#include "model_entities/visitorsnapshot.h"
#include "model_entities/webpage.h"
#include "network_core/args.h"
#include "qtaux_core_base/orderedmap.h"

#include <QList>
#include <QString>

namespace chat_server_event_handler_impl {

/// Reads an event's arguments in order, including the variable-length records.
/// Every read moves past what it tried to read, whether or not it succeeds, so
/// a caller stops at the first failure instead of resynchronising.
class ArgsIterator
{
public:
    ArgsIterator(const Args& args, int startIndex);

    bool nextInt32(qint32* value);
    bool nextInt64(qint64* value);
    bool next(QString* value);
    bool next(OrderedMap<QString, QString>* value);
    bool next(WebPage* value);
    bool next(QList<WebPage>* value);
    bool next(GeoLocationInfo* value);
    bool next(VisitorSnapshot* value);
    /// Appends; keeps what it appended before a failure.
    bool next(RoomTalkerList* value);
    /// Appends new entries owned by the list's owner, also those read before a failure.
    bool next(QList<AccessRestrictionsIpAddress*>* value);

    int index() const { return m_index; }

private:
    bool nextFloat(float* value);

    Args m_args;
    int m_index;
};

} // namespace chat_server_event_handler_impl
