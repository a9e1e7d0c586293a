/*
 * Lists the views in ascending order of their numbers and prints an index as its bare number: Team
 * gives 1.
 */
#include "view_context/currentviewindex.h"

#include <QDebug>

const QList<CurrentViewIndex>& CurrentViewIndex::all()
{
    static const QList<CurrentViewIndex> values { Chats, Team, Visitors, Location, Events };
    return values;
}

QDebug operator<<(QDebug debug, const CurrentViewIndex& index)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << int(index.value());
    return debug;
}
