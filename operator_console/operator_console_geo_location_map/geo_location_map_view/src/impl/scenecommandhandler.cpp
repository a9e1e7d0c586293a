/*
 * Drains the command queue on each service tick and translates every command into calls on the
 * scene model. The type tag selects the cast, and the command is destroyed once it has been
 * applied.
 */
#include "geo_location_map_view/src/impl/scenecommandhandler.h"

#include "geo_location_map_view/src/impl/scenecommand.h"
#include "geo_location_map_view/src/impl/scenecommandqueue.h"
#include "geo_location_map_view/src/impl/scenemodel.h"

#include <memory>

namespace geo_location_map_view_impl {

SceneCommandHandler::SceneCommandHandler(SceneCommandQueue* queue, SceneModel* sceneModel, QObject* parent)
    : QObject(parent)
    , m_queue(queue)
    , m_sceneModel(sceneModel)
{ }

void SceneCommandHandler::onService()
{
    // The pointer taken from the queue is owned by the loop variable, so each command is deleted
    // before the next is taken. A null pointer means the queue is empty and ends the loop.
    while (std::unique_ptr<SceneCommand> command { m_queue->takeFirstIfAny() })
        onSceneCommand(*command);
}

void SceneCommandHandler::onSceneCommand(const SceneCommand& command)
{
    switch (command.type) {
    case SceneCommand::SetVisitors:
        m_sceneModel->setVisitorItems(static_cast<const SetVisitorsCommand&>(command).visitorItems);
        break;
    case SceneCommand::SetGeoMapImage:
        m_sceneModel->setGeoMapImage(static_cast<const SetGeoMapImageCommand&>(command).geoMapImage);
        break;
    // The braces limit the scope of the local reference, as a later case label may not jump past
    // its initialisation.
    case SceneCommand::UpdateVisitors: {
        const auto& update = static_cast<const UpdateVisitorsCommand&>(command);
        // Insertion comes first so that an update or deletion in the same command can reach a
        // visitor it has just added.
        m_sceneModel->insertVisitors(update.insertedVisitors, update.newMarkFrameCount);
        m_sceneModel->updateVisitors(update.updatedVisitors);
        m_sceneModel->deleteVisitors(update.deletedVisitorIds);
        break;
    }
    case SceneCommand::SetTheme:
        m_sceneModel->setTheme(static_cast<const SetThemeCommand&>(command).theme);
        break;
    }
}

} // namespace geo_location_map_view_impl
