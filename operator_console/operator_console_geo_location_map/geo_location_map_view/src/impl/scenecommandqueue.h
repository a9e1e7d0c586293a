#pragma once

#include <QList>
#include <QMutex>

namespace geo_location_map_view_impl {

class SceneCommand;

/// The scene's locked inbox. A command replaces a queued one of its kind where
/// only the newest counts; the replaced one is deleted unapplied.
class SceneCommandQueue
{
public:
    SceneCommandQueue() = default;
    ~SceneCommandQueue();
    SceneCommandQueue(const SceneCommandQueue&) = delete;
    SceneCommandQueue& operator=(const SceneCommandQueue&) = delete;

    /// Takes ownership.
    void append(SceneCommand* command);
    /// The oldest command, now owned by the caller, or null.
    SceneCommand* takeFirstIfAny();

private:
    QMutex m_mutex;
    QList<SceneCommand*> m_commands; // Owned.
};

} // namespace geo_location_map_view_impl
