#pragma once

#include <QObject>

namespace geo_location_map_view_impl {

class SceneCommand;
class SceneCommandQueue;
class SceneModel;

/// Applies the queued commands to the scene model, oldest first. Scene thread.
class SceneCommandHandler : public QObject
{
public:
    SceneCommandHandler(SceneCommandQueue* queue, SceneModel* sceneModel, QObject* parent);

    void onService();
    void onSceneCommand(const SceneCommand& command);

private:
    SceneCommandQueue* m_queue; // Not owned.
    SceneModel* m_sceneModel; // Not owned.
};

} // namespace geo_location_map_view_impl
