#include "qtaux_widgets_base/macdockpanel.h"

#include "dock/dockplatform.h"

MacDockPanel* MacDockPanel::global()
{
    static MacDockPanelPrivate panel;
    return &panel;
}

MacDockPanelPrivate::MacDockPanelPrivate()
    : m_platform(DockPlatform::instance())
{
    // The platform lets the desktop's own reopen handling run first and only
    // then tells us.
    m_platform->setReopenCallback([this](bool hasVisibleWindows) { Q_EMIT dockIconClicked(hasVisibleWindows); });
}

MacDockPanelPrivate::~MacDockPanelPrivate()
{
    // A test's platform may be gone by the time the process exits.
    if (m_platform == DockPlatform::instance())
        m_platform->setReopenCallback({});
}
