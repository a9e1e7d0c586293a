#pragma once

#include "core_actions/abstractcoreactions.h"

#include <QAction>
#include <QUrl>

class Profile;
class QActionGroup;
class ViewContext;
struct NetworkEvent;

namespace core_actions_impl {

class LoginLogoutAction;

/// Online or Away: enabled while signed in or reconnecting, checked after the
/// operator's presence in the model.
class PresenceStatusAction : public QAction
{
public:
    PresenceStatusAction(ViewContext* viewContext, bool away, QObject* parent);

private:
    void adjust();
    void onNetworkEvent(const NetworkEvent& event);
    void onTriggered();

    ViewContext* m_viewContext; // Not owned.
    const bool m_away;
};

class SetPresenceStatusToOnlineAction : public PresenceStatusAction
{
public:
    SetPresenceStatusToOnlineAction(ViewContext* viewContext, QObject* parent)
        : PresenceStatusAction(viewContext, false, parent)
    { }
};

class SetPresenceStatusToAwayAction : public PresenceStatusAction
{
public:
    SetPresenceStatusToAwayAction(ViewContext* viewContext, QObject* parent)
        : PresenceStatusAction(viewContext, true, parent)
    { }
};

/// Opens the error report dialog with the profile's account and login.
class SendErrorReportAction : public QAction
{
public:
    SendErrorReportAction(ViewContext* viewContext, QObject* parent);

    /// The report's first lines; never the password.
    static QString initialText(const QString& companyLogin, const QString& operatorLogin);
    static QUrl submitUrl();
    static QUrl supportChatUrl(const QString& companyLogin, const QString& operatorLogin);

private:
    void onTriggered();

    ViewContext* m_viewContext; // Not owned.
};

/// The profile's dark mode; turning it by hand stops following the system.
class ToggleDarkModeAction : public QAction
{
public:
    ToggleDarkModeAction(Profile* profile, QObject* parent);

private:
    void adjust();
    void onTriggered(bool checked);

    Profile* m_profile; // Not owned.
};

/// Opens and closes the network diagnostics window (diagnostics mode only).
class NetworkDiagnosticsAction : public QAction
{
    Q_OBJECT

public:
    static inline const QString WidgetObjectName = QStringLiteral("NetworkDiagnosticsWidget");

    NetworkDiagnosticsAction(ViewContext* viewContext, QObject* parent);

private Q_SLOTS:
    void onTriggered(bool checked);
    void onNetworkDiagnosticsWidgetDestroyed();

private:
    ViewContext* m_viewContext; // Not owned.
};

/// "Logout on all devices": enabled only while signed in.
class ForceLogoutAction : public QAction
{
public:
    ForceLogoutAction(ViewContext* viewContext, QObject* parent);

private:
    void onNetworkEvent(const NetworkEvent& event);
    void onTriggered();

    ViewContext* m_viewContext; // Not owned.
};

/// The eight actions of one profile, owned by the set.
class CoreActionsImpl : public AbstractCoreActions
{
public:
    CoreActionsImpl(ViewContext* viewContext, QObject* parent);

    QAction* setPresenceStatusToOnlineAction() const override;
    QAction* setPresenceStatusToAwayAction() const override;
    QAction* sendErrorReportAction() const override;
    QAction* checkForNewVersionAction() const override;
    QAction* toggleDarkModeAction() const override;
    QAction* networkDiagnosticsAction() const override;
    QAction* loginLogoutAction() const override;
    QAction* forceLogoutAction() const override;

private:
    // Owned (children), like the group.
    SetPresenceStatusToOnlineAction* m_setPresenceStatusToOnlineAction;
    SetPresenceStatusToAwayAction* m_setPresenceStatusToAwayAction;
    QActionGroup* m_presenceStatusGroup;
    SendErrorReportAction* m_sendErrorReportAction;
    QAction* m_checkForNewVersionAction;
    ToggleDarkModeAction* m_toggleDarkModeAction;
    NetworkDiagnosticsAction* m_networkDiagnosticsAction;
    LoginLogoutAction* m_loginLogoutAction;
    ForceLogoutAction* m_forceLogoutAction;
};

} // namespace core_actions_impl
