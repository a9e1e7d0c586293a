/*
 * Builds the map's one-entry menu and, when that entry is triggered, has the profile open its
 * options at the map's page.
 */
#include "geo_location_map_view/src/impl/contextmenu.h"

#include "application_config_core/profile.h"
#include "geo_location_map_view/src/impl/geolocationmapoptionspage.h"
#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"
#include "geo_location_map_view/src/impl/msg.h"

namespace geo_location_map_view_impl {

ContextMenu::ContextMenu(GeoLocationMapViewImpl* page)
    : ContextMenuBase(nullptr)
    , m_page(page)
    , m_optionsAction(addAction(Msg::options_ellipsis()))
{
    connect(m_optionsAction, &QAction::triggered, this, &ContextMenu::onActionTriggered);
}

void ContextMenu::onActionTriggered()
{
    // The page may have gone while the menu was open.
    if (m_page.isNull() || m_page->profile() == nullptr)
        return;
    // The options page is identified by its meta-object class name, namespace included, so
    // renaming the class or its namespace changes the key passed here.
    m_page->profile()->showOptionsWidget(QString::fromUtf8(GeoLocationMapOptionsPage::staticMetaObject.className()));
}

} // namespace geo_location_map_view_impl
