#pragma once

#include <QObject>

class QAction;

/// The actions of one profile: presence, sign-in and sign-out, diagnostics,
/// error reports, update checks and dark mode. Made once per profile, shown
/// wherever a menu, tool bar or tray offers them.
class CoreActions : public QObject
{
public:
    explicit CoreActions(QObject* parent)
        : QObject(parent)
    { }

    virtual QAction* setPresenceStatusToOnlineAction() const = 0;
    virtual QAction* setPresenceStatusToAwayAction() const = 0;
    virtual QAction* sendErrorReportAction() const = 0;
    virtual QAction* checkForNewVersionAction() const = 0;
    virtual QAction* toggleDarkModeAction() const = 0;
    virtual QAction* networkDiagnosticsAction() const = 0;
    virtual QAction* loginLogoutAction() const = 0;
    virtual QAction* forceLogoutAction() const = 0;
};
