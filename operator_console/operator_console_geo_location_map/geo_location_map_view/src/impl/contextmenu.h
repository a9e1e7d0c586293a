#pragma once

#include "geo_location_map_view/src/impl/geolocationmapviewimpl.h"
#include "qtaux_widgets_middle/mmenu/contextmenubase.h"

#include <QPointer>

class QAction;

namespace geo_location_map_view_impl {

/// The map's menu: "Options..." opens the profile's options on the map's page.
/// A top-level menu that deletes itself when it closes.
class ContextMenu : public ContextMenuBase
{
    Q_OBJECT

public:
    explicit ContextMenu(GeoLocationMapViewImpl* page);

    QAction* optionsAction() const { return m_optionsAction; }

private Q_SLOTS:
    void onActionTriggered();

private:
    QPointer<GeoLocationMapViewImpl> m_page; // Not owned; the menu can outlive it.
    QAction* m_optionsAction; // Owned (child).
};

} // namespace geo_location_map_view_impl
