/*
 * Commands wait in arrival order under one mutex. Ownership enters with append and leaves with
 * takeFirstIfAny, and the destructor deletes what was not taken.
 */
#include "geo_location_map_view/src/impl/scenecommandqueue.h"

#include "geo_location_map_view/src/impl/scenecommand.h"

#include <QMutexLocker>

namespace geo_location_map_view_impl {

SceneCommandQueue::~SceneCommandQueue()
{
    QMutexLocker locker(&m_mutex);
    qDeleteAll(m_commands);
    m_commands.clear();
}

void SceneCommandQueue::append(SceneCommand* command)
{
    QMutexLocker locker(&m_mutex);
    // The whole queue is asked, so several commands can go; the new one joins at the end, not in
    // the place of one it replaces.
    for (auto it = m_commands.begin(); it != m_commands.end();) {
        if ((*it)->canBeReplacedWithNewerVersion(command)) {
            delete *it;
            it = m_commands.erase(it);
        } else {
            ++it;
        }
    }
    m_commands.append(command);
}

SceneCommand* SceneCommandQueue::takeFirstIfAny()
{
    QMutexLocker locker(&m_mutex);
    return m_commands.isEmpty() ? nullptr : m_commands.takeFirst();
}

} // namespace geo_location_map_view_impl
