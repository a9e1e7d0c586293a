/*
 * Four QAction subclasses for the main window, which connect their own signals to private handlers
 * in their constructors, so that whoever creates one only has to place it somewhere. Two act on a
 * dialog or window, one edits a boolean of the profile's view settings and one switches the
 * operator's presence. Where the shown state can also change elsewhere, the action listens for it,
 * through an event filter on the window or the profile's update signal.
 */
#include "main_window/src/impl/windowactions.h"

#include "application_config_core/profile.h"
#include "application_config_core/profileupdatedevent.h"
#include "files_transfer_dialog/filestransferdialog.h"
#include "main_window/src/impl/mainwindowimpl.h"
#include "main_window/src/impl/msg.h"
#include "model_core/model.h"
#include "qtaux_widgets_base/widgetutil.h"
#include "view_context/coreactions.h"
#include "view_context/viewcontext.h"

#include <QEvent>

namespace main_window_impl {

ShowFileTransferManagerAction::ShowFileTransferManagerAction(MainWindowImpl* mainWindow, QObject* parent)
    : QAction(Msg::files_transfer_manager(), parent)
    , m_mainWindow(mainWindow)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    connect(this, &QAction::triggered, this, &ShowFileTransferManagerAction::onTriggered);
}

void ShowFileTransferManagerAction::onTriggered()
{
    QWidget* dialog = m_mainWindow->filesTransferDialog();
    if (dialog == nullptr)
        return;
    // A dialog that is already on screen skips showNormal(), which would otherwise take a
    // maximized one back to its normal size.
    if (!dialog->isVisible() || dialog->isMinimized())
        dialog->showNormal();
    dialog->raise();
    dialog->activateWindow();
}

ShowHideMainWindowAction::ShowHideMainWindowAction(QWidget* window, QObject* parent)
    : QAction(parent)
    , m_window(window)
{
    window->installEventFilter(this);
    connect(this, &QAction::triggered, this, &ShowHideMainWindowAction::onTriggered);
    // No event has reached the filter yet, so the first text is set here.
    adjust();
}

bool ShowHideMainWindowAction::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::WindowStateChange))
        adjust();
    // False passes the event on, so the filter only watches and the window still handles it.
    return false;
}

bool ShowHideMainWindowAction::isWindowShown() const
{
    // Qt counts a minimized window as visible, hence both tests; triggering the action on a
    // minimized window brings it back instead of hiding it.
    return m_window->isVisible() && !m_window->isMinimized();
}

void ShowHideMainWindowAction::adjust()
{
    setText(isWindowShown() ? Msg::hide_to() + QLatin1Char(' ') + Msg::tray() : Msg::show_operator_console());
}

void ShowHideMainWindowAction::onTriggered()
{
    if (isWindowShown())
        m_window->hide();
    else
        WidgetUtil::showRaiseActivate(m_window);
}

ToggleViewConfigAction::ToggleViewConfigAction(ViewContext* viewContext, bool ViewConfig::*key, const QString& text, QObject* parent)
    : QAction(text, parent)
    , m_viewContext(viewContext)
    , m_key(key)
{
    setCheckable(true);
    // Set before toggled is connected, so that the initial value isn't saved back to the profile.
    setChecked(ViewConfig::getFrom(viewContext->profile).*key);
    connect(this, &QAction::toggled, this, &ToggleViewConfigAction::onToggled);
    connect(viewContext->profile, &Profile::profileUpdated, this, &ToggleViewConfigAction::onProfileUpdated);
}

void ToggleViewConfigAction::onToggled(bool checked)
{
    // The settings are read afresh and saved with one member changed, so switches saved by others
    // since the last toggle survive.
    ViewConfig config = ViewConfig::getFrom(m_viewContext->profile);
    config.*m_key = checked;
    config.saveTo(m_viewContext->profile);
}

void ToggleViewConfigAction::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // A save made by onToggled comes back here too, but the check mark then already matches, and
    // setChecked() emits toggled only on a change, so the two handlers don't call each other
    // endlessly.
    if (ViewConfig::getFrom(event.oldConfigSections()).*m_key != ViewConfig::getFrom(event.newConfigSections()).*m_key)
        setChecked(ViewConfig::getFrom(m_viewContext->profile).*m_key);
}

ToggleOnlineAwayStateAction::ToggleOnlineAwayStateAction(ViewContext* viewContext, QObject* parent)
    : QAction(QStringLiteral("Toggle Online Away State"), parent)
    , m_viewContext(viewContext)
{
    setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    connect(this, &QAction::triggered, this, &ToggleOnlineAwayStateAction::onTriggered);
}

void ToggleOnlineAwayStateAction::onTriggered()
{
    CoreActions* actions = m_viewContext->coreActions();
    if (actions == nullptr)
        return;
    const OperatorPresenceStatus status = m_viewContext->model->myOperatorPresenceStatus;
    if (status == OperatorPresenceStatus::Online)
        actions->setPresenceStatusToAwayAction()->trigger();
    else if (status == OperatorPresenceStatus::Away)
        actions->setPresenceStatusToOnlineAction()->trigger();
}

} // namespace main_window_impl
