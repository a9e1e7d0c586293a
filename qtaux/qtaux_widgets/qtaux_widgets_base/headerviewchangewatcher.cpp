/*
 * Turns a header's move, resize and sort signals into changed(), queued so that receivers run
 * after the header has finished its change; the header owns the watcher.
 */
#include "qtaux_widgets_base/headerviewchangewatcher.h"

#include <QHeaderView>

HeaderViewChangeWatcher::HeaderViewChangeWatcher(QHeaderView* header)
    : QObject(header)
{
    qRegisterMetaType<Qt::SortOrder>();
    connect(header, &QHeaderView::sectionMoved, this, &HeaderViewChangeWatcher::changed, Qt::QueuedConnection);
    connect(header, &QHeaderView::sectionResized, this, &HeaderViewChangeWatcher::changed, Qt::QueuedConnection);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &HeaderViewChangeWatcher::changed, Qt::QueuedConnection);
}
