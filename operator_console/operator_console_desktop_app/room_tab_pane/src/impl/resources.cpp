#include "room_tab_pane/src/impl/resources.h"

// The bundle's initialiser lives in the global namespace.
static void initRoomTabPaneResources()
{
    Q_INIT_RESOURCE(room_tab_pane);
}

namespace room_tab_pane_impl {

Resources::Resources()
{
    initRoomTabPaneResources();
    leaveRoomButton.load(QStringLiteral(":/room_tab_pane_impl/leave-room-button.svg"));
}

const Resources& Resources::global()
{
    static const Resources resources;
    return resources;
}

} // namespace room_tab_pane_impl
