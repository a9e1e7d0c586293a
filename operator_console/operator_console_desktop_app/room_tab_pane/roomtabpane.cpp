/*
 * Creates a room tab pane filled with a placeholder. The view context is accepted but not used,
 * and a parent, if given, owns the pane.
 */
#include "room_tab_pane/roomtabpane.h"

#include "view_commons/viewplaceholder.h"

namespace room_tab_pane_impl {

// Stands in until the view is built.
class RoomTabPaneImpl : public RoomTabPane
{
public:
    RoomTabPaneImpl(ViewContext*, QWidget* parent)
        : RoomTabPane(parent)
    {
        ViewPlaceholder::fill(this, QStringLiteral("Room tabs"));
    }
};

} // namespace room_tab_pane_impl

RoomTabPane* RoomTabPane::createImpl(ViewContext* viewContext, QWidget* parent)
{
    return new room_tab_pane_impl::RoomTabPaneImpl(viewContext, parent);
}
