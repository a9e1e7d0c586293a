/*
 * Fills the tray menu once, in the constructor, from the action sets the view context holds at
 * that moment; a set that arrives later adds no entries. The entries are the sets' own actions, so
 * a change to an action's text or check mark shows here too.
 */
#include "system_tray_icon/src/impl/contextmenu.h"

#include "qtaux_gui/mpalette.h"
#include "view_context/coreactions.h"
#include "view_context/globalactions.h"
#include "view_context/mainwindowactions.h"
#include "view_context/viewcontext.h"

#include <QList>
#include <QMainWindow>

namespace system_tray_icon_impl {

ContextMenu::ContextMenu(ViewContext* viewContext)
{
    setObjectName(QStringLiteral("systemTrayIconContextMenu"));
    const CoreActions* core = viewContext->coreActions();
    const MainWindowActions* window = viewContext->mainWindowActions();
    const GlobalActions* global = viewContext->globalActions();
    // A set the window has not made (yet) leaves its entries out.
    const QList<QList<QAction*>> groups {
        { window ? window->showOptionsAction() : nullptr },
        { core ? core->checkForNewVersionAction() : nullptr },
        { core ? core->loginLogoutAction() : nullptr },
        { core ? core->setPresenceStatusToOnlineAction() : nullptr, core ? core->setPresenceStatusToAwayAction() : nullptr },
        { window ? window->showHideOperatorConsoleAction() : nullptr, window ? window->closeAction() : nullptr },
        { global ? global->exitAction() : nullptr },
    };
    for (const QList<QAction*>& group : groups) {
        QList<QAction*> present = group;
        present.removeAll(nullptr);
        if (present.isEmpty())
            continue;
        // Asking for earlier entries, not for the group's position, keeps a separator from opening
        // the menu. With only the global set present, the exit action stands alone.
        if (!actions().isEmpty())
            addSeparator();
        addActions(present);
    }
    MPalette::instance(viewContext->mainWindow())->setInstanceOn(this);
}

} // namespace system_tray_icon_impl
