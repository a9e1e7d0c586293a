#include "system_tray_icon/systemtrayicon.h"

SystemTrayIcon* SystemTrayIcon::createImpl(ViewContext*, QObject* parent)
{
    // Stands in until the tray icon is built: it is never shown.
    return new SystemTrayIcon(parent);
}
