/*
 * Defers both dock and menu bar calls through single-shot timers, so they need a running event
 * loop and return before anything changes.
 */
#include "qtaux_widgets_top/src/screen_snipping/apppresentationoptionshandler.h"

#include "dock/dockplatform.h"

#include <QTimer>

void AppPresentationOptionsHandler::disableMenuAndDock()
{
    QTimer::singleShot(0, [] { DockPlatform::instance()->hideDockAndMenuBar(); });
}

void AppPresentationOptionsHandler::restoreDefault()
{
    QTimer::singleShot(RestoreDelayMs, [] { DockPlatform::instance()->restoreDockAndMenuBar(); });
}
